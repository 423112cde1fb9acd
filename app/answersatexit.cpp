// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/answersatexit.h"

#include "appinfo/applicationinfo.h"
#include "practice/practicemodule.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// How often the count is looked at while the program waits: answers are written on the
// history's own thread, a try every second or so.
constexpr int LookEveryMs = 50;

} // namespace

bool AnswersAtExit::mayQuit(QWidget *parent, const PracticeWaiting &waiting, int waitMs)
{
    if (waiting.count() == 0)
        return true;

    // A few seconds first: a lock let go in the meantime, and nobody need be asked.
    {
        QEventLoop loop;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &loop, [&] {
            if (waiting.count() == 0)
                loop.quit();
        });
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
        look.start(LookEveryMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (waiting.count() == 0)
        return true;

    QMessageBox box(QMessageBox::Warning, ApplicationInfo::title(), waiting.notice(),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("answersAtExit"));
    box.setInformativeText(tr("Solvario quits as soon as they are written. Quit now, and they "
                              "are lost."));
    QPushButton *quit = box.addButton(tr("&Quit and Lose Them"), QMessageBox::DestructiveRole);
    quit->setObjectName(QStringLiteral("quitAndLose"));
    QPushButton *back = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    bool written = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &box, [&] {
        if (waiting.count() == 0) {
            written = true;
            box.done(QMessageBox::Ok);
        } else if (box.text() != waiting.notice()) {
            box.setText(waiting.notice()); // fewer now, or another cause
        }
    });
    look.start(LookEveryMs);
    box.exec();
    return written || box.clickedButton() == quit;
}
