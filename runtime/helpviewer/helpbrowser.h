// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

/// The topic pane: shows the help's pages, read from the help engine.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget *parent = nullptr);
    void setEngine(QHelpEngineCore *engine) { m_engine = engine; }

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngineCore *m_engine = nullptr;
};
