#pragma once

#include <QString>

/// Why the practice history cannot be used, and how that is said to the learner. Pure.
namespace HistoryTrouble {

enum class Kind { Locked, Damaged, Newer, ReadOnly, Unreadable, Folder, NoDriver, Other };

/// What an SQLite result code (primary or extended) says about the file.
Kind fromSqliteCode(int code);

/// Whether a file in this trouble is set aside, for a fresh history next time; any other is
/// left where it is, as it is.
constexpr bool setsAside(Kind kind)
{
    return kind == Kind::Damaged;
}

/// One message for the learner: what is wrong with the file at `path` (with `detail` where
/// there is more to say), and that this session's answers will not be kept.
QString message(Kind kind, const QString &path, const QString &detail = {});

} // namespace HistoryTrouble
