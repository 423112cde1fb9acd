#pragma once

#include "practice/drill/question.h"

/// One key played for a note of the drill: one row of the practice history.
struct Answer
{
    qint64 at = 0; ///< when, in milliseconds since 1970 (UTC)
    Question asked;
    int played = 0;     ///< the MIDI note of the key played
    bool right = false; ///< whether it was the note asked
    int attempt = 1;    ///< which key this was for the note: 1 for the first
    qint64 ms = 0;      ///< from the note shown to this key

    bool operator==(const Answer &) const = default;
};
