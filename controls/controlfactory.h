#pragma once

#include "controls/hostedcontrol.h"

#include <memory>

class QWidget;

/// A hosted control on a window: the widget that the window places, and the dispatch
/// interface through which the system speaks to it.
struct HostedWidget
{
    QWidget *widget = nullptr;
    HostedControl *control = nullptr;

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
};

/// The real piano keyboard and staff.
std::shared_ptr<const ControlFactory> standardControls();
