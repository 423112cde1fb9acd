// SPDX-License-Identifier: GPL-3.0-or-later
// The notices along the keyboard: shown while there is something to say, each an alert to
// assistive technology (a new one when what it says changes, so that it is announced as it
// shows), drawn in the palette's colours at any pixel ratio, and gone with its cause.
#include "runtime/noticebar/noticebar.h"

#include <QAccessible>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QTest>

namespace {

const Notice NoSound{QStringLiteral("No sound: no audio server."),
                     QStringLiteral("Sound is off: no audio output (connection refused).")};
const Notice NoMidi{QStringLiteral("No MIDI input: no MIDI system."),
                    QStringLiteral("No MIDI input: neither the ALSA sequencer nor JACK.")};

} // namespace

class tst_NoticeBar : public QObject
{
    Q_OBJECT

private slots:
    void noticesComeAndGoWithTheirCause();
    void eachNoticeIsAnAlertOfItsOwn();
    void noticesTooWideSideBySideStandOneAboveTheOther();
    void drawnInThePalettesColours_data();
    void drawnInThePalettesColours();
};

void tst_NoticeBar::noticesComeAndGoWithTheirCause()
{
    QWidget window;
    NoticeBar bar(&window);
    bar.setGeometry(0, 0, 841, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(bar.isHidden()); // nothing to say

    bar.setNotices({NoSound, NoMidi});
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.items().size(), 2);
    QCOMPARE(bar.items()[0]->toolTip(), NoSound.details);
    QVERIFY(bar.items()[1]->geometry().left() > bar.items()[0]->geometry().right());

    bar.setNotices({NoMidi}); // the sound came back
    QCOMPARE(bar.notices(), QList<Notice>({NoMidi}));
    QCOMPARE(bar.items().size(), 1);
    bar.setNotices({});
    QVERIFY(bar.isHidden());
    QVERIFY(bar.items().isEmpty());
}

void tst_NoticeBar::noticesTooWideSideBySideStandOneAboveTheOther()
{
    QWidget window;
    window.resize(400, 200);
    NoticeBar bar(&window);
    bar.setGeometry(10, 150, 380, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int bottom = bar.geometry().bottom();
    const Notice longer{NoSound.text + QStringLiteral(" Start PulseAudio or PipeWire."), {}};
    const auto wholeAndApart = [&bar] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const NoticeItem *item : bar.items()) {
            QVERIFY2(item->width() >= item->sizeHint().width(), qPrintable(item->notice().text));
            QCOMPARE(item->shownText(), item->notice().text);
            QVERIFY(bar.rect().contains(item->geometry()));
        }
    };

    // Each fits alone, both do not: a column, its bottom still along the keys.
    bar.setNotices({longer, NoMidi});
    wholeAndApart();
    QCOMPARE(bar.geometry().bottom(), bottom);
    QVERIFY(bar.items()[1]->geometry().top() > bar.items()[0]->geometry().bottom());

    // One gone: a row again, as high as it was placed, or as one notice needs.
    bar.setNotices({NoMidi});
    wholeAndApart();
    QCOMPARE(bar.geometry().bottom(), bottom);
    QCOMPARE(bar.height(), std::max(20, bar.items()[0]->sizeHint().height()));
}

void tst_NoticeBar::eachNoticeIsAnAlertOfItsOwn()
{
    QWidget window;
    NoticeBar bar(&window);
    bar.setGeometry(0, 0, 841, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bar.setNotices({NoSound});
    QPointer<NoticeItem> first = bar.items()[0];
    QVERIFY(first->isVisible());
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(first);
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::AlertMessage);
    QCOMPARE(item->text(QAccessible::Name), NoSound.text);
    QCOMPARE(item->text(QAccessible::Description), NoSound.details);
    QVERIFY(!item->state().focusable); // read, not visited

    bar.setNotices({NoSound}); // the same again is no news: the same alert stays
    QCOMPARE(bar.items()[0], first.data());
    bar.setNotices({NoSound, NoMidi});
    QCOMPARE(bar.items()[0], first.data());
    QVERIFY(bar.items()[1]->isVisible());
    // The first place now says something else: a new alert, shown, in place of the old.
    bar.setNotices({NoMidi});
    QVERIFY(first.isNull());
    QCOMPARE(bar.items()[0]->accessibleName(), NoMidi.text);
    QVERIFY(bar.items()[0]->isVisible());
}

void tst_NoticeBar::drawnInThePalettesColours_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("dark");
    QTest::newRow("1x, light") << 1.0 << false;
    QTest::newRow("2x, light") << 2.0 << false;
    QTest::newRow("2x, dark") << 2.0 << true;
}

void tst_NoticeBar::drawnInThePalettesColours()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, dark);
    NoticeBar bar;
    QPalette palette = bar.palette();
    palette.setColor(QPalette::ToolTipBase,
                     dark ? QColor(0x2a, 0x2a, 0x2e) : QColor(0xff, 0xf8, 0xc0));
    palette.setColor(QPalette::ToolTipText,
                     dark ? QColor(0xee, 0xee, 0xee) : QColor(0x10, 0x10, 0x10));
    palette.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    bar.setPalette(palette);
    bar.resize(600, 20);
    bar.setNotices({NoSound});
    bar.show();
    bar.layout()->activate();
    NoticeItem *item = bar.items()[0];

    QImage image(item->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    item->render(&image);
    const auto at = [&](int x, int y) { return image.pixelColor(x, y); };
    // Inside the frame, away from the sign and the text: the background.
    const int inside = int(item->height() * ratio / 2);
    QCOMPARE(at(image.width() - int(2 * ratio), inside), palette.color(QPalette::ToolTipBase));
    // The frame's line, a logical pixel wide at the left edge's middle, fills whole device
    // pixels in the frame's colour: crisp, not a blur of two.
    const int line = int(ratio);
    QCOMPARE(at(0, inside), palette.color(QPalette::Mid));
    QCOMPARE(at(line - 1, inside), palette.color(QPalette::Mid));
    QCOMPARE(at(line, inside), palette.color(QPalette::ToolTipBase));
    // The text and the sign are in the text's colour.
    const QColor ink = palette.color(QPalette::ToolTipText);
    int inked = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = at(x, inside);
        inked += qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) +
                     qAbs(c.blue() - ink.blue()) <
                 60;
    }
    QVERIFY2(inked >= 3, qPrintable(QString::number(inked)));
}

QTEST_MAIN(tst_NoticeBar)
#include "tst_noticebar.moc"
