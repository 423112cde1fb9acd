#include "appinfo/applicationinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString HelpFileName = QStringLiteral("SOLVARIO.HLP");

} // namespace

QString ApplicationInfo::title()
{
    return QStringLiteral(SOLVARIO_TITLE);
}

QString ApplicationInfo::iconName()
{
    return QStringLiteral(SOLVARIO_APP_ID);
}

QString ApplicationInfo::helpFile()
{
    return helpFileBeside(QCoreApplication::applicationDirPath());
}

QString ApplicationInfo::helpFileBeside(const QString &programDir)
{
    const QDir dir(programDir);
    const QString installed = QDir::cleanPath(
        dir.filePath(QStringLiteral(SOLVARIO_INSTALLED_HELP_DIR "/") + HelpFileName));
    const QString built =
        QDir::cleanPath(dir.filePath(QStringLiteral(SOLVARIO_BUILD_HELP_DIR "/") + HelpFileName));
    if (!QFileInfo::exists(installed) && QFileInfo::exists(built))
        return built;
    return installed;
}

QString ApplicationInfo::versionText()
{
    return QString::number(Major) + QLatin1Char('.') + QString::number(Minor) + QLatin1Char('.') +
           QString::number(Revision);
}
