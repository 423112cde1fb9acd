// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

/// Another program holding the practice history for as long as it lives, on a connection of its
/// own: its write lock, so that no answer can be written, or the whole file, so that it cannot
/// be read either.
class HistoryHolder
{
public:
    enum class Hold { Writing, Everything };

    explicit HistoryHolder(const QString &path, Hold hold = Hold::Writing)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(path);
        if (!db.open())
            return;
        QSqlQuery query(db);
        if (hold == Hold::Everything &&
            !query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")))
            return;
        held = query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        // Held for itself, the file is locked against readers at its first read.
        if (held && hold == Hold::Everything)
            held = query.exec(QStringLiteral("SELECT count(*) FROM answers"));
    }
    ~HistoryHolder()
    {
        release();
        QSqlDatabase::removeDatabase(Connection);
    }
    HistoryHolder(const HistoryHolder &) = delete;
    HistoryHolder &operator=(const HistoryHolder &) = delete;

    /// Lets go of the file, writing nothing.
    void release()
    {
        QSqlDatabase db = QSqlDatabase::database(Connection, false);
        if (db.isOpen()) {
            db.rollback();
            db.close();
        }
        held = false;
    }

    bool held = false;

private:
    static constexpr const char *Connection = "holder";
};
