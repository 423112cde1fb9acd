#include "app/notereadout.h"

#include "controls/controlcalls.h"
#include "music/pitch/pitch.h"
#include "runtime/forms/variantconvert.h"
#include "runtime/statusbar/statusbar.h"

#include <QLabel>
#include <QStringBuilder>

using VariantConvert::toInteger;
using VariantConvert::toLong;

namespace {

// A number's decimal digits, kept in place, so that each text of a tick is built in one piece
// with one allocation: the readout writes four texts ten times a second.
class Decimal
{
public:
    explicit Decimal(qint64 value)
    {
        quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : value;
        do {
            m_digits[--m_start] = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            m_digits[--m_start] = u'-';
    }

    QStringView view() const { return QStringView(m_digits + m_start, Size - m_start); }

private:
    static constexpr qsizetype Size = 20; // "-9223372036854775808"
    char16_t m_digits[Size];
    qsizetype m_start = Size;
};

} // namespace

qint32 NoteReadout::octaveOf(qint32 note)
{
    // Worked in 64 bits, so the floor of the most negative note cannot overflow.
    return static_cast<qint32>(Pitch::octave(note));
}

qint32 NoteReadout::pitchClassOf(qint32 note)
{
    return note % 12;
}

QString NoteReadout::noteName(qint32 pitchClass)
{
    return Pitch::name(pitchClass);
}

QString NoteReadout::octaveCaption(qint32 octave)
{
    return u"(Octave " % Decimal(octave).view() % u')';
}

QString NoteReadout::notePanelText(const QString &name, qint32 octave)
{
    return u"Note: " % name % u" (Octave " % Decimal(octave).view() % u')';
}

QString NoteReadout::midiPanelText(qint32 note)
{
    return u"Midi Note: " % Decimal(note).view();
}

QStringList NoteReadout::notePanelTexts()
{
    QStringList texts;
    for (qint32 octave = octaveOf(0); octave <= octaveOf(127); ++octave)
        for (qint32 pitchClass = 0; pitchClass < 12; ++pitchClass)
            texts << notePanelText(noteName(pitchClass), octave);
    return texts;
}

QStringList NoteReadout::midiPanelTexts()
{
    QStringList texts;
    for (qint32 note = 0; note <= 127; ++note)
        texts << midiPanelText(note);
    return texts;
}

void NoteReadout::tick(const Targets &t)
{
    const auto currentNote = [&t] { return toLong(KeyboardCalls::currentNote(t.keyboard)); };

    const qint32 octave = octaveOf(currentNote());
    const QString name = noteName(pitchClassOf(currentNote()));
    t.noteLabel.setText(name);
    t.octaveLabel.setText(octaveCaption(octave));
    t.statusBar.panel(1).setText(notePanelText(name, octave));
    StatusPanel &midiPanel = t.statusBar.panel(2);
    midiPanel.setText(midiPanelText(currentNote()));
    StaffCalls::showNote(t.trebleStaff, toInteger(currentNote()));
    StaffCalls::showNote(t.bassStaff, toInteger(currentNote()));
}
