#include "practice/drill/practicechoices.h"

#include "music/pitch/pitch.h"

using StaffLayout::Clef;

namespace {

QList<Question::Accidental> spellingsOf(int midi, PracticeChoices::Accidentals accidentals)
{
    using A = PracticeChoices::Accidentals;
    if (!Pitch::isBlack(midi))
        return {Question::Accidental::Natural};
    QList<Question::Accidental> spellings;
    if (accidentals == A::Sharps || accidentals == A::Both)
        spellings << Question::Accidental::Sharp;
    if (accidentals == A::Flats || accidentals == A::Both)
        spellings << Question::Accidental::Flat;
    return spellings;
}

} // namespace

QList<Question> PracticeChoices::questions() const
{
    QList<Clef> clefs;
    if (staves != Staves::Bass)
        clefs << Clef::Treble;
    if (staves != Staves::Treble)
        clefs << Clef::Bass;
    QList<Question> questions;
    for (const Clef clef : clefs) {
        for (int midi = Pitch::Lowest; midi <= Pitch::Highest; ++midi) {
            for (const Question::Accidental accidental : spellingsOf(midi, accidentals)) {
                const Question question{midi, accidental, clef};
                if (question.fitsWithin(ledgerLines))
                    questions << question;
            }
        }
    }
    return questions;
}
