// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/engravedpainter.h"
#include "practice/view/grandstafflayout.h"

#include <QTest>
#include <QtMath>

using StaffLayout::Clef;

namespace {

Engraving::System grandStaff(int ledgerLines)
{
    Engraving::System system;
    system.staves = {Clef::Treble, Clef::Bass};
    system.ledgerRoom = ledgerLines;
    return system;
}

} // namespace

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

    QTest::newRow("four lines") << QSizeF(500, 275) << 1.0 << 4;
    QTest::newRow("four lines 2x") << QSizeF(500, 275) << 2.0 << 4;
    QTest::newRow("four lines 1.5x") << QSizeF(500, 275) << 1.5 << 4;
    QTest::newRow("two lines") << QSizeF(500, 270) << 1.0 << 2;
    QTest::newRow("two lines 2x") << QSizeF(500, 270) << 2.0 << 2;
    QTest::newRow("none: the staves keep their least room between")
        << QSizeF(500, 270) << 1.0 << 0;
    QTest::newRow("narrow") << QSizeF(180, 600) << 1.0 << 4;
    QTest::newRow("narrow 2x") << QSizeF(180, 600) << 2.0 << 4;
    QTest::newRow("small") << QSizeF(120, 130) << 1.0 << 4;
    QTest::newRow("odd height") << QSizeF(640, 333) << 1.0 << 4;
}

void TestGrandStaffLayout::stavesFitTheirWidget()
{
    QFETCH(QSizeF, size);
    QFETCH(qreal, dpr);
    QFETCH(int, ledgerLines);

    const Engraving::System system = grandStaff(ledgerLines);
    const GrandStaffLayout layout(system, size, dpr);
    const qreal s = layout.space();
    // The largest space in whole device pixels at which height and least width fit.
    const qreal fitting = std::min(size.height() / Engraving::height(system),
                                   size.width() / Engraving::leastWidth(system));
    QCOMPARE(s, std::max(2.0, std::floor(fitting * dpr) / dpr));
    QVERIFY(Engraving::height(system) * s <= size.height() || s == 2.0);
    // The bass staff below the treble, at least five spaces apart, and far enough that the
    // treble's lowest note and the bass's highest never stand at one height.
    const qreal between = (layout.y(1, 8) - layout.y(0, 0)) / s;
    QVERIFY2(between >= 5, qPrintable(QString::number(between)));
    const int furthest = 2 * ledgerLines + 1;
    QVERIFY(layout.y(0, -furthest) + 0.55 * s < layout.y(1, 8 + furthest) - 0.55 * s);
    // Every staff line already on whole device pixels: painting moves none of them.
    for (const Engraving::Rule &rule : layout.engraved().rules) {
        const QRectF painted = EngravedPainter::paintedRule(rule, layout.origin(), s, dpr);
        QVERIFY(qAbs(painted.top() * dpr - qRound(painted.top() * dpr)) < 1e-6);
        if (rule.kind == Engraving::Rule::Kind::Staff)
            QVERIFY2(qAbs(painted.center().y() - layout.box(rule.box).center().y()) < 1e-6,
                     qPrintable(QString::number(painted.center().y())));
    }
    // The furthest notes, with a flat above or a sharp below, inside the widget.
    if (s > 2.0) {
        QVERIFY(layout.y(0, 8 + furthest) - 1.6 * s >= 0);
        QVERIFY(layout.y(1, -furthest) + 1.4 * s <= size.height());
    }
    // The brace stands left of the joining line and spans both staves.
    QRectF brace, line;
    for (const Engraving::Glyph &glyph : layout.engraved().glyphs) {
        if (glyph.kind == Engraving::Kind::Brace)
            brace = layout.box(glyph.box);
    }
    for (const Engraving::Rule &rule : layout.engraved().rules) {
        if (rule.kind == Engraving::Rule::Kind::System)
            line = layout.box(rule.box);
    }
    QVERIFY(brace.left() >= 0);
    QVERIFY(brace.right() < line.left());
    QVERIFY(qAbs(brace.top() - line.top()) < 1e-6);
    QVERIFY(qAbs(brace.bottom() - line.bottom()) < 1e-6);
    // A printed brace is light: about a space wide.
    QVERIFY(brace.width() <= 1.0 * s);
    QVERIFY(layout.engraved().width * s <= size.width() + 1e-6 || s == 2.0);
}

QTEST_MAIN(TestGrandStaffLayout)
#include "tst_grandstafflayout.moc"
