// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/pitch.h"
#include "music/staff/stafflayout.h"
#include "tests/music/staff/walkedkeyboard.h"

#include <QTest>

using StaffLayout::Clef;
using StaffLayout::Ottava;
using StaffLayout::Placement;
using StaffLayout::Range;
using StaffLayout::Spelling;
using namespace WalkedKeyboard;

namespace {

// Checks where one note is written on a staff and the words that describe the place. Expected
// values come from two sources: rows written out by hand for telling cases, and a calculation over
// the whole piano that counts white keys instead of asking the layout code. Positions count lines
// and spaces up from the bottom line at 0 to the top line at 8, ledger lines are negative below
// the staff, and an octave sign moves a note by 7 positions. Each data method feeds the test of
// the same name, and no state passes between tests.
QString clefName(Clef clef)
{
    return clef == Clef::Treble ? QStringLiteral("treble") : QStringLiteral("bass");
}

// Returns a string literal, which addRow's %s takes as it is; the QString from clefName has to go
// through qPrintable first.
const char *spellingName(Spelling spelling)
{
    return spelling == Spelling::Sharp ? "sharps" : "flats";
}

} // namespace

// One note on a staff: where it is written, with its sign and its octave sign, every key of the
// piano on both clefs in both spellings, the notes no staff can write, and what is said of it.
class TestStaffLayout : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the method ending in _data first, then runs its partner once for each row, so
    // the two names must keep matching.
    void knownNotesArePlacedAsEngraved_data();
    void knownNotesArePlacedAsEngraved();
    void flatsAreWrittenOnTheKeyAbove_data();
    void flatsAreWrittenOnTheKeyAbove();
    void everyPianoNoteIsShownOnBothClefs_data();
    void everyPianoNoteIsShownOnBothClefs();
    void notesNoStaffCanWriteAreOutOfRange_data();
    void notesNoStaffCanWriteAreOutOfRange();
    void descriptionSaysWhereTheNoteIs_data();
    void descriptionSaysWhereTheNoteIs();
};

void TestStaffLayout::knownNotesArePlacedAsEngraved_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<Clef>("clef");
    // White keys counted from C0 at 0, seven to an octave: C4 is 28, and MIDI 0, an octave below
    // C0, is -7. A sharp shares the step of the white key below it.
    QTest::addColumn<int>("step");
    // The step less that of the bottom line, 30 for treble and 18 for bass, after any octave sign.
    // C7 on the treble is 49 - 30 = 19, and an 8va brings it to 12.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("ledgerLines");
    QTest::addColumn<bool>("sharp");
    QTest::addColumn<Ottava>("ottava");

    // Short names keep each row of the table on one line.
    const auto T = Clef::Treble;
    const auto B = Clef::Bass;
    const auto none = Ottava::None;
    // clang-format off
    QTest::newRow("E4 on the treble bottom line") << 64 << T << 30 << 0 << 0 << false << none;
    QTest::newRow("G4 on the treble second line") << 67 << T << 32 << 2 << 0 << false << none;
    QTest::newRow("F5 on the treble top line") << 77 << T << 38 << 8 << 0 << false << none;
    QTest::newRow("middle C on its treble ledger line") << 60 << T << 28 << -2 << -1 << false << none;
    QTest::newRow("middle C on its bass ledger line") << 60 << B << 28 << 10 << 1 << false << none;
    QTest::newRow("C sharp 4 is C with a sharp") << 61 << T << 28 << -2 << -1 << true << none;
    QTest::newRow("G2 on the bass bottom line") << 43 << B << 18 << 0 << 0 << false << none;
    QTest::newRow("C3 in the bass second space") << 48 << B << 21 << 3 << 0 << false << none;
    QTest::newRow("F3 on the bass F line") << 53 << B << 24 << 6 << 0 << false << none;
    QTest::newRow("A3 on the bass top line") << 57 << B << 26 << 8 << 0 << false << none;
    QTest::newRow("F sharp 2 just below the bass staff") << 42 << B << 17 << -1 << 0 << true << none;
    QTest::newRow("A6 keeps its four ledger lines") << 93 << T << 47 << 17 << 4 << false << none;
    QTest::newRow("A sharp 6 keeps its four ledger lines") << 94 << T << 47 << 17 << 4 << true << none;
    // 48 - 30 = 18 needs lines at 10, 12, 14, 16 and 18, one more than the four allowed; 8va
    // leaves 11 with a single line.
    QTest::newRow("B6 needs five, so 8va") << 95 << T << 48 << 11 << 1 << false << Ottava::OttavaAlta;
    QTest::newRow("C7 written as C6 under 8va") << 96 << T << 49 << 12 << 2 << false << Ottava::OttavaAlta;
    QTest::newRow("C8 treble needs 15ma") << 108 << T << 56 << 12 << 2 << false << Ottava::QuindicesimaAlta;
    QTest::newRow("C8 bass would need eight lines under 15ma, so 22ma") << 108 << B << 56 << 17 << 4 << false << Ottava::VentiduesimaAlta;
    QTest::newRow("C sharp 8 bass is the highest it can write") << 109 << B << 56 << 17 << 4 << true << Ottava::VentiduesimaAlta;
    // Once a sign is needed, the aim is two ledger lines rather than four. From 49 - 18 = 31, the
    // signs give 24, 17 and 10, with eight, four and one lines, so 15ma is passed over.
    QTest::newRow("C7 bass would keep four lines under 15ma, so 22ma") << 96 << B << 49 << 10 << 1 << false << Ottava::VentiduesimaAlta;
    QTest::newRow("D7 bass needs 22ma") << 98 << B << 50 << 11 << 1 << false << Ottava::VentiduesimaAlta;
    QTest::newRow("E1 keeps its four bass ledger lines") << 28 << B << 9 << -9 << -4 << false << none;
    QTest::newRow("D1 needs five, so 8vb") << 26 << B << 8 << -3 << -1 << false << Ottava::OttavaBassa;
    // The same preference below the staff: 5 - 18 = -13 becomes -6 with three lines under 8vb,
    // then 1 inside the staff under 15mb.
    QTest::newRow("A0 bass would keep three lines under 8vb, so 15mb") << 21 << B << 5 << 1 << 0 << false << Ottava::QuindicesimaBassa;
    QTest::newRow("C2 treble would keep four lines under 8vb, so 15mb") << 36 << T << 14 << -2 << -1 << false << Ottava::QuindicesimaBassa;
    QTest::newRow("B1 treble needs 15mb") << 35 << T << 13 << -3 << -1 << false << Ottava::QuindicesimaBassa;
    QTest::newRow("C1 treble would keep four lines under 15mb, so 22mb") << 24 << T << 7 << -2 << -1 << false << Ottava::VentiduesimaBassa;
    QTest::newRow("B0 treble needs 22mb") << 23 << T << 6 << -3 << -1 << false << Ottava::VentiduesimaBassa;
    QTest::newRow("A0 treble would need five lines under 15mb, so 22mb") << 21 << T << 5 << -4 << -2 << false << Ottava::VentiduesimaBassa;
    QTest::newRow("MIDI 0 bass 22mb") << 0 << B << -7 << -4 << -2 << false << Ottava::VentiduesimaBassa;
    // 0 - 30 + 21 = -9 uses all four lines under the largest sign; the next key down, 11, is among
    // the out-of-range rows.
    QTest::newRow("C0 treble is the lowest it can write") << 12 << T << 0 << -9 << -4 << false << Ottava::VentiduesimaBassa;
    // Two lines cannot be reached here: 67 - 30 = 37 is still 16 after three octaves, so the limit
    // of four applies.
    QTest::newRow("MIDI 127 treble 22ma") << 127 << T << 67 << 16 << 4 << false << Ottava::VentiduesimaAlta;
    // clang-format on
}

void TestStaffLayout::knownNotesArePlacedAsEngraved()
{
    QFETCH(int, midi);
    QFETCH(Clef, clef);
    QFETCH(int, step);
    QFETCH(int, position);
    QFETCH(int, ledgerLines);
    QFETCH(bool, sharp);
    QFETCH(Ottava, ottava);

    // The spelling is left out, so these rows also hold the default to sharps.
    const Placement placement = StaffLayout::place(midi, clef);
    QCOMPARE(placement.range, Range::Shown);
    QCOMPARE(placement.step, step);
    QCOMPARE(placement.position, position);
    QCOMPARE(placement.ledgerLines, ledgerLines);
    QCOMPARE(placement.sharp, sharp);
    QCOMPARE(placement.ottava, ottava);
}

// Black keys only, since the test requires the flat to be set on every row.
void TestStaffLayout::flatsAreWrittenOnTheKeyAbove_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("ledgerLines");
    QTest::addColumn<Ottava>("ottava");

    const auto T = Clef::Treble;
    const auto B = Clef::Bass;
    const auto none = Ottava::None;
    // clang-format off
    QTest::newRow("D flat 4 just below the treble staff") << 61 << T << -1 << 0 << none;
    QTest::newRow("D flat 4 above the bass ledger line") << 61 << B << 11 << 1 << none;
    QTest::newRow("B flat 3 in the treble's second ledger space") << 58 << T << -3 << -1 << none;
    QTest::newRow("G flat 4 on the treble's second line") << 66 << T << 2 << 0 << none;
    QTest::newRow("E flat 3 in the bass's third space") << 51 << B << 5 << 0 << none;
    // The spelling can decide the octave sign: as A sharp this key sits at 17 with four lines and
    // no sign, but as B flat it sits at 18 and needs a fifth.
    QTest::newRow("B flat 6 needs five lines, so 8va") << 94 << T << 11 << 1 << Ottava::OttavaAlta;
    QTest::newRow("B flat 0 bass 8vb") << 22 << B << -5 << -2 << Ottava::OttavaBassa;
    // The reverse of B flat 6: E flat is written at -9 with four lines, while D sharp would be at
    // -10 and need a sign.
    QTest::newRow("E flat 1 keeps its four bass ledger lines") << 27 << B << -9 << -4 << none;
    QTest::newRow("D flat 1 needs 8vb") << 25 << B << -3 << -1 << Ottava::OttavaBassa;
    // clang-format on
}

void TestStaffLayout::flatsAreWrittenOnTheKeyAbove()
{
    QFETCH(int, midi);
    QFETCH(Clef, clef);
    QFETCH(int, position);
    QFETCH(int, ledgerLines);
    QFETCH(Ottava, ottava);

    const Placement placement = StaffLayout::place(midi, clef, Spelling::Flat);
    QCOMPARE(placement.range, Range::Shown);
    QVERIFY(placement.flat);
    QVERIFY(!placement.sharp);
    // The flat takes its step from the key above, so 61 gets D4's 29 where a sharp would get C4's
    // 28.
    QCOMPARE(placement.step, static_cast<int>(Pitch::diatonicStep(midi + 1)));
    QCOMPARE(placement.position, position);
    QCOMPARE(placement.ledgerLines, ledgerLines);
    QCOMPARE(placement.ottava, ottava);
    // The white key above is written in the same place, without the flat.
    Placement above = StaffLayout::place(midi + 1, clef, Spelling::Flat);
    // With the one field that should differ made equal, a single comparison covers the rest of the
    // placement.
    above.flat = true;
    QCOMPARE(above, placement);
}

void TestStaffLayout::everyPianoNoteIsShownOnBothClefs_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<Spelling>("spelling");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("black");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("ledgerLines");
    // Signed by direction: 2 stands for 15ma and -2 for 15mb, so the test can subtract 7 *
    // octavesMoved for either.
    QTest::addColumn<int>("octavesMoved");

    // Maps a MIDI number to its step without the layout code, so a mistake there cannot also slip
    // into the expected values. A missing key would read as 0, the step of C0, so lookups must
    // stay within the keys walked.
    const QHash<int, int> steps = stepsByWalkingTheKeyboard();
    // Remainders of the MIDI number by 12, where C is 0.
    const QSet<int> blackKeys = {1, 3, 6, 8, 10};
    const auto bottomLine = [&](Clef clef) { return steps.value(clef == Clef::Treble ? 64 : 43); };
    for (const Spelling spelling : {Spelling::Sharp, Spelling::Flat}) {
        for (const Clef clef : {Clef::Treble, Clef::Bass}) {
            for (int midi = A0; midi <= C8; ++midi) {
                const bool black = blackKeys.contains(midi % 12);
                // A flat stands on the white key above, a sharp on the one below.
                const int step =
                    black && spelling == Spelling::Flat ? steps.value(midi + 1) : steps.value(midi);
                // Where the note would stand with no octave sign.
                const int sounding = step - bottomLine(clef);
                // One octave is 7 positions, down for a note above the top line at 8 and up
                // otherwise. Notes within the staff also get 7, but their octave count stays 0.
                const int towardsStaff = sounding > 8 ? -7 : 7;
                // None within four ledger lines; else the fewest octaves, up to three, that
                // leave at most two, or failing that four.
                const auto fewest = [&](int most) {
                    // Starts at 1 because it is called only when no sign at all has failed. It
                    // stops at 3 even if the limit is still exceeded, so the caller has to check
                    // the result.
                    int octaves = 1;
                    while (octaves < 3 &&
                           qAbs(countLedgerLines(sounding + octaves * towardsStaff)) > most)
                        ++octaves;
                    return octaves;
                };
                int octaves = 0;
                // Four lines are still written plainly: E1 on the bass at -9 keeps octaves at 0,
                // while D1 at -10 needs five and goes on.
                if (qAbs(countLedgerLines(sounding)) > 4) {
                    octaves = fewest(2);
                    // C8 on the bass is such a case: 38 comes down to 17 after three octaves,
                    // which is four lines, so the wider limit is used and three octaves stand.
                    if (qAbs(countLedgerLines(sounding + octaves * towardsStaff)) > 2)
                        octaves = fewest(4);
                }
                // For A0 on the treble, 5 - 30 = -25 and three octaves up give -4, two lines below
                // the staff.
                const int written = sounding + octaves * towardsStaff;
                // Clef, spelling and key together make each row name unique, so a failure points
                // to one case.
                QTest::addRow("%d %s, %s", midi, qPrintable(clefName(clef)), spellingName(spelling))
                    << midi << clef << spelling << step << black << written
                    << countLedgerLines(written) << (sounding > 8 ? octaves : -octaves);
            }
        }
    }
}

void TestStaffLayout::everyPianoNoteIsShownOnBothClefs()
{
    QFETCH(int, midi);
    QFETCH(Clef, clef);
    QFETCH(Spelling, spelling);
    QFETCH(int, step);
    QFETCH(bool, black);
    QFETCH(int, position);
    QFETCH(int, ledgerLines);
    QFETCH(int, octavesMoved);

    const Placement placement = StaffLayout::place(midi, clef, spelling);
    QVERIFY(placement.shown());
    QCOMPARE(placement.step, step);
    // Exactly one sign on a black key, following the spelling, and none on a white key in either
    // spelling.
    QCOMPARE(placement.sharp, black && spelling == Spelling::Sharp);
    QCOMPARE(placement.flat, black && spelling == Spelling::Flat);
    QCOMPARE(placement.position, position);
    QCOMPARE(placement.ledgerLines, ledgerLines);

    // The keys run from -3 to 3, which is as far as the calculated octave count can go.
    static const QHash<int, Ottava> ottavaFor = {{0, Ottava::None},
                                                 {1, Ottava::OttavaAlta},
                                                 {2, Ottava::QuindicesimaAlta},
                                                 {3, Ottava::VentiduesimaAlta},
                                                 {-1, Ottava::OttavaBassa},
                                                 {-2, Ottava::QuindicesimaBassa},
                                                 {-3, Ottava::VentiduesimaBassa}};
    QCOMPARE(placement.ottava, ottavaFor.value(octavesMoved));
    // Ties the layout's own bottom line to the walked steps: A0 on the treble is 5 - 30 + 21 = -4.
    QCOMPARE(placement.position, step - StaffLayout::bottomLineStep(clef) - 7 * octavesMoved);
    QVERIFY(qAbs(placement.ledgerLines) <= 4);
    // The layout's stated limits must hold for the whole piano. These rows include -9, E1 on the
    // bass, and 17, A6 on the treble, so the limits cannot be drawn tighter than that.
    QVERIFY(placement.position >= StaffLayout::LowestPosition);
    QVERIFY(placement.position <= StaffLayout::HighestPosition);
}

void TestStaffLayout::notesNoStaffCanWriteAreOutOfRange_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<Range>("range");

    // clang-format off
    QTest::newRow("-32768 treble") << -32768 << Clef::Treble << Range::TooLow;
    QTest::newRow("-32768 bass") << -32768 << Clef::Bass << Range::TooLow;
    QTest::newRow("-1 treble") << -1 << Clef::Treble << Range::TooLow;
    // Refused for its number, not its place: counted on, it would stand at -5 under 22mb with only
    // two ledger lines.
    QTest::newRow("-1 bass") << -1 << Clef::Bass << Range::TooLow;
    // A valid MIDI note can still be out of range on one clef: this one ends at -16 here but at -4
    // on the bass, where it is shown.
    QTest::newRow("MIDI 0 treble needs eight lines under 22mb") << 0 << Clef::Treble << Range::TooLow;
    QTest::newRow("B-1 treble needs five lines under 22mb") << 11 << Clef::Treble << Range::TooLow;
    // 57 - 18 - 21 = 18 needs a fifth line, while C sharp 8, one key lower, stops at 17 and is
    // shown.
    QTest::newRow("D8 bass needs five lines under 22ma") << 110 << Clef::Bass << Range::TooHigh;
    QTest::newRow("E8 bass needs six lines under 22ma") << 112 << Clef::Bass << Range::TooHigh;
    QTest::newRow("MIDI 127 bass") << 127 << Clef::Bass << Range::TooHigh;
    // By position alone it would fit, on the same step as 127 and with four lines, so this row
    // holds the upper end of the MIDI range.
    QTest::newRow("128 is not a MIDI note") << 128 << Clef::Treble << Range::TooHigh;
    QTest::newRow("200 treble") << 200 << Clef::Treble << Range::TooHigh;
    QTest::newRow("200 bass") << 200 << Clef::Bass << Range::TooHigh;
    QTest::newRow("32767 treble") << 32767 << Clef::Treble << Range::TooHigh;
    QTest::newRow("32767 bass") << 32767 << Clef::Bass << Range::TooHigh;
    // clang-format on
}

void TestStaffLayout::notesNoStaffCanWriteAreOutOfRange()
{
    QFETCH(int, midi);
    QFETCH(Clef, clef);
    QFETCH(Range, range);

    const Placement placement = StaffLayout::place(midi, clef);
    QCOMPARE(placement.range, range);
    QVERIFY(!placement.shown());
    // A note that is not shown carries no leftovers from the search for a sign.
    QCOMPARE(placement.ledgerLines, 0);
    QCOMPARE(placement.ottava, Ottava::None);
}

void TestStaffLayout::descriptionSaysWhereTheNoteIs_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<Spelling>("spelling");
    QTest::addColumn<QString>("description");
    const auto sharps = Spelling::Sharp;

    // clang-format off
    QTest::newRow("G4 treble") << 67 << Clef::Treble << sharps << "G4, MIDI 67, on the second line";
    // Lines and spaces are counted from the bottom of the staff: position 3 is the second space,
    // after the one at 1.
    QTest::newRow("C3 bass") << 48 << Clef::Bass << sharps << "C3, MIDI 48, in the second space";
    QTest::newRow("middle C treble") << 60 << Clef::Treble << sharps << "C4, MIDI 60, on the first ledger line below the staff";
    QTest::newRow("C sharp 4 bass") << 61 << Clef::Bass << sharps << "C sharp 4 or D flat 4, MIDI 61, on the first ledger line above the staff";
    QTest::newRow("D4 treble") << 62 << Clef::Treble << sharps << "D4, MIDI 62, just below the staff";
    QTest::newRow("B3 treble") << 59 << Clef::Treble << sharps << "B3, MIDI 59, below the first ledger line below the staff";
    QTest::newRow("B3 bass") << 59 << Clef::Bass << sharps << "B3, MIDI 59, just above the staff";
    // The place is the written one, 17 under 22ma, and the sign is told as the distance to the
    // sounding note.
    QTest::newRow("C8 bass") << 108 << Clef::Bass << sharps << "C8, MIDI 108, above the fourth ledger line above the staff, sounding three octaves higher";
    QTest::newRow("C8 treble") << 108 << Clef::Treble << sharps << "C8, MIDI 108, on the second ledger line above the staff, sounding two octaves higher";
    QTest::newRow("A0 bass") << 21 << Clef::Bass << sharps << "A0, MIDI 21, in the first space, sounding two octaves lower";
    QTest::newRow("C1 bass") << 24 << Clef::Bass << sharps << "C1, MIDI 24, on the second ledger line below the staff, sounding an octave lower";
    // Out of range leaves the number and the direction, with no note name and no place.
    QTest::newRow("200 treble") << 200 << Clef::Treble << sharps << "MIDI 200, out of range (too high)";
    QTest::newRow("-32768 bass") << -32768 << Clef::Bass << sharps << "MIDI -32768, out of range (too low)";
    QTest::newRow("D flat 4 treble") << 61 << Clef::Treble << Spelling::Flat << "C sharp 4 or D flat 4, MIDI 61, just below the staff";
    // Both names are given in either spelling; the place alone shows the flat, A's first space
    // instead of G's bottom line.
    QTest::newRow("A flat 2 bass") << 44 << Clef::Bass << Spelling::Flat << "G sharp 2 or A flat 2, MIDI 44, in the first space";
    QTest::newRow("flats leave white keys alone") << 62 << Clef::Treble << Spelling::Flat << "D4, MIDI 62, just below the staff";
    // clang-format on
}

void TestStaffLayout::descriptionSaysWhereTheNoteIs()
{
    QFETCH(int, midi);
    QFETCH(Clef, clef);
    QFETCH(Spelling, spelling);
    QFETCH(QString, description);

    QCOMPARE(StaffLayout::describe(midi, clef, spelling), description);
}

// No application object is created, which suits plain functions on numbers and text; a test here
// that needs fonts or widgets would have to use QTEST_MAIN.
QTEST_APPLESS_MAIN(TestStaffLayout)
#include "tst_stafflayout.moc"
