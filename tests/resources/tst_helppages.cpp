// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/octavesigns.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The help in each language: English at the top, each translation in a folder of its own.
const QStringList Languages{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                            QStringLiteral("fr"), QStringLiteral("it")};

// For "de" this is the folder de inside the help's source folder; English has no folder of its
// own. Both the pages and the help project are read from here.
QDir pagesOf(const QString &language)
{
    const QDir top(QStringLiteral(SOLVARIO_HELP_SOURCE_DIR));
    return language == QLatin1String("en") ? top : QDir(top.filePath(language));
}

// Pictures made by the build lie apart from the sources: in images for English, in de/images for
// German.
QDir drawnOf(const QString &language)
{
    const QDir top(QStringLiteral(SOLVARIO_HELP_BUILD_DIR));
    return QDir(language == QLatin1String("en")
                    ? top.filePath(QStringLiteral("images"))
                    : top.filePath(language + QStringLiteral("/images")));
}

// The folder the functions below read, set by each test for the language of its row.
QDir Pages = pagesOf(QStringLiteral("en"));

// One shape for two kinds of element, so that keywords and sections can be joined in one list and
// checked alike.
struct Entry
{
    QString name; ///< a keyword's name or a section's title
    QString ref;  ///< page.html#anchor
};

// The keywords and the sections of the contents, as the help project lists them.
QList<Entry> entries(const QString &element)
{
    QFile file(Pages.filePath(QStringLiteral("solvario.qhp")));
    // An unreadable project gives an empty list, not a failure, so callers that need entries must
    // check for them.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> found;
    QXmlStreamReader xml(&file);
    // The elements are read as one flat stream, so sections nested in others are found too, in
    // document order. A parse error also ends the loop, with the entries read so far.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != element)
            continue;
        const auto attributes = xml.attributes();
        found.append(
            {attributes.value(element == QLatin1String("keyword") ? "name" : "title").toString(),
             attributes.value("ref").toString()});
    }
    return found;
}

// A page that can't be opened comes back as an empty string, which the tests take as a missing
// page.
QString page(const QString &name)
{
    QFile file(Pages.filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The page's text without its markup.
QString text(const QString &html)
{
    // Tags are removed without leaving a space, so a sign partly in markup, such as 8<b>va</b>,
    // reads as 8va.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return QString(html).remove(tags).simplified();
}

} // namespace

// The help tells the truth about the program, in every language: its index and pages name every
// sign the staff writes and no other, every link leads somewhere, and each translation has every
// page, anchor and picture the English help has.
class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void everyOctaveSignIsInTheIndexAndItsPage_data();
    void everyOctaveSignIsInTheIndexAndItsPage();
    void indexNamesNoSignTheStaffDoesNotWrite_data();
    void indexNamesNoSignTheStaffDoesNotWrite();
    void everyEntryLeadsToAnAnchorThatExists_data();
    void everyEntryLeadsToAnAnchorThatExists();
    void everyPictureExists_data();
    void everyPictureExists();
    void theFirstPageLeadsToEveryPage_data();
    void theFirstPageLeadsToEveryPage();
    void eachTranslationHasWhatTheEnglishHelpHas_data();
    void eachTranslationHasWhatTheEnglishHelpHas();

private:
    // Not a slot, so Qt Test doesn't run it as a test.
    void addLanguages();
};

// For tests that need one row for each language and nothing more; the language code is also the
// row's name.
void TestHelpPages::addLanguages()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestHelpPages::everyOctaveSignIsInTheIndexAndItsPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sign");
    // Each sign is paired with each language, so a failure names both.
    for (const QString &language : Languages)
        for (const OctaveSigns::Sign &sign : OctaveSigns::All)
            QTest::addRow("%s %s", qPrintable(language), sign.text)
                << language << QString::fromLatin1(sign.text);
}

void TestHelpPages::everyOctaveSignIsInTheIndexAndItsPage()
{
    QFETCH(QString, language);
    QFETCH(QString, sign);
    // Pages is shared and keeps the last value set, so each test sets it before calling entries()
    // or page().
    Pages = pagesOf(language);
    QString ref;
    for (const Entry &keyword : entries(QStringLiteral("keyword"))) {
        if (keyword.name == sign)
            ref = keyword.ref;
    }
    QVERIFY2(!ref.isEmpty(), "the index has no keyword for it");
    // Takes the part before the #: page.html#anchor gives page.html.
    const QString words = text(page(ref.section(u'#', 0, 0)));
    // The word boundaries keep a longer sign from standing in for a shorter one: 18va does not
    // count as 8va.
    QVERIFY2(words.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(sign))),
             qPrintable(ref + QStringLiteral(" does not name it")));
}

void TestHelpPages::indexNamesNoSignTheStaffDoesNotWrite_data()
{
    addLanguages();
}

void TestHelpPages::indexNamesNoSignTheStaffDoesNotWrite()
{
    QFETCH(QString, language);
    Pages = pagesOf(language);
    // Anything written like an octave sign: a number and va, vb, ma, mb, or the number alone.
    static const QRegularExpression signLike(QStringLiteral("^(\\d+)(va|vb|ma|mb)?$"));
    QStringList written;
    for (const OctaveSigns::Sign &sign : OctaveSigns::All)
        written << QString::fromLatin1(sign.text);
    for (const Entry &keyword : entries(QStringLiteral("keyword"))) {
        // Keywords that don't look like a sign are passed over. The pattern covers the whole name,
        // so 8va and 15 are checked but a phrase containing them is not.
        if (signLike.match(keyword.name).hasMatch())
            QVERIFY2(written.contains(keyword.name), qPrintable(keyword.name));
    }
}

void TestHelpPages::everyEntryLeadsToAnAnchorThatExists_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ref");
    for (const QString &language : Languages) {
        // The rows come from each language's own project, so Pages is needed here already. All
        // rows are made before the first one runs, which is why the row carries its language and
        // the test sets Pages again.
        Pages = pagesOf(language);
        const QList<Entry> all =
            entries(QStringLiteral("keyword")) + entries(QStringLiteral("section"));
        // An unreadable project would otherwise add no rows, and its language would go unchecked.
        QVERIFY(all.size() > 40);
        for (const Entry &entry : all)
            QTest::addRow("%s %s", qPrintable(language), qPrintable(entry.name))
                << language << entry.ref;
    }
}

void TestHelpPages::everyEntryLeadsToAnAnchorThatExists()
{
    QFETCH(QString, language);
    QFETCH(QString, ref);
    Pages = pagesOf(language);
    const QString html = page(ref.section(u'#', 0, 0));
    QVERIFY2(!html.isEmpty(), qPrintable(ref));
    // Empty when the ref has no #; such an entry leads to the page as a whole, and the page's
    // existence is enough.
    const QString anchor = ref.section(u'#', 1);
    if (!anchor.isEmpty())
        QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(anchor)), qPrintable(ref));
}

void TestHelpPages::everyPictureExists_data()
{
    addLanguages();
}

void TestHelpPages::everyPictureExists()
{
    QFETCH(QString, language);
    Pages = pagesOf(language);
    const QDir drawn = drawnOf(language);
    static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    int pictures = 0;
    for (const QString &name : Pages.entryList({QStringLiteral("*.html")})) {
        for (const auto &match : image.globalMatch(page(name))) {
            const QString source = match.captured(1);
            ++pictures;
            // A picture may lie in the source folder at the path the page gives, or among the
            // built ones. There only the file name is looked up, because drawnOf() already leads
            // to the images folder.
            QVERIFY2(Pages.exists(source) || drawn.exists(QFileInfo(source).fileName()),
                     qPrintable(name + QStringLiteral(": ") + source));
        }
    }
    // Guards against a loop that checked nothing, as when no page is found or the pattern no
    // longer fits the markup.
    QVERIFY(pictures >= 3);
}

void TestHelpPages::theFirstPageLeadsToEveryPage_data()
{
    addLanguages();
}

// The first page's list of topics is how a reader finds a page without the contents tree.
void TestHelpPages::theFirstPageLeadsToEveryPage()
{
    QFETCH(QString, language);
    Pages = pagesOf(language);
    const QString first = page(QStringLiteral("index.html"));
    QVERIFY(!first.isEmpty());
    const QStringList pages = Pages.entryList({QStringLiteral("*.html")});
    // With too few pages listed, the loop below would have little or nothing to check and would
    // still pass.
    QVERIFY(pages.size() >= 7);
    for (const QString &name : pages) {
        // The closing quote must follow the name directly, so a link to an anchor within the page
        // does not count. The first page needn't link to itself.
        if (name != QLatin1String("index.html"))
            QVERIFY2(first.contains(QStringLiteral("href=\"%1\"").arg(name)), qPrintable(name));
    }
}

void TestHelpPages::eachTranslationHasWhatTheEnglishHelpHas_data()
{
    QTest::addColumn<QString>("language");
    // Leaves out English, which must therefore stay first in Languages.
    for (const QString &language : Languages.mid(1))
        QTest::newRow(qPrintable(language)) << language;
}

// Pages, anchors, pictures and the places the contents and index lead to, as the English help
// has them; and every page says it is in its language.
void TestHelpPages::eachTranslationHasWhatTheEnglishHelpHas()
{
    QFETCH(QString, language);
    static const QRegularExpression anchor(QStringLiteral("name=\"([^\"]+)\""));
    static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    // Keeps order and duplicates, so comparing two results also shows a mark that was moved or
    // repeated.
    const auto marks = [](const QString &html, const QRegularExpression &pattern) {
        QStringList found;
        for (const auto &match : pattern.globalMatch(html))
            found << match.captured(1);
        return found;
    };
    // Reads whichever folder Pages holds when it is called, so the same lambda serves for English
    // and then for the translation.
    const auto refs = [] {
        QStringList found;
        for (const Entry &entry :
             entries(QStringLiteral("keyword")) + entries(QStringLiteral("section")))
            found << entry.ref;
        return found;
    };
    // All that is needed from the English help is gathered before Pages moves to the translation.
    Pages = pagesOf(QStringLiteral("en"));
    const QStringList pages = Pages.entryList({QStringLiteral("*.html")});
    QHash<QString, QString> english;
    for (const QString &name : pages)
        english.insert(name, page(name));
    const QStringList englishRefs = refs();

    Pages = pagesOf(language);
    // QDir lists names in sorted order, so equal lists mean the same pages, with none missing and
    // none extra. The loop below can then use the English names.
    QCOMPARE(Pages.entryList({QStringLiteral("*.html")}), pages);
    for (const QString &name : pages) {
        const QString translated = page(name);
        QCOMPARE(marks(translated, anchor), marks(english.value(name), anchor));
        QCOMPARE(marks(translated, image), marks(english.value(name), image));
        QVERIFY2(translated.contains(QStringLiteral("<html lang=\"%1\">").arg(language)),
                 qPrintable(name));
        // Compared without markup, since the lang attribute alone would make the pages differ. A
        // page still holding the English text fails here.
        QVERIFY2(text(translated) != text(english.value(name)), qPrintable(name));
    }
    // Refs, not names, are compared: titles are translated, but they must lead to the same places
    // in the same order.
    QCOMPARE(refs(), englishRefs);
}

QTEST_APPLESS_MAIN(TestHelpPages)
#include "tst_helppages.moc"
