// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/grandstafflayout.h"

#include <QTest>
#include <QtMath>

using StaffLayout::Clef;

// The grand staff's place in its widget: both staves crisp and apart, every note the drill can
// write inside the widget, and the largest space that allows it.
class TestGrandStaffLayout : public QObject
{
    Q_OBJECT

private slots:
    void stavesFitTheirWidget_data();
    void stavesFitTheirWidget();
};

void TestGrandStaffLayout::stavesFitTheirWidget_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("ledgerLines");
    QTest::addColumn<qreal>("space");

    // Height-bound: 275 / 27 spaces for four ledger lines, 270 / 21 for two, 270 / 16.45 for
    // none; width-bound: 180 / 13.6 spaces.
    QTest::newRow("four lines") << QSizeF(500, 275) << 1.0 << 4 << 10.0;
    QTest::newRow("four lines 2x") << QSizeF(500, 275) << 2.0 << 4 << 10.0;
    QTest::newRow("four lines 1.5x") << QSizeF(500, 275) << 1.5 << 4 << 10.0;
    QTest::newRow("two lines") << QSizeF(500, 270) << 1.0 << 2 << 12.0;
    QTest::newRow("two lines 2x") << QSizeF(500, 270) << 2.0 << 2 << 12.5;
    QTest::newRow("none: the staves keep their least room between")
        << QSizeF(500, 270) << 1.0 << 0 << 16.0;
    QTest::newRow("narrow") << QSizeF(180, 600) << 1.0 << 4 << 13.0;
    QTest::newRow("narrow 2x") << QSizeF(180, 600) << 2.0 << 4 << 13.0;
    QTest::newRow("small") << QSizeF(120, 130) << 1.0 << 4 << 4.0;
    QTest::newRow("odd height") << QSizeF(640, 333) << 1.0 << 4 << 12.0;
}

void TestGrandStaffLayout::stavesFitTheirWidget()
{
    QFETCH(QSizeF, size);
    QFETCH(qreal, dpr);
    QFETCH(int, ledgerLines);
    QFETCH(qreal, space);

    const GrandStaffLayout layout(size, dpr, ledgerLines);
    QCOMPARE(layout.space(), std::floor(space * dpr) / dpr);
    const qreal s = layout.space();
    // The bass staff below the treble, the room between them as laid down.
    const qreal between = (layout.y(Clef::Bass, 8) - layout.y(Clef::Treble, 0)) / s;
    QVERIFY2(qAbs(between - GrandStaffLayout::betweenSpaces(ledgerLines)) <= 1 / (s * dpr) + 1e-9,
             qPrintable(QString::number(between)));
    QVERIFY(between >= GrandStaffLayout::MinBetweenSpaces - 1 / (s * dpr));
    // Every line on the same device pixel grid as a lone staff's: moved by whole pixels.
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        const qreal moved = layout.offset(clef).y() * dpr;
        QCOMPARE(moved, qRound(moved) * 1.0);
        QCOMPARE(layout.offset(clef).x() * dpr, qRound(layout.offset(clef).x() * dpr) * 1.0);
    }
    // The furthest notes, with a flat above or a sharp below, inside the widget and clear of
    // the other staff.
    const int furthest = 2 * ledgerLines + 1;
    const qreal above = layout.y(Clef::Treble, 8 + furthest) - 1.55 * s;
    const qreal below = layout.y(Clef::Bass, -furthest) + 1.4 * s;
    QVERIFY2(above >= 0, qPrintable(QString::number(above)));
    QVERIFY2(below <= size.height(), qPrintable(QString::number(below)));
    QVERIFY(layout.y(Clef::Treble, -furthest) + 0.5 * s < layout.y(Clef::Bass, 8));
    QVERIFY(layout.y(Clef::Bass, 8 + furthest) - 1.55 * s > layout.y(Clef::Treble, 0));
    // The brace stands left of the joining line and spans both staves.
    QVERIFY(layout.brace().left() >= 0);
    QVERIFY(layout.brace().right() < layout.systemLineX());
    QCOMPARE(layout.brace().top(), layout.top());
    QCOMPARE(layout.brace().bottom(), layout.bottom());
    // Room for notes after the clefs, inside the widget.
    QVERIFY(layout.notesLeft() > layout.systemLineX() + 3 * s);
    QVERIFY(layout.notesRight() - layout.notesLeft() >= 5 * s);
    QVERIFY(layout.notesRight() <= size.width());
}

QTEST_APPLESS_MAIN(TestGrandStaffLayout)
#include "tst_grandstafflayout.moc"
