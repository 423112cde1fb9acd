// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

/// The dispatch identifiers under which the hosted keyboard and staff controls answer: the
/// controls answer them, and their hosts call them.
namespace DispatchId {
constexpr qint32 CurrentNote = 0x68030000; // keyboard, property read
constexpr qint32 ShowMiddleC = 0x60030023; // keyboard, method
constexpr qint32 HideMiddleC = 0x60030024; // keyboard, method
constexpr qint32 Clef = 0x68030001;        // staff, property write
constexpr qint32 ShowNote = 0x60030012;    // staff, method
} // namespace DispatchId
