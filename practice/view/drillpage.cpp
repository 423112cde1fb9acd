// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/drillpage.h"

#include "music/pitch/harmonynames.h"
#include "music/pitch/pitch.h"
#include "practice/view/chordbuttons.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/intervalbuttons.h"
#include "practice/view/missedarea.h"
#include "practice/view/namebuttons.h"
#include "practice/view/practicecolours.h"
#include "practice/view/practicetexts.h"
#include "practice/view/textlabel.h"
#include "practice/view/wrongnote.h"
#include "runtime/translations/translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using StaffLayout::Clef;

namespace {

// A label read out by its text; one that has nothing to say is hidden.
void setText(QLabel *label, const QString &text)
{
    label->setText(text);
    // The accessible name is replaced together with the text, so that a screen reader speaks the
    // message now shown and not the one the label had before.
    label->setAccessibleName(text);
}

// Dividing by 1000.0 keeps the fraction that whole-number division would drop; one decimal is then
// written with the locale's own separator: 2300 ms gives "2.3" in English and "2,3" in French.
QString seconds(qint64 ms)
{
    return QLocale().toString(ms / 1000.0, 'f', 1);
}

} // namespace

// Builds the pace line and the drill at once. The drill is the first page added, so it has index 0
// in m_pages, and the summary gets index 1 when showSummary makes it; the other methods switch
// pages by these two numbers.
DrillPage::DrillPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_pace = textLabel(tr("Time and pace"), this);
    m_pace->setObjectName(QStringLiteral("pace"));
    layout->addWidget(m_pace);
    m_pages = new QStackedWidget(this);
    // The summary is made at the first round's end.
    m_pages->addWidget(makeDrill());
    layout->addWidget(m_pages, 1);
}

// Creates the widgets that the setters and the show methods use without a null check, so it has to
// run in the constructor. The name buttons, Replay and Hand in start hidden; setSubject decides
// which of them the mode and subject need.
QWidget *DrillPage::makeDrill()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_staff = new GrandStaffView(page);
    m_staff->setObjectName(QStringLiteral("noteToFind"));
    m_staff->setAccessibleName(tr("Note to find"));
    m_staff->setPreferredSpace(12);
    // The staff can take the focus by Tab or by a click, and showAsked hands it back to the staff
    // after a summary.
    m_staff->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_staff, 1);
    m_names = new NameButtons(page);
    m_names->setVisible(false);
    layout->addWidget(m_names);
    m_intervalNames = new IntervalButtons(page);
    m_intervalNames->setVisible(false);
    layout->addWidget(m_intervalNames);
    m_chordNames = new ChordButtons(page);
    m_chordNames->setVisible(false);
    layout->addWidget(m_chordNames);
    auto *replayRow = new QHBoxLayout;
    m_replay = new QPushButton(tr("&Replay"), page);
    m_replay->setToolTip(tr("Hear the note again (Enter)"));
    m_replay->setVisible(false);
    connect(m_replay, &QPushButton::clicked, this, &DrillPage::replayClicked);
    replayRow->addWidget(m_replay);
    m_handIn = new QPushButton(tr("Hand in"), page);
    m_handIn->setAccessibleName(m_handIn->text());
    m_handIn->setToolTip(tr("Hand in the keys clicked as your answer (Enter)"));
    // Without a focus of its own, the button can be clicked while the keyboard stays with the
    // widget that had it.
    m_handIn->setFocusPolicy(Qt::NoFocus);
    m_handIn->setVisible(false);
    connect(m_handIn, &QPushButton::clicked, this, &DrillPage::handInClicked);
    replayRow->addWidget(m_handIn);
    replayRow->addStretch(1);
    layout->addLayout(replayRow);
    m_feedback = textLabel(tr("Feedback"), page);
    QFont larger = m_feedback->font();
    // A quarter larger than the label's own font: 12 points become 15.
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    m_feedback->setFont(larger);
    layout->addWidget(m_feedback);
    m_score = textLabel(tr("Score"), page);
    m_score->setObjectName(QStringLiteral("score"));
    layout->addWidget(m_score);
    m_keys = textLabel(tr("Computer keys"), page);
    layout->addWidget(m_keys);
    return page;
}

// Runs once, from the first showSummary. Until then the summary's widgets are null, and m_missed
// is the one tested to know whether they exist.
QWidget *DrillPage::makeSummary()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_summaryText = textLabel(tr("Round over"), page);
    layout->addWidget(m_summaryText);
    // Every note missed, named under the staves; a long list scrolls sideways.
    m_missed = new GrandStaffView;
    m_missed->setAccessibleName(tr("Notes missed"));
    m_missedArea = new MissedArea(page);
    // The staff was made without a parent; the scroll area takes ownership of it here.
    m_missedArea->setWidget(m_missed);
    // The staff grows to fill the area when there is room, and the area scrolls only when the
    // staff needs more width than it has.
    m_missedArea->setWidgetResizable(true);
    m_missedArea->setFrameShape(QFrame::NoFrame);
    m_missedArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_missedArea, 1);
    m_missedNames = textLabel(tr("Notes missed"), page);
    layout->addWidget(m_missedNames);
    auto *buttons = new QHBoxLayout;
    m_again = new QPushButton(tr("&Again"), page);
    m_again->setToolTip(tr("The same notes once more, in another order"));
    m_newRound = new QPushButton(tr("&New round"), page);
    m_newRound->setToolTip(tr("New notes, the ones you find hard more often"));
    connect(m_again, &QPushButton::clicked, this, &DrillPage::againClicked);
    connect(m_newRound, &QPushButton::clicked, this, &DrillPage::newRoundClicked);
    buttons->addStretch(1);
    buttons->addWidget(m_again);
    buttons->addWidget(m_newRound);
    layout->addLayout(buttons);
    return page;
}

void DrillPage::setNaming(const NoteNames::Naming &naming)
{
    m_naming = naming;
    m_names->setNaming(naming);
    // The line about the computer keys holds note names too, so it is written again from the
    // stored reach. Before a reach is known the stored pair is empty and the call does nothing.
    showComputerKeys(m_computerKeys.first, m_computerKeys.second);
}

void DrillPage::showPace(const Pace &pace, const Goal &goal)
{
    setText(m_pace, PracticeTexts::pace(pace, goal));
}

// The row of notes: those found green, the one to find in `current` (marked under the staves
// where there are more), those to come in ink. One note alone stands left of the middle, with
// room for a wrong key beside it.
QList<StaffNote> DrillPage::lineNotes(const QColor &current) const
{
    // Positions are fractions of the staff's width. A row runs from 0.05 to 0.95 in equal steps:
    // four notes stand at 0.05, 0.35, 0.65 and 0.95. Dividing by count - 1 is why a single note is
    // handled apart, at 0.35.
    const qsizetype count = m_line.size();
    const QColor found = PracticeColours::right(m_staff->palette());
    QList<StaffNote> notes;
    // Three tenths of the step between two columns: with four in the row the step is 0.3 and this
    // is 0.09, so what belongs to one question stays clear of the next.
    const qreal apart = count > 1 ? 0.3 * 0.9 / qreal(count - 1) : 0.15;
    for (qsizetype i = 0; i < count; ++i) {
        const qreal at = count > 1 ? 0.05 + 0.9 * qreal(i) / qreal(count - 1) : 0.35;
        notes << StaffNote::of(m_line.at(i), at, apart,
                            i < m_current    ? found
                            : i == m_current ? current
                                             : QColor(),
                            count > 1 && i == m_current ? QStringLiteral("\u25B2") : QString());
    }
    return notes;
}

// Keeps the row and the current index in m_line and m_current, which lineNotes, prompt and
// showAnswer read afterwards. An empty row changes nothing, and the row shown before stays.
void DrillPage::showAsked(const QList<Question> &line, int current)
{
    if (line.isEmpty())
        return;
    m_line = line;
    // The row is not empty here, so the upper bound is at least 0 and the index is valid for the
    // at() calls that follow.
    m_current = std::clamp(current, 0, int(line.size()) - 1);
    // The row (a melodic interval's two notes apart), and a wrong key beside a note.
    m_staff->setColumnRoom(int(line.size()) * (intervals() || chords() ? 2 : 1) + 1);
    const Question &question = m_line.at(m_current);
    // Read before the page is switched, as afterwards the index would be 0 in either case. Only a
    // return from the summary moves the focus to the staff; between questions it stays where the
    // learner has it.
    const bool returning = m_pages->currentIndex() != 0;
    m_pages->setCurrentIndex(0);
    // A note heard is written once it is found.
    m_staff->setNotes(hears() ? QList<StaffNote>{}
                              : lineNotes(line.size() > 1
                                              ? m_staff->palette().color(QPalette::Highlight)
                                              : QColor()));
    // While the question is heard, the description says only that there is something to hear,
    // since the staff is empty and the answer still to be found.
    m_staff->setAccessibleDescription(
        hears()       ? (intervals() ? tr("An interval to hear") : tr("A note to hear"))
        : intervals() || chords() ? PracticeTexts::interval(question, m_naming)
                      : tr("%1, MIDI %2").arg(question.name(m_naming)).arg(question.midi));
    setText(m_feedback, prompt());
    if (returning)
        m_staff->setFocus();
}

// What the learner is to do for the question asked.
QString DrillPage::prompt() const
{
    // Chords are settled first, then single notes, so what remains below is intervals only. Each
    // test relies on the ones before it having returned.
    if (chords() && asksNames())
        return tr("Name this chord.");
    if (chords())
        return hears() ? tr("Play the chord you hear on the piano. With the mouse, click each "
                            "note, then Hand in (Enter).")
                       : tr("Play these notes on the piano together. With the mouse, click each, "
                            "then Hand in (Enter).");
    if (!intervals())
        return asksNames() ? tr("Name this note.")
               : hears()   ? tr("Find the note you hear on the piano.")
                           : tr("Find this note on the piano.");
    if (asksNames())
        return hears() ? tr("Name the interval you hear.") : tr("Name this interval.");
    // Needs a row with a valid m_current: showAsked sets both before it asks for the prompt, and
    // showGathered checks that the row is not empty.
    const Question &question = m_line.at(m_current);
    // The words depend on whether the two notes follow each other or sound together; a question
    // with no interval kind gets the words for notes played together.
    const std::optional<Intervals::Kind> kind = Intervals::kindOf(question);
    return kind && kind->melodic
               ? tr("Play these notes on the piano, one after the other. With the mouse, click "
                    "them in turn, then Hand in (Enter).")
               : tr("Play these notes on the piano together. With the mouse, click each, then "
                    "Hand in (Enter).");
}

void DrillPage::showGathered(const QList<int> &keys)
{
    // With no key left in the answer, the prompt comes back, but only if a question has been asked
    // and the drill is the page shown; behind the summary the feedback is left alone.
    if (keys.isEmpty() || m_line.isEmpty()) {
        if (!m_line.isEmpty() && m_pages->currentIndex() == 0)
            setText(m_feedback, prompt());
        return;
    }
    QStringList names;
    for (const int key : keys)
        names << PracticeTexts::key(key, m_naming);
    setText(m_feedback, tr("Clicked: %1. Hand in (Enter) when that is all.").arg(names.join(tr(", "))));
}

// Redraws the row from what showAsked stored and writes the feedback; it does not move on to the
// next note. An ignored key leaves staff and feedback as they were. The hint only changes the
// words here, and only for single keys or note names, not for the name of an interval or chord.
void DrillPage::showAnswer(const Question &question, int played,
                           std::optional<Question::Accidental> named, Round::Outcome outcome,
                           bool hint)
{
    const QPalette &colours = m_staff->palette();
    switch (outcome) {
    case Round::Outcome::Right:
    case Round::Outcome::Found:
        // The current note turns green like those before it. For a question that is heard, this is
        // the first time it is written on the staff, and the description below now names it.
        m_staff->setNotes(lineNotes(PracticeColours::right(colours)));
        m_staff->setAccessibleDescription(
            intervals() || chords() ? PracticeTexts::interval(question, m_naming)
                        : tr("%1, MIDI %2").arg(question.name(m_naming)).arg(question.midi));
        setText(m_feedback,
                outcome == Round::Outcome::Right
                    ? tr("Right: %1.").arg(PracticeTexts::interval(question, m_naming))
                    : tr("Found: %1.").arg(PracticeTexts::interval(question, m_naming)));
        break;
    case Round::Outcome::Wrong: {
        // The key played in a column of its own just after the note asked: the staves keep
        // every column its room, and move the notes after it along.
        QList<StaffNote> notes;
        // While the question is heard the row is left out, so that a wrong key is drawn alone and
        // does not show the answer.
        if (!hears())
            notes = lineNotes(m_line.size() > 1 ? m_staff->palette().color(QPalette::Highlight)
                                                : QColor());
        // An interval's or chord's name given is no note to draw.
        const bool nameOfMany = (intervals() || chords()) && asksNames();
        const std::optional<Question> wrong =
            nameOfMany ? std::nullopt : wrongNote(question, played, named, m_staff->ledgerLines());
        if (wrong) {
            // The place for a wrong key when there is no row: a single note asked stands at 0.35,
            // well to its left.
            qreal at = 0.75;
            if (notes.size() > 1) {
                const qsizetype current = std::clamp<qsizetype>(m_current, 0, notes.size() - 1);
                // Halfway to the next note, or just after the last one. In a row of four single
                // notes, a wrong key for the second goes to (0.35 + 0.65) / 2 = 0.5, and for the
                // fourth to 0.95 + 0.05 = 1.0, the edge it may not pass.
                at = current + 1 < notes.size()
                         ? (notes.at(current).at + notes.at(current + 1).at) / 2
                         : std::min(1.0, notes.at(current).at + 0.05);
            }
            notes << StaffNote{*wrong, at, PracticeColours::wrong(colours), {}};
        }
        m_staff->setNotes(notes);
        // The cases go from the most particular to the general, each leaving the switch: a chord's
        // name, an interval's name, a note's name, and last a key played.
        if (chords() && asksNames()) {
            setText(m_feedback, tr("Not that chord. Try again."));
            break;
        }
        if (intervals() && asksNames()) {
            // For an interval named, `played` lies as far from the question's note as the interval
            // is wide. With 60 asked, 67 means 7 semitones, and so does 53, as the direction is
            // dropped.
            const QString name = HarmonyNames::interval(qAbs(played - question.midi));
            setText(m_feedback, tr("Not that one: you named %1. Try again.").arg(name));
            break;
        }
        if (named) {
            // The key alone does not settle the name, since one black key can be written as a
            // sharp or a flat; the sign given decides, so the learner reads back the name they
            // chose.
            const QString name = writtenName(NoteName::ofKey(played, *named), m_naming.system);
            setText(m_feedback, hint ? tr("Not that one: you named %1. Its key is marked on the "
                                          "piano.")
                                           .arg(name)
                                     : tr("Not that one: you named %1. Try again.").arg(name));
            break;
        }
        const QString name = PracticeTexts::key(played, m_naming);
        setText(m_feedback, hint ? tr("Not that one: you played %1. The key to play is marked "
                                      "on the piano.")
                                       .arg(name)
                                 : tr("Not that one: you played %1. Try again.").arg(name));
        break;
    }
    case Round::Outcome::Ignored:
        break;
    }
}

void DrillPage::showScore(const Round &round)
{
    // There may be no median yet, and then the shorter sentence is used. The number right also
    // picks the plural form of the translation: 3 right of 4 with a median of 2300 ms reads "3 of
    // 4 right, median time per note 2.3 s".
    const std::optional<qint64> median = round.medianMs();
    // The count right leads: "1 juste sur 1", "3 justes sur 4".
    setText(m_score, median ? tr("%n of %1 right, median time per note %2 s", nullptr,
                                 round.right())
                                  .arg(round.done())
                                  .arg(seconds(*median))
                            : tr("%n of %1 right", nullptr, round.right()).arg(round.done()));
}

void DrillPage::showSummary(const Round &round, const QString &outcome)
{
    // makeSummary sets m_missed, so the page is added once and later rounds refill it.
    if (!m_missed)
        m_pages->addWidget(makeSummary());
    const std::optional<qint64> median = round.medianMs();
    QString text = tr("Round over: %n of %1 right, median time per note %2 s.", nullptr,
                      round.right())
                       .arg(round.done())
                       .arg(seconds(median.value_or(0)));
    setText(m_summaryText, Translations::sentences({text, outcome}));
    const QList<Question> missed = round.missed();
    QList<StaffNote> notes;
    const qsizetype count = missed.size();
    // Spreads the missed notes over the whole width: five stand at 0, 0.25, 0.5, 0.75 and 1. A
    // single one stands in the middle, which also avoids dividing by zero.
    for (qsizetype i = 0; i < count; ++i) {
        const Question &note = missed.at(i);
        notes << StaffNote::of(note, count > 1 ? qreal(i) / qreal(count - 1) : 0.5,
                            count > 1 ? 0.4 / qreal(count - 1) : 0.1, {},
                            PracticeTexts::itemName(note, m_naming));
    }
    m_missed->setNotes(notes);
    // Ledger lines and key signature are copied from the drill's staff, because the setters could
    // not pass them on while this staff did not exist. A negative count is taken as 0.
    m_missed->setLedgerLines(std::max(m_staff->ledgerLines(), 0));
    m_missed->setKeySignature(m_staff->keySignature());
    // The notes have just changed, so the layout is told to ask the area for its size again.
    m_missedArea->updateGeometry();
    const QString names = PracticeTexts::list(missed, m_naming);
    m_missed->setAccessibleDescription(names.isEmpty() ? tr("None", "notes missed") : names);
    m_missedArea->setVisible(!missed.isEmpty());
    setText(m_missedNames,
            names.isEmpty() ? tr("You missed none. Well done!") : tr("Missed: %1.").arg(names));
    m_pages->setCurrentIndex(1);
    // Again takes the focus, so the next round can be started from the keyboard; showAsked gives
    // it back to the staff.
    m_again->setFocus();
}

void DrillPage::showNothingToAsk()
{
    showNoNote(tr("These choices give no notes to practise: pick some notes, or choose others."));
}

void DrillPage::showReading()
{
    showNoNote(tr("Reading your practice history..."));
}

// An empty staff, and why.
void DrillPage::showNoNote(const QString &why)
{
    // Switches back to the drill, as the message is written in its feedback label and would not be
    // seen behind the summary. m_line and m_current are not touched; the next showAsked replaces
    // them.
    m_pages->setCurrentIndex(0);
    m_staff->setNotes({});
    m_staff->setAccessibleDescription(tr("No note"));
    setText(m_feedback, why);
}

void DrillPage::setMode(PracticeChoices::Mode mode, bool accidentals)
{
    m_mode = mode;
    m_names->setAccidentals(accidentals);
    // Which buttons show depends on mode and subject together, so the unchanged subject is applied
    // again once the new mode is stored.
    setSubject(m_subject);
}

void DrillPage::setSubject(PracticeChoices::Subject subject)
{
    // Stored first, because asksNames, intervals, chords and handsIn all read it below.
    m_subject = subject;
    // The three conditions exclude one another, so at most one set of name buttons shows.
    // Intervals that are heard, for example, are answered by name even in a mode played by key:
    // their buttons and Replay show, and Hand in does not.
    m_names->setVisible(asksNames() && !intervals() && !chords());
    m_intervalNames->setVisible(asksNames() && intervals());
    m_chordNames->setSevenths(subject == PracticeChoices::Subject::Sevenths);
    m_chordNames->setVisible(asksNames() && chords());
    m_replay->setVisible(hears());
    m_handIn->setVisible(handsIn());
}

void DrillPage::setKeySignature(int signature)
{
    m_staff->setKeySignature(signature);
    // The summary's staff exists only after a first round has ended; until then the drill's staff
    // holds the value and showSummary copies it.
    if (m_missed)
        m_missed->setKeySignature(signature);
}

void DrillPage::setLedgerLines(int ledgerLines)
{
    m_staff->setLedgerLines(ledgerLines);
    if (m_missed)
        m_missed->setLedgerLines(ledgerLines);
}

void DrillPage::showComputerKeys(int lowest, int highest)
{
    // Stored before the test below, so that setNaming can write the line again with other note
    // names.
    m_computerKeys = {lowest, highest};
    // A lowest key above the highest means no reach, as in the pair 0 and -1 the page starts with,
    // and no text is written for it.
    if (lowest > highest)
        return;
    setText(m_keys,
            tr("Computer keys play %1 to %2; Page Up and Page Down move them.")
                .arg(PracticeTexts::key(lowest, m_naming), PracticeTexts::key(highest, m_naming)));
}
