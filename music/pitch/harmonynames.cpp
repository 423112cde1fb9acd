// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/harmonynames.h"

#include <QCoreApplication>

namespace HarmonyNames {
namespace {

// Builds the text shown for an interval or a chord from the values in Harmony::Held. held()
// chooses by kind between interval(), chord() and a plain count of notes; chord() writes the root
// in the naming asked for, adds a triad's words or a seventh's symbol, and ends with
// withInversion(). The words are translated at each call, so a change of language shows in the
// next name made; the Intervals table holds source texts only.
QString translated(const char *source)
{
    return QCoreApplication::translate("HarmonyNames", source);
}

// By semitones, from the unison to the octave.
constexpr const char *Intervals[13] = {
    QT_TRANSLATE_NOOP("HarmonyNames", "Unison"),
    QT_TRANSLATE_NOOP("HarmonyNames", "Minor second"),
    QT_TRANSLATE_NOOP("HarmonyNames", "Major second"),
    QT_TRANSLATE_NOOP("HarmonyNames", "Minor third"),
    QT_TRANSLATE_NOOP("HarmonyNames", "Major third"),
    QT_TRANSLATE_NOOP("HarmonyNames", "Perfect fourth"),
    QT_TRANSLATE_NOOP("HarmonyNames", "Tritone"),
    QT_TRANSLATE_NOOP("HarmonyNames", "Perfect fifth"),
    QT_TRANSLATE_NOOP("HarmonyNames", "Minor sixth"),
    QT_TRANSLATE_NOOP("HarmonyNames", "Major sixth"),
    QT_TRANSLATE_NOOP("HarmonyNames", "Minor seventh"),
    QT_TRANSLATE_NOOP("HarmonyNames", "Major seventh"),
    QT_TRANSLATE_NOOP("HarmonyNames", "Octave"),
};

// Each text is a whole phrase with a place for the root, so that a translation can join the two
// its own way, as in "C-Dur". The calls are written out because translated() has no parameter for
// the note to translators. Sevenths give an empty string here; chord() sends them to
// seventhSymbol().
QString triad(Harmony::Quality quality, const QString &root)
{
    using Harmony::Quality;
    switch (quality) {
    case Quality::Major:
        return QCoreApplication::translate("HarmonyNames", "%1 major", "a triad; %1: its root")
            .arg(root);
    case Quality::Minor:
        return QCoreApplication::translate("HarmonyNames", "%1 minor", "a triad; %1: its root")
            .arg(root);
    case Quality::Diminished:
        return QCoreApplication::translate("HarmonyNames", "%1 diminished", "a triad; %1: its root")
            .arg(root);
    case Quality::Augmented:
        return QCoreApplication::translate("HarmonyNames", "%1 augmented", "a triad; %1: its root")
            .arg(root);
    default:
        return {};
    }
}

// After the root, by the naming's own symbols.
const char *seventhSymbol(Harmony::Quality quality, NoteNames::System system)
{
    // The order of a row's sevenths matters: dominant, major, minor, half-diminished, diminished.
    // Triads have no entry and get an empty symbol.
    const auto &symbols = NoteNames::row(system).sevenths;
    using Harmony::Quality;
    switch (quality) {
    case Quality::DominantSeventh:
        return symbols[0];
    case Quality::MajorSeventh:
        return symbols[1];
    case Quality::MinorSeventh:
        return symbols[2];
    case Quality::HalfDiminishedSeventh:
        return symbols[3];
    case Quality::DiminishedSeventh:
        return symbols[4];
    default:
        return "";
    }
}

// A triad's inversions stop at 2, so the third is for seventh chords. Root position, 0, leaves the
// name as it is, and so does any number not listed.
QString withInversion(const QString &chord, int inversion)
{
    switch (inversion) {
    case 1:
        return QCoreApplication::translate("HarmonyNames", "%1, first inversion",
                                           "%1: a chord's name, with its third lowest")
            .arg(chord);
    case 2:
        return QCoreApplication::translate("HarmonyNames", "%1, second inversion",
                                           "%1: a chord's name, with its fifth lowest")
            .arg(chord);
    case 3:
        return QCoreApplication::translate("HarmonyNames", "%1, third inversion",
                                           "%1: a chord's name, with its seventh lowest")
            .arg(chord);
    default:
        return chord;
    }
}

} // namespace

QString interval(int semitones)
{
    if (semitones < 0)
        return {};
    // The table has 13 entries, so 12 is still a valid index and gives "Octave".
    if (semitones <= 12)
        return translated(Intervals[semitones]);
    // 19 semitones are 1 octave and 7 within, "Perfect fifth plus an octave"; 31 are 2 and 7,
    // "Perfect fifth plus 2 octaves"; 24 are 2 and 0, "2 octaves". A remainder of 0 means at least
    // 24 here, since 12 has returned above.
    const int octaves = semitones / 12;
    const int within = semitones % 12;
    if (within == 0)
        return QCoreApplication::translate("HarmonyNames", "%n octaves",
                                           "an interval of two or more whole octaves", octaves);
    const QString simple = translated(Intervals[within]);
    if (octaves == 1)
        return QCoreApplication::translate("HarmonyNames", "%1 plus an octave",
                                           "%1: an interval within the octave")
            .arg(simple);
    // translate() fills in %n from octaves and picks the plural form by it; %1 is left for arg().
    return QCoreApplication::translate("HarmonyNames", "%1 plus %n octaves",
                                       "%1: an interval within the octave; %n: two or more",
                                       octaves)
        .arg(simple);
}

QString chord(const Harmony::Chord &chord, NoteNames::System system)
{
    const NoteNames::Row &naming = NoteNames::row(system);
    QString name;
    if (Harmony::isSeventh(chord.quality)) {
        // Root and symbol are joined without a space, "G" and "7" to "G7". The symbol is decoded
        // as UTF-8, so the rows must be written in that encoding.
        name = NoteNames::written(chord.root, chord.rootSpelling, naming.chordRoots) +
               QString::fromUtf8(seventhSymbol(chord.quality, system));
    } else {
        QString root = NoteNames::written(chord.root, chord.rootSpelling, system);
        // Lowered before triad() puts it into the phrase; lowering the finished name would change
        // the word as well, "c-moll" for "c-Moll".
        if (chord.quality == Harmony::Quality::Minor && naming.minorInLowerCase)
            root = root.toLower();
        name = triad(chord.quality, root);
    }
    return withInversion(name, chord.inversion);
}

QString held(const Harmony::Held &held, NoteNames::System system)
{
    using Kind = Harmony::Held::Kind;
    // With no default, a compiler that checks switches over enums can point out a Kind added
    // later.
    switch (held.kind) {
    case Kind::Interval:
        return interval(held.semitones);
    case Kind::Chord:
        return chord(held.chord, system);
    case Kind::Unnamed:
        // The count is of keys, not of different pitch classes: C, D and the C above are "3
        // notes".
        return QCoreApplication::translate("HarmonyNames", "%n notes",
                                           "three or more keys held that make no chord known",
                                           held.notes);
    case Kind::Nothing:
        break;
    }
    return {};
}

} // namespace HarmonyNames
