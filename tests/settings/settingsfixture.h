// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appinfo/applicationinfo.h"
#include "runtime/forms/form.h"
#include "runtime/forms/forms.h"
#include "runtime/settingsstore/settingsstore.h"
#include "tests/support/runtimetesting.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

/// The program's settings file in a configuration folder of this test's own (tests run in
/// parallel), emptied per test.
struct SettingsFile
{
    QTemporaryDir config;
    QString path;

    void isolate()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        path = SettingsStore::filePath(ApplicationInfo::title());
    }
    void clear() const
    {
        QFile::remove(QFileInfo(path).absolutePath());
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
        SettingsStoreTesting::resetFailureLog();
    }
    void write(const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(bytes);
        file.flush();
        // Qt reads a settings file again only when its size or time changed: a file of the
        // same size written within the same second would read as the one before.
        static int written = 0;
        file.setFileTime(QDateTime::currentDateTime().addSecs(++written),
                         QFileDevice::FileModificationTime);
    }
    QByteArray contents() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString value(const QString &section, const QString &key) const
    {
        return GetSetting(ApplicationInfo::title(), section, key, QStringLiteral("(missing)"));
    }
};

/// Unloads every window still loaded, newest first.
inline void unloadAll()
{
    while (Forms::count() > 0)
        Forms::item(Forms::count() - 1)->unload();
}
