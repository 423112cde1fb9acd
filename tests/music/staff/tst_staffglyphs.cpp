// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/staffglyphs.h"

#include "music/staff/octavesigns.h"

#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QTest>

class TestStaffGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void musicFontIsRegisteredOnce();
    void glyphFillsTheRequestedBox_data();
    void glyphFillsTheRequestedBox();
    void glyphMissingFromTheMusicFontStaysMissing();
    void missingFontsAreNamedOnceAndPlainShapesStandIn_data();
    void missingFontsAreNamedOnceAndPlainShapesStandIn();
    void ventiduesimaIsTwentyTwoWithTheLettersOfQuindicesima_data();
    void ventiduesimaIsTwentyTwoWithTheLettersOfQuindicesima();
};

void TestStaffGlyphs::musicFontIsRegisteredOnce()
{
    QVERIFY(QFile::exists(QStringLiteral(":/fonts/NotoMusic-Regular.ttf")));
    QCOMPARE(StaffGlyphs::fontFamily(), QStringLiteral("Noto Music"));
    // Asked a second time on purpose: a repeated call must not register the font again, which
    // would show up as a second application font below.
    QCOMPARE(StaffGlyphs::fontFamily(), QStringLiteral("Noto Music"));
    // The first application font is the embedded one, and there is no second.
    QCOMPARE(QFontDatabase::applicationFontFamilies(0), QStringList{QStringLiteral("Noto Music")});
    // Font ids count up from 0, so an id 1 without families means one registration.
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
    QTest::newRow("22ma") << uint(StaffGlyph::VentiduesimaAlta) << 16.2;
    QTest::newRow("22mb") << uint(StaffGlyph::VentiduesimaBassa) << 16.2;
}

void TestStaffGlyphs::glyphFillsTheRequestedBox()
{
    QFETCH(uint, glyph);
    QFETCH(qreal, height);

    StaffGlyphs glyphs;
    // The path must start at the origin and be exactly as tall as asked, with its width following
    // from aspect(), which is width over height. Code that places a glyph can then work out its
    // room without measuring the path. The tolerances allow for floating-point rounding.
    const QRectF box = glyphs.path(glyph, height).boundingRect();
    QVERIFY(!box.isEmpty());
    QVERIFY(qAbs(box.top()) < 1e-6);
    QVERIFY(qAbs(box.left()) < 1e-6);
    QVERIFY(qAbs(box.height() - height) < 1e-6);
    QVERIFY(qAbs(box.width() - glyphs.aspect(glyph) * height) < 1e-6);
    // The same glyph at twice the size is the same shape.
    const QRectF twice = glyphs.path(glyph, 2 * height).boundingRect();
    QVERIFY(qAbs(twice.width() - 2 * box.width()) < 1e-6);
}

void TestStaffGlyphs::glyphMissingFromTheMusicFontStaysMissing()
{
    // Noto Music has no Latin letters; another font must not stand in for it.
    StaffGlyphs glyphs;
    QVERIFY(glyphs.path(U'A', 10).isEmpty());
    // An aspect of 0 goes with the empty path, so both calls agree that there is no glyph.
    QCOMPARE(glyphs.aspect(U'A'), 0.0);
}

void TestStaffGlyphs::missingFontsAreNamedOnceAndPlainShapesStandIn_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<QString>("digits");
    // A regular expression, hence the escaped full stop; `.*` skips the wording between the
    // complaint and the package to install.
    QTest::addColumn<QString>("message");
    // Liberation Sans has letters and digits but no music; the second family does not exist.
    QTest::newRow("no music glyphs")
        << "Liberation Sans"
        << "Liberation Serif"
        << "the music font Liberation Sans lacks the treble clef, bass clef, notehead, 8va, 8vb, "
           "15ma, 15mb\\. .*install fonts-noto-core";
    QTest::newRow("no font for the digits")
        << QString() << "No Such Serif"
        << "the font No Such Serif for the octave signs' digits is missing\\. .*install "
           "fonts-noto-core";
}

void TestStaffGlyphs::missingFontsAreNamedOnceAndPlainShapesStandIn()
{
    QFETCH(QString, music);
    QFETCH(QString, digits);
    QFETCH(QString, message);
    // These two calls together demand exactly one warning. The first swallows one matching message
    // and fails the test if none comes; the second fails it on any further warning, such as a
    // repeat from the second staff.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // Two staves, one line.
    for (int staff = 0; staff < 2; ++staff) {
        StaffGlyphs glyphs(music, digits);
        QList<char32_t> drawn{StaffGlyph::GClef, StaffGlyph::FClef, StaffGlyph::BlackNotehead};
        // Adds every octave sign to the clefs and the notehead, so that a sign added to the table
        // is tested here as well.
        for (const OctaveSigns::Sign &sign : OctaveSigns::All)
            drawn << sign.glyph;
        for (const char32_t glyph : drawn) {
            const QRectF box = glyphs.path(glyph, 20).boundingRect();
            // A height of 20 is asked for; the width limit catches a shape that has collapsed to a
            // sliver. On failure the code point is printed in hexadecimal.
            QVERIFY2(box.height() > 19 && box.width() > 4, qPrintable(QString::number(glyph, 16)));
        }
        // Stand-ins keep to their glyph's room: a tall clef, a wide notehead.
        QVERIFY(glyphs.aspect(StaffGlyph::GClef) < 0.6);
        // At height 20 these limits mean a clef narrower than 12 and a notehead wider than 20.
        QVERIFY(glyphs.aspect(StaffGlyph::BlackNotehead) > 1.0);
        // Nothing stands in for what the staff never draws.
        QVERIFY(glyphs.path(U'\U000F0099', 20).isEmpty());
    }
}

void TestStaffGlyphs::ventiduesimaIsTwentyTwoWithTheLettersOfQuindicesima_data()
{
    QTest::addColumn<uint>("composed");
    QTest::addColumn<uint>("model");

    // Each sign is paired with the one that has the same letters after its digits.
    QTest::newRow("22ma") << uint(StaffGlyph::VentiduesimaAlta)
                          << uint(StaffGlyph::QuindicesimaAlta);
    QTest::newRow("22mb") << uint(StaffGlyph::VentiduesimaBassa)
                          << uint(StaffGlyph::QuindicesimaBassa);
}

void TestStaffGlyphs::ventiduesimaIsTwentyTwoWithTheLettersOfQuindicesima()
{
    QFETCH(uint, composed);
    QFETCH(uint, model);

    // Both at the same height, so that the digits and the letters are the same size.
    StaffGlyphs glyphs;
    // Pieces come in reading order: 0 and 1 are the digits, the letters follow.
    const QList<QPainterPath> sign = glyphs.pieces(composed, 100);
    const QList<QPainterPath> original = glyphs.pieces(model, 100);
    // "1" and "5" become two equal "2"s, as tall as the digits they replace.
    QCOMPARE(sign.size(), original.size());
    const QRectF first = sign.at(0).boundingRect();
    const QRectF second = sign.at(1).boundingRect();
    QVERIFY(qAbs(first.width() - second.width()) < 1e-6);
    QVERIFY(qAbs(first.height() - second.height()) < 1e-6);
    QVERIFY(second.left() > first.right());
    // Different digits of a font need not be equally tall, so a difference below 1 in a sign of
    // height 100 is accepted.
    QVERIFY(qAbs(first.height() - original.at(1).boundingRect().height()) < 1.0);
    // Two copies of the "1" would pass the checks above, so the outline itself must differ from
    // it.
    QVERIFY(sign.at(0).toFillPolygon() != original.at(0).toFillPolygon());
    // The letters after them are the model's own, moved along.
    for (int i = 2; i < sign.size(); ++i) {
        // The left edge is not compared, because the new digits may take another width and shift
        // the letters. Width and height must match closely, while the top may move by less than 1.
        const QRectF letter = sign.at(i).boundingRect();
        const QRectF expected = original.at(i).boundingRect();
        QVERIFY(qAbs(letter.width() - expected.width()) < 1e-6);
        QVERIFY(qAbs(letter.height() - expected.height()) < 1e-6);
        QVERIFY(qAbs(letter.top() - expected.top()) < 1.0);
    }
}

QTEST_MAIN(TestStaffGlyphs)
#include "tst_staffglyphs.moc"
