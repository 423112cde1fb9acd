// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/controlcalls.h"

#include "controls/dispatchids.h"

#include <utility>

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
    // One argument list, kept: a new one would allocate at every call, and the main window
    // shows its note on both staves ten times a second. A callee that kept a copy of the list
    // leaves this one to be copied afresh when next written. It is written only when the note
    // differs from the one it holds: nearly every tick passes the note of the tick before, and
    // making a variant of a 16-bit integer goes through Qt's type registry.
    thread_local QVariantList args(1);
    const QVariant &held = std::as_const(args).first();
    if (held.typeId() != QMetaType::Short || *static_cast<const qint16 *>(held.constData()) != note)
        args[0] = QVariant::fromValue<qint16>(note);
    staff.dispatch(DispatchId::ShowNote, Call::Method, args);
}
