// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariant>

/// The runtime's value conversions, as a handler uses them on what a control returns.
namespace VariantConvert {

/// To a 32-bit signed integer. The empty value gives 0; a number is rounded half to even; a
/// text must read as a number. Raises RuntimeError::TypeMismatch for anything else and
/// RuntimeError::Overflow outside -2147483648..2147483647.
qint32 toLong(const QVariant &value);

/// To a 16-bit signed integer; RuntimeError::Overflow outside -32768..32767.
qint16 toInteger(qint32 value);

} // namespace VariantConvert
