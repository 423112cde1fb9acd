// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/helpviewer/helpbrowser.h"
#include "runtime/helpviewer/helpviewerwindow.h"
#include "runtime/helpviewer/viewerserver.h"

#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpSearchEngine>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// Checks the help window from outside: opening a help file at its contents or index, finding
// topics by keyword and by full text search, and reporting a file that cannot be used. The tests
// send the window a request through handle() and then watch its tabs, filter box, topic and
// problem text. Much of this fills in after handle() has returned, so the checks wait for it. The
// last test needs no window and checks which viewers may listen side by side.
class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void opensTheBuiltHelpAtItsContents();
    void partialKeyOpensTheIndexFilteredWithTheCursorInTheBox_data();
    void partialKeyOpensTheIndexFilteredWithTheCursorInTheBox();
    void indexKeywordLeadsToItsTopic();
    void fullTextSearchFindsPages_data();
    void fullTextSearchFindsPages();
    void unusableFileShowsItsMessage_data();
    void unusableFileShowsItsMessage();
    void oneListeningViewerPerFileAndDisplay();

private:
    static HelpRequest request(HelpRequest::Page page, const QString &keyword = {},
                               const QString &file = QStringLiteral(SOLVARIO_TEST_HELP_FILE));
    // Declared before the window, so the folder outlives it and is removed only after the window
    // is gone.
    QTemporaryDir m_home;
    std::unique_ptr<HelpViewerWindow> m_window;
};

void TestHelpViewer::initTestCase()
{
    // A home of this run's own: the viewer's copies of the help, in its cache, would otherwise
    // be shared with the same test run at the same time from another checkout, each removing
    // the other's as it starts.
    QVERIFY(m_home.isValid());
    // Must come before the first window is made in init(), so that no window starts with the
    // user's own home.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TestHelpViewer::init()
{
    // A new window for each test and data row, so that neither a filter nor an error message is
    // left from the one before.
    m_window = std::make_unique<HelpViewerWindow>();
    m_window->show();
}

HelpRequest TestHelpViewer::request(HelpRequest::Page page, const QString &keyword,
                                    const QString &file)
{
    HelpRequest request;
    request.file = file;
    request.page = page;
    request.keyword = keyword;
    return request;
}

void TestHelpViewer::opensTheBuiltHelpAtItsContents()
{
    m_window->handle(request(HelpRequest::Page::Contents));
    QVERIFY2(m_window->problem().isEmpty(), qPrintable(m_window->problem()));
    QVERIFY(m_window->engine());
    // Contents and index are built in the background, so they may still be empty right after
    // handle().
    QTRY_VERIFY(m_window->engine()->contentModel()->rowCount() > 0);
    QTRY_VERIFY(m_window->engine()->indexModel()->rowCount() > 10);
    // Tab 0 holds the contents and tab 1 the index.
    QCOMPARE(m_window->tabs()->currentIndex(), 0);
    QTRY_VERIFY(m_window->topic()->source().path().endsWith(QStringLiteral("index.html")));
    QVERIFY(m_window->topic()->toPlainText().contains(QStringLiteral("Solvario Help")));
}

void TestHelpViewer::partialKeyOpensTheIndexFilteredWithTheCursorInTheBox_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty keyword: the whole index") << ""
                                                    << "ledger lines";
    QTest::newRow("start of a keyword") << "midd"
                                        << "middle C";
    QTest::newRow("any case") << "LEDGER"
                              << "ledger lines";
}

void TestHelpViewer::partialKeyOpensTheIndexFilteredWithTheCursorInTheBox()
{
    QFETCH(QString, keyword);
    QFETCH(QString, expected);
    // QApplication::focusWidget() reports a widget only in the active window, and a test window is
    // not sure to be activated by being shown.
    QApplication::setActiveWindow(m_window.get());
    m_window->handle(request(HelpRequest::Page::Index, keyword));
    QCOMPARE(m_window->tabs()->currentIndex(), 1);
    QCOMPARE(m_window->indexFilter()->text(), keyword);
    QTRY_COMPARE(QApplication::focusWidget(), m_window->indexFilter());
    QHelpIndexModel *index = m_window->engine()->indexModel();
    // Waits for the building to end, because rows read earlier could be incomplete.
    QTRY_VERIFY(index->rowCount() > 0 && !index->isCreatingIndex());
    QTRY_VERIFY(
        index->match(index->index(0, 0), Qt::DisplayRole, expected, 1, Qt::MatchExactly).size() ==
        1);
    // The keyword may stand anywhere in a row, in any case. For the empty keyword this holds for
    // any text, so that data row rests on the check above.
    for (int row = 0; row < index->rowCount(); ++row)
        QVERIFY(index->data(index->index(row, 0), Qt::DisplayRole)
                    .toString()
                    .contains(keyword, Qt::CaseInsensitive));
}

void TestHelpViewer::indexKeywordLeadsToItsTopic()
{
    m_window->handle(request(HelpRequest::Page::Index, QStringLiteral("middle C")));
    QHelpIndexModel *index = m_window->engine()->indexModel();
    QTRY_VERIFY(index->rowCount() > 0 && !index->isCreatingIndex());
    // Return in the filter box opens the current keyword, so the focus never has to move to the
    // list.
    QTest::keyClick(m_window->indexFilter(), Qt::Key_Return);
    QTRY_VERIFY(m_window->topic()->source().path().endsWith(QStringLiteral("middlec.html")));
    QVERIFY(m_window->topic()->toPlainText().contains(QStringLiteral("MIDI note 60")));

    // "octave numbers", then "octave shift": Down in the box moves to the next keyword.
    m_window->indexFilter()->setText(QStringLiteral("octave"));
    QTest::keyClick(m_window->indexFilter(), Qt::Key_Return);
    // Checked by fragment, since this keyword leads to a place within a page and not just to the
    // page.
    QTRY_COMPARE(m_window->topic()->source().fragment(), QStringLiteral("octaves"));
    QTest::keyClick(m_window->indexFilter(), Qt::Key_Down);
    QTest::keyClick(m_window->indexFilter(), Qt::Key_Return);
    QTRY_VERIFY(m_window->topic()->source().path().endsWith(QStringLiteral("keymap.html")));
}

void TestHelpViewer::fullTextSearchFindsPages_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("page");
    QTest::newRow("glissando") << "glissando"
                               << "playing.html";
    QTest::newRow("an octave sign below the staff") << "8vb"
                                                    << "staves.html";
    QTest::newRow("three octaves down") << "22mb"
                                        << "staves.html";
    QTest::newRow("the pedal") << "sustain"
                               << "playing.html";
    QTest::newRow("Wayland") << "Wayland"
                             << "window.html";
}

void TestHelpViewer::fullTextSearchFindsPages()
{
    QFETCH(QString, words);
    QFETCH(QString, page);
    m_window->handle(request(HelpRequest::Page::Contents));
    QHelpSearchEngine *search = m_window->engine()->searchEngine();
    // The spy has to exist before the event loop runs again, or the end of the indexing could go
    // by unseen.
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    // The search reads the index built here, so it must not start before the index is complete.
    // The wait is at most 30 seconds.
    QVERIFY(indexed.wait(30000));
    // Connected before the search starts, for the same reason.
    QSignalSpy found(search, &QHelpSearchEngine::searchingFinished);
    search->search(words);
    QVERIFY(found.wait(10000));
    QVERIFY(search->searchResultCount() >= 1);
    const QList<QHelpSearchResult> results = search->searchResults(0, 10);
    // Only the first result is checked, so the expected page has to be ranked first, not merely
    // found.
    QVERIFY(results.first().url().path().endsWith(page));
}

void TestHelpViewer::unusableFileShowsItsMessage_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << QByteArray() << "there is no such file";
    QTest::newRow("not a help collection")
        << QByteArray("just some text\n") << "not a help collection";
}

void TestHelpViewer::unusableFileShowsItsMessage()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SOLVARIO.HLP"));
    // For empty content nothing is written, and the path names a file that does not exist.
    if (!content.isEmpty()) {
        // The file is closed at the end of this block, so its text is on disk before the window
        // reads it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    // Accepts one warning with any text. QTest also fails the test if the announced message does
    // not come, so the problem has to be logged as well as shown.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    m_window->handle(request(HelpRequest::Page::Index, {}, file));
    // The message must give the full path, so the reader can tell which file is meant.
    QVERIFY(m_window->problem().contains(file));
    QVERIFY2(m_window->problem().contains(says), qPrintable(m_window->problem()));
    QVERIFY(m_window->isVisible());
    // A second request for the same window does not crash and keeps the message.
    m_window->handle(request(HelpRequest::Page::Contents, {}, file));
    QVERIFY(m_window->problem().contains(says));
}

void TestHelpViewer::oneListeningViewerPerFileAndDisplay()
{
    // Two X displays and one runtime folder: a viewer listens on each display, and a second
    // viewer on the same display, however it is spelled, finds the one already there.
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    // Runs on leaving the function, also when a failed QVERIFY returns early.
    const auto restore = qScopeGuard([&] {
        qputenv("DISPLAY", display);
        qputenv("WAYLAND_DISPLAY", wayland);
    });
    // Leaves DISPLAY as the only one of the two variables that differs between the viewers below.
    qunsetenv("WAYLAND_DISPLAY");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SOLVARIO.HLP"));

    // DISPLAY is set before each server is made and stays unchanged until that server has been
    // asked to listen, so each one belongs to a single display.
    qputenv("DISPLAY", ":7");
    // Stays in scope to the end of the test: the last check needs this server to be still
    // listening.
    ViewerServer first(file);
    QVERIFY(first.listen());
    qputenv("DISPLAY", ":8");
    ViewerServer second(file);
    QVERIFY(second.listen());
    // The ".0" names screen 0 of display 7, so this is the display of the first server spelled
    // differently, and listen() has to return false.
    qputenv("DISPLAY", ":7.0");
    ViewerServer again(file);
    QVERIFY(!again.listen());
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
