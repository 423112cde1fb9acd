#include "practice/drill/practicechoices.h"

#include <QHash>
#include <QTest>

using Staves = PracticeChoices::Staves;
using Accidentals = PracticeChoices::Accidentals;
using Texts = QHash<QString, QString>;

// The choices as stored per user: read back as written, and whatever else is found there
// counts as missing.
class TestPracticeChoices : public QObject
{
    Q_OBJECT

private slots:
    void beginnerDefaults();
    void storedTextsRead_data();
    void storedTextsRead();
    void writtenChoicesReadBack_data();
    void writtenChoicesReadBack();
};

void TestPracticeChoices::beginnerDefaults()
{
    const PracticeChoices choices;
    QCOMPARE(choices.staves, Staves::Both);
    QCOMPARE(choices.ledgerLines, 2);
    QCOMPARE(choices.accidentals, Accidentals::None);
    QCOMPARE(choices.roundLength, 20);
}

void TestPracticeChoices::storedTextsRead_data()
{
    QTest::addColumn<Texts>("stored");
    QTest::addColumn<Staves>("staves");
    QTest::addColumn<int>("ledgerLines");
    QTest::addColumn<Accidentals>("accidentals");
    QTest::addColumn<int>("roundLength");

    QTest::newRow("nothing stored") << Texts{} << Staves::Both << 2 << Accidentals::None << 20;
    QTest::newRow("all stored") << Texts{{"staves", "bass"},
                                         {"ledger_lines", "4"},
                                         {"accidentals", "flats"},
                                         {"round_length", "50"}}
                                << Staves::Bass << 4 << Accidentals::Flats << 50;
    QTest::newRow("blanks around")
        << Texts{{"staves", " treble "}, {"ledger_lines", " 0"}, {"accidentals", "both "}}
        << Staves::Treble << 0 << Accidentals::Both << 20;
    QTest::newRow("too many ledger lines")
        << Texts{{"ledger_lines", "5"}} << Staves::Both << 2 << Accidentals::None << 20;
    QTest::newRow("negative ledger lines")
        << Texts{{"ledger_lines", "-1"}} << Staves::Both << 2 << Accidentals::None << 20;
    QTest::newRow("a fraction") << Texts{{"ledger_lines", "1.5"}} << Staves::Both << 2
                                << Accidentals::None << 20;
    QTest::newRow("a round length not offered")
        << Texts{{"round_length", "30"}} << Staves::Both << 2 << Accidentals::None << 20;
    QTest::newRow("words not known")
        << Texts{{"staves", "alto"}, {"accidentals", "naturals"}, {"round_length", "ten"}}
        << Staves::Both << 2 << Accidentals::None << 20;
    QTest::newRow("capitals are not ours")
        << Texts{{"staves", "Bass"}} << Staves::Both << 2 << Accidentals::None << 20;
}

void TestPracticeChoices::storedTextsRead()
{
    QFETCH(Texts, stored);
    QFETCH(Staves, staves);
    QFETCH(int, ledgerLines);
    QFETCH(Accidentals, accidentals);
    QFETCH(int, roundLength);
    const PracticeChoices choices =
        PracticeChoices::read([&](const QString &key) { return stored.value(key); });
    QCOMPARE(choices.staves, staves);
    QCOMPARE(choices.ledgerLines, ledgerLines);
    QCOMPARE(choices.accidentals, accidentals);
    QCOMPARE(choices.roundLength, roundLength);
}

void TestPracticeChoices::writtenChoicesReadBack_data()
{
    QTest::addColumn<PracticeChoices>("choices");
    for (const Staves staves : {Staves::Treble, Staves::Bass, Staves::Both}) {
        for (const auto accidentals :
             {Accidentals::None, Accidentals::Sharps, Accidentals::Flats, Accidentals::Both}) {
            for (const int length : PracticeChoices::RoundLengths) {
                PracticeChoices choices;
                choices.staves = staves;
                choices.accidentals = accidentals;
                choices.roundLength = length;
                choices.ledgerLines = length % 5;
                QTest::addRow("staves %d, accidentals %d, %d notes", int(staves), int(accidentals),
                              length)
                    << choices;
            }
        }
    }
}

void TestPracticeChoices::writtenChoicesReadBack()
{
    QFETCH(PracticeChoices, choices);
    Texts stored;
    choices.write([&](const QString &key, const QString &text) { stored.insert(key, text); });
    QCOMPARE(stored.size(), 4);
    QCOMPARE(PracticeChoices::read([&](const QString &key) { return stored.value(key); }), choices);
}

QTEST_APPLESS_MAIN(TestPracticeChoices)
#include "tst_practicechoices.moc"
