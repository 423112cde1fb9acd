// SPDX-License-Identifier: GPL-3.0-or-later
// The piano keyboard's painting and hit testing.
#include "music/keyboard/blackkeynames.h"
#include "music/keyboard/keyboardcontrol.h"
#include "music/keyboard/keyboardpainter.h"
#include "music/keyboard/pianolayout.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const QSize MainWindowSize(841, 85);

QImage canvas(qreal dpr)
{
    QImage image(MainWindowSize * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    return image;
}

KeyboardLook busyLook(bool everyKeyNamed = false)
{
    KeyboardLook look;
    look.everyKeyNamed = everyKeyNamed;
    look.currentNote = 64;
    look.pressed.set(64);
    look.middleCShown = true;
    look.focused = true;
    look.computerKeys = {48, 76};
    return look;
}

// Every key, as after a resize or an expose; the arguments are the device pixel ratio and
// whether every key carries its name (1) or only the C keys (0).
void paintWholeKeyboard(benchmark::State &state)
{
    const PianoLayout layout(MainWindowSize);
    const QPalette palette = QApplication::palette();
    const KeyboardLook look = busyLook(state.range(1) != 0);
    QImage image = canvas(qreal(state.range(0)));
    for (auto _ : state) {
        QPainter painter(&image);
        KeyboardPainter(painter, layout, palette, QApplication::font())
            .paint(look, QRectF(QPointF(), MainWindowSize));
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(paintWholeKeyboard)->ArgsProduct({{1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

// What one played key costs: the area of E4 and its neighbours, clipped as Qt would; the
// arguments as above.
void paintOneKey(benchmark::State &state)
{
    const PianoLayout layout(MainWindowSize);
    const QPalette palette = QApplication::palette();
    const KeyboardLook look = busyLook(state.range(1) != 0);
    const QRect dirty = KeyboardPainter::repaintRect(layout, 64);
    QImage image = canvas(qreal(state.range(0)));
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setClipRect(dirty);
        KeyboardPainter(painter, layout, palette, QApplication::font()).paint(look, dirty);
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(paintOneKey)->ArgsProduct({{1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Arranging the black keys' names afresh, as the first paint after the naming or the size
// changes does: each iteration another naming, so none is the one kept from before.
void arrangeBlackKeyNames(benchmark::State &state)
{
    QFont font = QApplication::font();
    font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(11);
    const QSizeF room(PianoLayout(MainWindowSize).blackKeyWidth(), 42);
    size_t next = 0;
    for (auto _ : state) {
        const NoteNames::System system = NoteNames::Systems[next++ % NoteNames::Systems.size()];
        benchmark::DoNotOptimize(BlackKeyNames::choose(font, room, system));
    }
}
BENCHMARK(arrangeBlackKeyNames)->Unit(benchmark::kMicrosecond);

// The widget's own paint path, through QWidget::render.
void renderWidget(benchmark::State &state)
{
    KeyboardControl keyboard;
    keyboard.resize(MainWindowSize);
    keyboard.showMiddleC();
    QImage image = canvas(1);
    for (auto _ : state)
        keyboard.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(renderWidget)->Unit(benchmark::kMicrosecond);

// noteAt over a fine grid covering the keyboard and a margin outside it.
void hitTest(benchmark::State &state)
{
    const PianoLayout layout(MainWindowSize);
    QList<QPointF> points;
    for (qreal y = -5; y < MainWindowSize.height() + 5; y += 0.5) {
        for (qreal x = -5; x < MainWindowSize.width() + 5; x += 0.5)
            points.append(QPointF(x, y));
    }
    for (auto _ : state) {
        int sum = 0;
        for (const QPointF &point : std::as_const(points))
            sum += layout.noteAt(point);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * points.size());
}
BENCHMARK(hitTest)->Unit(benchmark::kMillisecond);

// The keys crossed by a drag from one end of the keyboard to the other in one move.
void glissandoPath(benchmark::State &state)
{
    const PianoLayout layout(MainWindowSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(layout.notesAlong(QPointF(0, 20), QPointF(840, 20)));
}
BENCHMARK(glissandoPath)->Unit(benchmark::kMicrosecond);

} // namespace
