// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/progresspage.h"

#include "music/pitch/pitch.h"
#include "practice/drill/path.h"
#include "practice/drill/progress.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/practicecolours.h"
#include "practice/view/practicetexts.h"
#include "practice/view/progresspictures.h"
#include "runtime/translations/translations.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <map>

using StaffLayout::Clef;

namespace {

// 64 bits wide for the sake of the products made with it: 30 days are 2,592,000,000 ms, more than
// a 32-bit int holds.
constexpr qint64 DayMs = 24 * 3600 * 1000;
constexpr int WeakestShown = 5;
constexpr int ConfusionsShown = 5;

QString percent(double share)
{
    return ProgressPage::tr("%1%", "a percentage, as the language writes it")
        .arg(qRound(share * 100));
}

// Where the progress scrolls: up and down only, never narrower than what it shows, and it
// would like the height to show it all, its texts wrapped at the width it would like less a
// scroll bar's (a scroll bar once shown goes only when what it holds fits beside it), so that
// a window with room has no scroll bar. (Qt's asks for no more than 24 lines.)
class ProgressArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const QWidget *inside = widget();
        if (!inside)
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        QSize hint = inside->sizeHint().expandedTo(inside->minimumSizeHint());
        if (inside->hasHeightForWidth())
            hint.setHeight(std::max(
                hint.height(),
                inside->heightForWidth(hint.width() - verticalScrollBar()->sizeHint().width())));
        return hint + QSize(frame, frame);
    }
    QSize minimumSizeHint() const override
    {
        const QSize least = QScrollArea::minimumSizeHint();
        if (!widget())
            return least;
        return {widget()->minimumSizeHint().width() + 2 * frameWidth() +
                    verticalScrollBar()->sizeHint().width(),
                least.height()};
    }
};

// The description says what kind of text the label holds; redraw() sets the text itself as the
// accessible name, so a screen reader gets both. Plain text keeps note names from being taken for
// markup.
QLabel *wordsLabel(const QString &description, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleDescription(description);
    return label;
}

} // namespace

ProgressPage::ProgressPage(QWidget *parent) : QWidget(parent)
{
    // The pictures keep a readable size and scroll where the window is small.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_area = new ProgressArea(this);
    m_area->setWidgetResizable(true);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setFrameShape(QFrame::NoFrame);
    outer->addWidget(m_area);
    auto *inside = new QWidget;
    m_area->setWidget(inside);
    auto *layout = new QVBoxLayout(inside);

    auto *form = new QFormLayout;
    // The label above its box: side by side they would make the view wider than the drill.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    m_scope = new QComboBox(inside);
    m_scope->setAccessibleName(tr("Answers shown"));
    form->addRow(tr("Show ans&wers:"), m_scope);
    layout->addLayout(form);
    m_mode = wordsLabel(tr("Mode"), inside);
    layout->addWidget(m_mode);
    // One above the other: side by side, they would make a narrow window scroll sideways.
    auto *mode = new QVBoxLayout;
    m_byRight = new QRadioButton(tr("&Right at the first key"), inside);
    m_bySpeed = new QRadioButton(tr("&Time to find"), inside);
    m_byRight->setChecked(true);
    mode->addWidget(m_byRight);
    mode->addWidget(m_bySpeed);
    layout->addLayout(mode);
    m_legend = new QLabel(inside);
    m_legend->setWordWrap(true);
    layout->addWidget(m_legend);

    m_keyboard = new ProgressKeyboard(inside);
    m_keyboard->setAccessibleName(tr("Progress by key"));
    layout->addWidget(m_keyboard);
    m_staff = new GrandStaffView(inside);
    m_staff->setAccessibleName(tr("Progress by place on the staff"));
    m_staff->setPreferredSpace(GrandStaffView::MinimumSpace + 2);
    m_staff->setDense(true);
    layout->addWidget(m_staff, 1);
    auto *chartCaption = new QLabel(tr("Notes found per minute, day by day"), inside);
    layout->addWidget(chartCaption);
    m_chart = new ProgressChart(inside);
    m_chart->setAccessibleName(chartCaption->text());
    layout->addWidget(m_chart);
    m_summary = wordsLabel(tr("Progress"), inside);
    layout->addWidget(m_summary);
    m_levels = wordsLabel(tr("Levels"), inside);
    layout->addWidget(m_levels);

    connect(m_byRight, &QRadioButton::toggled, this, &ProgressPage::redraw);
    connect(m_scope, &QComboBox::activated, this, &ProgressPage::redraw);
}

void ProgressPage::setNaming(const NoteNames::Naming &naming)
{
    m_naming = naming;
    m_keyboard->setNaming(naming);
}

// The answers and choices are copied, but of the boxes only the address is kept: `leitner` must
// live as long as this page may redraw. A later redraw thus shows the boxes as they are by then,
// beside the answers as they were at this call.
void ProgressPage::showAnswers(const QList<Answer> &kept, qsizetype notKept,
                               const PracticeChoices &choices, const Leitner &leitner)
{
    m_answers = kept;
    m_notKept = notKept;
    m_choices = choices;
    m_leitner = &leitner;
    redraw();
}

void ProgressPage::redraw()
{
    // One scope at a time, named: the notes chosen over the last days, or every answer.
    const int scope = std::max(0, m_scope->currentIndex());
    m_scope->clear();
    m_scope->addItems(
        {tr("The notes chosen, last %n days", nullptr, Days), tr("All answers")});
    // What "the notes chosen" are, in full: too long a text for a box in a narrow window.
    m_scope->setToolTip(PracticeTexts::scope(m_choices, m_naming));
    m_scope->setAccessibleDescription(m_scope->toolTip());
    m_scope->setCurrentIndex(scope);
    const bool all = scope == 1;
    const QDateTime now = QDateTime::currentDateTime();
    // The mode practised, on its own.
    const QString mode = tr(PracticeModes::row(m_choices.mode).progress);
    m_mode->setText(mode);
    m_mode->setAccessibleName(mode);
    const QList<Answer> ofMode = Progress::inMode(m_answers, m_choices.answerMode());
    QList<Question> questions = m_choices.questions();
    QList<Answer> answers = ofMode;
    if (all) {
        questions.clear();
        for (const Answer &answer : std::as_const(ofMode)) {
            if (!questions.contains(answer.asked))
                questions << answer.asked;
        }
    } else {
        answers = Progress::within(ofMode, questions, now.toMSecsSinceEpoch() - Days * DayMs);
    }
    const Progress::Summary summary = Progress::of(answers, 0, now.timeZone());

    const Progress::Measure measure =
        m_bySpeed->isChecked() ? Progress::Measure::TimeToFind : Progress::Measure::RightAtFirstKey;
    const QPalette &palette = m_staff->palette();
    const auto colourOf = [&](const Progress::NoteStats &stats) {
        const std::optional<double> t = Progress::goodness(stats, measure);
        return t ? PracticeColours::scale(*t, palette) : QColor();
    };
    m_legend->setText(measure == Progress::Measure::TimeToFind
                          ? tr("Green: found within a second; amber: three; red: five or more. "
                               "Keys and notes without colour have no answers here.")
                          : tr("Green: always right at the first key; amber: half the time; red: "
                               "never. Keys and notes without colour have no answers here."));

    // Every key and every place of the scope.
    QHash<int, QColor> keys;
    std::map<std::pair<int, int>, Progress::NoteStats> places; // (clef, position) in order
    int room = 0;
    for (const Question &question : std::as_const(questions)) {
        // A black key a shade darker than a white one, so the keys still read as a piano.
        const QColor colour = colourOf(summary.byKey.value(question.midi));
        if (colour.isValid())
            keys.insert(question.midi, Pitch::isBlack(question.midi) ? colour.darker(150) : colour);
        const StaffLayout::Placement placement = question.placement();
        room = std::max(room, qAbs(placement.ledgerLines));
        places[{int(question.clef), placement.position}] =
            summary.byPlace.value({question.clef, placement.position});
    }
    m_keyboard->setColours(keys);
    m_staff->setLedgerLines(room);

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
                           colour.isValid() ? colour : faint,
                           {}};
    }
    m_staff->setNotes(notes);
    m_chart->setDays(summary.days, now.date());

    const QString text = words(answers, questions);
    m_summary->setText(text);
    m_summary->setAccessibleName(text);
    m_keyboard->setAccessibleDescription(text);
    m_staff->setAccessibleDescription(text);
    const QString levelsText = levels();
    m_levels->setText(levelsText);
    m_levels->setAccessibleName(levelsText);
    emit redrawn();
}

// As the area measures it: what it holds is laid out at the viewport's width, and scrolls
// where it is higher than the viewport. The scroll bar, once shown, goes only when the viewport
// is as high as what it holds at the width the scroll bar leaves it.
int ProgressPage::wholeHeight() const
{
    const QWidget *inside = m_area->widget();
    const int width = m_area->viewport()->width();
    const int least = inside->minimumSizeHint().height();
    return inside->hasHeightForWidth() ? std::max(least, inside->heightForWidth(width))
                                       : std::max(least, inside->sizeHint().height());
}

int ProgressPage::heightLacking() const
{
    return std::max(0, wholeHeight() - (m_area->height() - 2 * m_area->frameWidth()));
}

// The scope in words: the totals, the weakest notes, the keys played for others.
QString ProgressPage::words(const QList<Answer> &answers, const QList<Question> &questions) const
{
    const Progress::Summary summary = Progress::of(answers, 0, QTimeZone::systemTimeZone());
    int asked = 0, right = 0;
    for (const Progress::NoteStats &stats : summary.byKey) {
        asked += stats.asked;
        right += stats.right;
    }
    QStringList text{
        asked == 0 ? tr("No answers here yet.")
                   : tr("Right at the first key: %1 of %n note(s) asked (%2).", nullptr, asked)
                         .arg(right)
                         .arg(percent(double(right) / asked))};
    QSet<int> chosenKeys;
    for (const Question &question : questions)
        chosenKeys.insert(question.midi);
    const Progress::Measure measure =
        m_bySpeed->isChecked() ? Progress::Measure::TimeToFind : Progress::Measure::RightAtFirstKey;
    QStringList weakest;
    for (const int note : Progress::weakest(summary.byKey, chosenKeys, measure, WeakestShown))
        weakest << PracticeTexts::key(note, m_naming);
    if (!weakest.isEmpty())
        text << tr("Weakest: %1.").arg(weakest.join(tr(", ")));
    QStringList mixed;
    // A name given is named, a key played is played; a note both staves write names its staff.
    const bool named = m_choices.mode == PracticeChoices::Mode::NameTheNote;
    const QList<Progress::Confusion> confusions = Progress::confusions(answers, ConfusionsShown);
    QList<Question> askedNotes;
    for (const Progress::Confusion &confusion : confusions)
        askedNotes << confusion.asked;
    const QStringList askedNames = PracticeTexts::names(askedNotes, m_naming);
    for (qsizetype i = 0; i < confusions.size(); ++i) {
        const Progress::Confusion &confusion = confusions[i];
        mixed << (named ? tr("named %1 instead of %2 (%n time(s))", nullptr, confusion.times)
                        : tr("played %1 instead of %2 (%n time(s))", nullptr, confusion.times))
                     .arg(PracticeTexts::key(confusion.played, m_naming), askedNames[i]);
    }
    if (!mixed.isEmpty())
        text << tr("Most often: %1.").arg(mixed.join(tr("; ")));
    text << intervals(answers);
    if (m_notKept > 0)
        text << tr("%n answer(s) of this session are not kept, and not counted here.", nullptr,
                   m_notKept);
    return Translations::sentences(text);
}

// Each family of intervals answered, "Thirds: 80% at the first try (5 asked)", and each quality
// of chord.
QString ProgressPage::intervals(const QList<Answer> &answers) const
{
    using F = Progress::IntervalFamily;
    const auto nameOf = [](F family) {
        switch (family) {
        case F::Second:
            return tr("Seconds");
        case F::Third:
            return tr("Thirds");
        case F::Fourth:
            return tr("Fourths");
        case F::Tritone:
            return tr("Tritones");
        case F::Fifth:
            return tr("Fifths");
        case F::Sixth:
            return tr("Sixths");
        case F::Seventh:
            return tr("Sevenths");
        case F::Octave:
            break;
        }
        return tr("Octaves");
    };
    const auto line = [](const QString &name, const Progress::NoteStats &stats) {
        return tr("%1: %2 at the first try (%n asked)", nullptr, stats.asked)
            .arg(name, percent(stats.rightShare().value_or(0)));
    };
    QStringList lines;
    for (const auto &[family, stats] : Progress::byIntervalFamily(answers))
        lines << line(nameOf(family), stats);
    QString text = lines.isEmpty() ? QString() : tr("Intervals: %1.").arg(lines.join(tr("; ")));
    static const char *const Qualities[] = {
        QT_TR_NOOP("Major triads"),           QT_TR_NOOP("Minor triads"),
        QT_TR_NOOP("Diminished triads"),      QT_TR_NOOP("Augmented triads"),
        QT_TR_NOOP("Dominant seventh chords"), QT_TR_NOOP("Major seventh chords"),
        QT_TR_NOOP("Minor seventh chords"),   QT_TR_NOOP("Half-diminished seventh chords"),
        QT_TR_NOOP("Diminished seventh chords")};
    QStringList chords;
    for (const auto &[quality, stats] : Progress::byChordQuality(answers))
        chords << line(tr(Qualities[std::clamp(quality, 0, 8)]), stats);
    if (!chords.isEmpty())
        text = Translations::sentences({text, tr("Chords: %1.").arg(chords.join(tr("; ")))});
    return text;
}

// How far each level of the path is mastered, by the boxes.
QString ProgressPage::levels() const
{
    if (!m_leitner)
        return {};
    QStringList lines;
    for (int level = 1; level <= Path::Levels; ++level) {
        const Path::Mastery mastery = Path::mastery(level, *m_leitner);
        using Subject = PracticeChoices::Subject;
        const Subject subject = Path::level(level).subject;
        const int n = mastery.mastered;
        lines << (subject == Subject::Notes
                      ? tr("Level %1: %n of %2 notes mastered", nullptr, n)
                  : subject == Subject::Intervals
                      ? tr("Level %1: %n of %2 intervals mastered", nullptr, n)
                      : tr("Level %1: %n of %2 chords mastered", nullptr, n))
                     .arg(level)
                     .arg(mastery.total);
    }
    return tr("The path, by level: %1.").arg(lines.join(tr("; ")));
}
