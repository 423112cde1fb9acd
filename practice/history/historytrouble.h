// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Why the practice history cannot be used, or not just now, and how that is said to the
/// learner: in one or two sentences, naming the real cause. Pure.
namespace HistoryTrouble {

enum class Kind {
    Locked,     ///< another program holds the file
    Full,       ///< the disk that holds it is full
    Damaged,    ///< not a database, or a damaged one, or another program's
    Newer,      ///< written by a newer version of the program
    ReadOnly,   ///< the file or its folder cannot be written
    Unreadable, ///< the file cannot be read or opened
    Folder,     ///< a folder where the file belongs
    Link,       ///< a link to something that is not a file
    NotAFile,   ///< a device or another special file where the file belongs
    NoDriver,   ///< Qt's SQLite driver is missing
    Other,
};

/// What an SQLite result code (primary or extended) says about the file. An input/output
/// error on a disk with no room left is the disk being full.
Kind fromSqliteCode(int code, bool diskFull = false);

/// Whether a file in this trouble, found as the history opens, is set aside for a fresh one;
/// any other is left where it is, as it is.
constexpr bool setsAside(Kind kind)
{
    return kind == Kind::Damaged;
}

/// Whether a write that failed so is tried again: the trouble may pass (a lock let go, room
/// made on the disk). A damaged file stays damaged.
constexpr bool passes(Kind kind)
{
    return kind != Kind::Damaged && kind != Kind::Newer && kind != Kind::NoDriver;
}

/// Why the history at `path` could not be opened, and that this session's answers will not be
/// kept. `detail` names what the kind alone does not: the reason a file cannot be written, or
/// where a link leads.
QString openingMessage(Kind kind, const QString &path, const QString &detail = {});

/// A damaged history set aside as `aside`, and a new one begun at its place.
QString setAsideMessage(const QString &aside);

/// Answers that could not be written yet, `waiting` of them, and why: they are kept in the
/// session and written when the trouble passes.
QString writingMessage(Kind kind, qsizetype waiting, const QString &detail = {});

/// A trouble that does not pass, met while writing: what is not kept from now on.
QString stoppedMessage(Kind kind, qsizetype waiting, const QString &path);

/// For the main window, while answers of Practice wait to be written, its window open or not:
/// how many, and why, in a line.
QString waitingNotice(Kind kind, qsizetype waiting);

} // namespace HistoryTrouble
