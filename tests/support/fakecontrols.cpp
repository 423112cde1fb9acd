#include "tests/support/fakecontrols.h"

#include "controls/dispatchids.h"

HostedWidget FakeControls::createKeyboard(QWidget *parent) const
{
    auto *keyboard = new FakeControlWidget(QStringLiteral("Keyboard1"), log, parent);
    keyboard->setFocusPolicy(Qt::StrongFocus);
    keyboard->answer(DispatchId::CurrentNote, 60);
    return {keyboard, keyboard};
}

HostedWidget FakeControls::createStaff(QWidget *parent) const
{
    auto *staff = new FakeControlWidget(QStringLiteral("Staff%1").arg(++m_staves), log, parent);
    return {staff, staff};
}

FakeControl &fake(const HostedWidget &control)
{
    return *static_cast<FakeControlWidget *>(control.widget);
}
