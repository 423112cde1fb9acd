// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/hostedcontrol.h"

#include <QObject>

class KeyboardControl;

/// The piano as its host reaches it: CurrentNote, ShowMiddleC and HideMiddleC by their
/// dispatch identifiers. Lives as long as the keyboard it speaks for.
class KeyboardAdapter : public QObject, public HostedControl
{
public:
    explicit KeyboardAdapter(KeyboardControl *keyboard);

    /// Raises RuntimeError NotSupported for an identifier the keyboard does not answer or one
    /// called the wrong way, and InvalidProcedureCall for arguments given to a call that takes
    /// none.
    QVariant dispatch(qint32 dispid, Call call, const QVariantList &args) override;

private:
    KeyboardControl *m_keyboard;
};
