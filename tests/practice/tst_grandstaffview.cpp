// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/staff/engravedpainter.h"
#include "practice/view/grandstafflayout.h"
#include "practice/view/grandstaffview.h"
#include "tests/music/staff/engravingcheck.h"
#include "tests/support/paintcounter.h"

#include <QImage>
#include <QTest>

using Accidental = Question::Accidental;
using StaffLayout::Clef;

namespace {

const QColor Red(200, 0, 0);

QImage picture(GrandStaffView &view, qreal ratio)
{
    QImage image(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    view.render(&image);
    return image;
}

QRect devicePixels(const QRectF &box, qreal ratio)
{
    return QRect(QPoint(qFloor(box.left() * ratio), qFloor(box.top() * ratio)),
                 QPoint(qCeil(box.right() * ratio) - 1, qCeil(box.bottom() * ratio) - 1));
}

bool reddish(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 60;
}

// Eight notes of a row as the drill writes them, every one with a sign: in five sharps, F#
// and the rest of the key's notes spelled as sharps, white keys against it with naturals.
QList<StaffNote> row(int count, Accidental spelling)
{
    const QList<Question> notes{{61, spelling},  {65},           {68, spelling},
                                {72},            {75, spelling}, {79},
                                {82, spelling},  {60},           {48, spelling, Clef::Bass},
                                {64, Accidental::Natural, Clef::Bass}};
    QList<StaffNote> result;
    for (int i = 0; i < count; ++i)
        result << StaffNote{notes.at(i), 0.05 + 0.9 * i / (count - 1), {}, {}};
    return result;
}

} // namespace

// The practice grand staff as the engraver draws it: never a glyph over another at any size
// it allows, a wrong key beside the note asked with its own sign, antialiased at 1x and 2x.
class TestGrandStaffView : public QObject
{
    Q_OBJECT

private slots:
    void nothingTouchesAtAnySize_data();
    void nothingTouchesAtAnySize();
    void aWrongKeyStandsBesideTheNoteAsked_data();
    void aWrongKeyStandsBesideTheNoteAsked();
    void antialiasedAndCrisp_data();
    void antialiasedAndCrisp();
    void theSameNotesPaintNothing();
    void aWrongKeyInARowKeepsTheWidth();
};

void TestGrandStaffView::nothingTouchesAtAnySize_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("signature");
    QTest::addColumn<int>("spelling");
    for (const int count : {4, 8}) {
        for (const int signature : {0, 5, -5}) {
            for (const Accidental spelling : {Accidental::Sharp, Accidental::Flat}) {
                QTest::addRow("%d notes, key %d, %s", count, signature,
                              spelling == Accidental::Sharp ? "sharps" : "flats")
                    << count << signature << int(spelling);
            }
        }
    }
}

void TestGrandStaffView::nothingTouchesAtAnySize()
{
    QFETCH(int, count);
    QFETCH(int, signature);
    QFETCH(int, spelling);
    GrandStaffView view;
    view.setKeySignature(signature);
    view.setLedgerLines(4);
    view.setNotes(row(count, Accidental(spelling)));
    const QSize least = view.minimumSizeHint();
    for (int width = least.width(); width < least.width() + 400; width += 9) {
        for (int height = least.height(); height < least.height() + 200; height += 31) {
            view.resize(width, height);
            const GrandStaffLayout &layout = view.layout();
            const Engraving::Engraved &engraved = layout.engraved();
            const QByteArray where = QByteArray::number(width) + 'x' + QByteArray::number(height);
            // Every column drawn, all of it inside the widget, nothing touching.
            QCOMPARE(engraved.columnX.size(), count);
            QVERIFY2(engraved.width * layout.space() <= width + 1e-6, where.constData());
            QVERIFY2(layout.box(QRectF(0, 0, 1, engraved.height)).bottom() <= height + 1e-6,
                     where.constData());
            const QString fault = engravingFault(engraved);
            QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
        }
    }
}

void TestGrandStaffView::aWrongKeyStandsBesideTheNoteAsked_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("signature");
    QTest::addColumn<Question>("asked");
    QTest::addColumn<Question>("played");
    QTest::addColumn<bool>("signed_"); // the played note carries a sign of its own
    for (const qreal ratio : {1.0, 2.0}) {
        QTest::addRow("F#4 played for F4 at %gx", ratio)
            << ratio << 0 << Question{65} << Question{66, Accidental::Sharp} << true;
        QTest::addRow("E4 played for F4 in three flats at %gx", ratio)
            << ratio << -3 << Question{65} << Question{64} << true;
        QTest::addRow("F4 played for F#4 in G at %gx", ratio)
            << ratio << 1 << Question{66, Accidental::Sharp} << Question{65} << true;
        QTest::addRow("G4 played for F4 at %gx", ratio)
            << ratio << 0 << Question{65} << Question{67} << false;
    }
}

void TestGrandStaffView::aWrongKeyStandsBesideTheNoteAsked()
{
    QFETCH(qreal, ratio);
    QFETCH(int, signature);
    QFETCH(Question, asked);
    QFETCH(Question, played);
    QFETCH(bool, signed_);
    GrandStaffView view;
    view.setLedgerLines(2);
    view.setKeySignature(signature);
    view.setNotes({StaffNote{asked, 0.35, {}, {}}, StaffNote{played, 0.75, Red, {}}});
    view.resize(view.minimumSizeHint());
    const QImage image = picture(view, ratio);
    const GrandStaffLayout &layout = view.layout();
    // The red ink, all of it in the played note's column and right of every black glyph.
    QRect asked_, red;
    for (const Engraving::Glyph &glyph : layout.engraved().glyphs) {
        if (glyph.column == 0)
            asked_ |= devicePixels(layout.box(glyph.box), ratio);
    }
    int signs = 0;
    for (const Engraving::Glyph &glyph : layout.engraved().glyphs) {
        if (glyph.column == 1) {
            QCOMPARE(glyph.colour, Red);
            signs += glyph.kind == Engraving::Kind::Accidental;
        }
    }
    QCOMPARE(signs, signed_ ? 1 : 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (reddish(image.pixel(x, y)))
                red |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!red.isEmpty());
    QVERIFY2(red.left() > asked_.right(),
             qPrintable(QStringLiteral("red from %1, the note asked to %2")
                            .arg(red.left())
                            .arg(asked_.right())));
    // The note asked is in ink: no red in its glyphs' pixels.
    for (int y = asked_.top(); y <= asked_.bottom(); ++y) {
        for (int x = asked_.left(); x <= asked_.right(); ++x)
            QVERIFY(!reddish(image.pixel(x, y)));
    }
}

void TestGrandStaffView::antialiasedAndCrisp_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void TestGrandStaffView::antialiasedAndCrisp()
{
    QFETCH(qreal, ratio);
    GrandStaffView view;
    view.setLedgerLines(2);
    view.setKeySignature(-2);
    view.setNotes({StaffNote{{61, Accidental::Sharp}, 0.5, {}, {}}});
    view.resize(view.sizeHint());
    const QImage image = picture(view, ratio);
    const GrandStaffLayout &layout = view.layout();
    // Every glyph's edge has pixels between ink and paper: the notehead, the sharp, the clefs,
    // the key signature's flats and the brace.
    for (const Engraving::Glyph &glyph : layout.engraved().glyphs) {
        const QRect box = devicePixels(layout.box(glyph.box), ratio);
        int between = 0, ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                between += grey > 40 && grey < 215;
                ink += grey <= 40;
            }
        }
        QVERIFY2(ink > 0 && between > 0,
                 qPrintable(QStringLiteral("U+%1: %2 inked, %3 between")
                                .arg(quint32(glyph.code), 0, 16)
                                .arg(ink)
                                .arg(between)));
    }
    // Staff lines crisp: whole device pixel rows of ink, paper right above and below them.
    const int x = qRound((layout.engraved().width - 1) * layout.space() * ratio);
    for (const Engraving::Rule &rule : layout.engraved().rules) {
        if (rule.kind != Engraving::Rule::Kind::Staff)
            continue;
        const QRectF painted = EngravedPainter::paintedRule(rule, layout.origin(), layout.space(),
                                                            ratio);
        const int top = qRound(painted.top() * ratio), bottom = qRound(painted.bottom() * ratio);
        for (int y = top; y < bottom; ++y)
            QCOMPARE(image.pixel(x, y), view.palette().color(QPalette::WindowText).rgb());
        const QRgb paper = view.palette().color(QPalette::Window).rgb();
        QCOMPARE(image.pixel(x, top - 1), paper);
        QCOMPARE(image.pixel(x, bottom), paper);
    }
}

void TestGrandStaffView::theSameNotesPaintNothing()
{
    GrandStaffView view;
    view.resize(400, 300);
    const QList<StaffNote> notes = row(8, Accidental::Sharp);
    view.setNotes(notes);
    PaintCounter counter;
    QVERIFY(counter.showAndSettle(view));
    view.setNotes(notes);
    view.setKeySignature(view.keySignature());
    view.setLedgerLines(view.ledgerLines());
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    // Another colour paints once.
    QList<StaffNote> other = notes;
    other.last().colour = Red;
    view.setNotes(other);
    QTRY_COMPARE(counter.paints, 1);
}

void TestGrandStaffView::aWrongKeyInARowKeepsTheWidth()
{
    // Eight notes in five sharps with room for nine, then a wrong key with its natural between
    // the third and the fourth: the row keeps its least width, and nothing touches at it.
    GrandStaffView view;
    view.setColumnRoom(9);
    view.setKeySignature(5);
    view.setLedgerLines(2);
    QList<StaffNote> notes = row(8, Accidental::Sharp);
    view.setNotes(notes);
    const QSize least = view.minimumSizeHint();
    notes << StaffNote{{65}, (notes.at(2).at + notes.at(3).at) / 2, Red, {}};
    view.setNotes(notes);
    QCOMPARE(view.minimumSizeHint(), least);
    view.resize(least);
    QCOMPARE(view.layout().engraved().columnX.size(), 9);
    QVERIFY(view.layout().engraved().width * view.layout().space() <= least.width() + 1e-6);
    const QString fault = engravingFault(view.layout().engraved());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(TestGrandStaffView)
#include "tst_grandstaffview.moc"
