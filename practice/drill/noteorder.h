// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/question.h"

#include <QList>
#include <QRandomGenerator>
#include <optional>

/// The order a round's notes are asked in when it is played again: shuffled, with never one
/// key twice running (two spellings of a key, or a key on both staves, are the one key), the
/// first not the key asked last. Where the notes allow no such order (most of them one key),
/// as few repeats as they allow.
QList<Question> apartOrder(QList<Question> notes, std::optional<int> previousKey,
                           QRandomGenerator &random);
