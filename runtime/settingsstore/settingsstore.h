// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

/// The per-user settings store: text values filed under an application name, a section and a
/// key. Each application's values live in one INI file in the user's configuration folder
/// ($XDG_CONFIG_HOME/NAME/NAME.ini), one group per section.

/// The stored text, unchanged; the default as text when the key (or its section, or the file)
/// is missing or cannot be read. A whole-number default comes back as its decimal digits. A text
/// saved in this run that could not be written yet is the one stored.
QString GetSetting(const QString &appName, const QString &section, const QString &key,
                   const QVariant &defaultValue = {});

/// Stores the text, replacing what the key held. The file is replaced whole, under a lock
/// shared by every copy of the program, so it always holds either the old values or the new
/// ones. A save that cannot be carried out leaves the file as it was, is logged (once per
/// run), said by SettingsSaving and returns false; the text is kept in memory and written with
/// the next save that can be carried out.
bool SaveSetting(const QString &appName, const QString &section, const QString &key,
                 const QString &setting);

/// How saving goes in this run: what stops it, if anything, as the last save found it. Said
/// each time that changes; a save that succeeds writes every text kept waiting and clears it.
class SettingsSaving : public QObject
{
    Q_OBJECT

public:
    enum class Trouble {
        None,
        ReadOnly, ///< the file may not be written
        NotAFile, ///< a folder, a device or a link to one stands in the file's place
        Folder,   ///< its folder cannot be made or written
        Other,    ///< its lock could not be taken, or the write failed (a full disk)
    };

    static SettingsSaving &instance();

    Trouble trouble() const { return m_trouble; }
    /// The file that could not be written, and why, as the log says it.
    QString path() const { return m_path; }
    QString reason() const { return m_reason; }
    /// How many texts wait to be written.
    int waiting() const;

signals:
    void troubleChanged();

private:
    friend bool SaveSetting(const QString &, const QString &, const QString &, const QString &);
    friend QString GetSetting(const QString &, const QString &, const QString &, const QVariant &);
    friend struct SettingsStoreTesting;

    SettingsSaving() = default;
    void found(Trouble trouble, const QString &path, const QString &reason);

    Trouble m_trouble = Trouble::None;
    QString m_path, m_reason;
    QHash<QString, QMap<QString, QString>> m_waiting; // by application, "section/key"
};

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
