// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/answer.h"

namespace AnswerText {

QString mode(Answer::Mode mode)
{
    switch (mode) {
    case Answer::Mode::NameTheNote:
        return QStringLiteral("name the note");
    case Answer::Mode::HearTheNote:
        return QStringLiteral("hear the note");
    case Answer::Mode::FindTheKey:
        break;
    }
    return QStringLiteral("find the key");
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
    return {};
}

bool modeFrom(const QString &text, Answer::Mode &mode)
{
    for (const auto candidate :
         {Answer::Mode::FindTheKey, Answer::Mode::NameTheNote, Answer::Mode::HearTheNote}) {
        if (text == AnswerText::mode(candidate)) {
            mode = candidate;
            return true;
        }
    }
    return false;
}

bool inputFrom(const QString &text, Answer::Input &input)
{
    for (const auto candidate : {Answer::Input::Unknown, Answer::Input::Mouse, Answer::Input::Touch,
                                 Answer::Input::ComputerKeys, Answer::Input::Midi}) {
        if (text == AnswerText::input(candidate)) {
            input = candidate;
            return true;
        }
    }
    return false;
}

} // namespace AnswerText
