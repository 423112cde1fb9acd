// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the practice module, opened by the practice window on its first load: the
// learner's history, opened where the user's data goes and read on its own thread, and the
// drill on it.
#include "practice/drill/drillsession.h"
#include "practice/history/practicehistory.h"
#include "practice/view/practicecontroller.h"

#include <QRandomGenerator>

extern "C" __attribute__((visibility("default"))) PracticeDrill *
solvario_create_practice(PracticePiano *piano, PracticeSettings *settings, QWidget *parent)
{
    static_assert(std::is_same_v<decltype(solvario_create_practice), CreatePracticeDrill>);
    return PracticeController::create(
        piano, settings,
        std::make_unique<PracticeHistory>(PracticeHistory::defaultPath(), PracticeHistory::Timing(),
                                          PracticeHistory::Reading::InBackground),
        QRandomGenerator::global()->generate(), DrillSession::NextNoteMs, parent);
}
