#include "music/staff/octavesigns.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QDir Pages(QStringLiteral(SOLVARIO_HELP_SOURCE_DIR));
const QDir Drawn(QStringLiteral(SOLVARIO_HELP_DRAWN_DIR));

struct Entry
{
    QString name; ///< a keyword's name or a section's title
    QString ref;  ///< page.html#anchor
};

// The keywords and the sections of the contents, as the help project lists them.
QList<Entry> entries(const QString &element)
{
    QFile file(Pages.filePath(QStringLiteral("solvario.qhp")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> found;
    QXmlStreamReader xml(&file);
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

QString page(const QString &name)
{
    QFile file(Pages.filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The page's text without its markup.
QString text(const QString &html)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return QString(html).remove(tags).simplified();
}

} // namespace

// The help tells the truth about the program: its index and pages name every sign the staff
// writes and no other, and every link leads somewhere.
class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void everyOctaveSignIsInTheIndexAndItsPage_data();
    void everyOctaveSignIsInTheIndexAndItsPage();
    void indexNamesNoSignTheStaffDoesNotWrite();
    void everyEntryLeadsToAnAnchorThatExists_data();
    void everyEntryLeadsToAnAnchorThatExists();
    void everyPictureExists();
    void theFirstPageLeadsToEveryPage();
};

void TestHelpPages::everyOctaveSignIsInTheIndexAndItsPage_data()
{
    QTest::addColumn<QString>("sign");
    for (const OctaveSigns::Sign &sign : OctaveSigns::All)
        QTest::newRow(sign.text) << QString::fromLatin1(sign.text);
}

void TestHelpPages::everyOctaveSignIsInTheIndexAndItsPage()
{
    QFETCH(QString, sign);
    QString ref;
    for (const Entry &keyword : entries(QStringLiteral("keyword"))) {
        if (keyword.name == sign)
            ref = keyword.ref;
    }
    QVERIFY2(!ref.isEmpty(), "the index has no keyword for it");
    const QString words = text(page(ref.section(u'#', 0, 0)));
    QVERIFY2(words.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(sign))),
             qPrintable(ref + QStringLiteral(" does not name it")));
}

void TestHelpPages::indexNamesNoSignTheStaffDoesNotWrite()
{
    // Anything written like an octave sign: a number and va, vb, ma, mb, or the number alone.
    static const QRegularExpression signLike(QStringLiteral("^(\\d+)(va|vb|ma|mb)?$"));
    QStringList written;
    for (const OctaveSigns::Sign &sign : OctaveSigns::All)
        written << QString::fromLatin1(sign.text);
    for (const Entry &keyword : entries(QStringLiteral("keyword"))) {
        if (signLike.match(keyword.name).hasMatch())
            QVERIFY2(written.contains(keyword.name), qPrintable(keyword.name));
    }
}

void TestHelpPages::everyEntryLeadsToAnAnchorThatExists_data()
{
    QTest::addColumn<QString>("ref");
    const QList<Entry> all =
        entries(QStringLiteral("keyword")) + entries(QStringLiteral("section"));
    QVERIFY(all.size() > 40);
    for (const Entry &entry : all)
        QTest::addRow("%s", qPrintable(entry.name)) << entry.ref;
}

void TestHelpPages::everyEntryLeadsToAnAnchorThatExists()
{
    QFETCH(QString, ref);
    const QString html = page(ref.section(u'#', 0, 0));
    QVERIFY2(!html.isEmpty(), qPrintable(ref));
    const QString anchor = ref.section(u'#', 1);
    if (!anchor.isEmpty())
        QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(anchor)), qPrintable(ref));
}

void TestHelpPages::everyPictureExists()
{
    static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    int pictures = 0;
    for (const QString &name : Pages.entryList({QStringLiteral("*.html")})) {
        for (const auto &match : image.globalMatch(page(name))) {
            const QString source = match.captured(1);
            ++pictures;
            QVERIFY2(Pages.exists(source) || Drawn.exists(QFileInfo(source).fileName()),
                     qPrintable(name + QStringLiteral(": ") + source));
        }
    }
    QVERIFY(pictures >= 3);
}

// The first page's list of topics is how a reader finds a page without the contents tree.
void TestHelpPages::theFirstPageLeadsToEveryPage()
{
    const QString first = page(QStringLiteral("index.html"));
    QVERIFY(!first.isEmpty());
    const QStringList pages = Pages.entryList({QStringLiteral("*.html")});
    QVERIFY(pages.size() >= 7);
    for (const QString &name : pages) {
        if (name != QLatin1String("index.html"))
            QVERIFY2(first.contains(QStringLiteral("href=\"%1\"").arg(name)), qPrintable(name));
    }
}

QTEST_APPLESS_MAIN(TestHelpPages)
#include "tst_helppages.moc"
