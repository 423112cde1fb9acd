// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/stafflayout.h"

#include "music/pitch/pitch.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cstdlib>

namespace StaffLayout {

namespace {

// Gives the free functions here a tr() whose context is StaffLayout, the same context the ordinal
// tables and ordinal() name by hand, so all the strings are looked up together.
class Words
{
    Q_DECLARE_TR_FUNCTIONS(StaffLayout)
};

// Ordinals agree with the noun they count in many languages, so each noun has its own.
struct Ordinal
{
    const char *source;
    const char *noun;
};
// Each macro leaves a braced pair of source and noun, which fills an Ordinal directly and marks
// the text for translation without translating it yet. Entry 0 is the bottom line.
constexpr Ordinal LineOrdinals[] = {
    QT_TRANSLATE_NOOP3("StaffLayout", "first", "line"),
    QT_TRANSLATE_NOOP3("StaffLayout", "second", "line"),
    QT_TRANSLATE_NOOP3("StaffLayout", "third", "line"),
    QT_TRANSLATE_NOOP3("StaffLayout", "fourth", "line"),
    QT_TRANSLATE_NOOP3("StaffLayout", "fifth", "line"),
};
constexpr Ordinal SpaceOrdinals[] = {
    QT_TRANSLATE_NOOP3("StaffLayout", "first", "space"),
    QT_TRANSLATE_NOOP3("StaffLayout", "second", "space"),
    QT_TRANSLATE_NOOP3("StaffLayout", "third", "space"),
    QT_TRANSLATE_NOOP3("StaffLayout", "fourth", "space"),
};
constexpr Ordinal LedgerOrdinals[] = {
    QT_TRANSLATE_NOOP3("StaffLayout", "first", "ledger line"),
    QT_TRANSLATE_NOOP3("StaffLayout", "second", "ledger line"),
    QT_TRANSLATE_NOOP3("StaffLayout", "third", "ledger line"),
    QT_TRANSLATE_NOOP3("StaffLayout", "fourth", "ledger line"),
};

// Takes n counted from 1. The table's length is deduced as N, and a number outside 1 to N comes
// back as plain digits instead of reading past the table. The noun is passed as the
// disambiguation, so it must match the one marked in the table.
template <size_t N> QString ordinal(int n, const Ordinal (&ordinals)[N])
{
    if (n < 1 || size_t(n) > N)
        return QString::number(n);
    const Ordinal &word = ordinals[n - 1];
    return QCoreApplication::translate("StaffLayout", word.source, word.noun);
}

// Position 0 is the bottom line; even positions are lines and odd ones spaces. Position 4 gives n
// = 3, the third line, and position 5 also gives 3, the third space.
QString whereOnStaff(int position)
{
    if (position >= 0 && position <= TopLinePosition) {
        const int n = position / 2 + 1;
        return position % 2 == 0 ? Words::tr("on the %1 line").arg(ordinal(n, LineOrdinals))
                                 : Words::tr("in the %1 space").arg(ordinal(n, SpaceOrdinals));
    }
    const bool above = position > TopLinePosition;
    const int distance = above ? position - TopLinePosition : -position;
    // Handled first because no ledger line is involved: distance / 2 would be 0, which has no
    // ordinal.
    if (distance == 1)
        return above ? Words::tr("just above the staff") : Words::tr("just below the staff");
    const QString ledger = ordinal(distance / 2, LedgerOrdinals);
    // An even distance lies on a ledger line, an odd one just beyond it. Position -3 has distance
    // 3, so it is described as below the first ledger line below the staff.
    if (distance % 2 == 0)
        return (above ? Words::tr("on the %1 ledger line above the staff")
                      : Words::tr("on the %1 ledger line below the staff"))
            .arg(ledger);
    return (above ? Words::tr("above the %1 ledger line above the staff")
                  : Words::tr("below the %1 ledger line below the staff"))
        .arg(ledger);
}

// Each phrase brings its own leading comma, so callers can append the result as it is; without a
// sign nothing is added.
QString ottavaWords(Ottava ottava)
{
    switch (ottava) {
    case Ottava::None:
        return {};
    case Ottava::OttavaAlta:
        return Words::tr(", sounding an octave higher");
    case Ottava::OttavaBassa:
        return Words::tr(", sounding an octave lower");
    case Ottava::QuindicesimaAlta:
        return Words::tr(", sounding two octaves higher");
    case Ottava::QuindicesimaBassa:
        return Words::tr(", sounding two octaves lower");
    case Ottava::VentiduesimaAlta:
        return Words::tr(", sounding three octaves higher");
    case Ottava::VentiduesimaBassa:
        return Words::tr(", sounding three octaves lower");
    }
    return {};
}

// The signs a chord may be written under, the smallest first.
constexpr Ottava Signs[] = {
    Ottava::None,
    Ottava::OttavaAlta,
    Ottava::OttavaBassa,
    Ottava::QuindicesimaAlta,
    Ottava::QuindicesimaBassa,
    Ottava::VentiduesimaAlta,
    Ottava::VentiduesimaBassa,
};

} // namespace

int bottomLineStep(Clef clef)
{
    constexpr int E4 = 64, G2 = 43;
    return static_cast<int>(Pitch::diatonicStep(clef == Clef::Treble ? E4 : G2));
}

// The sign tells the side: negative below the staff, positive above, 0 on it or directly next to
// it. Position -3 gives -1. Callers comparing with a limit must take the absolute value.
int ledgerLines(int position)
{
    if (position < 0)
        return -(-position / 2);
    if (position > TopLinePosition)
        return (position - TopLinePosition) / 2;
    return 0;
}

// In diatonic steps, seven to the octave. Subtracted from the sounding position to get the written
// one, so a sign that sounds higher moves the notehead down.
int ottavaShift(Ottava ottava)
{
    switch (ottava) {
    case Ottava::None:
        return 0;
    case Ottava::OttavaAlta:
        return 7;
    case Ottava::OttavaBassa:
        return -7;
    case Ottava::QuindicesimaAlta:
        return 14;
    case Ottava::QuindicesimaBassa:
        return -14;
    case Ottava::VentiduesimaAlta:
        return 21;
    case Ottava::VentiduesimaBassa:
        return -21;
    }
    return 0;
}

Placement place(int midi, Clef clef, Spelling spelling)
{
    Placement placement;
    placement.step = static_cast<int>(Pitch::diatonicStep(midi));
    // Anything but a MIDI note is not a note, and out of range.
    if (!Pitch::isMidi(midi)) {
        placement.range = midi < Pitch::Lowest ? Range::TooLow : Range::TooHigh;
        return placement;
    }
    // In the treble clef MIDI 61 as a sharp sits with C4 at position -2, on a ledger line; as a
    // flat it sits with D4 at -1 and needs none.
    if (Pitch::isBlack(midi)) {
        // A flat is written on the white key above: one diatonic step up.
        placement.flat = spelling == Spelling::Flat;
        placement.sharp = !placement.flat;
        placement.step += placement.flat ? 1 : 0;
    }

    const int sounding = placement.step - bottomLineStep(clef);
    const bool high = sounding > TopLinePosition;
    const Ottava candidates[] = {
        Ottava::None,
        high ? Ottava::OttavaAlta : Ottava::OttavaBassa,
        high ? Ottava::QuindicesimaAlta : Ottava::QuindicesimaBassa,
        high ? Ottava::VentiduesimaAlta : Ottava::VentiduesimaBassa,
    };
    // Within four ledger lines a note stands where it is; further out, the smallest octave
    // sign that brings it within two, near the staff as an engraver would have it, or failing
    // that (the piano's last keys on the far staff) within four.
    const auto within = [&](Ottava ottava, int most) {
        const int written = sounding - ottavaShift(ottava);
        if (std::abs(ledgerLines(written)) > most)
            return false;
        placement.range = Range::Shown;
        placement.position = written;
        placement.ledgerLines = ledgerLines(written);
        placement.ottava = ottava;
        return true;
    };
    if (within(Ottava::None, MaxLedgerLines))
        return placement;
    // All signs are tried at the tighter limit before any at the wider one. C8 in the treble clef
    // sounds at 26: 8va leaves 19, five ledger lines, and 15ma gives 12, which is two. In the bass
    // clef it sounds at 38, and only the second round accepts it, under 22ma at 17 with four.
    for (const int most : {ShiftedLedgerLines, MaxLedgerLines}) {
        for (const Ottava ottava : candidates) {
            if (ottava != Ottava::None && within(ottava, most))
                return placement;
        }
    }
    placement.range = high ? Range::TooHigh : Range::TooLow;
    return placement;
}

// The result has one placement per note, in the order of the input; describeTogether() relies on
// the matching indexes.
QList<Placement> placeTogether(const QList<Struck> &notes, Clef clef)
{
    QList<Placement> alone;
    for (const Struck &note : notes)
        alone << place(note.midi, clef, note.spelling);
    const bool signed_ = std::any_of(alone.cbegin(), alone.cend(), [](const Placement &p) {
        return p.shown() && p.ottava != Ottava::None;
    });
    // Notes that need no sign, or a single note, already agree on how they are written.
    if (notes.size() < 2 || !signed_)
        return alone;

    // Each note under one sign: shown when it lands within `most` ledger lines.
    const auto under = [&](Ottava ottava, int most) {
        QList<Placement> written = alone;
        for (Placement &placement : written) {
            const int position = placement.step - bottomLineStep(clef) - ottavaShift(ottava);
            placement.ottava = ottava;
            placement.position = position;
            placement.ledgerLines = ledgerLines(position);
            placement.range = std::abs(placement.ledgerLines) <= most ? Range::Shown
                              : position > TopLinePosition            ? Range::TooHigh
                                                                      : Range::TooLow;
        }
        return written;
    };
    // Notes the staff cannot write alone (not a key at all) stay out under any sign.
    const auto keep = [&](QList<Placement> written) {
        for (qsizetype i = 0; i < written.size(); ++i) {
            if (!alone.at(i).shown())
                written[i] = alone.at(i);
        }
        return written;
    };
    // Notes that cannot be shown alone are not counted, or one of them would make every sign fail.
    const auto everyOne = [&](const QList<Placement> &written) {
        for (qsizetype i = 0; i < written.size(); ++i) {
            if (alone.at(i).shown() && !written.at(i).shown())
                return false;
        }
        return true;
    };
    // In the treble clef C7 alone takes 8va and C8 alone 15ma. Together 8va leaves C8 on five
    // ledger lines, so both go under 15ma, at positions 5 and 12.
    for (const int most : {ShiftedLedgerLines, MaxLedgerLines}) {
        for (const Ottava ottava : Signs) {
            const QList<Placement> written = keep(under(ottava, most));
            if (everyOne(written))
                return written;
        }
    }
    // Too wide for any one sign: the one that reaches the most notes, near the staff first.
    const bool treble = clef == Clef::Treble;
    QList<Placement> best;
    // A count of -1 makes the first candidate win whatever it shows, so best is filled and the
    // initial bestEnd never decides.
    int bestCount = -1, bestEnd = 0;
    for (const int most : {ShiftedLedgerLines, MaxLedgerLines}) {
        for (const Ottava ottava : Signs) {
            const QList<Placement> written = keep(under(ottava, most));
            int count = 0, end = treble ? INT_MIN : INT_MAX;
            for (qsizetype i = 0; i < written.size(); ++i) {
                if (!written.at(i).shown())
                    continue;
                ++count;
                end = treble ? std::max(end, notes.at(i).midi) : std::min(end, notes.at(i).midi);
            }
            // Equal counts go to the sign reaching the highest note in the treble clef, the lowest
            // in the bass. C4 with C8 in the treble clef fits no single sign; 15ma wins by showing
            // C8, and C4 is marked too low. On a full tie the earlier candidate stays, with the
            // tighter limit and smaller sign.
            const bool better = treble ? end > bestEnd : end < bestEnd;
            if (count > bestCount || (count == bestCount && better)) {
                best = written;
                bestCount = count;
                bestEnd = end;
            }
        }
    }
    return best;
}

QString describe(int midi, Clef clef, Spelling spelling, const NoteNames::Naming &naming)
{
    const Placement placement = place(midi, clef, spelling);
    if (!placement.shown()) {
        return (placement.range == Range::TooHigh ? Words::tr("MIDI %1, out of range (too high)")
                                                  : Words::tr("MIDI %1, out of range (too low)"))
            .arg(midi);
    }
    return Words::tr("%1, %2", "a note, then where it sits on the staff")
               .arg(NoteNames::spokenNote(midi, naming), whereOnStaff(placement.position)) +
           ottavaWords(placement.ottava);
}

// Names only the notes that are shown, in the order given, and adds the octave sign once at the
// end.
QString describeTogether(const QList<int> &midi, Clef clef, Spelling spelling,
                         const NoteNames::Naming &naming)
{
    QList<Struck> notes;
    for (const int note : midi)
        notes << Struck{note, spelling};
    const QList<Placement> written = placeTogether(notes, clef);
    QString text;
    Ottava ottava = Ottava::None;
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (!written.at(i).shown())
            continue;
        // Any shown note will do, as placeTogether() gives all shown notes the same sign.
        ottava = written.at(i).ottava;
        // As the staff writes it, the way a listener hears a note named: "C4", "C sharp 4".
        const QString name =
            !Pitch::isBlack(midi.at(i))
                ? NoteNames::writtenWithOctave(midi.at(i), NoteNames::Accidental::Natural, naming)
                : NoteNames::spoken(midi.at(i),
                                    spelling == Spelling::Flat ? NoteNames::Accidental::Flat
                                                               : NoteNames::Accidental::Sharp,
                                    naming);
        text = text.isEmpty() ? name : Words::tr("%1, %2", "notes held together").arg(text, name);
    }
    // Reached with an empty list as well as when no note could be shown.
    if (text.isEmpty())
        return Words::tr("No note shown");
    return text + ottavaWords(ottava);
}

} // namespace StaffLayout
