// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/history/historytrouble.h"

#include "runtime/translations/translations.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// SQLite's primary result codes.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoError = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADatabase = 26;
// SQLite builds an extended code as the primary code plus a detail shifted left by eight bits, so
// this is 10 | 512 = 522.
constexpr int SqliteShortRead = SqliteIoError | (2 << 8);

// Looks a text up in the one context that the counted texts below also name. It takes no count, so
// texts with %n call QCoreApplication::translate directly.
QString tr(const char *text)
{
    return QCoreApplication::translate("HistoryTrouble", text);
}

// The colon comes with the detail, so a message can put its placeholder right before the full
// stop: "cannot be written." without a detail, "cannot be written: its folder cannot be made."
// with one.
QString withDetail(const QString &detail)
{
    return detail.isEmpty() ? QString() : QStringLiteral(": ") + detail;
}

} // namespace

// `diskFull` counts only for input/output errors, whose code alone does not tell a full disk from
// another failure; the caller has to find that out.
HistoryTrouble::Kind HistoryTrouble::fromSqliteCode(int code, bool diskFull)
{
    // A read that came back short is a file cut off; any other extended code carries its
    // primary code in its low byte.
    if (code == SqliteShortRead)
        return Kind::Damaged;
    // The short read has to be caught before this mask: 522 & 0xff is 10, which would make it a
    // plain input/output error. A busy code such as 261 (5 | 256) becomes 5 and counts as locked.
    switch (code & 0xff) {
    case SqliteBusy:
    case SqliteLocked:
        return Kind::Locked;
    case SqliteFull:
        return Kind::Full;
    case SqliteIoError:
        return diskFull ? Kind::Full : Kind::Other;
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return Kind::Damaged;
    case SqliteReadOnly:
        return Kind::ReadOnly;
    case SqliteCantOpen:
        return Kind::Unreadable;
    // Zero lands here too, which is what Opening::failWith passes when the driver's error code is
    // not a number.
    default:
        return Kind::Other;
    }
}

// The switch has no default, so a compiler that checks enum switches can point out a new kind
// without a text; such a kind would leave `why` empty.
QString HistoryTrouble::openingMessage(Kind kind, const QString &path, const QString &detail)
{
    const QString file = QDir::toNativeSeparators(path);
    QString why;
    switch (kind) {
    case Kind::Locked:
        why = tr("Your practice history (%1) is in use by another program.").arg(file);
        break;
    case Kind::Full:
        why = tr("The disk that holds your practice history (%1) is full.").arg(file);
        break;
    // Opening::setAsideDamaged replaces this text with setAsideMessage once the file has been
    // renamed, so there it stays only when the rename failed.
    case Kind::Damaged:
        why = tr("Your practice history (%1) could not be read: it is damaged or not a practice "
                 "history, and it could not be set aside either.")
                  .arg(file);
        break;
    case Kind::Newer:
        why = tr("Your practice history (%1) was written by a newer version of Solvario; it is "
                 "left as it is.")
                  .arg(file);
        break;
    case Kind::ReadOnly:
        // Both values go into one arg call, which fills the placeholders in a single pass. With
        // chained calls, a path that itself contains "%2" would take the detail in its place.
        why = tr("Your practice history (%1) cannot be written%2.").arg(file, withDetail(detail));
        break;
    case Kind::Unreadable:
        why = tr("Your practice history (%1) cannot be opened%2.").arg(file, withDetail(detail));
        break;
    case Kind::Folder:
        why = tr("Where your practice history belongs (%1) there is a folder.").arg(file);
        break;
    // Here `detail` is the link's target, a path, and so it gets native separators instead of the
    // colon.
    case Kind::Link:
        why = tr("Your practice history (%1) is a link to %2, which is not a file.")
                  .arg(file, QDir::toNativeSeparators(detail));
        break;
    case Kind::NotAFile:
        why = tr("Where your practice history belongs (%1) there is a device or another special "
                 "file, not a file.")
                  .arg(file);
        break;
    case Kind::NoDriver:
        why = tr("Qt's SQLite driver (Debian package libqt6sql6-sqlite) is missing.");
        break;
    case Kind::Other:
        why = tr("Your practice history (%1) could not be used%2.").arg(file, withDetail(detail));
        break;
    }
    return Translations::sentences({why, tr("This session's answers will not be kept.")});
}

QString HistoryTrouble::setAsideMessage(const QString &aside)
{
    return tr("Your practice history was damaged and has been set aside as %1. A new one "
              "begins with this session.")
        .arg(QDir::toNativeSeparators(aside));
}

// Unlike openingMessage, this promises further tries, so it suits only kinds for which passes() is
// true.
QString HistoryTrouble::writingMessage(Kind kind, qsizetype waiting, const QString &detail)
{
    QString why;
    switch (kind) {
    case Kind::Locked:
        why = tr("Your practice history is in use by another program.");
        break;
    case Kind::Full:
        why = tr("The disk that holds your practice history is full.");
        break;
    case Kind::ReadOnly:
        why = tr("Your practice history cannot be written%1.").arg(withDetail(detail));
        break;
    // Kinds without a text of their own share this one, and `detail` is then the only thing that
    // tells the cause.
    default:
        why = tr("Your practice history could not be written%1.").arg(withDetail(detail));
        break;
    }
    return Translations::sentences(
        {why, QCoreApplication::translate(
                  "HistoryTrouble",
                  "%n answers are not kept yet; Solvario keeps trying while it is open.", nullptr,
                  int(waiting))});
}

QString HistoryTrouble::stoppedMessage(Kind kind, qsizetype waiting, const QString &path)
{
    Q_UNUSED(kind);
    return Translations::sentences({
        tr("Your practice history (%1) turned out to be damaged while it was written.")
            .arg(QDir::toNativeSeparators(path)),
        QCoreApplication::translate("HistoryTrouble",
                                    "%n answers of this session are not kept, and the ones "
                                    "to come will not be either.",
                                    nullptr, int(waiting))});
}

// The switch only picks the source text. QT_TRANSLATE_N_NOOP marks a literal for the translation
// tools and hands it back untranslated, so a new text needs the macro as well.
QString HistoryTrouble::waitingNotice(Kind kind, qsizetype waiting)
{
    const char *text = nullptr;
    switch (kind) {
    case Kind::Locked:
        text = QT_TRANSLATE_N_NOOP("HistoryTrouble", "%n practice answers are waiting to be "
                                                     "written: another program holds the history.");
        break;
    case Kind::Full:
        text = QT_TRANSLATE_N_NOOP("HistoryTrouble", "%n practice answers are waiting to be "
                                                     "written: the disk is full.");
        break;
    case Kind::ReadOnly:
        text = QT_TRANSLATE_N_NOOP("HistoryTrouble", "%n practice answers are waiting to be "
                                                     "written: the history cannot be written.");
        break;
    default:
        text = QT_TRANSLATE_N_NOOP("HistoryTrouble", "%n practice answers are waiting to be "
                                                     "written: the history cannot be used.");
        break;
    }
    // The lookup happens here, once for all kinds: the count chooses the plural form and replaces
    // %n. It is cast because translate takes an int.
    return QCoreApplication::translate("HistoryTrouble", text, nullptr, int(waiting));
}
