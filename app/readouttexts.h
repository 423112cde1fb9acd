// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <initializer_list>

/// A translated text with numbered places ("Note: %1 (Octave %2)"), taken apart once so that
/// filling it in makes exactly one string: the readout fills three of them ten times a second.
/// A translation may put the places in any order.
class FillPattern
{
public:
    explicit FillPattern(const QString &pattern = {});

    /// The pattern with %1 replaced by the first argument, %2 by the second, and so on; a
    /// place with no argument stays empty.
    QString fill(std::initializer_list<QStringView> arguments) const;

private:
    struct Piece
    {
        QString text;   // the literal text before the place
        int place = -1; // the argument that follows it: 0 for %1; -1 after the last literal
    };
    QList<Piece> m_pieces;
};

/// A whole number written into a buffer of its own, as decimal text: "-" for a negative value,
/// then the digits. Allocates nothing.
class DecimalText
{
public:
    explicit DecimalText(qint64 value);
    QStringView view() const
    {
        return QStringView(m_digits.data() + m_start, m_digits.size() - m_start);
    }

private:
    std::array<char16_t, 20> m_digits{};
    size_t m_start = 0;
};

/// The texts the note readout writes, in the naming system and the language in use. Every text
/// of the notes 0 to 127 is made once, with the naming, so that a tick only finds the texts it
/// writes: formatting them afresh, ten times a second, was half of an idle tick's work. A note
/// outside that range is formatted when asked.
class ReadoutTexts
{
public:
    explicit ReadoutTexts(const NoteNames::Naming &naming = {});

    const NoteNames::Naming &naming() const { return m_naming; }

    /// "C", "C#/Db", "Do", "Cis/Des", … for 0..11; the empty text for anything else.
    QString noteName(qint32 pitchClass) const;
    /// The octave a note is shown in: 4 for middle C, or 3 where it is taught as Do3.
    qint32 octaveOf(qint32 note) const;

    QString octaveCaption(qint32 octave) const;                    // "(Octave 4)"
    QString notePanelText(qint32 pitchClass, qint32 octave) const; // "Note: C (Octave 4)"
    QString midiPanelText(qint32 note) const;                      // "Midi Note: 60"

    /// Every text the first and the second status panel show for a MIDI note (0 to 127), for
    /// the panels to reserve the room of the widest.
    const QStringList &notePanelTexts() const { return m_notePanels; }
    const QStringList &midiPanelTexts() const { return m_midiPanels; }

private:
    QString formatNotePanel(qint32 pitchClass, qint32 octave) const;
    /// The place of an octave in the tables, or -1 outside them.
    qsizetype octaveIndex(qint32 octave) const;

    NoteNames::Naming m_naming;
    std::array<QString, 12> m_names;
    FillPattern m_octave, m_notePanel, m_midiPanel;
    qint32 m_firstOctave = 0;     // the octave of note 0
    QStringList m_octaveCaptions; // from the octave of note 0 to that of note 127
    QStringList m_notePanels;     // those octaves, twelve pitch classes each
    QStringList m_midiPanels;     // notes 0 to 127
};
