// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/stafflayout.h"

#include "music/pitch/pitch.h"

#include <QCoreApplication>
#include <cstdlib>

namespace StaffLayout {

namespace {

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

template <size_t N> QString ordinal(int n, const Ordinal (&ordinals)[N])
{
    if (n < 1 || size_t(n) > N)
        return QString::number(n);
    const Ordinal &word = ordinals[n - 1];
    return QCoreApplication::translate("StaffLayout", word.source, word.noun);
}

QString whereOnStaff(int position)
{
    if (position >= 0 && position <= TopLinePosition) {
        const int n = position / 2 + 1;
        return position % 2 == 0 ? Words::tr("on the %1 line").arg(ordinal(n, LineOrdinals))
                                 : Words::tr("in the %1 space").arg(ordinal(n, SpaceOrdinals));
    }
    const bool above = position > TopLinePosition;
    const int distance = above ? position - TopLinePosition : -position;
    if (distance == 1)
        return above ? Words::tr("just above the staff") : Words::tr("just below the staff");
    const QString ledger = ordinal(distance / 2, LedgerOrdinals);
    if (distance % 2 == 0)
        return (above ? Words::tr("on the %1 ledger line above the staff")
                      : Words::tr("on the %1 ledger line below the staff"))
            .arg(ledger);
    return (above ? Words::tr("above the %1 ledger line above the staff")
                  : Words::tr("below the %1 ledger line below the staff"))
        .arg(ledger);
}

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

} // namespace

int bottomLineStep(Clef clef)
{
    constexpr int E4 = 64, G2 = 43;
    return static_cast<int>(Pitch::diatonicStep(clef == Clef::Treble ? E4 : G2));
}

int ledgerLines(int position)
{
    if (position < 0)
        return -(-position / 2);
    if (position > TopLinePosition)
        return (position - TopLinePosition) / 2;
    return 0;
}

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
    for (const int most : {ShiftedLedgerLines, MaxLedgerLines}) {
        for (const Ottava ottava : candidates) {
            if (ottava != Ottava::None && within(ottava, most))
                return placement;
        }
    }
    placement.range = high ? Range::TooHigh : Range::TooLow;
    return placement;
}

QString describe(int midi, Clef clef, Spelling spelling, const NoteNames::Naming &naming)
{
    const Placement placement = place(midi, clef, spelling);
    if (!placement.shown()) {
        return (placement.range == Range::TooHigh ? Words::tr("MIDI %1, out of range (too high)")
                                                  : Words::tr("MIDI %1, out of range (too low)"))
            .arg(midi);
    }
    return NoteNames::spokenNote(midi, naming) + QStringLiteral(", ") +
           whereOnStaff(placement.position) + ottavaWords(placement.ottava);
}

} // namespace StaffLayout
