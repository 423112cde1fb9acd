// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/question.h"

#include <optional>

/// Where a wrong answer is drawn beside the note asked: the key played on the staff that writes
/// it with the fewer ledger lines (the note asked's on a tie), spelled as the note asked is; a
/// name given as named, on the note asked's staff. Nowhere when it needs more ledger lines than
/// the staves keep room for. In a key, a note against the signature carries its own sign (a
/// natural on a letter the signature alters), so it reads as itself.
std::optional<Question> wrongNote(const Question &asked, int played,
                                  std::optional<Question::Accidental> named, int ledgerLines);
