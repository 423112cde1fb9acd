// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/history/practicehistory.h"

#include <QFile>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <memory>

/// What the tests of the history's file share: answers of every kind to record, timings short
/// enough for a test, and the file read and written behind the history's back.
namespace HistoryFiles {

/// The i-th of a run of answers, right and wrong, found and named, in a key and in rows.
inline Answer sample(int i)
{
    using Accidental = Question::Accidental;
    using StaffLayout::Clef;
    Answer answer;
    answer.at = 1709251200000 + i * 1000;
    answer.asked = {60 + i % 12, i % 12 == 1 ? Accidental::Flat : Accidental::Natural,
                    i % 2 ? Clef::Bass : Clef::Treble};
    answer.played = answer.asked.midi + (i % 3 == 0 ? 1 : 0);
    answer.right = answer.played == answer.asked.midi;
    answer.attempt = 1 + i % 2;
    answer.ms = 500 + 37 * i;
    // Some notes named, some in a key.
    if (i % 4 == 2) {
        answer.mode = Answer::Mode::NameTheNote;
        answer.sign = i % 8 == 2 ? Accidental::Sharp : Accidental::Flat;
    }
    answer.keySignature = i % 11 - 5;
    answer.notesAtOnce = i % 3 == 1 ? 4 : 1;
    return answer;
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A query on a connection of the test's own, apart from the history's.
inline QVariant ask(const QString &path, const QString &sql)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "test-reader");
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase("test-reader");
    return value;
}

inline void execute(const QString &path, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "test-writer");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString &sql : statements)
            QVERIFY2(query.exec(sql), qPrintable(sql));
    }
    QSqlDatabase::removeDatabase("test-writer");
}

// How long a test waits for the history's own: short, so that a lock shows soon.
inline PracticeHistory::Timing quick()
{
    PracticeHistory::Timing timing;
    timing.readBusyMs = 200;
    timing.writeBusyMs = 50;
    timing.retryMs = 100;
    return timing;
}

} // namespace HistoryFiles

/// A history file of each test's own, in a folder not made yet.
class HistoryFileFixture : public QObject
{
    Q_OBJECT

protected slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = m_dir->filePath(QStringLiteral("data/practice.sqlite"));
    }

protected:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};
