// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/answer.h"
#include "practice/drill/intervals.h"
#include "practice/drill/question.h"

#include <QList>

/// What the learner chose to practise, and how many notes a round has. The notes are those of
/// a level of the path, a range on each staff, keys picked on each staff, or one of the sets
/// teachers use; the staves, ledger lines and accidentals narrow or widen the range and the
/// sets. The defaults suit a beginner: the path's first level.
struct PracticeChoices
{
    enum class Notes {
        Path,        ///< the level's notes (see Path)
        Range,       ///< on each staff chosen, from one key to another within the ledger lines
        Picked,      ///< the keys picked on each staff
        Landmarks,   ///< the Cs from C2 to C6, the treble's G and the bass's F
        MiddleC,     ///< middle C and its neighbours, on both staves
        Lines,       ///< the notes on each staff's lines
        Spaces,      ///< the notes in each staff's spaces
        LedgerLines, ///< the notes on and between ledger lines, within those chosen
    };
    /// What is asked on the notes chosen: each note, the intervals on them (Intervals), or the
    /// triads or seventh chords built up from them (Chords). On the path, each level says.
    enum class Subject { Notes, Intervals, Triads, Sevenths };
    enum class Staves { Treble, Bass, Both };
    enum class Accidentals { None, Sharps, Flats, Both };
    /// How a note is asked: find its key on the piano, give its name, or find the key of a
    /// note heard (practice/practicemodes.h).
    using Mode = PracticeModes::Mode;

    static constexpr int MaxLedgerLines = 4;
    static constexpr int RoundLengths[] = {10, 20, 50};
    /// How many notes are written in a row, to be read ahead and answered in order.
    static constexpr int NotesAtOnceOffered[] = {1, 4, 8};

    Notes notes = Notes::Path;
    int level = 1;
    Staves staves = Staves::Both;
    int ledgerLines = 2;
    Accidentals accidentals = Accidentals::None;
    /// The range on each staff: its lowest and highest key (MIDI); 0 for as far as the ledger
    /// lines reach.
    int trebleFrom = 0;
    int trebleTo = 0;
    int bassFrom = 0;
    int bassTo = 0;
    /// The keys picked on each staff (MIDI); a black key in the spellings the accidentals give,
    /// as a sharp when they give none.
    QList<int> trebleKeys;
    QList<int> bassKeys;
    int roundLength = 20;
    Mode mode = Mode::FindTheKey;
    /// Sharps (above zero) or flats (below zero) after each clef; the notes asked follow it.
    int keySignature = 0;
    int notesAtOnce = 1;
    Subject subject = Subject::Notes;
    /// Which intervals, when they are asked: harmonic, melodic up or down, or all.
    Intervals::Ways intervals = Intervals::Ways::All;

    bool operator==(const PracticeChoices &) const = default;

    /// The mode as the learner's log names it.
    Answer::Mode answerMode() const { return mode; }
    /// What is asked: the level's subject on the path, else the subject chosen.
    Subject subjectAsked() const;
    /// Whether the note's key is the answer (found or heard), rather than its name. An interval
    /// heard is answered by its name; a chord heard by its keys.
    bool answersByKey() const
    {
        return PracticeModes::row(mode).byKey &&
               (subjectAsked() != Subject::Intervals || !hears());
    }
    /// Whether the questions are chords.
    bool asksChords() const
    {
        const Subject asked = subjectAsked();
        return asked == Subject::Triads || asked == Subject::Sevenths;
    }
    /// Whether the note is heard rather than seen.
    bool hears() const { return PracticeModes::row(mode).heard; }

    /// Every question the choices ask, each staff's low to high, treble first: each written
    /// without an octave sign, in each spelling chosen; read in the key signature, if any. For
    /// intervals, those on each such note whose other note lies within the same ledger lines.
    /// On the path, what its level asks (Path::on), whatever the subject chosen.
    QList<Question> questions() const;
    /// The most ledger lines a question asked needs: the room the staves keep.
    int room() const;
    /// Whether any note asked is written with a sharp or a flat: names then need them.
    bool namesAccidentals() const;
    /// Whether a staff is among those asked.
    bool asks(StaffLayout::Clef clef) const;
    /// The keys a range on a staff may run between: as far as the ledger lines chosen reach.
    static std::pair<int, int> reach(StaffLayout::Clef clef, int ledgerLines);
};

/// The spellings a key is asked in: a white key as itself; a black key as a sharp, a flat or
/// both as the accidentals say, and as `fallback` when they say none.
QList<Question::Accidental> spellingsOf(int midi, PracticeChoices::Accidentals accidentals,
                                        std::optional<Question::Accidental> fallback = {});
