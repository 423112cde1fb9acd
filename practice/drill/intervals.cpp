// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/intervals.h"

#include "music/pitch/pitch.h"

namespace Intervals {

// Builds interval questions by setting a second note against each first note given. on() runs
// through directions and sizes, letterSteps() offers the letter distances to try for a size, and
// spelled() turns a distance into a written note or refuses it. kindOf() goes the other way,
// reading size and direction back off a finished question.
QList<int> letterSteps(int semitones)
{
    // Seconds, thirds, the fourth, the tritone, the fifth, sixths, sevenths and the octave.
    constexpr int Steps[13] = {0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7};
    if (semitones < Smallest || semitones > Largest)
        return {};
    if (semitones == 6)
        return {3, 4};
    return {Steps[semitones]};
}

std::optional<WrittenNote> spelled(const WrittenNote &from, int semitones, int steps, int place)
{
    // The direction comes from `semitones` alone; the sign of `steps` is ignored.
    const int down = semitones < 0 ? -1 : 1;
    const int key = from.midi + semitones;
    // Letters are counted from the white key of the first note's letter, not from its sounding
    // key. G sharp (68) up 4 semitones and 2 letters lands on the white key B (71) for key 72, so
    // it is B sharp, not C.
    const int white = Pitch::whiteKey(Pitch::diatonicStep(from.writtenKey()) + down * qAbs(steps));
    using A = WrittenNote::Accidental;
    const int off = key - white;
    if (off < -1 || off > 1 || key < Pitch::PianoLowest || key > Pitch::PianoHighest)
        return std::nullopt;
    return WrittenNote{key, off > 0 ? A::Sharp : off < 0 ? A::Flat : A::Natural, from.clef, place};
}

QList<Question> on(const QList<Question> &notes, Ways ways, int ledgerLines)
{
    struct Way
    {
        Ways way;
        int direction;
        int place;
    };
    constexpr Way Each[] = {
        {Ways::Harmonic, 1, 0}, {Ways::MelodicUp, 1, 1}, {Ways::MelodicDown, -1, 1}};
    QList<Question> questions;
    for (const Way &each : Each) {
        if (ways != Ways::All && ways != each.way)
            continue;
        for (const Question &note : notes) {
            for (int semitones = Smallest; semitones <= Largest; ++semitones) {
                for (const int steps : letterSteps(semitones)) {
                    const std::optional<WrittenNote> second =
                        spelled(note, each.direction * semitones, steps, each.place);
                    // A refused spelling goes on to the next. C sharp (61) up 6 is 67: on F (65)
                    // it would be two semitones off, so the fifth, on G, is taken.
                    if (!second || !second->fitsWithin(ledgerLines))
                        continue;
                    Question question;
                    // Copies just the written-note part, so other notes the source question
                    // carries stay behind.
                    static_cast<WrittenNote &>(question) = note;
                    // The second note's place is 0 or 1, and kindOf() tells melodic from harmonic
                    // by whether it differs from this one.
                    question.place = 0;
                    question.others = QList<WrittenNote>{*second};
                    questions << question;
                    break; // the tritone once, in the first spelling its letters allow
                }
            }
        }
    }
    return questions;
}

std::optional<Kind> kindOf(const Question &question)
{
    if (question.others.size() != 1)
        return std::nullopt;
    const WrittenNote &second = *question.others.begin();
    return Kind{qAbs(second.midi - question.midi), second.place != question.place,
                second.midi < question.midi};
}

} // namespace Intervals
