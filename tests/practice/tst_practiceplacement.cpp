#include "practice/practiceplacement.h"

#include <QTest>

// Where the practice window first appears, on screens of several sizes.
class TestPracticePlacement : public QObject
{
    Q_OBJECT

private slots:
    void besideOrClearOfTheKeyboard_data();
    void besideOrClearOfTheKeyboard();
};

void TestPracticePlacement::besideOrClearOfTheKeyboard_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("expected");

    // A main window of 878 x 465 whose keyboard is the band 330 to 420 below its top; the
    // practice window is 540 x 520.
    QTest::newRow("wide screen: to the right")
        << QRect(0, 0, 1920, 1080) << QRect(100, 100, 878, 465) << QPoint(978, 100);
    QTest::newRow("main window on the right: to the left")
        << QRect(0, 0, 1920, 1080) << QRect(1000, 100, 878, 465) << QPoint(460, 100);
    QTest::newRow("no room beside: above the keyboard")
        << QRect(0, 0, 1280, 1024) << QRect(200, 300, 878, 465) << QPoint(538, 110);
    QTest::newRow("no room beside or above: below")
        << QRect(0, 0, 1280, 1100) << QRect(200, 20, 878, 465) << QPoint(200, 485);
    QTest::newRow("no room anywhere: covering as little of the keyboard as it can")
        << QRect(0, 0, 1024, 768) << QRect(0, 0, 878, 465) << QPoint(484, 0);
    QTest::newRow("a screen not at the origin")
        << QRect(1920, 0, 1920, 1080) << QRect(2020, 100, 878, 465) << QPoint(2898, 100);
}

void TestPracticePlacement::besideOrClearOfTheKeyboard()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, owner);
    QFETCH(QPoint, expected);
    const QSize size(540, 520);
    const QRect keyboard(owner.left() + 12, owner.top() + 330, 854, 90);
    const QPoint corner = PracticePlacement::place(size, owner, keyboard, screen);
    QCOMPARE(corner, expected);
    QVERIFY(screen.contains(QRect(corner, size)));
}

QTEST_APPLESS_MAIN(TestPracticePlacement)
#include "tst_practiceplacement.moc"
