// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// What a keyboard user can reach by Alt and a letter.
namespace AccessKeys {

/// The access key of a text: the letter after its one "&", lower case; none without one.
QChar of(const QString &text);

/// Why the texts shown together in one window or menu cannot each be reached by their own key,
/// or nothing. `where` names them in the message.
QString clash(const QString &where, const QStringList &texts);

} // namespace AccessKeys
