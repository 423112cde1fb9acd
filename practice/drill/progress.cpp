// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/progress.h"

#include "practice/drill/median.h"

#include <QDateTime>
#include <algorithm>
#include <map>

namespace Progress {

std::optional<double> NoteStats::rightShare() const
{
    // No answers give no share, which avoids a division by zero and keeps "never asked" apart from
    // "never right". The cast comes before the division, so 3 of 4 is 0.75 and not 0.
    return asked > 0 ? std::optional(double(right) / asked) : std::nullopt;
}

std::optional<qint64> NoteStats::medianMs() const
{
    return medianOf(foundMs);
}

Summary of(const QList<Answer> &answers, qint64 since, const QTimeZone &zone)
{
    Summary summary;
    std::map<QDate, Day> days;
    for (const Answer &answer : answers) {
        if (answer.at < since)
            continue;
        const StaffLayout::Placement placement = answer.asked.placement();
        // `key` and `place` refer into two different hashes, so adding an entry to the second
        // cannot invalidate the reference into the first.
        NoteStats &key = summary.byKey[answer.asked.midi];
        NoteStats &place = summary.byPlace[{answer.asked.clef, placement.position}];
        for (NoteStats *stats : {&key, &place}) {
            // Only a first attempt counts towards the share, but the time of a right answer counts
            // at any attempt. A note missed once and then found adds 1 to `asked`, 0 to `right`
            // and one time to `foundMs`.
            if (answer.attempt == 1) {
                ++stats->asked;
                stats->right += answer.right ? 1 : 0;
            }
            if (answer.right)
                stats->foundMs << answer.ms;
        }
        if (answer.right) {
            // The zone decides the day: 23:30 UTC already belongs to the next date in a zone one
            // hour ahead.
            const QDate date = QDateTime::fromMSecsSinceEpoch(answer.at, zone).date();
            Day &day = days[date];
            day.date = date;
            ++day.found;
            day.ms += answer.ms;
        }
    }
    // The map is ordered by date, which puts the days oldest first; a day with only wrong answers
    // has no entry.
    for (const auto &[date, day] : days)
        summary.days << day;
    return summary;
}

std::optional<double> goodness(const NoteStats &stats, Measure measure)
{
    if (measure == Measure::RightAtFirstKey)
        return stats.rightShare();
    const std::optional<qint64> median = stats.medianMs();
    if (!median)
        return std::nullopt;
    // Falls in a straight line between the two limits: a median of 3000 ms gives 1 - 2000 / 4000 =
    // 0.5, 800 ms is clamped to 1 and 6000 ms to 0. The cast to double prevents an integer
    // division, which would turn that 0.5 into 1.
    return 1.0 - std::clamp(double(*median - QuickMs) / (SlowMs - QuickMs), 0.0, 1.0);
}

QList<int> weakest(const QHash<int, NoteStats> &byKey, const QSet<int> &keys, Measure measure,
                   int count)
{
    QList<std::pair<double, int>> ranked;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        const std::optional<double> known = goodness(*it, measure);
        if (known && *known < 1 && keys.contains(it.key()))
            ranked.append({*known, it.key()});
    }
    // Pairs compare by goodness first and then by key, which settles ties. The hash has no order
    // of its own, so the result depends on this sort alone.
    std::sort(ranked.begin(), ranked.end());
    QList<int> notes;
    for (qsizetype i = 0; i < std::min<qsizetype>(count, ranked.size()); ++i)
        notes << ranked.at(i).second;
    return notes;
}

QList<Confusion> confusions(const QList<Answer> &answers, int count)
{
    struct Seen
    {
        Confusion confusion;
        qsizetype last = 0;
    };
    QList<Seen> seen;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const Answer &answer = answers.at(i);
        if (answer.right)
            continue;
        auto found = std::find_if(seen.begin(), seen.end(), [&](const Seen &each) {
            return each.confusion.asked == answer.asked && each.confusion.played == answer.played;
        });
        // A new entry starts at 0 times because the shared increment below counts this answer too.
        // `found` takes the iterator insert() returns, as growing the list may invalidate the old
        // one.
        if (found == seen.end())
            found = seen.insert(seen.end(), Seen{{answer.asked, answer.played, 0}, 0});
        ++found->confusion.times;
        // The index stands in for time, so "most recent" holds only if the answers are listed
        // oldest first.
        found->last = i;
    }
    // No two entries share a `last`, since each answer belongs to one entry, so the order is fully
    // determined.
    std::sort(seen.begin(), seen.end(), [](const Seen &a, const Seen &b) {
        return a.confusion.times != b.confusion.times ? a.confusion.times > b.confusion.times
                                                      : a.last > b.last;
    });
    QList<Confusion> most;
    for (qsizetype i = 0; i < std::min<qsizetype>(count, seen.size()); ++i)
        most << seen.at(i).confusion;
    return most;
}

QList<Answer> within(const QList<Answer> &answers, const QList<Question> &questions, qint64 since)
{
    // The set spares a search through all the questions for each answer; the answers kept stay in
    // their given order.
    const QSet<Question> asked(questions.cbegin(), questions.cend());
    QList<Answer> chosen;
    for (const Answer &answer : answers) {
        if (answer.at >= since && asked.contains(answer.asked))
            chosen << answer;
    }
    return chosen;
}

IntervalFamily familyOf(int semitones)
{
    constexpr IntervalFamily Families[13] = {
        IntervalFamily::Second,  IntervalFamily::Second,  IntervalFamily::Second,
        IntervalFamily::Third,   IntervalFamily::Third,   IntervalFamily::Fourth,
        IntervalFamily::Tritone, IntervalFamily::Fifth,   IntervalFamily::Sixth,
        IntervalFamily::Sixth,   IntervalFamily::Seventh, IntervalFamily::Seventh,
        IntervalFamily::Octave};
    // The index is the number of semitones: 6 is the tritone and 7 a fifth. Clamping keeps it
    // inside the table, so anything wider than an octave counts as an octave, and 0 counts with
    // the seconds.
    return Families[std::clamp(semitones, 0, 12)];
}

namespace {

// The first answers to items of a kind, counted under what `key` makes of each item.
template <typename Key, typename KeyOf>
std::map<Key, NoteStats> byItem(const QList<Answer> &answers, Item::Kind kind, KeyOf key)
{
    std::map<Key, NoteStats> counted;
    for (const Answer &answer : answers) {
        // Later attempts and single notes are skipped before the item is made. Unlike in of(),
        // `foundMs` therefore holds first-attempt times only, one for each right answer.
        if (answer.attempt != 1 || answer.asked.others.isEmpty())
            continue;
        const Item item = answer.item();
        if (item.kind != kind)
            continue;
        NoteStats &stats = counted[key(item)];
        ++stats.asked;
        if (answer.right) {
            ++stats.right;
            stats.foundMs << answer.ms;
        }
    }
    return counted;
}

} // namespace

std::map<IntervalFamily, NoteStats> byIntervalFamily(const QList<Answer> &answers)
{
    // For an interval, `parts[0]` is its size in semitones.
    return byItem<IntervalFamily>(answers, Item::Kind::Interval,
                                  [](const Item &item) { return familyOf(item.parts[0]); });
}

std::map<int, NoteStats> byChordQuality(const QList<Answer> &answers)
{
    return byItem<int>(answers, Item::Kind::Chord, [](const Item &item) { return item.parts[0]; });
}

QList<Answer> inMode(const QList<Answer> &answers, Answer::Mode mode)
{
    QList<Answer> found;
    for (const Answer &answer : answers) {
        if (answer.mode == mode)
            found << answer;
    }
    return found;
}

} // namespace Progress
