#include "practice/view/progresspage.h"

#include "music/pitch/pitch.h"
#include "practice/drill/progress.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/practicecolours.h"
#include "practice/view/progresspictures.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>
#include <map>

using StaffLayout::Clef;

namespace {

constexpr qint64 DayMs = 24 * 3600 * 1000;
constexpr int WeakestShown = 5;

QString percent(double share)
{
    return QStringLiteral("%1%").arg(qRound(share * 100));
}

} // namespace

ProgressPage::ProgressPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *mode = new QHBoxLayout;
    m_byRight = new QRadioButton(tr("&Right at the first key"), this);
    m_bySpeed = new QRadioButton(tr("&Time to find"), this);
    m_byRight->setChecked(true);
    mode->addWidget(m_byRight);
    mode->addWidget(m_bySpeed);
    mode->addStretch(1);
    layout->addLayout(mode);
    m_legend = new QLabel(this);
    m_legend->setWordWrap(true);
    layout->addWidget(m_legend);

    m_keyboard = new ProgressKeyboard(this);
    m_keyboard->setAccessibleName(tr("Progress by key"));
    layout->addWidget(m_keyboard);
    m_staff = new GrandStaffView(this);
    m_staff->setAccessibleName(tr("Progress by place on the staff"));
    m_staff->setPreferredSpace(7);
    layout->addWidget(m_staff, 1);
    auto *chartCaption = new QLabel(tr("Notes found per minute, day by day"), this);
    layout->addWidget(chartCaption);
    m_chart = new ProgressChart(this);
    m_chart->setAccessibleName(chartCaption->text());
    layout->addWidget(m_chart);
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    m_summary->setAccessibleDescription(tr("Progress"));
    layout->addWidget(m_summary);

    connect(m_byRight, &QRadioButton::toggled, this, &ProgressPage::redraw);
}

void ProgressPage::showAnswers(const QList<Answer> &answers, const PracticeChoices &choices)
{
    m_answers = answers;
    m_choices = choices;
    redraw();
}

void ProgressPage::redraw()
{
    const bool bySpeed = m_bySpeed->isChecked();
    const Progress::Measure measure =
        bySpeed ? Progress::Measure::TimeToFind : Progress::Measure::RightAtFirstKey;
    const QDateTime now = QDateTime::currentDateTime();
    const Progress::Summary summary =
        Progress::of(m_answers, now.toMSecsSinceEpoch() - Days * DayMs, now.timeZone());
    const QPalette &palette = m_staff->palette();
    const auto colourOf = [&](const Progress::NoteStats &stats) {
        const std::optional<double> t = Progress::goodness(stats, measure);
        return t ? PracticeColours::scale(*t, palette) : QColor();
    };
    m_legend->setText(bySpeed ? tr("Green: found within a second; amber: three; red: five or "
                                   "more. Keys and notes without colour were not asked.")
                              : tr("Green: always right at the first key; amber: half the "
                                   "time; red: never. Keys and notes without colour were not "
                                   "asked."));

    // Every key and every place the choices ask.
    QHash<int, QColor> keys;
    std::map<std::pair<int, int>, Progress::NoteStats> places; // (clef, position) in order
    for (const Question &question : m_choices.questions()) {
        const Progress::NoteStats stats = summary.byKey.value(question.midi);
        // A black key a shade darker than a white one, so the keys still read as a piano.
        const QColor colour = colourOf(stats);
        if (colour.isValid())
            keys.insert(question.midi, Pitch::isBlack(question.midi) ? colour.darker(150) : colour);
        const int position = question.placement().position;
        places[{int(question.clef), position}] = summary.byPlace.value({question.clef, position});
    }
    m_keyboard->setColours(keys);
    m_staff->setLedgerLines(m_choices.ledgerLines);

    // One natural notehead for each place, each staff's places spread along it.
    QList<StaffNote> notes;
    QHash<int, int> perStaff, drawn;
    for (const auto &[place, stats] : places)
        ++perStaff[place.first];
    const QColor faint = PracticeColours::none(palette);
    for (const auto &[place, stats] : places) {
        const Clef clef = Clef(place.first);
        const int count = perStaff.value(place.first);
        const int index = drawn[place.first]++;
        const int midi = Pitch::whiteKey(StaffLayout::bottomLineStep(clef) + place.second);
        const QColor colour = colourOf(stats);
        notes << StaffNote{{midi, Question::Accidental::Natural, clef},
                           count > 1 ? qreal(index) / (count - 1) : 0.5,
                           colour.isValid() ? colour : faint};
    }
    m_staff->setNotes(notes);
    m_chart->setDays(summary.days, now.date());

    // The same in words: the totals and the weakest notes.
    int asked = 0, right = 0;
    for (const Progress::NoteStats &stats : summary.byKey) {
        asked += stats.asked;
        right += stats.right;
    }
    QSet<int> chosenKeys;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        chosenKeys.insert(it.key());
    QStringList names;
    for (const int note : Progress::weakest(summary.byKey, chosenKeys, measure, WeakestShown))
        names << Pitch::spokenName(note);
    const QString text =
        asked == 0
            ? tr("No notes asked in the last %1 days.").arg(Days)
            : tr("In the last %1 days: %2 notes asked, %3 right at the first key (%4).%5")
                  .arg(Days)
                  .arg(asked)
                  .arg(right)
                  .arg(percent(double(right) / asked))
                  .arg(names.isEmpty() ? QString()
                                       : tr(" Weakest: %1.").arg(names.join(QStringLiteral(", "))));
    m_summary->setText(text);
    m_summary->setAccessibleName(text);
    m_keyboard->setAccessibleDescription(text);
    m_staff->setAccessibleDescription(text);
}
