// What switching the way notes are asked costs the window: the choice made, the drill's new
// round drawn (the staff, the name buttons or the key signature) into an image the window's
// size. A frame at 60 Hz is 16.7 ms; each run reports the longest switch as worst_ms.
#include "practice/history/practicehistory.h"
#include "practice/view/practicecontroller.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A piano with nothing behind it: the cost measured is the window's own.
class QuietPiano : public PracticePiano
{
public:
    bool playComputerKey(QKeyEvent *) override { return false; }
    void releaseComputerKeys() override {}
    std::pair<int, int> computerKeyRange() const override { return {48, 76}; }
    void showHint(int, const QColor &) override {}
    void hideHint() override {}
    void sound(int) override {}
    QString silence() const override { return {}; }
};

// The program's defaults, kept in memory.
class MemorySettings : public PracticeSettings
{
public:
    int value(PracticeSetting which) const override
    {
        static const QHash<PracticeSetting, int> defaults{
            {PracticeSetting::Staves, 2},       {PracticeSetting::LedgerLines, 2},
            {PracticeSetting::RoundLength, 20}, {PracticeSetting::Level, 1},
            {PracticeSetting::LevelReached, 1}, {PracticeSetting::NotesAtOnce, 1}};
        return m_numbers.value(which, defaults.value(which));
    }
    void setValue(PracticeSetting which, int value) override { m_numbers[which] = value; }
    QList<int> values(PracticeSetting) const override { return {}; }
    void setValues(PracticeSetting, const QList<int> &) override {}

private:
    QHash<PracticeSetting, int> m_numbers;
};

QComboBox *boxNamed(QWidget &widget, const QString &name)
{
    for (QComboBox *box : widget.findChildren<QComboBox *>()) {
        if (box->accessibleName() == name)
            return box;
    }
    return nullptr;
}

void switchAndDraw(benchmark::State &state, const QString &box, const QList<int> &indexes)
{
    QTemporaryDir dir;
    QuietPiano piano;
    MemorySettings settings;
    PracticeController *controller = PracticeController::create(
        &piano, &settings,
        std::make_unique<PracticeHistory>(dir.filePath(QStringLiteral("practice.sqlite"))), 1, 0,
        nullptr);
    std::unique_ptr<QWidget> widget(controller->widget());
    widget->resize(760, 520);
    widget->show();
    QImage frame(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&frame);
    QComboBox *choice = boxNamed(*widget, box);
    qint64 worst = 0;
    int i = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        const int index = indexes.at(i++ % indexes.size());
        clock.start();
        choice->setCurrentIndex(index);
        emit choice->activated(index);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        widget->render(&frame);
        worst = std::max(worst, clock.nsecsElapsed());
    }
    state.counters["worst_ms"] = double(worst) / 1e6;
}

void BM_ModeSwitched(benchmark::State &state)
{
    // Find the key, name the note, hear the note, and back.
    switchAndDraw(state, QStringLiteral("Mode"), {1, 2, 0});
}
BENCHMARK(BM_ModeSwitched)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_KeySignatureSwitched(benchmark::State &state)
{
    // None, five sharps, five flats.
    switchAndDraw(state, QStringLiteral("Key signature"), {5, 10, 0});
}
BENCHMARK(BM_KeySignatureSwitched)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_RowSwitched(benchmark::State &state)
{
    // One note, 4 and 8 in a row.
    switchAndDraw(state, QStringLiteral("Notes at once"), {1, 2, 0});
}
BENCHMARK(BM_RowSwitched)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
