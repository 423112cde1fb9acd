// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/pitch/harmonynames.h"
#include "tests/support/language.h"

#include <QFile>
#include <QTest>

using NoteNames::System;

namespace {

// One line of the names table: the notes held, the naming system to write the root in, and the
// expected name in each language. readTable fills the rows once, and everyRowInEveryLanguage goes
// through them all for one language at a time.
struct Row
{
    // Counted from 1 with comments and blank lines included, so a failure message points at the
    // line in the file.
    int line = 0;
    QList<int> notes;
    QString system; // "own", or a system's name
    // In the order of Table::languages, so one column index serves both lists.
    QStringList names;
};

struct Table
{
    QStringList languages;
    QList<Row> rows;
};

// A file that cannot be opened gives an empty table, which initTestCase then fails on.
Table readTable()
{
    Table table;
    QFile file(QStringLiteral(SOLVARIO_HARMONY_NAMES_TABLE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    int line = 0;
    while (!file.atEnd()) {
        ++line;
        // Takes off the newline alone: trimming would also eat tabs at the end and with them empty
        // cells. The last line of the file needs its newline too.
        const QString text = QString::fromUtf8(file.readLine()).chopped(1);
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QStringList cells = text.split(u'\t');
        if (table.languages.isEmpty()) { // the heading
            // The first two columns are the notes and the system; languages start at the third.
            table.languages = cells.mid(2);
            continue;
        }
        Row row{line, {}, cells.value(1), cells.mid(2)};
        // A lone dash stands for no notes held and leaves the list empty.
        if (cells.first() != u'-') {
            for (const QString &note : cells.first().split(u' '))
                row.notes << note.toInt();
        }
        table.rows << row;
    }
    return table;
}

// The names stand in the order of NoteNames::Systems, as the index found here is used there:
// "French" is at 2 and gives Systems[2]. A change of order in one needs the same in the other.
std::optional<System> systemNamed(const QString &name)
{
    static const QStringList Names{"English",    "German", "French",  "Italian", "Spanish",
                                   "Portuguese", "Dutch",  "Russian", "Japanese"};
    const qsizetype i = Names.indexOf(name);
    if (i < 0)
        return std::nullopt;
    return NoteNames::Systems[size_t(i)];
}

System ownSystem(const QString &language)
{
    return NoteNames::forLanguages({language});
}

} // namespace

// The name of every interval and chord held, as each language's learners are taught it, with
// its root written in each naming system: the table harmonynames.tsv, read in every language
// the program speaks.
class TestHarmonyNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRowInEveryLanguage_data();
    void everyRowInEveryLanguage();
    void everyIntervalAndChordIsNamedInEveryLanguage_data();
    void everyIntervalAndChordIsNamedInEveryLanguage();

private:
    Table m_table;
};

// Runs before the data functions, which already need the languages in m_table to make their rows.
void TestHarmonyNames::initTestCase()
{
    m_table = readTable();
    QVERIFY(!m_table.rows.isEmpty());
    QCOMPARE(m_table.languages,
             (QStringList{"en", "de", "fr", "it", "es", "pt", "nl", "pl", "ru", "ja", "zh_CN"}));
    QStringList spoken = Language::all();
    spoken.sort();
    QStringList inTable = m_table.languages;
    inTable.sort();
    QCOMPARE(inTable, spoken); // a language added to the program needs its column here
}

void TestHarmonyNames::everyRowInEveryLanguage_data()
{
    QTest::addColumn<int>("column");
    for (int column = 0; column < m_table.languages.size(); ++column)
        QTest::newRow(qPrintable(m_table.languages.at(column))) << column;
}

void TestHarmonyNames::everyRowInEveryLanguage()
{
    QFETCH(int, column);
    const QString language = m_table.languages.at(column);
    // Held through the whole loop, as the names below are asked for without saying which language.
    const Language words(language);
    QVERIFY(words.loaded());
    for (const Row &row : std::as_const(m_table.rows)) {
        const std::optional<System> system =
            row.system == u"own" ? ownSystem(language) : systemNamed(row.system);
        // Must come before *system below, which needs a value; a misspelt system fails with its
        // line number.
        QVERIFY2(system,
                 qPrintable(QStringLiteral("line %1: no system %2").arg(row.line).arg(row.system)));
        // A row too short for this column gives an empty text, the same as a dash: no name is
        // expected.
        QString expected = row.names.value(column);
        if (expected == u'-')
            expected.clear();
        const QString named = HarmonyNames::held(Harmony::recognise(row.notes), *system);
        QVERIFY2(
            named == expected,
            qPrintable(
                QStringLiteral("line %1: \"%2\", not \"%3\"").arg(row.line).arg(named, expected)));
    }
}

// Takes the languages from the program and not from the table, so this test does not depend on the
// table's columns.
void TestHarmonyNames::everyIntervalAndChordIsNamedInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Language::all())
        QTest::newRow(qPrintable(language)) << language;
}

// Every interval up to the octave, and every chord on one root from every inversion, has a name
// of its own in every language: no two share a text, as a learner must tell them apart.
void TestHarmonyNames::everyIntervalAndChordIsNamedInEveryLanguage()
{
    QFETCH(QString, language);
    const Language words(language);
    QVERIFY(words.loaded());
    QStringList intervals;
    // Thirteen names, from 0 semitones to the octave at 12.
    for (int semitones = 0; semitones <= 12; ++semitones)
        intervals << HarmonyNames::interval(semitones);
    // A set drops duplicates, so equal sizes mean that no two names are the same.
    QCOMPARE(QSet<QString>(intervals.begin(), intervals.end()).size(), intervals.size());
    QStringList chords;
    // The root stays C in English letters, so only quality and inversion can make two names
    // differ.
    for (Harmony::Quality quality : Harmony::Qualities) {
        for (int inversion = 0; inversion <= Harmony::inversions(quality); ++inversion)
            chords << HarmonyNames::chord({quality, 0, NoteNames::Accidental::Natural, inversion},
                                          System::English);
    }
    QCOMPARE(QSet<QString>(chords.begin(), chords.end()).size(), chords.size());
}

QTEST_GUILESS_MAIN(TestHarmonyNames)
#include "tst_harmonynames.moc"
