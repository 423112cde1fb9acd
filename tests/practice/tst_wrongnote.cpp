// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/wrongnote.h"

#include <QTest>

using Accidental = Question::Accidental;
using StaffLayout::Clef;

// Where a wrong answer is drawn beside the note asked, if anywhere: never as a sign the staves
// cannot write, nor beyond the ledger lines they keep. In a key, a note against the signature
// carries its own sign, so F natural in G major is drawn, with its natural.
class TestWrongNote : public QObject
{
    Q_OBJECT

private slots:
    void drawnWhereItReadsAsItself_data();
    void drawnWhereItReadsAsItself();
};

void TestWrongNote::drawnWhereItReadsAsItself_data()
{
    QTest::addColumn<Question>("asked");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("named"); // -1 for a key played, else the sign of the name given
    QTest::addColumn<QString>("drawn"); // name and staff, or empty for nowhere
    const Question e4{64}, fSharp4{66, Accidental::Sharp}, c3{48, Accidental::Natural, Clef::Bass};
    QTest::newRow("a white key beside a white key") << e4 << 65 << -1 << "F4 treble";
    QTest::newRow("a black key spelled as the note asked")
        << Question{70, Accidental::Flat} << 68 << -1 << "Ab4 treble";
    QTest::newRow("on the staff with fewer ledger lines") << c3 << 72 << -1 << "C5 treble";
    QTest::newRow("beyond the ledger lines kept") << e4 << 100 << -1 << "";
    QTest::newRow("F natural played for F sharp") << fSharp4 << 65 << -1 << "F4 treble";
    QTest::newRow("G played for F sharp") << fSharp4 << 67 << -1 << "G4 treble";
    QTest::newRow("F sharp played for E") << e4 << 66 << -1 << "F#4 treble";
    QTest::newRow("a name as named") << e4 << 65 << int(Accidental::Natural) << "F4 treble";
    QTest::newRow("a flat name") << fSharp4 << 66 << int(Accidental::Flat) << "Gb4 treble";
    QTest::newRow("E sharp: no such sign on the staves")
        << Question{65} << 65 << int(Accidental::Sharp) << "";
    QTest::newRow("F named for F sharp") << fSharp4 << 65 << int(Accidental::Natural)
                                         << "F4 treble";
    QTest::newRow("a name stays on the note's staff")
        << c3 << 50 << int(Accidental::Natural) << "D3 bass";
}

void TestWrongNote::drawnWhereItReadsAsItself()
{
    QFETCH(Question, asked);
    QFETCH(int, played);
    QFETCH(int, named);
    QFETCH(QString, drawn);
    const std::optional<Question> note = wrongNote(
        asked, played, named < 0 ? std::nullopt : std::optional(Accidental(named)), 2);
    QCOMPARE(note ? note->name() + u' ' + QuestionText::clef(note->clef) : QString(), drawn);
}

QTEST_GUILESS_MAIN(TestWrongNote)
#include "tst_wrongnote.moc"
