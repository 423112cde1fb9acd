// SPDX-License-Identifier: GPL-3.0-or-later
#include "appinfo/applicationinfo.h"

#include "appinfo/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Supplies the program's name, icon name and version, and the paths of its help and translations.
// Build macros give the fixed texts and the folders; installedOrBuilt joins a folder to the
// program's own and looks at the disk at each call, so nothing is remembered between calls.
const QString HelpFileName = QStringLiteral("SOLVARIO.HLP");

// The installed path, unless only the build tree's exists: a program run from the build tree.
QString installedOrBuilt(const QString &programDir, const QString &installed, const QString &built)
{
    const QDir dir(programDir);
    const QString installedPath = QDir::cleanPath(dir.filePath(installed));
    const QString builtPath = QDir::cleanPath(dir.filePath(built));
    // The installed path wins when both exist and also when neither does, so the caller still gets
    // a path it can name.
    if (!QFileInfo::exists(installedPath) && QFileInfo::exists(builtPath))
        return builtPath;
    return installedPath;
}

} // namespace

QString ApplicationInfo::title()
{
    return QStringLiteral(SOLVARIO_TITLE);
}

QString ApplicationInfo::iconName()
{
    return QStringLiteral(SOLVARIO_APP_ID);
}

// Needs the QCoreApplication object to exist, as applicationDirPath does.
QString ApplicationInfo::helpFile()
{
    return helpFileBeside(QCoreApplication::applicationDirPath(), Languages::ofSystem());
}

QString ApplicationInfo::helpFileBeside(const QString &programDir, const QString &language)
{
    // Each translated help lies in a folder named by its language, beside the English one.
    const auto find = [&programDir](const QString &folder) {
        return installedOrBuilt(
            programDir, QStringLiteral(SOLVARIO_INSTALLED_HELP_DIR "/") + folder + HelpFileName,
            QStringLiteral(SOLVARIO_BUILD_HELP_DIR "/") + folder + HelpFileName);
    };
    // find returns a path even when no file is there, so the translated one is checked again; for
    // "de" it looks in the subfolder "de/".
    if (language != QLatin1String("en")) {
        const QString translated = find(language + u'/');
        if (QFileInfo::exists(translated))
            return translated;
    }
    // English has no subfolder: the empty name leaves the file directly in the help folder.
    return find(QString());
}

QString ApplicationInfo::translationsDir()
{
    return translationsDirBeside(QCoreApplication::applicationDirPath());
}

QString ApplicationInfo::translationsDirBeside(const QString &programDir)
{
    return installedOrBuilt(programDir, QStringLiteral(SOLVARIO_INSTALLED_TRANSLATIONS_DIR),
                            QStringLiteral(SOLVARIO_BUILD_TRANSLATIONS_DIR));
}

QString ApplicationInfo::versionText()
{
    return QString::number(Major) + QLatin1Char('.') + QString::number(Minor) + QLatin1Char('.') +
           QString::number(Revision);
}
