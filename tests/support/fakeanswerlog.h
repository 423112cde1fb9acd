#pragma once

#include "practice/drill/answer.h"

#include <QStringList>

/// The learner's log in memory: answers given before (set `given` first) and a line for each
/// answer recorded, "record E4 played 65 wrong attempt 1 by midi level 2" (the input and the
/// level where known). The last `notKept` answers count as not kept.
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
        QString line = QStringLiteral("record %1 played %2 %3 attempt %4")
                           .arg(answer.asked.name())
                           .arg(answer.played)
                           .arg(answer.right ? QStringLiteral("right") : QStringLiteral("wrong"))
                           .arg(answer.attempt);
        if (answer.input != Answer::Input::Unknown)
            line += QStringLiteral(" by ") + AnswerText::input(answer.input);
        if (answer.level > 0)
            line += QStringLiteral(" level %1").arg(answer.level);
        calls << line;
    }
    qsizetype keptCount() const override { return given.size() - notKept; }
};
