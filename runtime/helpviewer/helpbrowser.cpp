// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/helpviewer/helpbrowser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("topic"));
    setAccessibleName(tr("Topic"));
    setOpenLinks(true);
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    if (m_engine != nullptr && name.scheme() == QStringLiteral("qthelp"))
        return m_engine->fileData(name);
    return QTextBrowser::loadResource(type, name);
}
