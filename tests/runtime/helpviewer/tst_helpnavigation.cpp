// SPDX-License-Identifier: GPL-3.0-or-later
#include "appinfo/languages.h"
#include "runtime/helpviewer/helpbrowser.h"
#include "runtime/helpviewer/helpviewerwindow.h"
#include "runtime/helpviewer/indexorder.h"

#include <QCollator>
#include <QDesktopServices>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>

// Moving about the help as a reader does: its links, its contents, its index in the order of
// its language, in every language the help is written in.
class TestHelpNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void everyLinkOfEveryPageOpensItsPlaceInTheViewer_data();
    void everyLinkOfEveryPageOpensItsPlaceInTheViewer();
    void oneClickInTheContentsOpensItsTopic();
    void keywordsAreInTheLanguagesOrder_data();
    void keywordsAreInTheLanguagesOrder();
    void theIndexOfEachLanguageFollowsItsCollation_data();
    void theIndexOfEachLanguageFollowsItsCollation();
    void whatIsTypedMakesItsBestMatchCurrent_data();
    void whatIsTypedMakesItsBestMatchCurrent();

private:
    static HelpRequest request(HelpRequest::Page page, const QString &keyword = {},
                               const QString &file = QStringLiteral(SOLVARIO_TEST_HELP_FILE));
    void addLanguages();
    void openLanguage(const QString &language);
    // Declared before the window, so it is destroyed after it, and the folder is still there while
    // the window closes.
    QTemporaryDir m_home;
    std::unique_ptr<HelpViewerWindow> m_window;
};

void TestHelpNavigation::initTestCase()
{
    // A home of this run's own: the viewer's copies of the help, in its cache, would otherwise
    // be shared with the same test run at the same time from another checkout, each removing
    // the other's as it starts.
    QVERIFY(m_home.isValid());
    // Has to be set before the first window exists; QTest runs this function once, ahead of
    // init().
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TestHelpNavigation::init()
{
    // Each test and each data row gets a new window, so no topic, filter or error carries over.
    // The new window is built before the assignment destroys the previous one.
    m_window = std::make_unique<HelpViewerWindow>();
    m_window->show();
}

HelpRequest TestHelpNavigation::request(HelpRequest::Page page, const QString &keyword,
                                        const QString &file)
{
    HelpRequest request;
    request.file = file;
    request.page = page;
    request.keyword = keyword;
    return request;
}

namespace {

// English lies at the top of the help folder and the other languages in a subfolder named by their
// code, so "fr" gives fr/SOLVARIO.HLP.
QString helpFileOf(const QString &language)
{
    const QDir top = QFileInfo(QStringLiteral(SOLVARIO_TEST_HELP_FILE)).dir();
    return language == QLatin1String("en")
               ? top.filePath(QStringLiteral("SOLVARIO.HLP"))
               : top.filePath(language + QStringLiteral("/SOLVARIO.HLP"));
}

struct Link
{
    QString href;
    int position; ///< of the link's first character in the page
    int length;
};

// Collects links fragment by fragment. An anchor that only marks a place has no href and is left
// out. A link whose text changes format midway is made of several fragments and appears once for
// each of them, with its own position and length.
QList<Link> linksOf(const QTextDocument *page)
{
    QList<Link> links;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor() && !fragment.charFormat().anchorHref().isEmpty())
                links.append({fragment.charFormat().anchorHref(), fragment.position(),
                              fragment.length()});
        }
    return links;
}

// Collects the names of the places that a fragment in a URL can point to on this page.
QStringList anchorNamesOf(const QTextDocument *page)
{
    QStringList names;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names += it.fragment().charFormat().anchorNames();
    return names;
}

// Records every link handed to the desktop instead of the viewer.
class DesktopLinks : public QObject
{
    Q_OBJECT

public:
    // While this object lives, QDesktopServices passes URLs of the listed schemes to open()
    // instead of to an outside program. The slot is found by its name as a string, so renaming it
    // means changing the string too.
    DesktopLinks()
    {
        for (const char *scheme : Schemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Gives the schemes back, so links opened by later tests are handled as usual.
    ~DesktopLinks() override
    {
        for (const char *scheme : Schemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }

private:
    // A URL with a scheme that is not listed here is not recorded.
    static constexpr const char *Schemes[] = {"qthelp", "file", "http", "https", "mailto"};
};

} // namespace

// Adds the language column and one row for each language. English gets its own row ahead of the
// loop over the translations.
void TestHelpNavigation::addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const char *language : Languages::Translated)
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Opens the help of one language at its contents and waits until a first topic is shown, since the
// page can arrive after handle() has returned.
void TestHelpNavigation::openLanguage(const QString &language)
{
    m_window->handle(request(HelpRequest::Page::Contents, {}, helpFileOf(language)));
    QVERIFY2(m_window->problem().isEmpty(), qPrintable(m_window->problem()));
    QTRY_VERIFY(!m_window->topic()->source().isEmpty());
}

void TestHelpNavigation::everyLinkOfEveryPageOpensItsPlaceInTheViewer_data()
{
    addLanguages();
}

void TestHelpNavigation::everyLinkOfEveryPageOpensItsPlaceInTheViewer()
{
    // Each link is clicked as the reader clicks it: the viewer shows the page it names, at the
    // place it names, and hands nothing of the help to a web browser.
    QFETCH(QString, language);
    // Set up before the help is opened, so that anything handed over from then on is recorded.
    DesktopLinks desktop;
    openLanguage(language);
    QHelpEngine *engine = m_window->engine();
    const QString space = engine->registeredDocumentations().value(0);
    const QList<QUrl> pages = engine->files(space, QString(), QStringLiteral("html"));
    // Guards against a help file with few or no pages, for which the loops below would pass
    // without checking much.
    QVERIFY(pages.size() >= 7);
    HelpBrowser *topic = m_window->topic();
    m_window->resize(1200, 900);
    int followed = 0;
    for (const QUrl &page : pages) {
        topic->setSource(page);
        // The list holds copies of the addresses and positions, so it stays usable while the
        // clicks below load other pages.
        const QList<Link> links = linksOf(topic->document());
        for (const Link &link : links) {
            // The click before this one has moved to another page, and the positions are valid
            // only on this one.
            topic->setSource(page);
            // Clicked on the middle of its first character that the line does not end after:
            // a Japanese or Chinese line may break between any two characters, a link's too.
            QTextCursor cursor(topic->document());
            // Scrolls to the link: cursorRect() gives viewport coordinates, and a click outside
            // the visible part would not reach the link.
            cursor.setPosition(link.position + 1);
            topic->setTextCursor(cursor);
            topic->ensureCursorVisible();
            QCoreApplication::processEvents();
            QPoint inside;
            // Compares the cursor rectangles before and after a character. The same top and a
            // larger left mean that both lie on one line, so with lefts of 100 and 112 the click
            // goes to x = 106. At a line end the second rectangle drops to the next line and the
            // following character is tried. A null point stands for "none found yet".
            for (int character = 0; character < link.length && inside.isNull(); ++character) {
                QTextCursor before(topic->document());
                before.setPosition(link.position + character);
                QTextCursor after(topic->document());
                after.setPosition(link.position + character + 1);
                const QRect from = topic->cursorRect(before);
                const QRect to = topic->cursorRect(after);
                if (from.top() == to.top() && to.left() > from.left())
                    inside = QPoint((from.left() + to.left()) / 2, from.center().y());
            }
            QVERIFY2(!inside.isNull(), qPrintable(link.href));
            // Makes sure the point really lies on this link, so a failure further down is due to
            // following it and not to a misplaced click.
            QCOMPARE(topic->anchorAt(inside), link.href);
            QTest::mouseClick(topic->viewport(), Qt::LeftButton, {}, inside);
            const QString where = page.fileName() + QStringLiteral(" → ") + link.href;
            QVERIFY2(desktop.opened.isEmpty(),
                     qPrintable(where + QStringLiteral(" went to the desktop")));
            // An href may be relative: "b.html#c" on page a.html stands for place c of b.html in
            // the same folder.
            const QUrl target = page.resolved(QUrl(link.href));
            QCOMPARE(topic->source(), target);
            QUrl file = target;
            // Page data is looked up by file, so the fragment has to go first.
            file.setFragment(QString());
            QVERIFY2(!engine->fileData(file).isEmpty(),
                     qPrintable(where + QStringLiteral(": no such page")));
            QVERIFY2(!topic->toPlainText().isEmpty(), qPrintable(where));
            if (target.hasFragment())
                QVERIFY2(anchorNamesOf(topic->document()).contains(target.fragment()),
                         qPrintable(where + QStringLiteral(": no such place on the page")));
            ++followed;
        }
    }
    // Without a lower bound, pages with no links at all would pass.
    QVERIFY(followed >= 10);
}

void TestHelpNavigation::oneClickInTheContentsOpensItsTopic()
{
    m_window->handle(request(HelpRequest::Page::Contents));
    QHelpContentModel *model = m_window->engine()->contentModel();
    QTRY_VERIFY(!model->isCreatingContents() && model->rowCount() > 0);
    QHelpContentWidget *contents = m_window->engine()->contentWidget();
    // Opens the top entry, so that its children are laid out and have a rectangle to click on.
    contents->expandToDepth(0);
    // Waits for the start page, so that its late arrival cannot replace a topic opened by a click.
    QTRY_VERIFY(m_window->topic()->source().path().endsWith(QStringLiteral("index.html")));
    const QModelIndex top = model->index(0, 0);
    for (int row = 0; row < model->rowCount(top); ++row) {
        const QModelIndex entry = model->index(row, 0, top);
        const QUrl url = model->contentItemAt(entry)->url();
        // The entry must be inside the viewport for the centre of its rectangle to be a place that
        // can be clicked.
        contents->scrollTo(entry);
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                          contents->visualRect(entry).center());
        QTRY_COMPARE(m_window->topic()->source(), url);
    }
}

void TestHelpNavigation::keywordsAreInTheLanguagesOrder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QStringList>("ordered");
    // The é first counts as e, and e comes before o. By character code é would come after o, and
    // the list would stay as it was given.
    QTest::newRow("French accents second") << "fr" << QStringList{"boîtes de Leitner", "bémol"}
                                           << QStringList{"bémol", "boîtes de Leitner"};
    // Ü sorts as U, so "Üben" stands before "Umlaut" because b comes before m. By character code
    // it would be last.
    QTest::newRow("German Ü with U") << "de"
                                     << QStringList{"Zugriffstasten", "Üben", "Tonleiter", "Umlaut"}
                                     << QStringList{"Tonleiter", "Üben", "Umlaut", "Zugriffstasten"};
    // Here ñ is a letter of its own between n and o, not an accented n.
    QTest::newRow("Spanish ñ after n") << "es" << QStringList{"ñandú", "oído", "nota"}
                                       << QStringList{"nota", "ñandú", "oído"};
    QTest::newRow("case does not part words") << "en"
                                               << QStringList{"octave signs", "Octave numbers"}
                                               << QStringList{"Octave numbers", "octave signs"};
    // Compared as 8, 15 and 22; as plain text "15ma" would come first.
    QTest::newRow("numbers by their value") << "en" << QStringList{"22ma", "8va", "15ma"}
                                            << QStringList{"8va", "15ma", "22ma"};
}

void TestHelpNavigation::keywordsAreInTheLanguagesOrder()
{
    QFETCH(QString, language);
    QFETCH(QStringList, keywords);
    QFETCH(QStringList, ordered);
    QCOMPARE(IndexOrder::sorted(keywords, QLocale(language)), ordered);
    // Only the language is compared, because a QLocale also carries a territory.
    QCOMPARE(IndexOrder::languageOfHelpFile(helpFileOf(language)).language(),
             QLocale(language).language());
}

void TestHelpNavigation::theIndexOfEachLanguageFollowsItsCollation_data()
{
    addLanguages();
}

void TestHelpNavigation::theIndexOfEachLanguageFollowsItsCollation()
{
    QFETCH(QString, language);
    m_window->handle(request(HelpRequest::Page::Index, {}, helpFileOf(language)));
    QHelpIndexModel *index = m_window->engine()->indexModel();
    QTRY_VERIFY(index->rowCount() > 10 && !index->isCreatingIndex());
    // A collator set up in the test itself, ignoring case and reading digits as numbers, so the
    // order is judged without help from IndexOrder.
    QCollator collator{QLocale(language)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // Returns the first pair in the wrong order, or an empty string if there is none, so that a
    // failed comparison names the two keywords. Neighbours that compare equal are accepted.
    const auto inOrder = [&] {
        const QStringList shown = index->stringList();
        for (int row = 1; row < shown.size(); ++row)
            if (collator.compare(shown[row - 1], shown[row]) > 0)
                return shown[row - 1] + QStringLiteral(" before ") + shown[row];
        return QString();
    };
    QTRY_COMPARE(inOrder(), QString());
    // Filtered too, and the keyword typed is the one made current.
    const QString typed = index->stringList().value(index->rowCount() / 2).left(3);
    m_window->indexFilter()->setText(typed);
    QCOMPARE(inOrder(), QString());
    const QModelIndex current = m_window->engine()->indexWidget()->currentIndex();
    QVERIFY(current.data().toString().startsWith(typed, Qt::CaseInsensitive));
    // No earlier row may begin with the typed text: the current one has to be the first that does.
    for (int row = 0; row < current.row(); ++row)
        QVERIFY(!index->stringList()[row].startsWith(typed, Qt::CaseInsensitive));
}

void TestHelpNavigation::whatIsTypedMakesItsBestMatchCurrent_data()
{
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    // The order matters: the exact word comes last and the keyword that merely contains "of" comes
    // first, so each rule below picks a different row.
    const QStringList octaves{"notes, octave of", "octave numbers", "octave shift", "octave"};
    QTest::newRow("nothing typed") << octaves << "" << -1;
    // Rows 1, 2 and 3 all begin with "oct"; the first of them is taken.
    QTest::newRow("the first it begins") << octaves << "oct" << 1;
    // Rows 1 and 2 begin with it as well, but the keyword that equals it wins over them.
    QTest::newRow("spelt out, in any case") << octaves << "OCTAVE" << 3;
    // No keyword begins with "of", so one that contains it is accepted.
    QTest::newRow("only inside a keyword") << octaves << "of" << 0;
    QTest::newRow("nothing to show") << QStringList() << "a" << -1;
}

void TestHelpNavigation::whatIsTypedMakesItsBestMatchCurrent()
{
    QFETCH(QStringList, keywords);
    QFETCH(QString, typed);
    QFETCH(int, row);
    QCOMPARE(IndexOrder::bestMatch(keywords, typed), row);
}

QTEST_MAIN(TestHelpNavigation)
#include "tst_helpnavigation.moc"
