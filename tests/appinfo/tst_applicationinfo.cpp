#include "appinfo/applicationinfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestApplicationInfo : public QObject
{
    Q_OBJECT

private slots:
    void factsComeFromTheProject()
    {
        QCOMPARE(ApplicationInfo::title(), QStringLiteral("Solvario"));
        QCOMPARE(ApplicationInfo::Major, qint16(1));
        QCOMPARE(ApplicationInfo::Minor, qint16(0));
        QCOMPARE(ApplicationInfo::Revision, qint16(0));
        QCOMPARE(ApplicationInfo::versionText(), QStringLiteral("1.0.0"));
    }

    // The program finds its help from its own folder, wherever the tree was installed or built.
    void helpFileIsFoundBesideTheProgram_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        QTest::newRow("installed")
            << QStringList{"share/solvario/SOLVARIO.HLP"} << "share/solvario/SOLVARIO.HLP";
        QTest::newRow("build tree")
            << QStringList{"bin/resources/help/SOLVARIO.HLP"} << "bin/resources/help/SOLVARIO.HLP";
        QTest::newRow("both: the installed one")
            << QStringList{"share/solvario/SOLVARIO.HLP", "bin/resources/help/SOLVARIO.HLP"}
            << "share/solvario/SOLVARIO.HLP";
        // Missing altogether: the installed place, for the viewer to say it is not there.
        QTest::newRow("neither") << QStringList{} << "share/solvario/SOLVARIO.HLP";
    }

    void helpFileIsFoundBesideTheProgram()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QDir root(prefix.path());
        QVERIFY(root.mkpath(QStringLiteral("bin")));
        for (const QString &file : present) {
            QVERIFY(root.mkpath(QFileInfo(file).path()));
            QFile help(root.filePath(file));
            QVERIFY(help.open(QIODevice::WriteOnly));
        }
        const QString found = ApplicationInfo::helpFileBeside(root.filePath(QStringLiteral("bin")));
        QCOMPARE(found, root.filePath(expected));
        QVERIFY(QFileInfo(found).isAbsolute());
    }
};

QTEST_MAIN(TestApplicationInfo)
#include "tst_applicationinfo.moc"
