// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

/// A run-time error: a number and a description, raised by a failing operation and caught at
/// the edge of the handler that was running.
class RuntimeError : public std::exception
{
public:
    /// The standard errors the runtime and its controls raise, with their usual numbers.
    enum Number : int {
        InvalidProcedureCall = 5,
        Overflow = 6,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        InvalidPropertyValue = 380,
        NotSupported = 438,
        IndexOutOfBounds = 35600, ///< a status bar's panel index outside its panels
    };

    RuntimeError(int number, QString description);

    /// The standard error with its usual description.
    static RuntimeError standard(Number number);

    int number() const noexcept { return m_number; }
    const QString &description() const noexcept { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};
