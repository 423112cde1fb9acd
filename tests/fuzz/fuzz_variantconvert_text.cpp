// SPDX-License-Identifier: GPL-3.0-or-later
// A readout value arrives as text from a control: any bytes, decoded as UTF-8. The conversion
// gives a whole number or raises one of its two errors, never anything else.
#include "runtime/forms/runtimeerror.h"
#include "runtime/forms/variantconvert.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    qint32 value = 0;
    try {
        value = VariantConvert::toLong(QVariant(text));
    } catch (const RuntimeError &error) {
        if (error.number() != RuntimeError::TypeMismatch &&
            error.number() != RuntimeError::Overflow)
            std::abort();
        return 0;
    }
    // What was read must read back the same once written out as digits.
    if (VariantConvert::toLong(QVariant(QString::number(value))) != value)
        std::abort();
    return 0;
}
