// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points of the practice module, opened by the practice window on its first load: the
// learner's history, opened where the user's data goes and read on its own thread, and kept
// while answers wait to be written; and the drill on it.
#include "practice/drill/drillsession.h"
#include "practice/history/historykeeper.h"
#include "practice/view/practicecontroller.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QWidget>

namespace {

// One for the module's life, closed with the application: what still waits then is tried once
// more, and logged if it cannot be written.
HistoryKeeper &keeper()
{
    static HistoryKeeper *const kept = new HistoryKeeper(
        [] {
            return std::make_unique<PracticeHistory>(PracticeHistory::defaultPath(),
                                                     PracticeHistory::Timing(),
                                                     PracticeHistory::Reading::InBackground);
        },
        QCoreApplication::instance());
    return *kept;
}

} // namespace

extern "C" __attribute__((visibility("default"))) PracticeDrill *
solvario_create_practice(PracticePiano *piano, PracticeSettings *settings, QWidget *parent)
{
    static_assert(std::is_same_v<decltype(solvario_create_practice), CreatePracticeDrill>);
    PracticeController *drill =
        PracticeController::create(piano, settings, keeper().take(),
                                   QRandomGenerator::global()->generate(), DrillSession::NextNoteMs,
                                   parent);
    // The drill goes with its widget; the history stays while its answers wait.
    QObject::connect(drill->widget(), &QObject::destroyed, &keeper(), [] { keeper().giveBack(); });
    return drill;
}

extern "C" __attribute__((visibility("default"))) PracticeWaiting *solvario_practice_waiting()
{
    static_assert(std::is_same_v<decltype(solvario_practice_waiting), PracticeWaitingOf>);
    return &keeper();
}
