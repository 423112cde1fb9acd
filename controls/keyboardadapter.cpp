// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/keyboardadapter.h"

#include "controls/dispatchids.h"
#include "music/keyboard/keyboardcontrol.h"
#include "runtime/forms/runtimeerror.h"

namespace {

// Answers three dispatch identifiers by calling the keyboard directly. The identifier is matched
// first, then requireCall() checks the kind of call and after it the arguments, so a call that is
// wrong in both ways raises NotSupported. The keyboard is reached only when both checks have
// passed.
void requireCall(HostedControl::Call call, HostedControl::Call expected, const QVariantList &args)
{
    if (call != expected)
        throw RuntimeError::standard(RuntimeError::NotSupported);
    if (!args.isEmpty())
        throw RuntimeError::standard(RuntimeError::InvalidProcedureCall);
}

} // namespace

// The keyboard is also the QObject parent, which deletes this adapter along with its other
// children.
KeyboardAdapter::KeyboardAdapter(KeyboardControl *keyboard)
    : QObject(keyboard), m_keyboard(keyboard)
{
}

QVariant KeyboardAdapter::dispatch(qint32 dispid, Call call, const QVariantList &args)
{
    switch (dispid) {
    case DispatchId::CurrentNote:
        requireCall(call, Call::PropertyGet, args);
        return m_keyboard->currentNote();
    case DispatchId::ShowMiddleC:
        requireCall(call, Call::Method, args);
        m_keyboard->showMiddleC();
        return {};
    case DispatchId::HideMiddleC:
        requireCall(call, Call::Method, args);
        m_keyboard->hideMiddleC();
        return {};
    }
    throw RuntimeError::standard(RuntimeError::NotSupported);
}
