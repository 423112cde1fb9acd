#include "music/staff/stafflayout.h"

#include "music/pitch/pitch.h"

#include <QStringList>
#include <cstdlib>

namespace StaffLayout {

namespace {

QString ordinal(int n)
{
    static const QStringList words = {
        QStringLiteral("first"),   QStringLiteral("second"), QStringLiteral("third"),
        QStringLiteral("fourth"),  QStringLiteral("fifth"),  QStringLiteral("sixth"),
        QStringLiteral("seventh"), QStringLiteral("eighth"), QStringLiteral("ninth")};
    return n >= 1 && n <= words.size() ? words.at(n - 1) : QString::number(n);
}

QString whereOnStaff(int position)
{
    if (position >= 0 && position <= TopLinePosition) {
        return position % 2 == 0 ? QStringLiteral("on the %1 line").arg(ordinal(position / 2 + 1))
                                 : QStringLiteral("in the %1 space").arg(ordinal(position / 2 + 1));
    }
    const bool above = position > TopLinePosition;
    const QString side = above ? QStringLiteral("above") : QStringLiteral("below");
    const int distance = above ? position - TopLinePosition : -position;
    if (distance == 1)
        return QStringLiteral("just %1 the staff").arg(side);
    if (distance % 2 == 0)
        return QStringLiteral("on the %1 ledger line %2 the staff")
            .arg(ordinal(distance / 2), side);
    return QStringLiteral("%1 the %2 ledger line %1 the staff").arg(side, ordinal(distance / 2));
}

QString ottavaWords(Ottava ottava)
{
    switch (ottava) {
    case Ottava::None:
        return {};
    case Ottava::OttavaAlta:
        return QStringLiteral(", sounding an octave higher");
    case Ottava::OttavaBassa:
        return QStringLiteral(", sounding an octave lower");
    case Ottava::QuindicesimaAlta:
        return QStringLiteral(", sounding two octaves higher");
    case Ottava::QuindicesimaBassa:
        return QStringLiteral(", sounding two octaves lower");
    case Ottava::VentiduesimaAlta:
        return QStringLiteral(", sounding three octaves higher");
    case Ottava::VentiduesimaBassa:
        return QStringLiteral(", sounding three octaves lower");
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
    for (const Ottava ottava : candidates) {
        const int written = sounding - ottavaShift(ottava);
        if (std::abs(ledgerLines(written)) <= MaxLedgerLines) {
            placement.range = Range::Shown;
            placement.position = written;
            placement.ledgerLines = ledgerLines(written);
            placement.ottava = ottava;
            return placement;
        }
    }
    placement.range = high ? Range::TooHigh : Range::TooLow;
    return placement;
}

QString describe(int midi, Clef clef, Spelling spelling)
{
    const Placement placement = place(midi, clef, spelling);
    if (!placement.shown()) {
        return QStringLiteral("MIDI %1, out of range (too %2)")
            .arg(midi)
            .arg(placement.range == Range::TooHigh ? QStringLiteral("high")
                                                   : QStringLiteral("low"));
    }
    return QStringLiteral("%1, %2%3")
        .arg(Pitch::spokenNote(midi), whereOnStaff(placement.position),
             ottavaWords(placement.ottava));
}

} // namespace StaffLayout
