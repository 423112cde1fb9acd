// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;

/// The practice history's tables, version by version. A new history is built by the same
/// steps that bring an old one up to date, so the two never differ.
namespace HistorySchema {

/// The version this program writes (PRAGMA user_version).
constexpr int Version = 4;

/// Brings a history of version `from` (0 for an empty file) to Version, in one transaction
/// that the caller has begun. Every row is kept. False, and `error` set, when a step fails.
bool upgrade(QSqlDatabase &db, int from, QSqlError &error);

/// The columns read back, in the order load queries them, for a history of that version.
QString selectAnswers(int version);

} // namespace HistorySchema
