// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/winhelp/helprequest.h"

#include <QLocale>
#include <QMainWindow>

class HelpBrowser;
class QHelpEngine;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;

/// The help viewer's window: the contents, the keyword index with its filter box and the
/// full-text search on the left, the topic on the right, back and forward above. The window
/// shows first; the collection is opened afterwards, so the window appears at once.
class HelpViewerWindow : public QMainWindow
{
    Q_OBJECT

public:
    HelpViewerWindow();
    ~HelpViewerWindow() override;

    /// Opens the collection of the request (the first time) and goes to the page it asks for.
    void handle(const HelpRequest &request);

    QHelpEngine *engine() const { return m_engine; }
    QTabWidget *tabs() const { return m_tabs; }
    QLineEdit *indexFilter() const { return m_indexFilter; }
    HelpBrowser *topic() const { return m_topic; }
    /// The message shown instead of the help when the file cannot be shown; empty otherwise.
    QString problem() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createActions();
    void createPanes();
    bool openCollection(const QString &file);
    void showProblem(const QString &message);
    void showContents();
    void showIndex(const QString &keyword);
    void showFirstTopic();
    void showTopic(const QUrl &url);
    void bringForward();

    QHelpEngine *m_engine = nullptr;
    QString m_file;
    QLocale m_language; ///< the help's, whose order the index follows
    QStackedWidget *m_stack = nullptr;
    QLabel *m_problem = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_indexFilter = nullptr;
    HelpBrowser *m_topic = nullptr;
    bool m_firstTopicPending = false;
};
