// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/helpviewer/helpbrowser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("topic"));
    setAccessibleName(tr("Topic"));
    // QTextBrowser hands every link whose scheme is not file: to the desktop, the help's own
    // qthelp: pages too; the links are followed here instead.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::follow);
}

bool HelpBrowser::isInTheHelp(const QUrl &url)
{
    return url.scheme() == QLatin1String("qthelp") || url.isRelative();
}

void HelpBrowser::follow(const QUrl &url)
{
    if (isInTheHelp(url))
        setSource(source().resolved(url));
    else
        QDesktopServices::openUrl(url);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    if (m_engine != nullptr && name.scheme() == QStringLiteral("qthelp"))
        return m_engine->fileData(name);
    return QTextBrowser::loadResource(type, name);
}
