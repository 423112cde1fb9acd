// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/history/practicehistory.h"
#include "practice/view/practicecontroller.h"

#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <utility>

// A piano with nothing behind it: the cost measured is the window's own.
class QuietPiano : public PracticePiano
{
public:
    bool playComputerKey(QKeyEvent *) override { return false; }
    void releaseComputerKeys() override {}
    std::pair<int, int> computerKeyRange() const override { return {48, 76}; }
    void showHint(int, const QColor &) override {}
    void hideHint() override {}
    void sound(const QList<int> &) override {}
    QString silence() const override { return {}; }
};

// The drill on a history of its own in DIR, shown at a window's size; the widget owns the
// controller.
inline std::pair<PracticeController *, std::unique_ptr<QWidget>>
shownDrill(PracticePiano &piano, PracticeSettings &settings, const QTemporaryDir &dir)
{
    PracticeController *controller = PracticeController::create(
        &piano, &settings,
        std::make_unique<PracticeHistory>(dir.filePath(QStringLiteral("practice.sqlite"))), 1, 0,
        nullptr);
    std::unique_ptr<QWidget> widget(controller->widget());
    widget->resize(760, 520);
    widget->show();
    return {controller, std::move(widget)};
}
