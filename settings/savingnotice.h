// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/noticebar/noticebar.h"
#include "runtime/settingsstore/settingsstore.h"

#include <QCoreApplication>

/// What the main window says along the keys while the settings of this run cannot be saved:
/// why, in a line, and what to do; the file and the reason in its details. It stays while saves
/// fail, said once however many fail, and goes once one succeeds, which writes what waited.
class SavingNotice
{
    Q_DECLARE_TR_FUNCTIONS(SavingNotice)

public:
    /// The notice for what stops saves, none when nothing does. Pure.
    static QList<Notice> notices(SettingsSaving::Trouble trouble, const QString &path,
                                 const QString &reason);

    /// Keeps `bar` saying it, as it changes.
    static void attach(NoticeBar *bar);
};
