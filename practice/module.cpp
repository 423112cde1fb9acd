// The entry point of the practice module, opened by the practice window on its first load.
#include "practice/drill/drillsession.h"
#include "practice/history/practicehistory.h"
#include "practice/view/practicewidget.h"

#include <QRandomGenerator>

extern "C" __attribute__((visibility("default"))) PracticeDrill *
solvario_create_practice(PracticePiano *piano, PracticeSettings *settings, QWidget *parent)
{
    static_assert(std::is_same_v<decltype(solvario_create_practice), CreatePracticeDrill>);
    return new PracticeWidget(piano, settings, parent, PracticeHistory::defaultPath(),
                              QRandomGenerator::global()->generate(), DrillSession::NextNoteMs);
}
