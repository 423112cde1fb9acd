// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariant>
#include <QVariantList>

/// What a window can ask of a control it hosts: read a property, write a property or call a
/// method, each by the control's dispatch identifier, with arguments by value. An invalid
/// QVariant is the empty value.
///
/// A control raises RuntimeError for an identifier it does not answer in that way
/// (RuntimeError::NotSupported) and for an argument of the wrong kind or value.
class HostedControl
{
public:
    enum class Call { PropertyGet, PropertyPut, Method };

    virtual ~HostedControl() = default;
    virtual QVariant dispatch(qint32 dispid, Call call, const QVariantList &args) = 0;
};
