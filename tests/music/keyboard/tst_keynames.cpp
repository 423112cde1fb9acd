// SPDX-License-Identifier: GPL-3.0-or-later
// Names on every key, as an option: off, only the C keys carry their names; on, every white key
// carries its own at its foot and every black key both spellings along its length, in the
// naming in use, at 1x and 2x, at the main window's size and at the tests' own.
#include "music/keyboard/keyboardcontrol.h"
#include "music/keyboard/pianolayout.h"
#include "tests/music/keyboard/keyboardtesting.h"

#include <QTest>

class TestKeyNames : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyCarriesItsNameWhenAsked_data();
    void everyKeyCarriesItsNameWhenAsked();
    void namesFollowTheNaming();
};

namespace {

// Pixels changed inside a key's own face: a white key's below the black keys, a black key's
// whole, in device pixels.
int inkOn(const QImage &before, const QImage &after, const PianoLayout &layout, int note, qreal dpr)
{
    QRectF key = layout.keyRect(note);
    if (!PianoLayout::isBlack(note))
        key.setTop(layout.blackKeyLength() + 1);
    const QRect area = QRectF(key.topLeft() * dpr, key.size() * dpr).toAlignedRect();
    int changed = 0;
    for (int y = area.top() + 1; y < area.bottom(); ++y) {
        for (int x = area.left() + 1; x < area.right(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    }
    return changed;
}

} // namespace

void TestKeyNames::everyKeyCarriesItsNameWhenAsked_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<NoteNames::System>("system");
    using NoteNames::System;
    QTest::newRow("main window, 1x") << QSize(841, 85) << 1.0 << System::English;
    QTest::newRow("main window, 2x") << QSize(841, 85) << 2.0 << System::English;
    QTest::newRow("wider keys, 1x") << TestSize << 1.0 << System::English;
    // The longest names: Соль on a white key, Фа#/Сольb and ファ#/ソb along a black one.
    QTest::newRow("Russian, main window, 1x") << QSize(841, 85) << 1.0 << System::Russian;
    QTest::newRow("Russian, main window, 2x") << QSize(841, 85) << 2.0 << System::Russian;
    QTest::newRow("Japanese, main window, 1x") << QSize(841, 85) << 1.0 << System::Japanese;
}

void TestKeyNames::everyKeyCarriesItsNameWhenAsked()
{
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    QFETCH(NoteNames::System, system);
    KeyboardControl keyboard;
    keyboard.resize(size);
    keyboard.setNaming({system, NoteNames::Octaves::AsTaught});
    QVERIFY(!keyboard.everyKeyNamed());
    const QImage cOnly = render(keyboard, dpr);
    keyboard.setEveryKeyNamed(true);
    const QImage every = render(keyboard, dpr);
    keyboard.setEveryKeyNamed(false);
    QCOMPARE(render(keyboard, dpr), cOnly);

    const PianoLayout layout(size);
    QStringList unnamed, changedC;
    for (int note = PianoLayout::FirstNote; note <= PianoLayout::LastNote; ++note) {
        const int ink = inkOn(cOnly, every, layout, note, dpr);
        if (note % 12 == 0 && ink > 0)
            changedC << QString::number(note); // the C keys are named either way
        else if (note % 12 != 0 && ink < 6 * dpr * dpr)
            unnamed << QStringLiteral("%1 (%2 px)").arg(note).arg(ink);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
    QVERIFY2(changedC.isEmpty(), qPrintable(changedC.join(u", ")));
}

void TestKeyNames::namesFollowTheNaming()
{
    KeyboardControl keyboard;
    keyboard.resize(TestSize);
    keyboard.setEveryKeyNamed(true);
    const PianoLayout layout(TestSize);
    const QImage english = render(keyboard, 1);
    keyboard.setNaming({NoteNames::System::German, NoteNames::Octaves::AsTaught});
    const QImage german = render(keyboard, 1);
    // B becomes H, and A#/Bb Ais/B; D stays D, F#/Gb becomes Fis/Ges.
    QVERIFY(inkOn(english, german, layout, 71, 1) > 0);
    QVERIFY(inkOn(english, german, layout, 70, 1) > 0);
    QCOMPARE(inkOn(english, german, layout, 62, 1), 0);
    QVERIFY(inkOn(english, german, layout, 66, 1) > 0);
}

QTEST_MAIN(TestKeyNames)
#include "tst_keynames.moc"
