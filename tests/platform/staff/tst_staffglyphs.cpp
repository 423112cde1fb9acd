/*
 * Checks the glyph outlines that the staff is drawn with. The embedded music font must be
 * registered a single time under its own name, a path must fill exactly the height asked for and
 * begin at the origin, and a character that the font lacks must give nothing.
 */
#include "staffglyphs.h"

#include <QFile>
#include <QFontDatabase>
#include <QTest>

class TestStaffGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void musicFontIsRegisteredOnce();
    void glyphFillsTheRequestedBox_data();
    void glyphFillsTheRequestedBox();
    void glyphMissingFromTheMusicFontStaysMissing();
};

void TestStaffGlyphs::musicFontIsRegisteredOnce()
{
    QVERIFY(QFile::exists(QStringLiteral(":/fonts/NotoMusic-Regular.ttf")));
    QCOMPARE(StaffGlyphs::fontFamily(), QStringLiteral("Noto Music"));
    // Asked again on purpose: if the call registered the font anew, a second application font
    // would turn up below.
    QCOMPARE(StaffGlyphs::fontFamily(), QStringLiteral("Noto Music"));
    // The first application font is the embedded one, and there is no second.
    QCOMPARE(QFontDatabase::applicationFontFamilies(0), QStringList{QStringLiteral("Noto Music")});
    // Ids are given out from 0 upwards, so an empty list for 1 shows that no other font was added.
    QVERIFY(QFontDatabase::applicationFontFamilies(1).isEmpty());
}

void TestStaffGlyphs::glyphFillsTheRequestedBox_data()
{
    QTest::addColumn<uint>("glyph");
    QTest::addColumn<qreal>("height");

    QTest::newRow("G clef") << uint(StaffGlyph::GClef) << 63.2;
    QTest::newRow("F clef") << uint(StaffGlyph::FClef) << 32.3;
    QTest::newRow("black notehead") << uint(StaffGlyph::BlackNotehead) << 9.0;
    QTest::newRow("sharp") << uint(StaffGlyph::Sharp) << 22.5;
    QTest::newRow("8va") << uint(StaffGlyph::OttavaAlta) << 16.2;
    QTest::newRow("8vb") << uint(StaffGlyph::OttavaBassa) << 16.2;
    QTest::newRow("15ma") << uint(StaffGlyph::QuindicesimaAlta) << 16.2;
    QTest::newRow("15mb") << uint(StaffGlyph::QuindicesimaBassa) << 16.2;
}

// Requests a path of a given height and checks its bounding box to a millionth, which leaves room
// for floating point rounding alone.
void TestStaffGlyphs::glyphFillsTheRequestedBox()
{
    QFETCH(uint, glyph);
    QFETCH(qreal, height);

    StaffGlyphs glyphs;
    const QRectF box = glyphs.path(glyph, height).boundingRect();
    QVERIFY(!box.isEmpty());
    // The box begins at the origin, so a caller can place the glyph by moving the path.
    QVERIFY(qAbs(box.top()) < 1e-6);
    QVERIFY(qAbs(box.left()) < 1e-6);
    QVERIFY(qAbs(box.height() - height) < 1e-6);
    // The aspect is width divided by height: at height 9, an aspect of 1.2 would mean a width of
    // 10.8.
    QVERIFY(qAbs(box.width() - glyphs.aspect(glyph) * height) < 1e-6);
    // The same glyph at twice the size is the same shape.
    const QRectF twice = glyphs.path(glyph, 2 * height).boundingRect();
    QVERIFY(qAbs(twice.width() - 2 * box.width()) < 1e-6);
}

void TestStaffGlyphs::glyphMissingFromTheMusicFontStaysMissing()
{
    // Noto Music has no Latin letters; another font must not stand in for it.
    StaffGlyphs glyphs;
    // An empty path and an aspect of zero are how a missing glyph is reported.
    QVERIFY(glyphs.path(U'A', 10).isEmpty());
    QCOMPARE(glyphs.aspect(U'A'), 0.0);
}

QTEST_MAIN(TestStaffGlyphs)
#include "tst_staffglyphs.moc"
