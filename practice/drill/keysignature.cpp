// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/keysignature.h"

#include "music/pitch/pitch.h"

#include <algorithm>

using StaffLayout::Clef;

namespace {

// The order of the sharps and of the flats, each on the treble staff as printed music writes
// it, as diatonic steps from C0 (letter + 7 × octave).
constexpr int step(int letter, int octave)
{
    // F in octave 5 is 3 + 35 = 38.
    return letter + 7 * octave;
}
constexpr int C = 0, D = 1, E = 2, F = 3, G = 4, A = 5, B = 6;
constexpr int TrebleSharps[] = {step(F, 5), step(C, 5), step(G, 5), step(D, 5),
                                step(A, 4), step(E, 5), step(B, 4)};
constexpr int TrebleFlats[] = {step(B, 4), step(E, 5), step(A, 4), step(D, 5),
                               step(G, 4), step(C, 5), step(F, 4)};
// The bass staff writes the same pattern two octaves lower.
constexpr int BassShift = 14;

int count(int signature)
{
    // Keeps loops inside the seven-entry tables: -7 gives 5. The direction is lost here, so
    // callers choose sharps or flats from the signature themselves.
    return std::min(qAbs(signature), KeySignature::Most);
}

} // namespace

namespace KeySignature {

QList<int> letters(int signature)
{
    QList<int> result;
    // Zero selects the flats, but count() is then 0 and nothing is read.
    const int *steps = signature > 0 ? TrebleSharps : TrebleFlats;
    // The remainder by 7 drops the octave: step 38 gives 3, the letter F.
    for (int i = 0; i < count(signature); ++i)
        result << steps[i] % 7;
    return result;
}

Question::Accidental signOf(int letter, int signature)
{
    if (!letters(signature).contains(letter))
        return Question::Accidental::Natural;
    return signature > 0 ? Question::Accidental::Sharp : Question::Accidental::Flat;
}

bool covers(const Question &question, int signature)
{
    // Without the first test, a natural on a letter the signature leaves alone would count as
    // covered.
    return question.accidental != Question::Accidental::Natural &&
           signOf(question.letter(), signature) == question.accidental;
}

Question inKey(const Question &question, int signature)
{
    using A = Question::Accidental;
    const A sign = signOf(question.letter(), signature);
    // Starting from the white key discards the sign the question came with: with one sharp, F (65)
    // and F sharp (66) both become 66, written sharp.
    const int written = question.writtenKey();
    return {written + (sign == A::Sharp ? 1 : sign == A::Flat ? -1 : 0), sign, question.clef};
}

QList<Question> asked(const QList<Question> &chosen, int signature, bool againstTheKey)
{
    // Returned untouched here, without the merging of duplicates done below.
    if (signature == 0)
        return chosen;
    QList<Question> result;
    const auto add = [&result](const Question &question) {
        if (!result.contains(question))
            result << question;
    };
    // The reading in the key goes in before the chosen note, so each pair stays together in that
    // order; where the two are the same, add() drops the second.
    for (const Question &question : chosen) {
        add(inKey(question, signature));
        if (againstTheKey)
            add(question);
    }
    return result;
}

QList<int> positions(Clef clef, int signature)
{
    const int *steps = signature > 0 ? TrebleSharps : TrebleFlats;
    const int shift = clef == Clef::Bass ? BassShift : 0;
    QList<int> result;
    // The first sharp on the treble staff is 38, and the bottom line E is 30, so it sits at
    // position 8, the top line. On the bass staff it is 38 - 14 - 18 = 6.
    for (int i = 0; i < count(signature); ++i)
        result << steps[i] - shift - StaffLayout::bottomLineStep(clef);
    return result;
}

} // namespace KeySignature
