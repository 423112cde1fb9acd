#include "controls/controlcalls.h"

#include "controls/dispatchids.h"

using Call = HostedControl::Call;

QVariant KeyboardCalls::currentNote(HostedControl &keyboard)
{
    return keyboard.dispatch(DispatchId::CurrentNote, Call::PropertyGet, {});
}

void KeyboardCalls::showMiddleC(HostedControl &keyboard)
{
    keyboard.dispatch(DispatchId::ShowMiddleC, Call::Method, {});
}

void KeyboardCalls::hideMiddleC(HostedControl &keyboard)
{
    keyboard.dispatch(DispatchId::HideMiddleC, Call::Method, {});
}

void StaffCalls::setClef(HostedControl &staff, const QString &clef)
{
    staff.dispatch(DispatchId::Clef, Call::PropertyPut, {clef});
}

void StaffCalls::showNote(HostedControl &staff, qint16 note)
{
    staff.dispatch(DispatchId::ShowNote, Call::Method, {QVariant::fromValue<qint16>(note)});
}
