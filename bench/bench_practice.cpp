// SPDX-License-Identifier: GPL-3.0-or-later
// What an answer costs the window's thread: the drill hands it to the history, which writes it
// on a thread of its own. Measured with the file free, and with another program holding its
// write lock all along (the writer then tries again every second, and the window must not
// wait). Each run reports the longest single call as worst_us.
#include "practice/history/practicehistory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

Answer sample(int i)
{
    Answer answer;
    answer.at = 1709251200000 + i;
    answer.asked = {60 + i % 12, Question::Accidental::Natural, StaffLayout::Clef::Treble};
    answer.played = answer.asked.midi;
    answer.right = true;
    answer.ms = 800;
    return answer;
}

void record(benchmark::State &state, bool locked)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("practice.sqlite"));
    PracticeHistory history(path);
    history.record(sample(0));
    while (history.keptCount() < 1)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        holder.setDatabaseName(path);
        holder.open();
        if (locked)
            QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        qint64 worst = 0;
        int i = 1;
        QElapsedTimer clock;
        for (auto _ : state) {
            clock.start();
            history.record(sample(i++));
            // The window's own events between answers, the history's among them.
            QCoreApplication::processEvents();
            worst = std::max(worst, clock.nsecsElapsed());
        }
        state.counters["worst_us"] = double(worst) / 1000;
        if (locked)
            holder.rollback();
        holder.close();
    }
    QSqlDatabase::removeDatabase("holder");
}

void BM_AnswerRecorded(benchmark::State &state)
{
    record(state, false);
}
BENCHMARK(BM_AnswerRecorded)->Iterations(500)->Unit(benchmark::kMicrosecond);

void BM_AnswerRecordedUnderALock(benchmark::State &state)
{
    record(state, true);
}
BENCHMARK(BM_AnswerRecordedUnderALock)->Iterations(500)->Unit(benchmark::kMicrosecond);

} // namespace
