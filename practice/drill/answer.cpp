// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/answer.h"

namespace AnswerText {

QString mode(Answer::Mode mode)
{
    return QString::fromLatin1(PracticeModes::row(mode).logged);
}

QString input(Answer::Input input)
{
    switch (input) {
    case Answer::Input::Mouse:
        return QStringLiteral("mouse");
    case Answer::Input::Touch:
        return QStringLiteral("touch");
    case Answer::Input::ComputerKeys:
        return QStringLiteral("computer keys");
    case Answer::Input::Midi:
        return QStringLiteral("midi");
    case Answer::Input::Unknown:
        break;
    }
    // Unknown ends here as a null string, which compares equal to an empty text in inputFrom().
    return {};
}

// Matches the word mode() writes; without a match the caller's value stays as it was.
bool modeFrom(const QString &text, Answer::Mode &mode)
{
    for (const PracticeModes::Row &row : PracticeModes::Table) {
        if (text == QLatin1String(row.logged)) {
            mode = row.mode;
            return true;
        }
    }
    return false;
}

bool inputFrom(const QString &text, Answer::Input &input)
{
    // Matching against input() keeps the words in one place, but a new enumerator must join this
    // list too or its text is refused.
    for (const auto candidate : {Answer::Input::Unknown, Answer::Input::Mouse, Answer::Input::Touch,
                                 Answer::Input::ComputerKeys, Answer::Input::Midi}) {
        if (text == AnswerText::input(candidate)) {
            input = candidate;
            return true;
        }
    }
    return false;
}

QString keys(const QList<int> &keys)
{
    QStringList texts;
    for (const int key : keys)
        texts << QString::number(key);
    return texts.join(u' ');
}

bool keysFrom(const QString &text, QList<int> &keys)
{
    keys.clear();
    // Splitting an empty text gives one empty piece, which toInt() rejects, so this case comes
    // first.
    if (text.isEmpty())
        return true;
    for (const QString &each : text.split(u' ')) {
        bool ok = false;
        keys << each.toInt(&ok);
        // The bad piece is already in the list as 0: "64 x" leaves 64 and 0.
        if (!ok)
            return false;
    }
    return true;
}

} // namespace AnswerText
