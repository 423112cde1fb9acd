// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

/// The per-user settings store: text values filed under an application name, a section and a
/// key. Each application's values live in one INI file in the user's configuration folder
/// ($XDG_CONFIG_HOME/NAME/NAME.ini), one group per section.

/// The stored text, unchanged; the default as text when the key (or its section, or the file)
/// is missing or cannot be read. A whole-number default comes back as its decimal digits.
QString GetSetting(const QString &appName, const QString &section, const QString &key,
                   const QVariant &defaultValue = {});

/// Stores the text, replacing what the key held. The file is replaced whole, under a lock
/// shared by every copy of the program, so it always holds either the old values or the new
/// ones. A save that cannot be carried out leaves the file as it was, is logged (once per
/// run) and returns false.
bool SaveSetting(const QString &appName, const QString &section, const QString &key,
                 const QString &setting);

class SettingsStore
{
public:
    SettingsStore() = delete;

    /// The file that holds an application's settings.
    static QString filePath(const QString &appName);

private:
    friend bool SaveSetting(const QString &, const QString &, const QString &, const QString &);
    friend struct SettingsStoreTesting;

    /// Whether a failed save was logged in this run: only the first one is.
    static bool &failureLogged();
};
