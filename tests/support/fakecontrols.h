// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controlfactory.h"
#include "tests/support/fakecontrol.h"

#include <QStringList>
#include <QWidget>

/// A fake control that a window can place like the real one.
class FakeControlWidget : public QWidget, public FakeControl
{
public:
    FakeControlWidget(const QString &name, std::shared_ptr<CallLog> log, QWidget *parent)
        : QWidget(parent), FakeControl(name, std::move(log))
    {
    }
};

/// What the practice drill asked of the fake keyboard ("key press 24", "key release 24",
/// "let go", "hint 61", "no hint", "gone"), and a way to play it a note while it is connected.
struct PracticePianoLog
{
    QStringList calls;
    PracticeNotePlayed play;
    QString silence; ///< why the piano cannot be heard; empty while it can
};

/// Makes fake controls named "Keyboard1", "Staff1", "Staff2" in the order a window asks for
/// them, all writing to one call log. The keyboard answers 60 until told otherwise.
class FakeControls : public ControlFactory
{
public:
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<PracticePianoLog> pianoLog = std::make_shared<PracticePianoLog>();

    HostedWidget createKeyboard(QWidget *parent) const override;
    HostedWidget createStaff(QWidget *parent) const override;
    std::unique_ptr<PracticePiano>
    createPracticePiano(const HostedWidget &keyboard, PracticeNotePlayed notePlayed) const override;

private:
    mutable int m_staves = 0;
};

/// The fake behind a hosted control made by FakeControls.
FakeControl &fake(const HostedWidget &control);
