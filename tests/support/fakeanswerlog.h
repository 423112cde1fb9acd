// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/answer.h"

#include <QStringList>

/// The learner's log in memory: answers given before (set `given` first) and a line for each
/// answer recorded, "record E4 played 65 wrong attempt 1 by midi level 2" (the input and the
/// level where known), "record F#4 named Gb4 wrong attempt 1 key 1" for a name given (the key
/// signature where there is one, before the input). The last `notKept` answers count as not kept.
class FakeAnswerLog : public AnswerLog
{
public:
    QList<Answer> given;
    QStringList calls;
    qsizetype notKept = 0;

    const QList<Answer> &answers() const override { return given; }
    void record(const Answer &answer) override
    {
        given << answer;
        const QString reply =
            answer.mode == Answer::Mode::NameTheNote
                ? QStringLiteral("named ") + Question{answer.played, answer.sign}.name()
                : QStringLiteral("played %1").arg(answer.played);
        QString line = QStringLiteral("record %1 %2 %3 attempt %4")
                           .arg(answer.asked.name(), reply)
                           .arg(answer.right ? QStringLiteral("right") : QStringLiteral("wrong"))
                           .arg(answer.attempt);
        if (answer.keySignature != 0)
            line += QStringLiteral(" key %1").arg(answer.keySignature);
        if (answer.input != Answer::Input::Unknown)
            line += QStringLiteral(" by ") + AnswerText::input(answer.input);
        if (answer.level > 0)
            line += QStringLiteral(" level %1").arg(answer.level);
        calls << line;
    }
    qsizetype keptCount() const override { return given.size() - notKept; }
};
