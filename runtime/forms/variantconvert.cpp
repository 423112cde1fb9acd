// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/forms/variantconvert.h"

#include "runtime/forms/runtimeerror.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

qint32 roundedLong(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError::standard(RuntimeError::Overflow);
    const double rounded = std::nearbyint(value); // the default rounding mode: half to even
    if (rounded < std::numeric_limits<qint32>::min() ||
        rounded > std::numeric_limits<qint32>::max())
        throw RuntimeError::standard(RuntimeError::Overflow);
    return static_cast<qint32>(rounded);
}

template <typename T> qint32 checkedLong(T value)
{
    if (!std::in_range<qint32>(value))
        throw RuntimeError::standard(RuntimeError::Overflow);
    return static_cast<qint32>(value);
}

// The value as the type it holds: read in place, without Qt's general conversion, which looks
// its converter up in a registry at every call (the readout converts five times a tick).
template <typename T> qint32 heldLong(const QVariant &value)
{
    const T held = *static_cast<const T *>(value.constData());
    if constexpr (std::is_signed_v<T>)
        return checkedLong(static_cast<qlonglong>(held));
    else
        return checkedLong(static_cast<qulonglong>(held));
}

// Every other value: the empty value, a number of another width, a text.
[[gnu::noinline]] qint32 convertedLong(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? -1 : 0;
    case QMetaType::Char:
        return heldLong<char>(value);
    case QMetaType::SChar:
        return heldLong<signed char>(value);
    case QMetaType::UChar:
        return heldLong<unsigned char>(value);
    case QMetaType::Short:
        return heldLong<short>(value);
    case QMetaType::UShort:
        return heldLong<unsigned short>(value);
    case QMetaType::Int:
        return heldLong<int>(value);
    case QMetaType::Long:
        return heldLong<long>(value);
    case QMetaType::LongLong:
        return heldLong<qlonglong>(value);
    case QMetaType::UInt:
        return heldLong<unsigned int>(value);
    case QMetaType::ULong:
        return heldLong<unsigned long>(value);
    case QMetaType::ULongLong:
        return heldLong<qulonglong>(value);
    case QMetaType::Float:
    case QMetaType::Double:
        return roundedLong(value.toDouble());
    case QMetaType::QString: {
        bool ok = false;
        const double number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        if (!ok)
            throw RuntimeError::standard(RuntimeError::TypeMismatch);
        return roundedLong(number);
    }
    default:
        throw RuntimeError::standard(RuntimeError::TypeMismatch);
    }
}

} // namespace

qint32 VariantConvert::toLong(const QVariant &value)
{
    // What the readout reads five times a tick (a plain int) and what it hands each staff (a
    // 16-bit integer) are taken here, before the general conversion, which calls into Qt and
    // needs a stack frame of its own. Either held without a value (null) holds 0, which is what
    // the general conversion gives for null.
    switch (value.typeId()) {
    case QMetaType::Int:
        return *static_cast<const int *>(value.constData());
    case QMetaType::Short:
        return *static_cast<const short *>(value.constData());
    default:
        return convertedLong(value);
    }
}

qint16 VariantConvert::toInteger(qint32 value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw RuntimeError::standard(RuntimeError::Overflow);
    return static_cast<qint16>(value);
}
