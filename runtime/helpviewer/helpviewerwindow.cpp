// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/helpviewer/helpviewerwindow.h"

#include "runtime/helpviewer/helpbrowser.h"
#include "runtime/helpviewer/helpcollection.h"
#include "runtime/helpviewer/indexorder.h"

#include <QAction>
#include <QCoreApplication>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The numbers serve twice: as insertTab() positions in createPanes() and as setCurrentIndex()
// targets later. The panes must therefore go in from lowest to highest, since insertTab() appends
// when the position is beyond the end: Search inserted first would land at 0, not 2.
constexpr int ContentsTab = 0;
constexpr int IndexTab = 1;
constexpr int SearchTab = 2;

// The layout makes the new page the parent of both widgets. Only `rest` gets a stretch factor, so
// it takes the spare height while `top` keeps its own.
QWidget *column(QWidget *top, QWidget *rest)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(top);
    layout->addWidget(rest, 1);
    return page;
}

} // namespace

// Builds only what needs no collection. The engine, the tabs and the filter box stay null until
// openCollection() gets that far. The topic pane has to exist before createActions(), which
// connects the toolbar to it.
HelpViewerWindow::HelpViewerWindow()
{
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(tr("Solvario Help"));
    resize(980, 660);
    m_stack = new QStackedWidget(this);
    setCentralWidget(m_stack);
    m_problem = new QLabel(m_stack);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_problem->setAlignment(Qt::AlignCenter);
    m_problem->setMargin(24);
    // The message can carry a file path and the engine's error text; plain text shows a "<" or "&"
    // in them as it is.
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_stack->addWidget(m_problem);
    m_topic = new HelpBrowser;
    createActions();
}

HelpViewerWindow::~HelpViewerWindow()
{
    // The topic pane joins the window only with the help; without it, it is ours to delete.
    if (m_topic->parent() == nullptr)
        delete m_topic;
}

bool HelpViewerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The arrow and page keys in the filter box move through the keywords below it.
    if (watched == m_indexFilter && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list handles the key while the focus stays in the box, so the user can go on
            // typing; returning true keeps the line edit from acting on it too. The engine exists
            // here, because createPanes() installs this filter only after it was made.
            QCoreApplication::sendEvent(m_engine->indexWidget(), event);
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void HelpViewerWindow::createActions()
{
    QToolBar *bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"),
                                   m_topic, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("back"));
    back->setShortcut(QKeySequence::Back);
    // There is no history yet; from here on the browser's own signal switches the button.
    back->setEnabled(false);
    connect(m_topic, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction *forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                      tr("&Forward"), m_topic, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("forward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(m_topic, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

// Needs m_engine set up. The content, index and search widgets are the engine's own, placed here
// into the tabs; m_topic gets its parent here, through the splitter.
void HelpViewerWindow::createPanes()
{
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("navigator"));

    QHelpContentWidget *contents = m_engine->contentWidget();
    contents->setAccessibleName(tr("Contents"));
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpViewerWindow::showTopic);
    // One click opens a topic, as a link does; Enter and a double click still do.
    connect(contents, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (const QHelpContentItem *item = m_engine->contentModel()->contentItemAt(index))
            showTopic(item->url());
    });
    // Completes a showFirstTopic() that came too early. The flag is tested so that contents built
    // again later do not take the reader away from the open topic.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
        contents->expandToDepth(0);
        if (m_firstTopicPending)
            showFirstTopic();
    });
    m_tabs->insertTab(ContentsTab, contents, tr("&Contents"));

    QHelpIndexWidget *index = m_engine->indexWidget();
    index->setAccessibleName(tr("Keywords"));
    m_indexFilter = new QLineEdit;
    m_indexFilter->setObjectName(QStringLiteral("indexFilter"));
    m_indexFilter->setPlaceholderText(tr("Type a keyword"));
    m_indexFilter->setAccessibleName(tr("Look for keyword"));
    m_indexFilter->setClearButtonEnabled(true);
    m_indexFilter->installEventFilter(this);
    connect(m_indexFilter, &QLineEdit::textChanged, index,
            [this, index](const QString &text) { IndexOrder::filter(index, text, m_language); });
    connect(m_indexFilter, &QLineEdit::returnPressed, index,
            &QHelpIndexWidget::activateCurrentItem);
    // Applies what was typed before the keywords were there. With an empty box it still matters:
    // it puts the full list into the language's order.
    connect(m_engine->indexModel(), &QHelpIndexModel::indexCreated, this,
            [this, index] { IndexOrder::filter(index, m_indexFilter->text(), m_language); });
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &link) { showTopic(link.url); });
    // Sent when a keyword leads to several topics; the first is shown without asking.
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink> &links) { showTopic(links.first().url); });
    m_tabs->insertTab(IndexTab, column(m_indexFilter, index), tr("&Index"));

    QHelpSearchEngine *search = m_engine->searchEngine();
    QHelpSearchQueryWidget *query = search->queryWidget();
    QHelpSearchResultWidget *results = search->resultWidget();
    // Only the start of a search needs connecting: the result widget belongs to the same search
    // engine and fills itself.
    connect(query, &QHelpSearchQueryWidget::search, search,
            [search, query] { search->search(query->searchInput()); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpViewerWindow::showTopic);
    m_tabs->insertTab(SearchTab, column(query, results), tr("&Search"));

    auto *splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_topic);
    // Extra width goes to the topic, and the navigator keeps its own. The sizes below add up to
    // the 980 pixels set in the constructor.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({270, 710});
    m_stack->addWidget(splitter);
    m_stack->setCurrentWidget(splitter);
}

bool HelpViewerWindow::openCollection(const QString &file)
{
    // Recorded before anything can fail, so that handle() does not try the same file again after a
    // failure.
    m_file = file;
    // Taken from the original path, because the language is read from the folder name and the
    // working copy lies elsewhere.
    m_language = IndexOrder::languageOfHelpFile(file);
    QString error;
    const QString copy = HelpCollection::workingCopy(file, &error);
    if (copy.isEmpty()) {
        showProblem(error);
        return false;
    }
    m_engine = new QHelpEngine(copy, this);
    if (!m_engine->setupData()) {
        showProblem(tr("The help file %1 cannot be shown: %2").arg(file, m_engine->error()));
        return false;
    }
    m_topic->setEngine(m_engine);
    createPanes();
    // Only schedules the full-text indexing, which then runs from the event loop, so the window is
    // not held up here.
    m_engine->searchEngine()->scheduleIndexDocumentation();
    return true;
}

// Both callers are in openCollection(), ahead of createPanes(), so no pane yet uses the engine
// deleted here. The null pointer then tells handle() that there are no pages to go to.
void HelpViewerWindow::showProblem(const QString &message)
{
    m_problem->setText(message);
    m_stack->setCurrentWidget(m_problem);
    delete m_engine;
    m_engine = nullptr;
}

// The label is also the current page before a collection is opened, but its text is empty then, so
// the result is too.
QString HelpViewerWindow::problem() const
{
    return m_stack->currentWidget() == m_problem ? m_problem->text() : QString();
}

// `request.file` counts only until a file has been recorded. After a failed opening, m_file is set
// and m_engine null, so a further request just brings the window with its message to the front.
void HelpViewerWindow::handle(const HelpRequest &request)
{
    if (m_engine == nullptr && m_file.isEmpty() && !openCollection(request.file)) {
        bringForward();
        return;
    }
    if (m_engine != nullptr) {
        if (request.page == HelpRequest::Page::Index)
            showIndex(request.keyword);
        else
            showContents();
    }
    bringForward();
}

// Returns to the first topic even when another is open, unlike showIndex(), which leaves an open
// topic alone.
void HelpViewerWindow::showContents()
{
    m_tabs->setCurrentIndex(ContentsTab);
    m_engine->contentWidget()->setFocus();
    showFirstTopic();
}

void HelpViewerWindow::showIndex(const QString &keyword)
{
    m_tabs->setCurrentIndex(IndexTab);
    // A changed text filters the list through textChanged. Selecting it all lets the next key
    // typed replace the keyword.
    m_indexFilter->setText(keyword);
    m_indexFilter->selectAll();
    m_indexFilter->setFocus();
    if (m_topic->source().isEmpty())
        showFirstTopic();
}

void HelpViewerWindow::showFirstTopic()
{
    // The contents are read in the background; the first topic shows once they are there.
    QHelpContentModel *model = m_engine->contentModel();
    // A row count of 0 covers the time before reading has begun, and guards the item access below,
    // which needs a first row. While the flag is set, contentsCreated calls this method again.
    m_firstTopicPending = model->isCreatingContents() || model->rowCount() == 0;
    if (!m_firstTopicPending)
        m_topic->setSource(model->contentItemAt(model->index(0, 0))->url());
}

void HelpViewerWindow::showTopic(const QUrl &url)
{
    m_topic->setSource(url);
}

// show() alone would leave a minimized window minimized. raise() changes the stacking and
// activateWindow() asks for the keyboard focus, which the window system may refuse.
void HelpViewerWindow::bringForward()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}
