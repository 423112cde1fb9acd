// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>
#include <optional>

/// What the learner means to reach in a round: so many notes found a minute, or so many in a
/// hundred right at the first key; or nothing in particular.
struct Goal
{
    enum class Kind { None, NotesPerMinute, Accuracy };

    Kind kind = Kind::None;
    int value = 0; ///< notes a minute, or per cent right at the first key

    bool operator==(const Goal &) const = default;

    /// The goals offered, in order: none, then notes a minute, then accuracy.
    static const QList<Goal> &offered();
};

/// How a round goes so far: notes found, how many right at the first key, and the time since
/// its first note was shown.
struct Pace
{
    int found = 0;
    int right = 0;
    qint64 ms = 0;

    /// Notes found a minute; none before a second has passed.
    std::optional<double> perMinute() const;
    /// The share right at the first key, in per cent; none before a note is found.
    std::optional<double> accuracy() const;
    /// Where the round stands against the goal: the figure the goal counts.
    std::optional<double> against(const Goal &goal) const;
    /// Whether the round meets the goal so far; a round with no goal meets it.
    bool meets(const Goal &goal) const;
};
