// SPDX-License-Identifier: GPL-3.0-or-later
#include "appinfo/languages.h"
#include "music/pitch/notenames.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using NoteNames::System;

namespace {

// The rows of the first table of a page, each as its cells' text; the heading, which has no
// data cells, left out.
QList<QStringList> firstTable(const QString &html)
{
    const qsizetype start = html.indexOf(QLatin1String("<table"));
    const qsizetype end = html.indexOf(QLatin1String("</table>"), start);
    if (start < 0 || end < 0)
        return {};
    static const QRegularExpression rowPattern(QStringLiteral("<tr>(.*?)</tr>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellPattern(QStringLiteral("<td>(.*?)</td>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QList<QStringList> rows;
    const QString table = html.mid(start, end - start);
    for (const QRegularExpressionMatch &row : rowPattern.globalMatch(table)) {
        QStringList cells;
        for (const QRegularExpressionMatch &cell : cellPattern.globalMatch(row.captured(1)))
            cells << cell.captured(1).remove(tags).simplified();
        if (!cells.isEmpty())
            rows << cells;
    }
    return rows;
}

} // namespace

// The help's table of namings, in every language, says what the program names: a row for each
// naming system with its white keys, the black key between C and D and middle C as the readout
// writes them, and no row for a naming the program does not have.
class TestHelpNamings : public QObject
{
    Q_OBJECT

private slots:
    void theNamingTableHasARowForEachNaming_data();
    void theNamingTableHasARowForEachNaming();
};

void TestHelpNamings::theNamingTableHasARowForEachNaming_data()
{
    QTest::addColumn<QString>("page");
    const QDir top(QStringLiteral(SOLVARIO_HELP_SOURCE_DIR));
    QTest::newRow("en") << top.filePath(QStringLiteral("readout.html"));
    for (const char *language : Languages::Translated)
        QTest::newRow(language) << top.filePath(QLatin1String(language) +
                                                QStringLiteral("/readout.html"));
}

void TestHelpNamings::theNamingTableHasARowForEachNaming()
{
    QFETCH(QString, page);
    QFile file(page);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
    QList<QStringList> rows = firstTable(QString::fromUtf8(file.readAll()));
    for (const System system : NoteNames::Systems) {
        const QString whiteKeys = NoteNames::letters(system).join(u' ');
        const QString blackKey = NoteNames::keyName(1, system);
        const QString middleC = NoteNames::writtenWithOctave(
            60, NoteNames::Accidental::Natural, {system, NoteNames::Octaves::AsTaught});
        // Italian and Spanish share their names: each of their rows is taken once.
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const QStringList &cells) {
            return cells.size() == 4 && cells.at(1) == whiteKeys && cells.at(2) == blackKey &&
                   (cells.at(3) == middleC || cells.at(3).startsWith(middleC + u' ') ||
                    cells.at(3).startsWith(middleC + u':') ||
                    cells.at(3).startsWith(middleC + QChar(0xff08)));
        });
        QVERIFY2(
            found != rows.end(),
            qPrintable(QStringLiteral("no row %1 | %2 | %3").arg(whiteKeys, blackKey, middleC)));
        rows.erase(found);
    }
    QVERIFY2(rows.isEmpty(),
             qPrintable(QStringLiteral("a row of no naming: ") + rows.value(0).join(u" | ")));
}

QTEST_APPLESS_MAIN(TestHelpNamings)
#include "tst_helpnamings.moc"
