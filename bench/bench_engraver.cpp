// SPDX-License-Identifier: GPL-3.0-or-later
// The engraver: laying out a grand staff of eight columns, chords with accidentals among them,
// and laying it out and painting it at the practice window's size, at 1x and 2x; and the
// practice staff handed the notes it already shows, which must cost next to nothing.

#include "music/staff/engravedpainter.h"
#include "music/staff/engraver.h"
#include "practice/view/grandstaffview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using StaffLayout::Clef;
using StaffLayout::Spelling;

// Eight columns in five sharps: triads and seconds with sharps and naturals, on both staves.
Engraving::System eightColumns()
{
    Engraving::System system;
    system.staves = {Clef::Treble, Clef::Bass};
    system.keySignature = 5;
    system.ledgerRoom = 4;
    const QList<QList<std::pair<int, int>>> chords{
        {{61, 0}, {65, 0}, {68, 0}}, {{64, 0}, {66, 0}},  {{72, 0}, {76, 0}, {79, 0}},
        {{48, 1}, {52, 1}, {55, 1}}, {{60, 0}, {62, 0}},  {{70, 0}, {74, 0}, {77, 0}},
        {{43, 1}, {45, 1}},          {{57, 1}, {61, 1}, {64, 1}}};
    for (qsizetype i = 0; i < chords.size(); ++i) {
        Engraving::Column column;
        column.at = 0.05 + 0.9 * qreal(i) / 7;
        for (const auto &[midi, staff] : chords.at(i))
            column.notes << Engraving::Note{midi, Spelling::Sharp, staff, {}};
        system.columns << column;
    }
    return system;
}

void engraveEightColumns(benchmark::State &state)
{
    const Engraving::System system = eightColumns();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engraving::engrave(system, 60));
}
BENCHMARK(engraveEightColumns)->Unit(benchmark::kMicrosecond);

void engraveAndPaintEightColumns(benchmark::State &state)
{
    const qreal dpr = qreal(state.range(0));
    const Engraving::System system = eightColumns();
    const QSize size(600, 300); // about the practice window's staff
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    const qreal space = std::floor(size.height() / Engraving::height(system) * dpr) / dpr;
    for (auto _ : state) {
        const Engraving::Engraved engraved = Engraving::engrave(system, size.width() / space);
        image.fill(Qt::white);
        QPainter painter(&image);
        EngravedPainter::paint(painter, engraved,
                               EngravedPainter::snappedOrigin(engraved, {0, 0}, space, dpr), space,
                               Qt::black);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(engraveAndPaintEightColumns)
    ->ArgName("dpr")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

void practiceStaffSameNotes(benchmark::State &state)
{
    GrandStaffView view;
    QList<StaffNote> notes;
    for (int i = 0; i < 8; ++i)
        notes << StaffNote{{61 + 2 * i, Question::Accidental::Sharp}, 0.05 + 0.9 * i / 7, {}, {}};
    view.setNotes(notes);
    for (auto _ : state)
        view.setNotes(notes);
}
BENCHMARK(practiceStaffSameNotes);

} // namespace
