// SPDX-License-Identifier: GPL-3.0-or-later
// What answering an interval or a chord costs the practice window: from the answer (its notes
// played together on the piano, or its name's button clicked) to the next question drawn into
// an image the window's size. The drill asks the next at once here (in the program a note found
// stays green a moment first), so each figure is the answer judged, drawn, the next asked and
// drawn, all in one go. A frame at 60 Hz is 16.7 ms; each run reports mean_ms and worst_ms of
// that, answer_worst_ms, the part from the answer to its feedback drawn, and notes, how many
// notes the questions had on average.
#include "bench/showndrill.h"
#include "practice/drill/chords.h"
#include "practice/drill/drillsession.h"
#include "practice/drill/intervals.h"
#include "practice/view/chordbuttons.h"
#include "practice/view/intervalbuttons.h"
#include "tests/support/fakepracticesettings.h"
#include "tests/support/practicewindowtesting.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using Subject = PracticeChoices::Subject;
using Mode = PracticeChoices::Mode;

// The button that names the question waiting, or none.
QPushButton *rightName(QWidget &widget, const Question &question, Subject subject)
{
    if (subject == Subject::Intervals) {
        const auto kind = Intervals::kindOf(question);
        return kind ? widget.findChild<IntervalButtons *>()->button(kind->semitones) : nullptr;
    }
    const auto kind = Chords::kindOf(question);
    return kind ? widget.findChild<ChordButtons *>()->button(kind->quality, kind->inversion)
                : nullptr;
}

void answerAndDraw(benchmark::State &state, Subject subject, Mode mode)
{
    QTemporaryDir dir;
    QuietPiano piano;
    FakePracticeSettings settings;
    // Notes of a range, not the path: on the path its level decides what is asked.
    settings.setValue(PracticeSetting::Notes, int(PracticeChoices::Notes::Range));
    settings.setValue(PracticeSetting::Subject, int(subject));
    settings.setValue(PracticeSetting::Mode, int(mode));
    settings.setValue(PracticeSetting::Intervals, int(Intervals::Ways::Harmonic));
    constexpr int RoundLength = 50;
    settings.setValue(PracticeSetting::RoundLength, RoundLength);
    const auto [controller, widget] = shownDrill(piano, settings, dir);
    const DrillSession &session = controller->session();
    while (!session.round().waiting())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    int asked = 0;
    QObject::connect(&session, &DrillSession::asked, widget.get(), [&asked] { ++asked; });
    QImage frame(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&frame);

    qint64 worst = 0, answerWorst = 0, total = 0;
    int counted = 0, answered = 0, notes = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        const Question question = *session.round().waiting();
        const bool lastOfRound = ++answered % RoundLength == 0;
        notes += int(question.notes().size());
        const int before = asked;
        clock.start();
        if (mode == Mode::FindTheKey) {
            for (const WrittenNote &note : question.notes())
                controller->notePlayed(note.midi, PracticeInput::Midi);
        } else if (QPushButton *name = rightName(*widget, question, subject)) {
            name->click();
        } else {
            state.SkipWithError("no button names the question");
            return;
        }
        widget->render(&frame);
        const qint64 judged = clock.nsecsElapsed();
        if (lastOfRound) {
            // The round's summary instead of a question: not counted.
            while (!clickButton(*widget, QStringLiteral("&New round")))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        while (asked == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        widget->render(&frame);
        const qint64 took = clock.nsecsElapsed();
        if (lastOfRound)
            continue;
        worst = std::max(worst, took);
        answerWorst = std::max(answerWorst, judged);
        total += took;
        ++counted;
    }
    state.counters["mean_ms"] = double(total) / 1e6 / std::max(counted, 1);
    state.counters["worst_ms"] = double(worst) / 1e6;
    state.counters["answer_worst_ms"] = double(answerWorst) / 1e6;
    state.counters["notes"] = double(notes) / std::max(answered, 1);
}

// Each subject 300 times, in milliseconds.
void eachSubject(benchmark::internal::Benchmark *bench)
{
    bench->ArgName("subject")
        ->Arg(int(Subject::Intervals))
        ->Arg(int(Subject::Triads))
        ->Arg(int(Subject::Sevenths))
        ->Iterations(300)
        ->Unit(benchmark::kMillisecond);
}

void BM_ChordPlayed(benchmark::State &state)
{
    answerAndDraw(state, Subject(state.range(0)), Mode::FindTheKey);
}
BENCHMARK(BM_ChordPlayed)->Apply(eachSubject);

void BM_ChordNamed(benchmark::State &state)
{
    answerAndDraw(state, Subject(state.range(0)), Mode::NameTheNote);
}
BENCHMARK(BM_ChordNamed)->Apply(eachSubject);

} // namespace
