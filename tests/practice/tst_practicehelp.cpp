// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/goal.h"
#include "practice/drill/practicechoices.h"
#include "practice/view/choicespanel.h"
#include "practice/view/practicenotices.h"
#include "tests/support/language.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

// A control's words as a page names them: without the access key (an ampersand, or in Japanese
// and Chinese the letter in brackets after the words, "出題(&K):"), the colon, the spaces
// around them; an item without what it adds after its colon ("Landmarks: Cs, …", "标志音：C、…").
QString asNamed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\(&[^&]\\)")));
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text.replace(QChar(0x00a0), u' ').replace(QChar(0x202f), u' ');
    if (const qsizetype colon = text.indexOf(QRegularExpression(QStringLiteral("[:\\x{ff1a}]")));
        colon >= 0)
        text.truncate(colon);
    return text.simplified();
}

// The practice page of the help in a language, as its reader reads it: no markup, every run of
// spaces one.
QString practicePage(const QString &language)
{
    const QDir top(QStringLiteral(SOLVARIO_HELP_SOURCE_DIR));
    QFile file(language == QLatin1String("en")
                   ? top.filePath(QStringLiteral("practice.html"))
                   : top.filePath(language + QStringLiteral("/practice.html")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QTextDocumentFragment::fromHtml(QString::fromUtf8(file.readAll())).toPlainText();
    text.replace(QChar(0x00a0), u' ').replace(QChar(0x202f), u' ');
    return text.simplified();
}

} // namespace

// The help tells of every choice the practice window offers, in the window's own words, in
// every language: each choice, each of its buttons, each way of asking and each kind of notes.
class TestPracticeHelp : public QObject
{
    Q_OBJECT

private slots:
    void theHelpNamesEveryChoice_data();
    void theHelpNamesEveryChoice();
};

void TestPracticeHelp::theHelpNamesEveryChoice_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Language::all())
        QTest::newRow(qPrintable(language)) << language;
}

void TestPracticeHelp::theHelpNamesEveryChoice()
{
    QFETCH(QString, language);
    const Language words(language);
    QVERIFY(words.loaded());
    const QString page = practicePage(language);
    QVERIFY(!page.isEmpty());
    QStringList named;
    ChoicesPanel panel(PracticeChoices{}, Goal{});
    for (const QLabel *label : panel.findChildren<QLabel *>())
        if (label->buddy())
            named << label->text();
    for (const QPushButton *button : panel.findChildren<QPushButton *>())
        named << button->text();
    for (const QComboBox *box : panel.findChildren<QComboBox *>()) {
        if (box->accessibleName() != QCoreApplication::translate("ChoicesPanel", "Mode") &&
            box->accessibleName() != QCoreApplication::translate("ChoicesPanel", "Practise"))
            continue;
        for (int item = 0; item < box->count(); ++item)
            named << box->itemText(item);
    }
    PracticeNotices notices;
    for (const QPushButton *button : notices.findChildren<QPushButton *>())
        named << button->text();
    QVERIFY(named.size() >= 20);
    QStringList missing;
    for (const QString &text : std::as_const(named))
        if (!page.contains(asNamed(text)))
            missing << asNamed(text);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
    // The window asks before a changed choice starts a new round; the page says so.
    const QString waits = asNamed(
        QCoreApplication::translate("PracticeNotices", "Start it no&w"));
    QVERIFY(page.contains(waits));
}

QTEST_MAIN(TestPracticeHelp)
#include "tst_practicehelp.moc"
