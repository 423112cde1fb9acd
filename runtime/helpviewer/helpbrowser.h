// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

/// The topic pane: shows the help's pages, read from the help engine. A link to another page
/// of the help, or to a place in this one, opens here; only a link out of the help (a web page,
/// a mail address) goes to the desktop's program for it.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget *parent = nullptr);
    void setEngine(QHelpEngineCore *engine) { m_engine = engine; }

    /// Whether the help itself holds what `url` names (a page of the help, not a place outside).
    static bool isInTheHelp(const QUrl &url);

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void follow(const QUrl &url);

    QHelpEngineCore *m_engine = nullptr;
};
