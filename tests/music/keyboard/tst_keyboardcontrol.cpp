// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/contrast.h"
#include "music/keyboard/keyboardpainter.h"
#include "tests/music/keyboard/keyboardtesting.h"
#include "tests/support/paintcounter.h"

#include <QPaintEvent>
#include <memory>

namespace {

// Turns a rectangle in widget coordinates into pixels of an image rendered at dpr: at 2x, a 20 by
// 100 key at (460, 0) becomes 40 by 200 at (920, 0). The corner and the size are scaled separately
// because QRect has no multiplication of its own.
QRect scaled(const QRect &rect, qreal dpr)
{
    return QRect(rect.topLeft() * dpr, rect.size() * dpr);
}

} // namespace

// The keyboard as its host sees it: what it shows and what it repaints.
class TestKeyboardControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAtMiddleC();
    void currentKeyIsMarked_data();
    void currentKeyIsMarked();
    void middleCMarkIsVisible_data();
    void middleCMarkIsVisible();
    void repaintsOnlyWhatChanged_data();
    void repaintsOnlyWhatChanged();
    void focusFrameShowsWhileFocused();
    void keysFollowThePalette_data();
    void keysFollowThePalette();
    void cNamesAreTallAndContrastWithTheirKey_data();
    void cNamesAreTallAndContrastWithTheirKey();
    void keysTakeColoursOfTheirOwn_data();
    void keysTakeColoursOfTheirOwn();

private:
    void settle();

    std::unique_ptr<KeyboardControl> m_keyboard;
};

// Qt Test runs this before each data row, so each starts from a new keyboard with C4 current and
// no middle C mark. Waiting for exposure matters to the repaint tests, since a window that is not
// exposed gets no ordinary paint events.
void TestKeyboardControl::init()
{
    m_keyboard = std::make_unique<KeyboardControl>();
    m_keyboard->resize(TestSize);
    m_keyboard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_keyboard.get()));
}

// Destroying the widget here also drops keys a row left pressed, such as the Q held in the middle
// C and C name tests.
void TestKeyboardControl::cleanup()
{
    m_keyboard.reset();
}

// Handling one event can post another, as update() does with a paint, so the queue is worked
// through several times. Call it before counting paints, to get earlier ones out of the way, and
// again after the action, to let its own paints arrive.
void TestKeyboardControl::settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void TestKeyboardControl::startsAtMiddleC()
{
    QCOMPARE(m_keyboard->currentNote(), 60);
    QVERIFY(!m_keyboard->middleCShown());
    QCOMPARE(m_keyboard->accessibleName(), "Piano keyboard");
    QCOMPARE(m_keyboard->accessibleDescription(), "C4, MIDI 60");
    QCOMPARE(m_keyboard->focusPolicy(), Qt::StrongFocus);
    // A size of its own, not the size some window gives it: whole pixels per white key.
    const QSize natural = m_keyboard->sizeHint();
    // A piano from A0 (21) to C8 (108) has 88 keys, 52 of them white. A width that divides by 52
    // gives each white key a whole number of pixels.
    QCOMPARE(natural.width() % 52, 0);
    const QSize least = m_keyboard->minimumSizeHint();
    // At least one pixel for each white key.
    QVERIFY(least.width() >= 52 && least.height() > 0);
    QVERIFY(least.width() < natural.width() && least.height() < natural.height());
}

void TestKeyboardControl::currentKeyIsMarked_data()
{
    // The key played, and a plain key of the same colour and shape to compare it with.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("plain");
    // Key 0 means that nothing is pressed, and C4 is then expected to carry the mark from the
    // start. F4 (65) is the unmarked white key to compare with, F#4 (66) the unmarked black one.
    QTest::newRow("before any play") << 0 << 60 << 65;
    QTest::newRow("white key") << int(Qt::Key_E) << 64 << 65;
    QTest::newRow("black key") << int(Qt::Key_2) << 61 << 66;
}

void TestKeyboardControl::currentKeyIsMarked()
{
    QFETCH(int, key);
    QFETCH(int, note);
    QFETCH(int, plain);
    const auto colourOf = [](const QImage &image, int n) { return image.pixel(pointOn(n)); };

    if (key != 0)
        QTest::keyPress(m_keyboard.get(), Qt::Key(key));
    // Rendered between press and release, so that the pressed look can be told from the mark that
    // stays on the current key afterwards.
    const QImage held = render(*m_keyboard, 1);
    if (key != 0)
        QTest::keyRelease(m_keyboard.get(), Qt::Key(key));
    const QImage current = render(*m_keyboard, 1);

    QCOMPARE(m_keyboard->currentNote(), note);
    QVERIFY(colourOf(current, note) != colourOf(current, plain));
    // After E4 or C#4 is played, C4 must look just like F4, which shows that the mark moved and
    // was not merely added to another key.
    if (note != 60)
        QCOMPARE(colourOf(current, 60), colourOf(current, 65)); // the old mark is gone
    if (key != 0)
        QVERIFY(colourOf(held, note) != colourOf(current, note)); // a held key looks pressed
}

void TestKeyboardControl::middleCMarkIsVisible_data()
{
    QTest::addColumn<int>("key"); // a computer key held while rendering, or 0
    // Playing E4 first takes the current mark off C4, so the middle C mark is tried on a plain key
    // as well as on a marked and a pressed one.
    QTest::addColumn<bool>("playFirst");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("C4 current") << 0 << false << 1.0;
    QTest::newRow("C4 current, 2x") << 0 << false << 2.0;
    QTest::newRow("C4 plain") << 0 << true << 1.0;
    QTest::newRow("C4 plain, 2x") << 0 << true << 2.0;
    QTest::newRow("C4 held down") << int(Qt::Key_Q) << false << 1.0;
}

void TestKeyboardControl::middleCMarkIsVisible()
{
    QFETCH(int, key);
    QFETCH(bool, playFirst);
    QFETCH(qreal, dpr);
    if (playFirst)
        QTest::keyClick(m_keyboard.get(), Qt::Key_E);
    if (key != 0)
        QTest::keyPress(m_keyboard.get(), Qt::Key(key));

    // The three images differ in nothing but the state of the mark: before, shown and hidden
    // again. The last must equal the first pixel for pixel, so hiding may leave no trace behind.
    const QImage before = render(*m_keyboard, dpr);
    m_keyboard->showMiddleC();
    QVERIFY(m_keyboard->middleCShown());
    const QImage shown = render(*m_keyboard, dpr);
    m_keyboard->hideMiddleC();
    QVERIFY(!m_keyboard->middleCShown());
    QCOMPARE(render(*m_keyboard, dpr), before);

    // The mark changes a clear spot on C4, strongly, and nothing outside it.
    const QRect c4 = scaled(PianoLayout(TestSize).keyRect(60).toRect(), dpr);
    const MarkChange mark = markChange(before, shown, c4);
    QVERIFY2(mark.outside.isEmpty(), qPrintable(mark.outside));
    // The threshold is an area, so it grows with the square of dpr: 30 pixels at 1x and 120 at 2x.
    QVERIFY2(mark.changed >= 30 * dpr * dpr, qPrintable(QString::number(mark.changed)));
    QVERIFY2(mark.meanGreyChange >= 100, qPrintable(QString::number(mark.meanGreyChange)));
}

void TestKeyboardControl::repaintsOnlyWhatChanged_data()
{
    QTest::addColumn<bool>("markBefore");
    QTest::addColumn<QString>("action");
    // Asking for a state the mark already has must cause no paint. Playing E4 involves two keys,
    // since C4 loses the current mark and E4 gains it. Playing Q repaints C4 although it stays
    // current, because it goes down and comes up again.
    QTest::addColumn<QList<int>>("keys"); // the keys that must be repainted; none: no paint
    QTest::newRow("show mark") << false << "show" << QList<int>{60};
    QTest::newRow("show mark again") << true << "show" << QList<int>{};
    QTest::newRow("hide mark") << true << "hide" << QList<int>{60};
    QTest::newRow("hide mark again") << false << "hide" << QList<int>{};
    QTest::newRow("play another key") << false << "E" << QList<int>{60, 64};
    QTest::newRow("play the current key") << false << "Q" << QList<int>{60};
}

void TestKeyboardControl::repaintsOnlyWhatChanged()
{
    QFETCH(bool, markBefore);
    QFETCH(QString, action);
    QFETCH(QList<int>, keys);
    if (markBefore)
        m_keyboard->showMiddleC();
    // The first paints of the window, and that of a mark set beforehand, must be over before the
    // counter is installed, or they would be counted as the action's own.
    settle();

    PaintCounter watcher;
    m_keyboard->installEventFilter(&watcher);
    // An action other than show or hide names a computer key: QKeySequence("E")[0].key() gives
    // Qt::Key_E, which plays E4.
    if (action == "show")
        m_keyboard->showMiddleC();
    else if (action == "hide")
        m_keyboard->hideMiddleC();
    else
        QTest::keyClick(m_keyboard.get(), QKeySequence(action)[0].key());
    settle();

    // The union of the listed keys' repaint rectangles is the most that may be painted. With an
    // empty list the region is empty too, so a single painted pixel fails the row.
    QRegion allowed;
    for (int note : keys)
        allowed += KeyboardPainter::repaintRect(PianoLayout(TestSize), note);
    QCOMPARE(watcher.paints > 0, !keys.isEmpty());
    QVERIFY(watcher.painted.subtracted(allowed).isEmpty());
    // The region check alone would pass if too little were painted. This asks that a point on each
    // listed key was really covered.
    for (int note : keys)
        QVERIFY(watcher.painted.contains(pointOn(note)));
}

void TestKeyboardControl::focusFrameShowsWhileFocused()
{
    // The middle of the top row of pixels, where the focus frame runs and is drawn in the
    // palette's highlight colour.
    const QPoint edge(TestSize.width() / 2, 0);
    const QRgb highlight = m_keyboard->palette().color(QPalette::Highlight).rgb();
    // A widget has focus only while its window is active, so hasFocus() below would fail without
    // this wait.
    m_keyboard->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_keyboard.get()));
    // Activating the window may already have given the keyboard the focus. Clearing it makes the
    // first image one without a frame.
    m_keyboard->clearFocus();
    QVERIFY(render(*m_keyboard, 1).pixel(edge) != highlight);

    m_keyboard->setFocus();
    QVERIFY(m_keyboard->hasFocus());
    QCOMPARE(render(*m_keyboard, 1).pixel(edge), highlight);
}

void TestKeyboardControl::keysFollowThePalette_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light theme") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark theme") << QColor(0x2b, 0x2b, 0x2b) << QColor(0xee, 0xee, 0xee);
}

void TestKeyboardControl::keysFollowThePalette()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QPalette palette = m_keyboard->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    m_keyboard->setPalette(palette);

    // White keys in the lighter colour, black keys in the darker, whichever role holds it.
    const QImage image = render(*m_keyboard, 1);
    // In the light theme this picks the base, white. In the dark theme it picks the text colour
    // #eeeeee, so white keys stay light there too.
    const QColor light = base.lightness() > text.lightness() ? base : text;
    QCOMPARE(QColor(image.pixel(pointOn(65))), light);
    // The dark theme's two colours are 43 and 238 in grey, 195 apart. Asking for a difference of
    // 100 leaves room for shading on the black key while still telling the two kinds of key apart.
    QVERIFY(qGray(image.pixel(pointOn(66))) < qGray(image.pixel(pointOn(65))) - 100);
}

void TestKeyboardControl::cNamesAreTallAndContrastWithTheirKey_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<bool>("holdC4"); // C4 is the current key; held down, or not
    QTest::addColumn<NoteNames::Naming>("naming");
    const QColor light(Qt::white), ink(Qt::black), blue(0x30, 0x8c, 0xc6);
    const QColor dark(0x2b, 0x2b, 0x2b), paleInk(0xee, 0xee, 0xee), darkBlue(0x2a, 0x82, 0xda);
    const NoteNames::Naming english;
    QTest::newRow("light theme") << light << ink << blue << false << english;
    QTest::newRow("light theme, C4 held") << light << ink << blue << true << english;
    QTest::newRow("dark theme") << dark << paleInk << darkBlue << false << english;
    QTest::newRow("dark theme, C4 held") << dark << paleInk << darkBlue << true << english;
    // A middle grey is hard to write on from either side: on #808080 white reaches about 3.95 and
    // black about 5.3.
    QTest::newRow("grey highlight") << light << ink << QColor(0x80, 0x80, 0x80) << true << english;
    // The longest names of a C: three letters where English has two.
    QTest::newRow("French, Do3") << light << ink << blue << true
                                 << NoteNames::Naming{NoteNames::System::French,
                                                      NoteNames::Octaves::AsTaught};
    QTest::newRow("Portuguese, scientific, dark")
        << dark << paleInk << darkBlue << false
        << NoteNames::Naming{NoteNames::System::Portuguese, NoteNames::Octaves::Scientific};
    // Below middle C's octave Russian counts down from the first: До-2 and До-1, the widest.
    QTest::newRow("Russian, До-2 and До-1")
        << light << ink << blue << false
        << NoteNames::Naming{NoteNames::System::Russian, NoteNames::Octaves::AsTaught};
    QTest::newRow("Japanese, dark")
        << dark << paleInk << darkBlue << true
        << NoteNames::Naming{NoteNames::System::Japanese, NoteNames::Octaves::AsTaught};
}

void TestKeyboardControl::cNamesAreTallAndContrastWithTheirKey()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QColor, highlight);
    QFETCH(bool, holdC4);
    QFETCH(NoteNames::Naming, naming);
    // As the main window has it: the forms' font and its size, at 1x.
    const QSize size(841, 85);
    m_keyboard->resize(size);
    m_keyboard->setNaming(naming);
    m_keyboard->setFont(QFont(QStringLiteral("Liberation Sans")));
    QPalette palette = m_keyboard->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, highlight);
    m_keyboard->setPalette(palette);
    if (holdC4)
        QTest::keyPress(m_keyboard.get(), Qt::Key_Q);
    const QImage image = render(*m_keyboard, 1);

    // The layout must be built from the size given to the widget above, not from TestSize, or the
    // rectangles would miss the keys in the image.
    const PianoLayout layout(size);
    // The eight Cs from C1 (24) to C8 (108). At 841 pixels for 52 white keys each is only about 16
    // pixels wide, which is what makes the long names hard to fit.
    for (int note = 24; note <= 108; note += 12) {
        // Below the black keys a white key is one flat colour, but for its name.
        const QRect key = layout.keyRect(note).toRect().adjusted(2, 0, -1, -5);
        // Starts four pixels past the end of the black keys, so that neither they nor their edges
        // are taken for ink. The margins cut from the key rectangle above do the same for the
        // key's own borders.
        const int below = qCeil(layout.blackKeyLength()) + 4;
        // The key's colour is read from the centre of the first row scanned, so a name must begin
        // lower than this row. If it reached that pixel, its ink would be taken for the fill.
        const QColor fill = image.pixelColor(key.center().x(), below);
        // The two limits start crossed over, so a key without ink gives a negative height and
        // fails the height check. The contrast starts at 1, the value of a colour against itself.
        int top = key.bottom(), bottom = key.top();
        double contrast = 1;
        for (int y = below; y <= key.bottom(); ++y) {
            for (int x = key.left(); x <= key.right(); ++x) {
                const double here = Contrast::ratio(image.pixelColor(x, y), fill);
                if (here < 1.5)
                    continue; // not the name's ink
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                // Smoothed edges of letters are blends of ink and fill. The strongest pixel found
                // comes closest to the ink's real colour, so the maximum is what counts.
                contrast = std::max(contrast, here);
            }
        }
        const QString what =
            QStringLiteral("%1: %2 px tall, contrast %3")
                .arg(NoteNames::writtenWithOctave(note, NoteNames::Accidental::Natural, naming))
                .arg(bottom - top + 1)
                .arg(contrast, 0, 'f', 2);
        QVERIFY2(bottom - top + 1 >= 7, qPrintable(what));
        QVERIFY2(contrast >= Contrast::ForText, qPrintable(what));
    }
}

void TestKeyboardControl::keysTakeColoursOfTheirOwn_data()
{
    QTest::addColumn<QList<int>>("coloured");
    QTest::addColumn<QList<int>>("then"); // coloured after the change
    // Between them the rows take a colour away with nothing in its place, move it from a black key
    // to a white one, and keep one key coloured while two others lose theirs.
    QTest::newRow("a white key, then none") << QList<int>{62} << QList<int>{};
    QTest::newRow("a black key, then a white one") << QList<int>{61} << QList<int>{64};
    QTest::newRow("several, then one of them") << QList<int>{50, 61, 75} << QList<int>{61};
}

void TestKeyboardControl::keysTakeColoursOfTheirOwn()
{
    QFETCH(QList<int>, coloured);
    QFETCH(QList<int>, then);
    const QColor colour(0x2e, 0x9d, 0x4a);
    // Builds the map that setKeyColours takes, with the same colour for each note. An empty list
    // gives an empty map, which takes the colours off again.
    const auto colours = [&](const QList<int> &notes) {
        QHash<int, QColor> map;
        for (int note : notes)
            map.insert(note, colour);
        return map;
    };
    // The current key (B3) away from them: its mark would tint the colour.
    QTest::keyClick(m_keyboard.get(), Qt::Key_M);
    // The reference for uncoloured keys. It is taken after B3 was played, so the current mark sits
    // in the same place here as in the later images.
    const QImage plain = render(*m_keyboard, 1);

    // A white key's face is the colour itself; a black key's top is lit a little.
    const auto near = [](QRgb a, QRgb b) {
        // Adds up the differences of the three channels: 29 in each makes 87 and passes, 30 in
        // each makes 90 and does not.
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) <
               90;
    };
    m_keyboard->setKeyColours(colours(coloured));
    QImage image = render(*m_keyboard, 1);
    for (int note : coloured) {
        if (PianoLayout::isBlack(note))
            QVERIFY(near(image.pixel(pointOn(note)), colour.rgb()));
        else
            QCOMPARE(QColor(image.pixel(pointOn(note))), colour);
    }
    // F4 is in none of the rows, so colouring other keys must leave it exactly as it was.
    QCOMPARE(image.pixel(pointOn(65)), plain.pixel(pointOn(65)));

    // A change repaints the keys whose colour changed, and no others.
    settle();
    // Installed after the first colours were painted, so it sees just the paints that the second
    // setKeyColours causes.
    PaintCounter watcher;
    m_keyboard->installEventFilter(&watcher);
    m_keyboard->setKeyColours(colours(then));
    settle();
    // The area joins both lists: keys that lose their colour need a repaint as much as those that
    // gain it. In the last row D3 (50) and D#5 (75) go back to plain while C#4 (61) stays
    // coloured.
    QRegion allowed;
    for (int note : coloured + then)
        allowed += KeyboardPainter::repaintRect(PianoLayout(TestSize), note);
    QVERIFY(watcher.painted.subtracted(allowed).isEmpty());
    image = render(*m_keyboard, 1);
    for (int note : coloured + then) {
        // A key that is missing from the new map must return exactly to its plain look, so
        // setKeyColours replaces the earlier colours and does not add to them.
        if (then.contains(note))
            QVERIFY(near(image.pixel(pointOn(note)), colour.rgb()));
        else
            QCOMPARE(image.pixel(pointOn(note)), plain.pixel(pointOn(note)));
    }
}

// Widgets need an application object and an event loop, which this macro sets up before the tests
// run.
QTEST_MAIN(TestKeyboardControl)
#include "tst_keyboardcontrol.moc"
