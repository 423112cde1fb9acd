// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/noteorder.h"

#include <QHash>

namespace {

// Whether `remaining` notes, so many of each key, can follow the key `last` with no key twice
// running: a key may fill every other place, but not the first after itself.
bool canSpread(const QHash<int, int> &counts, int remaining, int last)
{
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const int room = it.key() == last ? remaining / 2 : (remaining + 1) / 2;
        if (it.value() > room)
            return false;
    }
    return true;
}

} // namespace

QList<Question> apartOrder(QList<Question> notes, std::optional<int> previousKey,
                           QRandomGenerator &random)
{
    QHash<int, int> counts;
    for (const Question &note : notes)
        ++counts[note.midi];
    QList<Question> ordered;
    int last = previousKey.value_or(-1);
    while (!notes.isEmpty()) {
        // The notes that may come next: another key, leaving an order that can still be kept.
        // Failing those, the commonest other key, which spreads it as far as it goes; failing
        // that, the one key there is.
        QList<qsizetype> fine, commonest;
        int most = 0;
        for (qsizetype i = 0; i < notes.size(); ++i) {
            const int key = notes.at(i).midi;
            if (key == last)
                continue;
            QHash<int, int> after = counts;
            --after[key];
            if (canSpread(after, int(notes.size()) - 1, key))
                fine << i;
            if (counts.value(key) > most)
                commonest.clear();
            if (counts.value(key) >= most) {
                most = counts.value(key);
                commonest << i;
            }
        }
        const QList<qsizetype> &choice = !fine.isEmpty() ? fine : commonest;
        const qsizetype pick = choice.isEmpty() ? random.bounded(int(notes.size()))
                                                : choice.at(random.bounded(int(choice.size())));
        const Question next = notes.takeAt(pick);
        --counts[next.midi];
        last = next.midi;
        ordered << next;
    }
    return ordered;
}
