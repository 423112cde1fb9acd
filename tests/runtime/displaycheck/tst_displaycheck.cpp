// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/displaycheck/displaycheck.h"

#include <QHash>
#include <QTest>

// Checks when DisplayCheck::missingDisplay reports that no display can be found. A data row
// supplies command-line arguments and a set of environment variables. The variables reach the
// check through a lookup function instead of the process environment, so the rows do not depend on
// the desktop the test runs on. An empty message means that something names a display or platform.
class TestDisplayCheck : public QObject
{
    Q_OBJECT

private slots:
    void missingDisplayOnlyWhenNothingNamesOne_data();
    void missingDisplayOnlyWhenNothingNamesOne();
};

using Variables = QHash<QByteArray, QByteArray>;

void TestDisplayCheck::missingDisplayOnlyWhenNothingNamesOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<bool>("missing");

    QTest::newRow("nothing") << QStringList() << Variables() << true;
    // Blanks alone do not name a display, so this row expects the same result as an unset DISPLAY.
    QTest::newRow("blank display") << QStringList() << Variables{{"DISPLAY", "  "}} << true;
    QTest::newRow("unrelated option") << QStringList{"-style", "fusion"} << Variables() << true;
    QTest::newRow("x11") << QStringList() << Variables{{"DISPLAY", ":0"}} << false;
    QTest::newRow("wayland") << QStringList() << Variables{{"WAYLAND_DISPLAY", "wayland-0"}}
                             << false;
    QTest::newRow("platform variable")
        << QStringList() << Variables{{"QT_QPA_PLATFORM", "offscreen"}} << false;
    QTest::newRow("platform option")
        << QStringList{"-platform", "offscreen"} << Variables() << false;
    QTest::newRow("platform option joined")
        << QStringList{"--platform=offscreen"} << Variables() << false;
}

void TestDisplayCheck::missingDisplayOnlyWhenNothingNamesOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(Variables, variables);
    QFETCH(bool, missing);
    // A name absent from the hash yields an empty QByteArray, so the lookup needs no separate
    // answer for an unset variable.
    const QString message =
        DisplayCheck::missingDisplay(QStringLiteral("Solvario Help"), arguments,
                                     [&](const char *name) { return variables.value(name); });
    QCOMPARE(!message.isEmpty(), missing);
    if (missing) {
        QVERIFY(message.contains(QLatin1String("DISPLAY")));
        QVERIFY(message.startsWith(QLatin1String("Solvario Help cannot open its window")));
    }
}

// Runs with a QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_displaycheck.moc"
