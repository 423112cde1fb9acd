// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/history/practicehistory.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

/// What the tests of the history's writing share: answers to record, timings short enough for a
/// test, and the rows in a file as another program reads them.
namespace HistorySamples {

/// The i-th of a run of right answers, each a second after the last.
inline Answer sample(int i)
{
    Answer answer;
    answer.at = 1709251200000 + i * 1000;
    answer.asked = {60 + i % 12, Question::Accidental::Natural, StaffLayout::Clef::Treble};
    answer.played = answer.asked.midi;
    answer.right = true;
    answer.ms = 700 + i;
    return answer;
}

/// Waits and tries again in tenths of a second rather than seconds.
inline PracticeHistory::Timing quick()
{
    PracticeHistory::Timing timing;
    timing.writeBusyMs = 50;
    timing.retryMs = 100;
    timing.closingBusyMs = 100;
    return timing;
}

/// The answers in the file at `path`, read without the right to change it; -1 where it cannot
/// be read.
inline int rows(const QString &path)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "test-reader");
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() && query.exec("SELECT count(*) FROM answers") && query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("test-reader");
    return count;
}

} // namespace HistorySamples
