// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/item.h"
#include "practice/drill/question.h"

#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <optional>

/// Which notes come back soon: a Leitner box per item (a note as written). A note missed drops to
/// the first box; one found slowly against the learner's own median moves a box down; one found in
/// good time moves a box up. Each box is asked half as often as the one below it, so a note found
/// quickly several times comes back rarely. Draws are made from a seeded source, so that a
/// seed repeats them.
class Leitner
{
public:
    static constexpr int Boxes = 5;
    static constexpr int NewBox = 1; ///< where a note never asked starts
    static constexpr double SlowFactor = 1.5;
    static constexpr int MedianOf = 100;  ///< the learner's most recent times the median is of
    static constexpr int MedianAfter = 5; ///< nothing is slow before this many times are known

    explicit Leitner(quint32 seed);

    int box(const Item &item) const;
    int box(const Question &question) const { return box(Item::of(question)); }
    /// How often a box is drawn, relative to the others.
    static int weight(int box);

    /// The first key played for a question: right or not, and if right, after how long.
    void record(const Item &item, bool right, qint64 ms);
    void record(const Question &question, bool right, qint64 ms)
    {
        record(Item::of(question), right, ms);
    }
    /// The median of the learner's recent times to a right first key, once enough are known.
    std::optional<qint64> medianMs() const;

    /// A question from `pool` drawn by the weight of its box, never on the key asked last
    /// (`previousKey`) unless the pool holds no other key. The pool must not be empty.
    Question draw(const QList<Question> &pool, std::optional<int> previousKey);

private:
    QHash<Item, int> m_boxes;
    QList<qint64> m_recentMs; // oldest first
    QRandomGenerator m_random;
};
