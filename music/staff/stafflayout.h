// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"

#include <QList>
#include <QString>

/// Where a note goes on a five-line staff: pure music arithmetic, no drawing.
///
/// Positions count half staff spaces up from the bottom line, so an even position is on a
/// line (0 = bottom line, 8 = top line) and an odd one in a space. A black key is written as
/// the sharp of the white key below it, or as the flat of the white key above it.
namespace StaffLayout {

/// The position of the top line, in half spaces above the bottom line.
constexpr int TopLinePosition = 8;

enum class Clef { Treble, Bass };

/// How a black key is written: as a sharp, or as a flat.
enum class Spelling { Sharp, Flat };

/// The octave-transposition mark a note is written with. The written note sits one, two or
/// three octaves nearer the staff than the sound it stands for.
enum class Ottava {
    None,
    OttavaAlta,        ///< 8va: sounds an octave higher than written
    OttavaBassa,       ///< 8vb: sounds an octave lower than written
    QuindicesimaAlta,  ///< 15ma: sounds two octaves higher than written
    QuindicesimaBassa, ///< 15mb: sounds two octaves lower than written
    VentiduesimaAlta,  ///< 22ma: sounds three octaves higher than written
    VentiduesimaBassa, ///< 22mb: sounds three octaves lower than written
};

enum class Range {
    Shown,
    TooLow,  ///< below anything this staff can write
    TooHigh, ///< above anything this staff can write
};

/// More ledger lines than this cannot be counted at a glance: a note that would need more is
/// moved by the smallest octave mark that brings it within ShiftedLedgerLines of the staff (or,
/// at the piano's ends on the far staff, within these).
constexpr int MaxLedgerLines = 4;
constexpr int ShiftedLedgerLines = 2;

/// The written positions a shown note can have, inclusive.
constexpr int LowestPosition = -(2 * MaxLedgerLines + 1);
constexpr int HighestPosition = TopLinePosition + 2 * MaxLedgerLines + 1;

/// How one note is written on one staff.
struct Placement
{
    Range range = Range::TooLow;
    int step = 0;        ///< diatonic step of the sounding note as spelled (Pitch::diatonicStep)
    int position = 0;    ///< written position in half spaces above the bottom line
    int ledgerLines = 0; ///< ledger lines the written note needs: > 0 above, < 0 below
    bool sharp = false;
    bool flat = false;
    Ottava ottava = Ottava::None;

    bool shown() const { return range == Range::Shown; }
    bool operator==(const Placement &) const = default;
};

/// The diatonic step of the clef's bottom line: E4 for treble, G2 for bass.
int bottomLineStep(Clef clef);

/// Ledger lines a note at that position needs: > 0 above the staff, < 0 below.
int ledgerLines(int position);

/// By how many diatonic steps the mark moves the written note down (negative: up).
int ottavaShift(Ottava ottava);

/// How the note is written on the staff with that clef, or why it cannot be. A black key takes
/// the spelling; white keys are written as they are.
Placement place(int midi, Clef clef, Spelling spelling = Spelling::Sharp);

/// A key struck with others, and how its black key is written.
struct Struck
{
    int midi = 60;
    Spelling spelling = Spelling::Sharp;
};

/// How notes struck together are written on one staff, one placement for each, in order. A
/// chord is read under one octave sign, so its notes share one: none when each stands within
/// four ledger lines; else the smallest sign that brings every note within two ledger lines of
/// the staff, or failing that within four, as place() chooses for a note alone (a single note
/// is written exactly as place() writes it). A chord wider than the staff can reach under any
/// one sign keeps the sign that reaches most of its notes, on a tie the one that keeps the
/// chord's top on the treble staff and its bottom on the bass staff; a note it leaves out is
/// out of range on this staff.
QList<Placement> placeTogether(const QList<Struck> &notes, Clef clef);

/// What a listener needs to picture the staff, e.g. "G4, MIDI 67, on the second line", with
/// the note in the words the piano uses for it, in the naming system given.
QString describe(int midi, Clef clef, Spelling spelling = Spelling::Sharp,
                 const NoteNames::Naming &naming = {});

/// The same for notes struck together, lowest first, as the staff writes them, e.g.
/// "C4, E4, G4" or "C7, E7, G7, sounding an octave higher"; those it cannot write are left
/// out, and with none left it says so.
QString describeTogether(const QList<int> &midi, Clef clef, Spelling spelling = Spelling::Sharp,
                         const NoteNames::Naming &naming = {});

} // namespace StaffLayout
