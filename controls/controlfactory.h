// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/hostedcontrol.h"
#include "controls/keyboardextras.h"
#include "practice/practicemodule.h"

#include <functional>
#include <memory>

class QWidget;

/// A hosted control on a window: the widget that the window places, the dispatch interface
/// through which the system speaks to it, and, for the real keyboard, its sound and MIDI input.
struct HostedWidget
{
    QWidget *widget = nullptr;
    HostedControl *control = nullptr;
    Instruments instruments;

    HostedControl &operator*() const { return *control; }
};

/// Makes the hosted controls of a window. The program uses the real keyboard and staff;
/// tests put controls of their own in their place.
class ControlFactory
{
public:
    virtual ~ControlFactory() = default;
    virtual HostedWidget createKeyboard(QWidget *parent) const = 0;
    virtual HostedWidget createStaff(QWidget *parent) const = 0;
    /// A keyboard made here, as the practice drill plays it; `notePlayed` hears each note that
    /// starts on it. To be dropped before the keyboard goes.
    virtual std::unique_ptr<PracticePiano>
    createPracticePiano(const HostedWidget &keyboard, PracticeNotePlayed notePlayed) const = 0;
};

/// The real piano keyboard and staff: the keyboard with its sound and MIDI input.
std::shared_ptr<const ControlFactory> standardControls();
