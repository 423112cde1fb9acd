#include "practice/drill/progress.h"

#include "practice/drill/median.h"

#include <QDateTime>
#include <map>

namespace Progress {

std::optional<double> NoteStats::rightShare() const
{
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
        NoteStats &key = summary.byKey[answer.asked.midi];
        NoteStats &place = summary.byPlace[{answer.asked.clef, placement.position}];
        for (NoteStats *stats : {&key, &place}) {
            if (answer.attempt == 1) {
                ++stats->asked;
                stats->right += answer.right ? 1 : 0;
            }
            if (answer.right)
                stats->foundMs << answer.ms;
        }
        if (answer.right) {
            const QDate date = QDateTime::fromMSecsSinceEpoch(answer.at, zone).date();
            Day &day = days[date];
            day.date = date;
            ++day.found;
            day.ms += answer.ms;
        }
    }
    for (const auto &[date, day] : days)
        summary.days << day;
    return summary;
}

} // namespace Progress
