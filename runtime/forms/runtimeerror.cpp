// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/forms/runtimeerror.h"

#include <QCoreApplication>

// Pairs an error number with a description and supplies the translated texts of the standard
// errors. The text for what() is encoded once at construction and stored, so the pointer it
// returns stays valid as long as the error object is unchanged.
RuntimeError::RuntimeError(int number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what(QStringLiteral("Run-time error %1: %2").arg(number).arg(m_description).toUtf8())
{
}

// The descriptions a message box shows, in the words of the user's language.
RuntimeError RuntimeError::standard(Number number)
{
    // There is no default case, so a compiler that checks enum switches can point out a new number
    // without a description.
    switch (number) {
    case InvalidProcedureCall:
        return {number,
                QCoreApplication::translate("RuntimeError", "Invalid procedure call or argument")};
    case Overflow:
        return {number, QCoreApplication::translate("RuntimeError", "Overflow")};
    case SubscriptOutOfRange:
        return {number, QCoreApplication::translate("RuntimeError", "Subscript out of range")};
    case TypeMismatch:
        return {number, QCoreApplication::translate("RuntimeError", "Type mismatch")};
    case InvalidPropertyValue:
        return {number, QCoreApplication::translate("RuntimeError", "Invalid property value")};
    case NotSupported:
        return {number, QCoreApplication::translate(
                            "RuntimeError", "Object doesn't support this property or method")};
    case IndexOutOfBounds:
        return {number, QCoreApplication::translate("RuntimeError", "Index out of bounds")};
    }
    // Reached by a value cast to Number that matches no enumerator; the number is kept and only
    // the description is general.
    return {number, QCoreApplication::translate("RuntimeError",
                                                "Application-defined or object-defined error")};
}
