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

// QSettings reports a refused write only when the file read cleanly before, so the places it
// needs are checked first: the file (or its folder) must take a write.
QString whyNotWritable(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists()) {
        if (!file.isFile())
            return QStringLiteral("something other than a file is in its place");
        QFile probe(path);
        if (!probe.open(QIODevice::ReadWrite))
            return probe.errorString();
        return {};
    }
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return QStringLiteral("its folder cannot be written");
    return {};
}

} // namespace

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
    const QString path = SettingsStore::filePath(appName);
    const auto fail = [&path](const QString &why) {
        logFailure(SettingsStore::failureLogged(), path, why);
        return false;
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("its folder cannot be made"));
    // QSettings merges and replaces the file atomically; the lock keeps another copy of the
    // program from replacing it between this read and this write.
    QLockFile lock(path + QStringLiteral(".savelock"));
    if (!takeLock(lock))
        return fail(QStringLiteral("its lock could not be taken"));
    if (const QString why = whyNotWritable(path); !why.isEmpty())
        return fail(why);
    QSettings settings(path, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    settings.setValue(keyPath(section, key), setting);
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        return fail(QStringLiteral("the file could not be written"));
    qCDebug(lcSettings, "saved %s/%s", qPrintable(section), qPrintable(key));
    return true;
}
