// SPDX-License-Identifier: GPL-3.0-or-later
#include "appinfo/applicationinfo.h"
#include "appinfo/languages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the program's own facts and three lookups that depend on where it runs and what the user
// asks for: the help file, the translations folder and the language spoken. Qt Test runs each slot
// ending in _data before its namesake, and the namesake then runs once for each row of that table.
// The two folder lookups work in a throwaway prefix that holds bin, where the program would sit,
// with share beside it. The tests share no state, so each can run alone or in any order.
class TestApplicationInfo : public QObject
{
    Q_OBJECT

private slots:
    void factsComeFromTheProject()
    {
        QCOMPARE(ApplicationInfo::title(), QStringLiteral("Solvario"));
        // The numbers and the text "1.0.0" are pinned separately, so a change of version has to be
        // made in all of these lines.
        QCOMPARE(ApplicationInfo::Major, qint16(1));
        QCOMPARE(ApplicationInfo::Minor, qint16(0));
        QCOMPARE(ApplicationInfo::Revision, qint16(0));
        QCOMPARE(ApplicationInfo::versionText(), QStringLiteral("1.0.0"));
    }

    // The program finds its help from its own folder, wherever the tree was installed or built,
    // in the language asked for where there is one, else in English.
    void helpFileIsFoundBesideTheProgram_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        // Paths are relative to the prefix: the installed help lies beside bin, the built one
        // inside it.
        const QString installed = QStringLiteral("share/solvario/SOLVARIO.HLP");
        const QString built = QStringLiteral("bin/resources/help/SOLVARIO.HLP");
        const QString installedFrench = QStringLiteral("share/solvario/fr/SOLVARIO.HLP");
        const QString builtFrench = QStringLiteral("bin/resources/help/fr/SOLVARIO.HLP");
        QTest::newRow("installed") << "en" << QStringList{installed} << installed;
        QTest::newRow("build tree") << "en" << QStringList{built} << built;
        // With both present the order of search shows: the installed copy wins over the one under
        // bin.
        QTest::newRow("both: the installed one")
            << "en" << QStringList{installed, built} << installed;
        // Missing altogether: the installed place, for the viewer to say it is not there.
        QTest::newRow("neither") << "en" << QStringList{} << installed;
        QTest::newRow("French installed")
            << "fr" << QStringList{installed, installedFrench} << installedFrench;
        QTest::newRow("French in the build tree")
            << "fr" << QStringList{built, builtFrench} << builtFrench;
        // The French file is absent, so the result falls back to the English one and not to a path
        // that does not exist.
        QTest::newRow("French asked, only English there")
            << "fr" << QStringList{installed} << installed;
        QTest::newRow("English asked, French there too")
            << "en" << QStringList{installed, installedFrench} << installed;
        // With no file at all, the answer is the English installed path, with no "ja" folder in
        // it.
        QTest::newRow("a language with no help at all") << "ja" << QStringList{} << installed;
    }

    void helpFileIsFoundBesideTheProgram()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QDir root(prefix.path());
        QVERIFY(root.mkpath(QStringLiteral("bin")));
        // Empty files are enough, as the lookup is judged only by the path it returns. Each parent
        // folder has to be made first, because opening a QFile for writing does not create
        // folders.
        for (const QString &file : present) {
            QVERIFY(root.mkpath(QFileInfo(file).path()));
            QFile help(root.filePath(file));
            QVERIFY(help.open(QIODevice::WriteOnly));
        }
        const QString found =
            ApplicationInfo::helpFileBeside(root.filePath(QStringLiteral("bin")), language);
        // This compares the text of the paths, so an answer such as
        // "bin/../share/solvario/SOLVARIO.HLP" under the prefix would fail even though it names
        // the same file.
        QCOMPARE(found, root.filePath(expected));
        QVERIFY(QFileInfo(found).isAbsolute());
    }

    // The translations are found as the help is: installed, else in the build tree.
    void translationsAreFoundBesideTheProgram()
    {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QDir root(prefix.path());
        QVERIFY(root.mkpath(QStringLiteral("bin/translations")));
        const QString bin = root.filePath(QStringLiteral("bin"));
        QCOMPARE(ApplicationInfo::translationsDirBeside(bin),
                 root.filePath(QStringLiteral("bin/translations")));
        // The build tree's folder stays in place while the installed one is added, so the second
        // comparison shows which is preferred. Making the installed folder earlier would break the
        // first comparison.
        QVERIFY(root.mkpath(QStringLiteral("share/solvario/translations")));
        QCOMPARE(ApplicationInfo::translationsDirBeside(bin),
                 root.filePath(QStringLiteral("share/solvario/translations")));
    }

    // The language spoken: the first asked for that the program has, English where none is
    // or where English comes first.
    void languageSpokenFromThoseAskedFor_data()
    {
        // "asked" runs from most to least wanted; "spoken" is the code the program uses for its
        // own language, such as "de" or "zh_CN".
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("German of Germany") << QStringList{"de-DE"} << "de";
        QTest::newRow("French of Canada, underscore") << QStringList{"fr_CA"} << "fr";
        QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es"} << "es";
        QTest::newRow("Italian, upper case") << QStringList{"IT"} << "it";
        QTest::newRow("Portuguese of Brazil") << QStringList{"pt-BR"} << "pt";
        QTest::newRow("Portuguese of Portugal") << QStringList{"pt_PT"} << "pt";
        QTest::newRow("Dutch of Belgium") << QStringList{"nl-BE"} << "nl";
        QTest::newRow("Polish") << QStringList{"pl-PL"} << "pl";
        QTest::newRow("Russian") << QStringList{"ru_RU"} << "ru";
        QTest::newRow("Japanese") << QStringList{"ja-JP", "ja"} << "ja";
        QTest::newRow("Chinese of China") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN";
        QTest::newRow("Chinese, underscore") << QStringList{"zh_CN"} << "zh_CN";
        // The script decides here, not the region: Hans gives zh_CN even with HK.
        QTest::newRow("Chinese, simplified in Hong Kong") << QStringList{"zh-Hans-HK"} << "zh_CN";
        QTest::newRow("Chinese of Singapore") << QStringList{"zh-SG"} << "zh_CN";
        QTest::newRow("Chinese, no region") << QStringList{"zh"} << "zh_CN";
        // Both Chinese entries are passed over, the first by its region alone and the second by
        // its script, so fr-FR is reached and gives "fr".
        QTest::newRow("traditional Chinese: the next one asked for")
            << QStringList{"zh-TW", "zh-Hant-TW", "fr-FR"} << "fr";
        QTest::newRow("traditional Chinese of Hong Kong: none")
            << QStringList{"zh-Hant-HK"} << "en";
        // Korean is skipped, Italian matches, and the German after it is not used.
        QTest::newRow("the first translated one") << QStringList{"ko-KR", "it-IT", "de"} << "it";
        // English ends the search like a translated language. If it were skipped as having no
        // translation, this row would give "de".
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("nothing asked") << QStringList{} << "en";
        QTest::newRow("the C locale") << QStringList{"C"} << "en";
    }

    void languageSpokenFromThoseAskedFor()
    {
        QFETCH(QStringList, asked);
        QFETCH(QString, spoken);
        QCOMPARE(Languages::chosen(asked), spoken);
    }
};

QTEST_MAIN(TestApplicationInfo)
#include "tst_applicationinfo.moc"
