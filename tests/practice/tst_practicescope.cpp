// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/practicechoices.h"
#include "practice/view/practicetexts.h"

#include <QTest>

using Accidentals = PracticeChoices::Accidentals;

// What the window says is practised: in a key, which signs are asked, the key's own and those
// written against it.
class TestPracticeScope : public QObject
{
    Q_OBJECT

private slots:
    void saysWhichSignsAreAsked_data();
    void saysWhichSignsAreAsked();
};

// Each row's values must follow the column order and match the column types exactly, which is why
// the enum is cast to int before it is streamed.
void TestPracticeScope::saysWhichSignsAreAsked_data()
{
    QTest::addColumn<int>("signature");
    QTest::addColumn<int>("accidentals");
    QTest::addColumn<QString>("scope");
    QTest::newRow("no key, sharps and flats")
        << 0 << int(Accidentals::Both) << "Lines, sharps and flats";
    QTest::newRow("no key, no signs") << 0 << int(Accidentals::None) << "Lines";
    QTest::newRow("a key alone") << 1 << int(Accidentals::None) << "Lines, in the key";
    // With a key signature other than 0, asking for signs also brings in naturals: 1 with Sharps
    // expects "naturals and sharps", while 0 with Both expects no naturals.
    QTest::newRow("a key with sharps")
        << 1 << int(Accidentals::Sharps)
        << "Lines, in the key, and against it with naturals and sharps";
    QTest::newRow("a key with flats")
        << -3 << int(Accidentals::Flats)
        << "Lines, in the key, and against it with naturals and flats";
    QTest::newRow("a key with both")
        << 5 << int(Accidentals::Both)
        << "Lines, in the key, and against it with naturals, sharps and flats";
}

void TestPracticeScope::saysWhichSignsAreAsked()
{
    QFETCH(int, signature);
    QFETCH(int, accidentals);
    QFETCH(QString, scope);
    PracticeChoices choices;
    choices.notes = PracticeChoices::Notes::Lines;
    choices.keySignature = signature;
    // Turns the table's int back into the enum; the fields not set here keep their defaults.
    choices.accidentals = Accidentals(accidentals);
    // Compares the whole sentence, so a changed comma or word order fails too.
    QCOMPARE(PracticeTexts::scope(choices, {}), scope);
}

// Starts a QCoreApplication only, so a test that creates widgets would need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestPracticeScope)
#include "tst_practicescope.moc"
