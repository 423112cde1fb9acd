// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/leitner.h"

#include "practice/drill/median.h"

#include <algorithm>

// Draws the next question by weighted chance, with weights taken from the boxes of the items.
// record() moves an item's box after an answer, judging its time against the median of recent
// right ones, and draw() reads those boxes. Both change state, so a seed repeats its draws only
// when the same calls come in the same order.
Leitner::Leitner(quint32 seed) : m_random(seed) {}

int Leitner::box(const Item &item) const
{
    return m_boxes.value(item, NewBox);
}

int Leitner::weight(int box)
{
    // Boxes 0 to 4 weigh 16, 8, 4, 2 and 1; the clamp keeps the shift from going negative.
    return 1 << (Boxes - 1 - std::clamp(box, 0, Boxes - 1));
}

void Leitner::record(const Item &item, bool right, qint64 ms)
{
    const int now = box(item);
    if (!right) {
        m_boxes.insert(item, 0);
        return;
    }
    // Taken before this time joins the list, so an answer is not measured against itself. With a
    // median of 2000 ms, 3000 is still in good time and 3001 is slow.
    const std::optional<qint64> median = medianMs();
    const bool slow = median && ms > SlowFactor * *median;
    m_boxes.insert(item, slow ? std::max(0, now - 1) : std::min(Boxes - 1, now + 1));
    m_recentMs.append(ms);
    if (m_recentMs.size() > MedianOf)
        m_recentMs.removeFirst();
}

std::optional<qint64> Leitner::medianMs() const
{
    if (m_recentMs.size() < MedianAfter)
        return std::nullopt;
    return medianOf(m_recentMs);
}

Question Leitner::draw(const QList<Question> &pool, std::optional<int> previousKey)
{
    // The key just asked is left out, unless it is the only key there is.
    const bool oneKey = std::all_of(pool.cbegin(), pool.cend(), [&](const Question &question) {
        return question.midi == pool.first().midi;
    });
    const auto weightOf = [&](const Question &question) -> quint32 {
        // An empty previousKey equals no key, so nothing is left out then.
        return !oneKey && question.midi == previousKey ? 0 : weight(box(question));
    };
    quint32 total = 0;
    for (const Question &question : pool)
        total += weightOf(question);
    // The total is at least 1 for a pool that is not empty: weights start at 1, and a key is left
    // out only when another remains.
    quint32 pick = m_random.bounded(total);
    for (const Question &question : pool) {
        const quint32 w = weightOf(question);
        // With weights 4 and 8, a pick of 5 passes the first question, becomes 1 and falls in the
        // second.
        if (pick < w)
            return question;
        pick -= w;
    }
    return pool.last(); // not reached: the picks add up to the total
}
