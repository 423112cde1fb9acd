// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/harmony.h"

#include "music/pitch/pitch.h"

#include <algorithm>
#include <cstdlib>

namespace Harmony {
namespace {

// A chord's pitch classes above its root as the bits of a 12-bit set: bit n is n semitones up.
int pitchClassSet(Quality quality)
{
    int set = 0;
    for (int semitones : semitonesAboveRoot(quality))
        set |= 1 << semitones;
    return set;
}

int rotatedTo(int set, int root)
{
    return ((set >> root) | (set << (12 - root))) & 0xfff;
}

// How far a note on a letter (C = 0 … B = 6) is from the natural of that letter, -6..5.
int accidentalOn(int letter, int pitchClass)
{
    constexpr int Natural[7] = {0, 2, 4, 5, 7, 9, 11};
    const int apart = (pitchClass - Natural[letter] + 12) % 12;
    return apart > 5 ? apart - 12 : apart;
}

// The accidentals a chord's notes take with the root on that letter.
int accidentalsFrom(int rootLetter, Quality quality, int root)
{
    int count = 0;
    int step = 0;
    for (int semitones : semitonesAboveRoot(quality)) {
        count += std::abs(accidentalOn((rootLetter + step) % 7, (root + semitones) % 12));
        step += 2;
    }
    return count;
}

} // namespace

QList<int> semitonesAboveRoot(Quality quality)
{
    switch (quality) {
    case Quality::Major:
        return {0, 4, 7};
    case Quality::Minor:
        return {0, 3, 7};
    case Quality::Diminished:
        return {0, 3, 6};
    case Quality::Augmented:
        return {0, 4, 8};
    case Quality::DominantSeventh:
        return {0, 4, 7, 10};
    case Quality::MajorSeventh:
        return {0, 4, 7, 11};
    case Quality::MinorSeventh:
        return {0, 3, 7, 10};
    case Quality::HalfDiminishedSeventh:
        return {0, 3, 6, 10};
    case Quality::DiminishedSeventh:
        return {0, 3, 6, 9};
    }
    return {};
}

bool isSeventh(Quality quality)
{
    return semitonesAboveRoot(quality).size() == 4;
}

NoteNames::Accidental spelling(Quality quality, int root)
{
    if (!Pitch::isBlack(root))
        return NoteNames::Accidental::Natural;
    const int sharpLetter = Pitch::letter(root);
    const int sharps = accidentalsFrom(sharpLetter, quality, root);
    const int flats = accidentalsFrom((sharpLetter + 1) % 7, quality, root);
    return flats < sharps ? NoteNames::Accidental::Flat : NoteNames::Accidental::Sharp;
}

Held recognise(const QList<int> &notes)
{
    Held held;
    held.notes = int(notes.size());
    if (notes.size() < 2)
        return held;
    const int lowest = *std::min_element(notes.begin(), notes.end());
    if (notes.size() == 2) {
        held.kind = Held::Kind::Interval;
        held.semitones = std::max(notes[0], notes[1]) - lowest;
        return held;
    }
    int set = 0;
    for (int note : notes)
        set |= 1 << Pitch::pitchClass(note);
    const int bass = Pitch::pitchClass(lowest);
    held.kind = Held::Kind::Unnamed;
    // From the bass up, so that a chord that divides the octave evenly takes the bass as root.
    for (int up = 0; up < 12; ++up) {
        const int root = (bass + up) % 12;
        if (!(set & (1 << root)))
            continue;
        for (Quality quality : Qualities) {
            if (rotatedTo(set, root) != pitchClassSet(quality))
                continue;
            const QList<int> tones = semitonesAboveRoot(quality);
            held.kind = Held::Kind::Chord;
            held.chord = {quality, root, spelling(quality, root),
                          int(tones.indexOf((bass - root + 12) % 12))};
            return held;
        }
    }
    return held;
}

} // namespace Harmony
