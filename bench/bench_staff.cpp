// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/dispatchids.h"
#include "controls/staffadapter.h"
// Staff control: a full paint at the size the main window gives it, the pure layout of every
// note, and the cost of re-showing the note already shown (the main window's timer does that
// ten times a second).

#include "music/pitch/pitch.h"
#include "music/staff/staffcontrol.h"
#include "music/staff/stafflayout.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// Notes that exercise different parts of the drawing.
constexpr int PlainNote = 67;     // G4: notehead only on treble
constexpr int SharpOnLedger = 61; // C#4: sharp and a ledger line
constexpr int FarBelow = 25;      // C#1: sharp, 15mb and four ledger lines on treble
constexpr int FarAbove = 108;     // C8: 22ma and four ledger lines on bass

// The size the main window gives each staff.
const QSize HostSize(169, 261);

void staffPaint(benchmark::State &state)
{
    const qreal dpr = qreal(state.range(0));
    const int note = int(state.range(1));
    StaffControl staff;
    staff.resize(HostSize);
    // The F clef, split into body and dots, is the dearer clef to draw.
    staff.setClef(note == FarAbove ? StaffLayout::Clef::Bass : StaffLayout::Clef::Treble);
    staff.showNote(qint16(note));
    QImage image(staff.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    staff.render(&image); // glyph outlines are cached after the first paint
    for (auto _ : state) {
        staff.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(staffPaint)
    ->ArgNames({"dpr", "note"})
    ->ArgsProduct({{1, 2}, {PlainNote, SharpOnLedger, FarBelow, FarAbove}})
    ->Unit(benchmark::kMicrosecond);

void staffLayoutAllNotes(benchmark::State &state)
{
    for (auto _ : state) {
        for (const auto clef : {StaffLayout::Clef::Treble, StaffLayout::Clef::Bass}) {
            for (int midi = Pitch::Lowest; midi <= Pitch::Highest; ++midi) {
                benchmark::DoNotOptimize(StaffLayout::place(midi, clef));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * Pitch::NoteCount);
}
BENCHMARK(staffLayoutAllNotes);

void showNoteUnchanged(benchmark::State &state)
{
    StaffControl staff;
    StaffAdapter host(&staff);
    const QVariantList args{PlainNote};
    host.dispatch(DispatchId::ShowNote, HostedControl::Call::Method, args);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            host.dispatch(DispatchId::ShowNote, HostedControl::Call::Method, args));
}
BENCHMARK(showNoteUnchanged);

} // namespace
