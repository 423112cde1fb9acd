// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readouttexts.h"

#include <QCoreApplication>

// Turns note numbers into the words of the readout. FillPattern cuts a translated text into
// literals and places, and DecimalText supplies the numbers to put in them. The ReadoutTexts
// constructor combines both to fill its tables; later calls look a text up there and fall back on
// the same patterns outside them, so both ways give the same wording.
FillPattern::FillPattern(const QString &pattern)
{
    QString literal;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // Only % with a digit other than 0 after it is a place; a trailing % stays literal. One
        // digit is read, so "%12" is place 1 followed by the text "2".
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1).isDigit() &&
            pattern.at(i + 1) != u'0') {
            m_pieces.append({literal, pattern.at(i + 1).digitValue() - 1});
            literal.clear();
            ++i;
            continue;
        }
        literal += c;
    }
    // Keeps the text after the last place: "(Octave %1)" becomes {"(Octave ", 0} and {")", -1}.
    m_pieces.append({literal, -1});
}

QString FillPattern::fill(std::initializer_list<QStringView> arguments) const
{
    const auto argument = [&arguments](int place) {
        return place >= 0 && size_t(place) < arguments.size() ? *(arguments.begin() + place)
                                                              : QStringView();
    };
    // Measured first, so that the appends below never have to grow the buffer.
    qsizetype length = 0;
    for (const Piece &piece : m_pieces)
        length += piece.text.size() + argument(piece.place).size();
    QString text;
    text.reserve(length);
    for (const Piece &piece : m_pieces) {
        text.append(piece.text);
        text.append(argument(piece.place));
    }
    return text;
}

DecimalText::DecimalText(qint64 value)
{
    // Counted in the negative range, where every qint64 fits.
    const bool negative = value < 0;
    qint64 rest = negative ? value : -value;
    m_start = m_digits.size();
    // The remainder is zero or negative, hence the subtraction: -42 writes '2', then '4', then the
    // sign, from the back of the buffer. Testing at the end lets 0 still write one digit.
    do {
        m_digits[--m_start] = char16_t(u'0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative)
        m_digits[--m_start] = u'-';
}

// octaveOf reads m_naming, so that member must stay declared before m_firstOctave.
ReadoutTexts::ReadoutTexts(const NoteNames::Naming &naming)
    : m_naming(naming), m_octave(QCoreApplication::translate("NoteReadout", "(Octave %1)")),
      //: The first status panel: the note's name, then its octave.
      m_notePanel(QCoreApplication::translate("NoteReadout", "Note: %1 (Octave %2)")),
      m_midiPanel(QCoreApplication::translate("NoteReadout", "Midi Note: %1")),
      m_firstOctave(octaveOf(0))
{
    // The names come first because formatNotePanel reads them below.
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        m_names[size_t(pitchClass)] = NoteNames::keyName(pitchClass, naming.system);
    for (qint32 octave = m_firstOctave; octave <= octaveOf(127); ++octave) {
        m_octaveCaptions << m_octave.fill({DecimalText(octave).view()});
        for (qint32 pitchClass = 0; pitchClass < 12; ++pitchClass)
            m_notePanels << formatNotePanel(pitchClass, octave);
    }
    for (qint32 note = 0; note <= 127; ++note)
        m_midiPanels << m_midiPanel.fill({DecimalText(note).view()});
}

QString ReadoutTexts::noteName(qint32 pitchClass) const
{
    if (pitchClass < 0 || pitchClass >= 12)
        return {};
    return m_names[size_t(pitchClass)];
}

qint32 ReadoutTexts::octaveOf(qint32 note) const
{
    // Worked in 64 bits, so the floor of the most negative note cannot overflow.
    return static_cast<qint32>(NoteNames::octave(note, m_naming));
}

qsizetype ReadoutTexts::octaveIndex(qint32 octave) const
{
    // Subtracted in 64 bits, since an octave near the qint32 limits could overflow.
    const qint64 index = qint64(octave) - m_firstOctave;
    return index >= 0 && index < m_octaveCaptions.size() ? qsizetype(index) : -1;
}

QString ReadoutTexts::octaveCaption(qint32 octave) const
{
    const qsizetype index = octaveIndex(octave);
    return index >= 0 ? m_octaveCaptions.at(index) : m_octave.fill({DecimalText(octave).view()});
}

QString ReadoutTexts::notePanelText(qint32 pitchClass, qint32 octave) const
{
    const qsizetype index = octaveIndex(octave);
    // Where middle C is in octave 4, the table starts at octave -1: note 60 has index 5 and pitch
    // class 0, so entry 60.
    if (index >= 0 && pitchClass >= 0 && pitchClass < 12)
        return m_notePanels.at(index * 12 + pitchClass);
    return formatNotePanel(pitchClass, octave);
}

QString ReadoutTexts::formatNotePanel(qint32 pitchClass, qint32 octave) const
{
    // The view points into a temporary that lives until the end of this statement, by which time
    // fill has copied it.
    return m_notePanel.fill({noteName(pitchClass), DecimalText(octave).view()});
}

QString ReadoutTexts::midiPanelText(qint32 note) const
{
    return note >= 0 && note < m_midiPanels.size() ? m_midiPanels.at(note)
                                                   : m_midiPanel.fill({DecimalText(note).view()});
}
