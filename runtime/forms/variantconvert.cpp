#include "runtime/forms/variantconvert.h"

#include "runtime/forms/runtimeerror.h"

#include <QLocale>
#include <cmath>
#include <limits>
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

} // namespace

qint32 VariantConvert::toLong(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? -1 : 0;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return checkedLong(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return checkedLong(value.toULongLong());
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

qint16 VariantConvert::toInteger(qint32 value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw RuntimeError::standard(RuntimeError::Overflow);
    return static_cast<qint16>(value);
}
