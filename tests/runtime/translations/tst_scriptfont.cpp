// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/forms/formfont.h"
#include "runtime/translations/scriptfont.h"
#include "tests/support/language.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// Every translated text of a language's .ts file, numerus forms included.
QString translatedWords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString words;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement
            && (xml.name() == QLatin1String("translation")
                || xml.name() == QLatin1String("numerusform")))
            words += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return words;
}

// The text of every help page in a language's folder, as the viewer shows it.
QString helpText(const QString &folder)
{
    QString text;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile page(dir.filePath(name));
        if (!page.open(QIODevice::ReadOnly))
            continue;
        QTextDocument document;
        document.setHtml(QString::fromUtf8(page.readAll()));
        text += document.toPlainText();
    }
    return text;
}

} // namespace

// Every character of a language's words and help pages is drawn by a font the program asks for:
// the forms' own families, then the face it names for the language's script. In Japanese and
// Chinese nothing is left to fontconfig's fallback, which opens Noto Sans CJK wherever it is
// installed; in no language does a character need a font the package does not recommend, or
// show as a box.
class TestScriptFont : public QObject
{
    Q_OBJECT

private slots:
    void everyCharacterIsInTheFontsAskedFor_data();
    void everyCharacterIsInTheFontsAskedFor();
    void onlyJapaneseAndChineseAskForAFaceOfTheirOwn_data();
    void onlyJapaneseAndChineseAskForAFaceOfTheirOwn();
};

void TestScriptFont::everyCharacterIsInTheFontsAskedFor_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Language::all())
        QTest::newRow(qPrintable(language)) << language;
}

void TestScriptFont::everyCharacterIsInTheFontsAskedFor()
{
    QFETCH(QString, language);
    QStringList families;
    for (const QString &family : formFont().families()) {
        if (QFontDatabase::hasFamily(family))
            families << family;
    }
    // A language with a face of its own draws all it has in it; the others quote the Japanese
    // naming (ド レ ミ in Settings and in the help), which a face the program names must draw.
    const QString own = ScriptFont::familyFor(language);
    const QStringList faces = own.isEmpty() ? QStringList{ScriptFont::familyFor(QStringLiteral("ja")),
                                                          ScriptFont::familyFor(QStringLiteral("zh_CN"))}
                                            : QStringList{own};
    for (const QString &face : faces) {
        QVERIFY2(QFontDatabase::hasFamily(face), qPrintable(face + " is not installed"));
        families << face;
    }
    QList<QRawFont> fonts;
    for (const QString &family : std::as_const(families)) {
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);
        fonts << QRawFont::fromFont(font);
    }

    const QString english = QStringLiteral(SOLVARIO_SOURCE_DIR "/resources/help");
    const QString text =
        translatedWords(QStringLiteral(SOLVARIO_SOURCE_DIR "/translations/solvario_%1.ts")
                            .arg(language))
        + helpText(language == QLatin1String("en") ? english : english + u'/' + language);
    QVERIFY2(text.size() > 1000, "the words or the help pages were not found");

    QString missing;
    for (const char32_t character : text.toUcs4()) {
        if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Control
            || QChar::category(character) == QChar::Other_Format)
            continue;
        const bool drawn = std::any_of(fonts.cbegin(), fonts.cend(), [&](const QRawFont &font) {
            return font.supportsCharacter(character);
        });
        const QString shown = QString::fromUcs4(&character, 1);
        if (!drawn && !missing.contains(shown))
            missing += shown;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in %1: %2")
                                               .arg(families.join(QStringLiteral(", ")), missing)));
}

void TestScriptFont::onlyJapaneseAndChineseAskForAFaceOfTheirOwn_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("ownFace");
    for (const QString &language : Language::all())
        QTest::newRow(qPrintable(language))
            << language
            << (language == QLatin1String("ja") || language == QLatin1String("zh_CN"));
}

// The substitutions are what sends a family's missing characters to the face: the languages
// that need none must leave every family as the desktop resolves it.
void TestScriptFont::onlyJapaneseAndChineseAskForAFaceOfTheirOwn()
{
    QFETCH(QString, language);
    QFETCH(bool, ownFace);
    const QStringList families = formFont().families();
    ScriptFont::install(language, families);
    const QStringList asked = families + QGuiApplication::font().families()
                              + QStringList{QStringLiteral("sans-serif")};
    for (const QString &family : asked) {
        const QStringList substitutes = QFont::substitutes(family);
        if (ownFace)
            QVERIFY2(substitutes.contains(ScriptFont::familyFor(language), Qt::CaseInsensitive),
                     qPrintable(family));
        else
            QVERIFY2(substitutes.isEmpty(), qPrintable(family + ": " + substitutes.join(u',')));
        QFont::removeSubstitutions(family);
    }
}

QTEST_MAIN(TestScriptFont)
#include "tst_scriptfont.moc"
