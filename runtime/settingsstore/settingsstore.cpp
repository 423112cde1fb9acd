// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/settingsstore/settingsstore.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <cerrno>
#include <utility>

Q_LOGGING_CATEGORY(lcSettings, "solvario.settings", QtWarningMsg)

namespace {

// Long enough for another copy to finish its own save, short enough that a close never hangs.
constexpr int LockWaitMs = 3000;

void logFailure(bool &logged, const QString &path, const QString &why)
{
    if (std::exchange(logged, true))
        return;
    qCWarning(lcSettings, "Settings not saved to %s: %s",
              qPrintable(QDir::toNativeSeparators(path)), qPrintable(why));
}

// QLockFile's own wait doubles its pauses, so a copy that saves often could keep another out
// for good; short, uneven pauses share the lock fairly.
bool takeLock(QLockFile &lock)
{
    const QDeadlineTimer deadline(LockWaitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(QRandomGenerator::global()->bounded(1, 8));
    }
    return true;
}

QString keyPath(const QString &section, const QString &key)
{
    return section + u'/' + key;
}

using Trouble = SettingsSaving::Trouble;

struct Refusal
{
    Trouble trouble = Trouble::None;
    QString why;
};

// QSettings reports a refused write only when the file read cleanly before, so the places it
// needs are checked first: the file (or its folder) must take a write.
Refusal whyNotWritable(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists()) {
        if (!file.isFile()) // a link is followed: to /dev/zero, it is not a file
            return {Trouble::NotAFile,
                    QStringLiteral("something other than a file is in its place")};
        QFile probe(path);
        if (!probe.open(QIODevice::ReadWrite)) {
            // Qt's error tells an open refused from any other only in its text.
            const bool refused = errno == EACCES || errno == EPERM || errno == EROFS;
            return {refused ? Trouble::ReadOnly : Trouble::Other, probe.errorString()};
        }
        return {};
    }
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return {Trouble::Folder, QStringLiteral("its folder cannot be written")};
    return {};
}

} // namespace

SettingsSaving &SettingsSaving::instance()
{
    static SettingsSaving saving;
    return saving;
}

int SettingsSaving::waiting() const
{
    int count = 0;
    for (const QMap<QString, QString> &texts : m_waiting)
        count += int(texts.size());
    return count;
}

void SettingsSaving::found(Trouble trouble, const QString &path, const QString &reason)
{
    if (trouble == m_trouble && path == m_path && reason == m_reason)
        return;
    m_trouble = trouble;
    m_path = path;
    m_reason = reason;
    emit troubleChanged();
}

QString SettingsStore::filePath(const QString &appName)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + u'/' + appName + u'/' + appName + QStringLiteral(".ini");
}

bool &SettingsStore::failureLogged()
{
    static bool logged = false;
    return logged;
}

QString GetSetting(const QString &appName, const QString &section, const QString &key,
                   const QVariant &defaultValue)
{
    const auto &waiting = SettingsSaving::instance().m_waiting;
    if (const auto texts = waiting.constFind(appName); texts != waiting.cend()) {
        if (const auto text = texts->constFind(keyPath(section, key)); text != texts->cend())
            return *text;
    }
    const QSettings settings(SettingsStore::filePath(appName), QSettings::IniFormat);
    const QVariant value = settings.value(keyPath(section, key));
    if (!value.isValid())
        return defaultValue.toString();
    // A text with commas in it reads back as a list; it is still the one text that was stored.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

bool SaveSetting(const QString &appName, const QString &section, const QString &key,
                 const QString &setting)
{
    SettingsSaving &saving = SettingsSaving::instance();
    QMap<QString, QString> &waiting = saving.m_waiting[appName];
    waiting.insert(keyPath(section, key), setting);
    const QString path = SettingsStore::filePath(appName);
    const auto fail = [&](Trouble trouble, const QString &why) {
        logFailure(SettingsStore::failureLogged(), path, why);
        saving.found(trouble, path, why);
        return false;
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(Trouble::Folder, QStringLiteral("its folder cannot be made"));
    // QSettings merges and replaces the file atomically; the lock keeps another copy of the
    // program from replacing it between this read and this write.
    QLockFile lock(path + QStringLiteral(".savelock"));
    if (!takeLock(lock))
        return fail(Trouble::Other, QStringLiteral("its lock could not be taken"));
    if (const Refusal refusal = whyNotWritable(path); refusal.trouble != Trouble::None)
        return fail(refusal.trouble, refusal.why);
    QSettings settings(path, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    // What could not be written before goes with this one.
    for (auto it = waiting.cbegin(); it != waiting.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        return fail(Trouble::Other, QStringLiteral("the file could not be written"));
    qCDebug(lcSettings, "saved %s/%s", qPrintable(section), qPrintable(key));
    waiting.clear();
    saving.found(Trouble::None, {}, {});
    return true;
}
