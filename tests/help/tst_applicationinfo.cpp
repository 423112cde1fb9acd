#include "help/applicationinfo.h"

#include <QTest>

/// Built twice: as the build tree's program links it, and with the installed program's help
/// file linked in its place. SOLVARIO_EXPECTED_HELP_FILE says which this one is.
class TestApplicationInfo : public QObject
{
    Q_OBJECT

private slots:
    void facts()
    {
        QCOMPARE(ApplicationInfo::title(), QStringLiteral("Solvario"));
        QCOMPARE(ApplicationInfo::Major, qint16(1));
        QCOMPARE(ApplicationInfo::Minor, qint16(0));
        QCOMPARE(ApplicationInfo::Revision, qint16(0));
    }

    void helpFileIsTheOneForThisProgram()
    {
        QCOMPARE(ApplicationInfo::helpFile(), QStringLiteral(SOLVARIO_EXPECTED_HELP_FILE));
        QVERIFY(QFileInfo(ApplicationInfo::helpFile()).isAbsolute());
    }
};

QTEST_MAIN(TestApplicationInfo)
#include "tst_applicationinfo.moc"
