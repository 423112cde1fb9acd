#pragma once

#include "practice/drill/answer.h"

#include <QStringList>

/// The learner's log in memory: answers given before (set `answers` first) and a line for each
/// answer recorded, "record E4 played 65 wrong attempt 1".
class FakeAnswerLog : public AnswerLog
{
public:
    QList<Answer> given;
    QStringList calls;

    const QList<Answer> &answers() const override { return given; }
    void record(const Answer &answer) override
    {
        given << answer;
        calls << QStringLiteral("record %1 played %2 %3 attempt %4")
                     .arg(answer.asked.name())
                     .arg(answer.played)
                     .arg(answer.right ? QStringLiteral("right") : QStringLiteral("wrong"))
                     .arg(answer.attempt);
    }
};
