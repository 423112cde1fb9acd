#include "app/notereadout.h"

#include "controls/controlcalls.h"
#include "music/pitch/pitch.h"
#include "runtime/forms/variantconvert.h"
#include "runtime/statusbar/statusbar.h"

#include <QLabel>
#include <QVarLengthArray>

#include <iterator>

using VariantConvert::toInteger;
using VariantConvert::toLong;

namespace {

// A text of the readout, built in place: the readout writes four texts ten times a second, and
// at rest each is what its label already shows. It is written only where it differs, which is
// all QLabel::setText would do with it, so an unchanged tick allocates no text at all.
class Text
{
public:
    Text &operator<<(QStringView piece)
    {
        m_text.append(piece.utf16(), piece.size());
        return *this;
    }

    Text &operator<<(qint64 number)
    {
        char16_t digits[20]; // "-9223372036854775808"
        qsizetype start = std::size(digits);
        quint64 magnitude = number < 0 ? 0 - static_cast<quint64>(number) : number;
        do {
            digits[--start] = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (number < 0)
            digits[--start] = u'-';
        m_text.append(digits + start, std::ssize(digits) - start);
        return *this;
    }

    QStringView view() const { return QStringView(m_text.constData(), m_text.size()); }

private:
    QVarLengthArray<char16_t, 48> m_text;
};

Text octaveCaptionText(qint32 octave)
{
    Text text;
    text << u"(Octave " << octave << u")";
    return text;
}

Text notePanelText(QStringView name, qint32 octave)
{
    Text text;
    text << u"Note: " << name << u" (Octave " << octave << u")";
    return text;
}

Text midiPanelText(qint32 note)
{
    Text text;
    text << u"Midi Note: " << note;
    return text;
}

void write(QLabel &label, const Text &text)
{
    if (label.text() != text.view())
        label.setText(text.view().toString());
}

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
    return octaveCaptionText(octave).view().toString();
}

QString NoteReadout::notePanelText(const QString &name, qint32 octave)
{
    return ::notePanelText(name, octave).view().toString();
}

QString NoteReadout::midiPanelText(qint32 note)
{
    return ::midiPanelText(note).view().toString();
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
    write(t.octaveLabel, octaveCaptionText(octave));
    write(t.statusBar.panel(1), ::notePanelText(name, octave));
    StatusPanel &midiPanel = t.statusBar.panel(2);
    write(midiPanel, ::midiPanelText(currentNote()));
    StaffCalls::showNote(t.trebleStaff, toInteger(currentNote()));
    StaffCalls::showNote(t.bassStaff, toInteger(currentNote()));
}
