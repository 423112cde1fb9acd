// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <utility>

class QKeyEvent;
class QWidget;

// What the practice window and the module that holds the drill say to each other: plain C++
// and Qt, so that the program links nothing of the drill, its database or its pictures, and
// loads them only when Practice is first opened. The module has its own copies of the static
// libraries it uses: whatever it needs of the program (the naming of notes, say) is handed to
// it here, never read from state the program keeps.

/// What played a key: the mouse or a pen, a finger on a touch screen, the computer keys, or a
/// MIDI keyboard.
enum class PracticeInput { Mouse, Touch, ComputerKeys, Midi };

/// Told of each note that starts on the piano, and what played it.
using PracticeNotePlayed = std::function<void(int note, PracticeInput input)>;

/// The main window's piano, as the drill plays it and marks keys on it.
class PracticePiano
{
public:
    virtual ~PracticePiano() = default;
    /// A key event of the practice window, played by the piano's own computer-key input: the
    /// same keys by place on every layout, auto-repeat ignored, Page Up and Page Down moving
    /// the rows, the space bar holding the pedal. Returns whether the piano took it (it then
    /// accepts the event).
    virtual bool playComputerKey(QKeyEvent *event) = 0;
    /// Lets go of every computer key, as when the practice window loses the focus.
    virtual void releaseComputerKeys() = 0;
    /// The notes the computer keys reach now, lowest and highest.
    virtual std::pair<int, int> computerKeyRange() const = 0;
    /// Marks a key for the learner to find.
    virtual void showHint(int note, const QColor &colour) = 0;
    virtual void hideHint() = 0;
    /// Sounds notes for the learner to hear, as the piano sounds its keys, without playing a
    /// key: nothing starts on the piano, and nothing answers. Notes sounded in one call are
    /// struck together, as a chord: they start in the same period of the audio output.
    virtual void sound(const QList<int> &notes) = 0;
    /// Why nothing can be heard now, in the program's words; empty while the piano sounds.
    virtual QString silence() const = 0;
};

/// The learner's practice choices, kept by the program between runs. Each is a whole number,
/// or a list of them: a count, a key (a MIDI note), a level, or an index into the module's
/// list of choices. What is stored is always one the module offers: anything else reads as the
/// default.
enum class PracticeSetting {
    Staves,       ///< treble, bass, both
    LedgerLines,  ///< 0 to 4
    Accidentals,  ///< none, sharps, flats, both
    RoundLength,  ///< 10, 20 or 50 notes
    Notes,        ///< path, range, picked, landmarks, middle C, lines, spaces, ledger lines
    Level,        ///< the path's level the learner is on, from 1
    LevelReached, ///< the highest level reached
    TrebleFrom,   ///< the range on the treble staff: its lowest key; 0 as far as it reaches
    TrebleTo,     ///< its highest key; 0 as far as it reaches
    BassFrom,     ///< the same on the bass staff
    BassTo,
    TrebleKeys,   ///< a list: the keys picked on the treble staff
    BassKeys,     ///< a list: the keys picked on the bass staff
    Goal,         ///< none, 10, 20, 30 or 40 notes a minute, 80, 90 or 100% right
    Mode,         ///< find the key, name the note, hear the note
    KeySignature, ///< sharps (1 to 5) or flats (-1 to -5) after each clef; 0 for none
    NotesAtOnce,  ///< 1, 4 or 8 notes written in a row
    Subject,      ///< notes, the intervals on them, triads or seventh chords on them
    Intervals,    ///< harmonic, melodic up, melodic down, all
};

class PracticeSettings
{
public:
    virtual ~PracticeSettings() = default;
    virtual int value(PracticeSetting which) const = 0;
    virtual void setValue(PracticeSetting which, int value) = 0;
    /// The settings that are lists (TrebleKeys, BassKeys).
    virtual QList<int> values(PracticeSetting which) const = 0;
    virtual void setValues(PracticeSetting which, const QList<int> &values) = 0;
};

/// The drill, as the practice window holds it.
class PracticeDrill
{
public:
    virtual ~PracticeDrill() = default;
    /// The drill's widget, owned by the parent it was made with.
    virtual QWidget *widget() = 0;
    /// A note started on the main window's piano, played by `input`.
    virtual void notePlayed(int note, PracticeInput input) = 0;
    /// How notes are named in every text of the drill; English until told otherwise.
    virtual void setNaming(const NoteNames::Naming &naming) = 0;
    /// The least and the preferred size of the widget laid out side by side (Qt::Horizontal)
    /// or one part above the other (Qt::Vertical), so that the window can take the shape its
    /// place on the screen allows.
    virtual std::pair<QSize, QSize> sizes(Qt::Orientation arrangement) = 0;
    /// The least height of that arrangement at `width`, from its least width up: the texts that
    /// wrap take fewer lines the wider the window, so a wider window may be lower.
    virtual int leastHeightAt(Qt::Orientation arrangement, int width) = 0;
    virtual void arrange(Qt::Orientation arrangement) = 0;
    /// `wanted` is told, on the window's thread, how many pixels higher the window would have
    /// to be for the drill to show whole what it shows now (its progress, looked at, longer
    /// than the window is high): the window grows where the screen leaves it room, and says
    /// whether it takes another size.
    virtual void setRoomWanted(std::function<bool(int more)> wanted) = 0;
};

/// The practice answers that are not in the learner's history file yet (another program holds
/// it, the disk is full, its folder cannot be written): kept by the module, which goes on
/// writing them as soon as it can, after the practice window has closed too, for as long as the
/// program runs.
class PracticeWaiting
{
public:
    virtual ~PracticeWaiting() = default;
    /// How many answers wait to be written.
    virtual qsizetype count() const = 0;
    /// For the main window, while answers wait: how many, and why, in a line; empty when none.
    virtual QString notice() const = 0;
    /// `changed` is called on the user-interface thread whenever count() or notice() changes.
    virtual void setChanged(std::function<void()> changed) = 0;
};

/// The symbol the practice module exports for what waits to be written: one object for the
/// module's life.
extern "C" using PracticeWaitingOf = PracticeWaiting *();
inline constexpr const char *PracticeWaitingSymbol = "solvario_practice_waiting";

/// The symbol the practice module exports: a new drill whose widget is a child of `parent`.
/// `piano` and `settings` outlive it.
extern "C" using CreatePracticeDrill =
    PracticeDrill * (PracticePiano * piano, PracticeSettings *settings, QWidget *parent);
inline constexpr const char *CreatePracticeDrillSymbol = "solvario_create_practice";
