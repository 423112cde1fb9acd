// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/hostedcontrol.h"

#include <QObject>

class StaffControl;

/// The staff as its host reaches it: the Clef property ("TREBLE" or "BASS", in any letter
/// case) and the ShowNote method (one argument, the note as a 16-bit integer), by their
/// dispatch identifiers. Lives as long as the staff it speaks for.
class StaffAdapter : public QObject, public HostedControl
{
public:
    explicit StaffAdapter(StaffControl *staff);

    /// Raises RuntimeError NotSupported for an identifier the staff does not answer or one
    /// called the wrong way, InvalidProcedureCall for the wrong number of arguments,
    /// TypeMismatch or Overflow for a note that is not a 16-bit integer, and
    /// InvalidPropertyValue for a clef the staff does not know.
    QVariant dispatch(qint32 dispid, Call call, const QVariantList &args) override;

private:
    QVariant clef(Call call, const QVariantList &args);
    QVariant showNote(Call call, const QVariantList &args);

    StaffControl *m_staff;
};
