#include "practice/drill/practicechoices.h"

#include "music/pitch/pitch.h"

#include <QStringList>

using StaffLayout::Clef;

namespace {

const QStringList StavesTexts = {QStringLiteral("treble"), QStringLiteral("bass"),
                                 QStringLiteral("both")};
const QStringList AccidentalsTexts = {QStringLiteral("none"), QStringLiteral("sharps"),
                                      QStringLiteral("flats"), QStringLiteral("both")};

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

// A whole number that is one of the allowed ones, or nothing.
std::optional<int> numberIn(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= low && value <= high ? std::optional(value) : std::nullopt;
}

} // namespace

QList<Question> PracticeChoices::questions() const
{
    QList<Clef> clefs;
    if (staves != Staves::Bass)
        clefs << Clef::Treble;
    if (staves != Staves::Treble)
        clefs << Clef::Bass;
    const int lowest = -(2 * ledgerLines + 1);
    const int highest = StaffLayout::TopLinePosition + 2 * ledgerLines + 1;

    QList<Question> questions;
    for (const Clef clef : clefs) {
        for (int midi = Pitch::Lowest; midi <= Pitch::Highest; ++midi) {
            for (const Question::Accidental accidental : spellingsOf(midi, accidentals)) {
                const Question question{midi, accidental, clef};
                const StaffLayout::Placement placement = question.placement();
                if (placement.shown() && placement.ottava == StaffLayout::Ottava::None &&
                    placement.position >= lowest && placement.position <= highest)
                    questions << question;
            }
        }
    }
    return questions;
}

PracticeChoices PracticeChoices::read(const std::function<QString(const QString &)> &stored)
{
    PracticeChoices choices;
    if (const qsizetype i = StavesTexts.indexOf(stored(QStringLiteral("staves")).trimmed()); i >= 0)
        choices.staves = Staves(i);
    if (const auto lines = numberIn(stored(QStringLiteral("ledger_lines")), 0, MaxLedgerLines))
        choices.ledgerLines = *lines;
    if (const qsizetype i =
            AccidentalsTexts.indexOf(stored(QStringLiteral("accidentals")).trimmed());
        i >= 0)
        choices.accidentals = Accidentals(i);
    if (const auto length = numberIn(stored(QStringLiteral("round_length")), 1, 1000);
        length && std::find(std::begin(RoundLengths), std::end(RoundLengths), *length) !=
                      std::end(RoundLengths))
        choices.roundLength = *length;
    return choices;
}

void PracticeChoices::write(
    const std::function<void(const QString &, const QString &)> &store) const
{
    store(QStringLiteral("staves"), StavesTexts.at(int(staves)));
    store(QStringLiteral("ledger_lines"), QString::number(ledgerLines));
    store(QStringLiteral("accidentals"), AccidentalsTexts.at(int(accidentals)));
    store(QStringLiteral("round_length"), QString::number(roundLength));
}
