// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/history/historyschema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The steps from each version to the next: steps[v] makes version v + 1 of version v.
const char *const ToVersion1[] = {
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " at INTEGER NOT NULL,"      // ms since 1970, UTC
    " note INTEGER NOT NULL,"    // the MIDI note asked
    " accidental TEXT NOT NULL," // as written: natural, sharp or flat
    " clef TEXT NOT NULL,"       // treble or bass
    " played INTEGER NOT NULL,"  // the MIDI note of the key played
    " correct INTEGER NOT NULL," // 1 if it was the note asked
    " attempt INTEGER NOT NULL," // 1 for the first key played for the note
    " ms INTEGER NOT NULL)",     // from the note shown to the key
    "CREATE INDEX answers_at ON answers(at)",
};
const char *const ToVersion2[] = {
    // When the answer's round began (ms since 1970); none for answers kept before.
    "ALTER TABLE answers ADD COLUMN round INTEGER",
    // What the drill asked; every answer before was to find the key.
    "ALTER TABLE answers ADD COLUMN mode TEXT NOT NULL DEFAULT 'find the key'",
    // What played the key: mouse, touch, computer keys or midi; none where not known.
    "ALTER TABLE answers ADD COLUMN input TEXT",
    // The level of the path the note was asked at; none off the path or where not known.
    "ALTER TABLE answers ADD COLUMN level INTEGER",
};
const char *const ToVersion3[] = {
    // The sign of the name given (natural, sharp or flat); none for a key played.
    "ALTER TABLE answers ADD COLUMN sign TEXT",
    // The key signature: sharps above zero, flats below; every answer before had none.
    "ALTER TABLE answers ADD COLUMN key_signature INTEGER NOT NULL DEFAULT 0",
    // How many notes were written in a row; every answer before had one.
    "ALTER TABLE answers ADD COLUMN notes_at_once INTEGER NOT NULL DEFAULT 1",
};

const char *const ToVersion4[] = {
    // What the boxes keep the answer under: its kind ('note': the note, accidental and clef
    // asked); every answer before was to a note.
    "ALTER TABLE answers ADD COLUMN item TEXT NOT NULL DEFAULT 'note'",
    // A question's notes beyond the first ("key accidental clef place", apart by ';'), and the
    // keys played with the first (apart by blanks); none for a question of one note, as every
    // one before was.
    "ALTER TABLE answers ADD COLUMN other_notes TEXT",
    "ALTER TABLE answers ADD COLUMN other_keys TEXT",
};

template <size_t N> bool run(QSqlQuery &query, const char *const (&statements)[N], QSqlError &error)
{
    for (const char *statement : statements) {
        if (!query.exec(QString::fromLatin1(statement))) {
            error = query.lastError();
            return false;
        }
    }
    return true;
}

} // namespace

namespace HistorySchema {

bool upgrade(QSqlDatabase &db, int from, QSqlError &error)
{
    QSqlQuery query(db);
    if (from < 1 && !run(query, ToVersion1, error))
        return false;
    if (from < 2 && !run(query, ToVersion2, error))
        return false;
    if (from < 3 && !run(query, ToVersion3, error))
        return false;
    if (from < 4 && !run(query, ToVersion4, error))
        return false;
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(Version))) {
        error = query.lastError();
        return false;
    }
    return true;
}

QString selectAnswers(int version)
{
    // An older history has none of the later columns: they read as not known, or as what
    // every answer then was.
    const QString later = version >= 3 ? QStringLiteral("sign, key_signature, notes_at_once")
                                       : QStringLiteral("NULL, 0, 1");
    const QString second = version >= 2 ? QStringLiteral("round, mode, input, level")
                                        : QStringLiteral("NULL, 'find the key', NULL, NULL");
    const QString fourth = version >= 4 ? QStringLiteral("item, other_notes, other_keys")
                                        : QStringLiteral("'note', NULL, NULL");
    return QStringLiteral("SELECT at, note, accidental, clef, played, correct, attempt, ms, %1, "
                          "%2, %3 FROM answers ORDER BY id")
        .arg(second, later, fourth);
}

} // namespace HistorySchema
