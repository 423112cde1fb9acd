#include "practice/history/historytrouble.h"

#include <QDir>

namespace {

// SQLite's primary result codes.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADatabase = 26;

QString withDetail(const QString &detail)
{
    return detail.isEmpty() ? QString() : QStringLiteral(": ") + detail;
}

} // namespace

HistoryTrouble::Kind HistoryTrouble::fromSqliteCode(int code)
{
    // An extended code carries its primary code in its low byte.
    switch (code & 0xff) {
    case SqliteBusy:
    case SqliteLocked:
        return Kind::Locked;
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return Kind::Damaged;
    case SqliteReadOnly:
        return Kind::ReadOnly;
    case SqliteCantOpen:
        return Kind::Unreadable;
    default:
        return Kind::Other;
    }
}

QString HistoryTrouble::message(Kind kind, const QString &path, const QString &detail)
{
    const QString file = QDir::toNativeSeparators(path);
    QString why;
    switch (kind) {
    case Kind::Locked:
        why = QStringLiteral("Your practice history (%1) is in use by another program.").arg(file);
        break;
    case Kind::Damaged:
        why = QStringLiteral("Your practice history (%1) could not be read: it is damaged or not a "
                             "practice history%2.")
                  .arg(file, detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail));
        break;
    case Kind::Newer:
        why = QStringLiteral("Your practice history (%1) was written by a newer version of "
                             "Solvario; it is left as it is.")
                  .arg(file);
        break;
    case Kind::ReadOnly:
        why = QStringLiteral("Your practice history (%1) cannot be written%2.")
                  .arg(file, withDetail(detail));
        break;
    case Kind::Unreadable:
        why = QStringLiteral("Your practice history (%1) cannot be opened%2.")
                  .arg(file, withDetail(detail));
        break;
    case Kind::Folder:
        why =
            QStringLiteral("Where your practice history belongs (%1) there is a folder.").arg(file);
        break;
    case Kind::NoDriver:
        why = QStringLiteral("Qt's SQLite driver (Debian package libqt6sql6-sqlite) is missing.");
        break;
    case Kind::Other:
        why = QStringLiteral("Your practice history (%1) could not be used%2.")
                  .arg(file, withDetail(detail));
        break;
    }
    return why + QStringLiteral(" This session's answers will not be kept.");
}
