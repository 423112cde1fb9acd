// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QObject;
class QWidget;

/// How the main window's staves write black keys, sharps until the user chooses flats from a
/// staff's context menu; kept per user (section "Staff", key "black_keys").
namespace StaffSpellingOption {

/// Gives the staves the menu and the stored choice, and stores each choice made there. The
/// choice lives as long as `owner`.
void attach(QObject *owner, const QList<QWidget *> &staves);

} // namespace StaffSpellingOption
