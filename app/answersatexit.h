// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

class PracticeWaiting;
class QWidget;

/// Before the program ends with practice answers still waiting to be written (another program
/// holding the history, a full disk): they are given a few seconds more; then the user is asked
/// whether to wait on, the program ending by itself once they are written, or to quit and lose
/// them, being told how many and why.
class AnswersAtExit
{
    Q_DECLARE_TR_FUNCTIONS(AnswersAtExit)

public:
    /// How long the program waits before it asks.
    static constexpr int WaitMs = 3000;

    /// Whether the program may end now: at once when nothing waits; after the answers are
    /// written; or when the user chooses to quit without them. False when the user chooses to
    /// go back to the program, which goes on trying.
    static bool mayQuit(QWidget *parent, const PracticeWaiting &waiting, int waitMs = WaitMs);
};
