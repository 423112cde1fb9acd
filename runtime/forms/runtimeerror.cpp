#include "runtime/forms/runtimeerror.h"

RuntimeError::RuntimeError(int number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what(QStringLiteral("Run-time error %1: %2").arg(number).arg(m_description).toUtf8())
{
}

RuntimeError RuntimeError::standard(Number number)
{
    switch (number) {
    case InvalidProcedureCall:
        return {number, QStringLiteral("Invalid procedure call or argument")};
    case Overflow:
        return {number, QStringLiteral("Overflow")};
    case SubscriptOutOfRange:
        return {number, QStringLiteral("Subscript out of range")};
    case TypeMismatch:
        return {number, QStringLiteral("Type mismatch")};
    case InvalidPropertyValue:
        return {number, QStringLiteral("Invalid property value")};
    case NotSupported:
        return {number, QStringLiteral("Object doesn't support this property or method")};
    case IndexOutOfBounds:
        return {number, QStringLiteral("Index out of bounds")};
    }
    return {number, QStringLiteral("Application-defined or object-defined error")};
}
