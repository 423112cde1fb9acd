#pragma once

#include <QColor>
#include <QtGlobal>

class QWidget;

// What the practice window and the module that holds the drill say to each other: plain C++
// and Qt, so that the program links nothing of the drill, its database or its pictures, and
// loads them only when Practice is first opened.

/// The main window's piano, as the drill plays it and marks keys on it.
class PracticePiano
{
public:
    virtual ~PracticePiano() = default;
    /// A computer key went down in the practice window: the piano plays the note as if one of
    /// its own keys had gone down. `key` tells the practice window's keys apart.
    virtual void pressKey(quint32 key, int note) = 0;
    virtual void releaseKey(quint32 key) = 0;
    /// Marks a key for the learner to find.
    virtual void showHint(int note, const QColor &colour) = 0;
    virtual void hideHint() = 0;
};

/// The learner's practice choices, kept by the program between runs. Each is a whole number:
/// a count (LedgerLines, RoundLength) or an index into the module's list of choices (Staves:
/// treble, bass, both; Accidentals: none, sharps, flats, both). What is stored is always one
/// the module offers: anything else reads as the default.
enum class PracticeSetting { Staves, LedgerLines, Accidentals, RoundLength };

class PracticeSettings
{
public:
    virtual ~PracticeSettings() = default;
    virtual int value(PracticeSetting which) const = 0;
    virtual void setValue(PracticeSetting which, int value) = 0;
};

/// The drill, as the practice window holds it.
class PracticeDrill
{
public:
    virtual ~PracticeDrill() = default;
    /// The drill's widget, owned by the parent it was made with.
    virtual QWidget *widget() = 0;
    /// A key of the main window's piano went down, whoever played it.
    virtual void notePlayed(int note) = 0;
};

/// The symbol the practice module exports: a new drill whose widget is a child of `parent`.
/// `piano` and `settings` outlive it.
extern "C" using CreatePracticeDrill =
    PracticeDrill * (PracticePiano * piano, PracticeSettings *settings, QWidget *parent);
inline constexpr const char *CreatePracticeDrillSymbol = "solvario_create_practice";
