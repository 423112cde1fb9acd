// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/practicecontroller.h"

#include "practice/drill/drillsession.h"
#include "practice/drill/path.h"
#include "practice/drill/storedchoices.h"
#include "practice/history/practicehistory.h"
#include "practice/view/choicespanel.h"
#include "practice/view/chordbuttons.h"
#include "practice/view/drillpage.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/intervalbuttons.h"
#include "practice/view/namebuttons.h"
#include "practice/view/notepicker.h"
#include "practice/view/practicecolours.h"
#include "practice/view/practicenotices.h"
#include "practice/view/practicetexts.h"
#include "practice/view/practicewidget.h"
#include "practice/view/progresspage.h"
#include "runtime/translations/translations.h"

namespace {

// Runs the drill by joining a session, which asks and judges, to the widgets, the piano, the
// settings and the history. Played notes and clicks go into the session; its signals come back and
// are turned into drawings, sounds, hints and notices. The first round waits in begin until the
// history has been read. New choices are stored as the learner made them, but reach the session
// through playable, which replaces hearing when the piano is silent. The session may hold them as
// pending, so the choices in force and the ones shown in the panel can differ.
Answer::Input inputOf(PracticeInput input)
{
    switch (input) {
    case PracticeInput::Mouse:
        return Answer::Input::Mouse;
    case PracticeInput::Touch:
        return Answer::Input::Touch;
    case PracticeInput::ComputerKeys:
        return Answer::Input::ComputerKeys;
    // Midi leaves the switch for the return below, so the function returns a value on every path.
    // With no default case, a compiler can warn when a new kind of input is not handled here.
    case PracticeInput::Midi:
        break;
    }
    return Answer::Input::Midi;
}

} // namespace

// The controller gets no QObject parent: its widget takes it over as a unique_ptr and destroys it.
// A caller must therefore not delete the controller, and must not use it once the widget is gone.
PracticeController *PracticeController::create(PracticePiano *piano, PracticeSettings *settings,
                                               std::shared_ptr<PracticeHistory> history,
                                               quint32 seed, int nextNoteMs, QWidget *parent)
{
    auto *controller =
        new PracticeController(piano, settings, std::move(history), seed, nextNoteMs, parent);
    controller->m_widget->setDriver(std::unique_ptr<QObject>(controller));
    return controller;
}

PracticeController::PracticeController(PracticePiano *piano, PracticeSettings *settings,
                                       std::shared_ptr<PracticeHistory> history, quint32 seed,
                                       int nextNoteMs, QWidget *parent)
    : m_piano(piano), m_settings(settings), m_history(std::move(history)),
      m_goal(StoredChoices::goal(*settings))
{
    // What the session gets may differ from what is stored: without sound, a hearing mode is
    // replaced here, and the setting itself stays as it was.
    const PracticeChoices choices = playable(StoredChoices::read(*m_settings));
    m_session = new DrillSession(*m_history, choices, seed, nextNoteMs, this);
    m_session->setReached(StoredChoices::reached(*m_settings));
    m_widget = new PracticeWidget(piano, choices, m_goal, parent);
    // The round's clock, once a second while a round runs.
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &PracticeController::showPace);
    // A melodic interval's second note, a beat after its first.
    m_melodic.setSingleShot(true);
    m_melodic.setInterval(MelodicMs);
    // The exchange empties m_later while handing its notes over, so a second note is sounded once.
    connect(&m_melodic, &QTimer::timeout, this,
            [this] { m_piano->sound(std::exchange(m_later, {})); });
    // The signals are connected before begin can run, so that what the session reports about its
    // first round reaches the widgets.
    connectSession();
    connectWidget();
    showMode();
    connect(m_history.get(), &PracticeHistory::writingChanged, this,
            &PracticeController::showWriting);
    // A history already read will not be waited for: the round begins within the constructor.
    // Otherwise the signal connected at the end starts it.
    if (m_history->isRead()) {
        begin();
        return;
    }
    // Laid out as it will be with its first note, so that the window is placed for it.
    showWhere();
    m_widget->setEnabled(false);
    m_widget->drill()->showReading();
    m_widget->drill()->showScore(m_session->round());
    showPace();
    connect(m_history.get(), &PracticeHistory::read, this, &PracticeController::begin);
}

// The history read: the boxes start from it, and the first round begins.
void PracticeController::begin()
{
    // Enabling comes before focus, because Qt gives no focus to a disabled widget.
    m_widget->setEnabled(true);
    m_widget->setFocus();
    m_widget->notices()->showHistoryProblem(m_history->problem());
    // The session is told that the history is read before it begins a round, and hasNotes is asked
    // after that, when a round without notes needs its own message.
    m_session->logRead();
    m_session->newRound();
    if (!m_session->hasNotes())
        m_widget->drill()->showNothingToAsk();
    showWhere();
}

PracticeController::~PracticeController() = default;

void PracticeController::connectSession()
{
    DrillPage *drill = m_widget->drill();
    connect(m_session, &DrillSession::asked, this, [this, drill](const Question &question) {
        // A note to hear is sent first: the drawing that follows must not delay it.
        if (m_session->choices().hears())
            sound(question);
        // The hint still marked may belong to the note before this one.
        m_piano->hideHint();
        // Each new question clears the mastered level, so roundOver speaks of a level only if it
        // was mastered after the last question was asked.
        m_mastered = 0;
        drill->showAsked(m_session->line(), m_session->lineAt());
        // The sound may have come, or gone, since the last note.
        m_widget->choices()->setSilence(m_piano->silence());
        drill->showScore(m_session->round());
        // Started by a round's first question and left alone by the later ones; starting it again
        // each time would put off the next tick, and quick answers could keep the pace from being
        // refreshed.
        if (!m_clock.isActive())
            m_clock.start();
        showPace();
    });
    connect(m_session, &DrillSession::answered, this,
            [this, drill](const Question &question, int played, Round::Outcome outcome,
                          std::optional<Question::Accidental> named) {
                // The answer may have made a hint due or ended the need for one, so the piano is
                // brought into line with the round as it now stands.
                showHintIfDue();
                drill->showAnswer(question, played, named, outcome, m_session->round().hintDue());
                drill->showScore(m_session->round());
                showWhere();
                showPace();
                showProgress();
            });
    connect(m_session, &DrillSession::finished, this, &PracticeController::roundOver);
    connect(m_session, &DrillSession::gatheredChanged, this,
            [this, drill] { drill->showGathered(m_session->gathered()); });
    connect(m_session, &DrillSession::choicesChanged, this, [this, drill] {
        const PracticeChoices &choices = m_session->choices();
        showMode();
        drill->setLedgerLines(choices.room());
        m_widget->notices()->showPending(m_session->pendingChoices().has_value());
        // The panel shows the choices waiting, if there are some, so that what the learner has
        // just chosen is not overwritten by the choices still in force.
        m_widget->choices()->setChoices(m_session->pendingChoices().value_or(choices));
        showWhere();
        showProgress();
    });
    connect(m_session, &DrillSession::levelMastered, this, [this](int level) {
        // Remembered for roundOver, which names the level in its summary.
        m_mastered = level;
        StoredChoices::writeReached(m_session->reached(), *m_settings);
        // The level alone is written. The session's choices may carry the mode that playable put
        // in, and storing them whole would lose the learner's own mode.
        m_settings->setValue(PracticeSetting::Level, m_session->choices().level);
    });
}

void PracticeController::connectWidget()
{
    DrillPage *drill = m_widget->drill();
    connect(drill, &DrillPage::againClicked, m_session, &DrillSession::again);
    connect(drill, &DrillPage::replayClicked, this, [this] {
        // With no question waiting, or in a mode that is not heard, replay does nothing.
        const std::optional<Question> waiting = m_session->round().waiting();
        if (waiting && m_session->choices().hears())
            sound(*waiting);
    });
    connect(drill->intervalNames(), &IntervalButtons::named, this,
            [this](int semitones, bool typed) {
                // The buttons can also be worked by typing, and the answer records which of the
                // two it was.
                m_session->intervalNamed(semitones, typed ? Answer::Input::ComputerKeys
                                                          : Answer::Input::Mouse);
            });
    connect(drill->chordNames(), &ChordButtons::named, this,
            [this](Harmony::Quality quality, int inversion, bool typed) {
                m_session->chordNamed(quality, inversion,
                                      typed ? Answer::Input::ComputerKeys : Answer::Input::Mouse);
            });
    connect(drill, &DrillPage::handInClicked, this,
            [this] { m_session->handIn(Answer::Input::Mouse); });
    connect(drill->names(), &NameButtons::named, this, [this](const NoteName &name, bool typed) {
        m_session->noteNamed(name, typed ? Answer::Input::ComputerKeys : Answer::Input::Mouse);
    });
    connect(drill, &DrillPage::newRoundClicked, m_session, &DrillSession::newRound);
    // Cut short: its answers are kept, and a round by the choices waiting begins.
    connect(m_widget->notices(), &PracticeNotices::startNowClicked, m_session,
            &DrillSession::newRound);
    ChoicesPanel *choices = m_widget->choices();
    connect(choices, &ChoicesPanel::chosen, this, &PracticeController::choose);
    connect(choices, &ChoicesPanel::goalChosen, this, &PracticeController::chooseGoal);
    connect(choices, &ChoicesPanel::pickClicked, this, &PracticeController::pick);
    // Time spent reading or changing the choices, or in another window, before the round's
    // first answer is not the learner's time on its note.
    const auto notAnsweringYet = [this] {
        // The session adjusts its timing first, then the pace is drawn at once rather than at the
        // clock's next tick.
        m_session->notAnsweringYet();
        showPace();
    };
    connect(choices, &ChoicesPanel::busy, this, notAnsweringYet);
    connect(m_widget, &PracticeWidget::activated, this, notAnsweringYet);
    connect(m_widget, &PracticeWidget::progressShown, this, &PracticeController::showProgress);
    connect(m_widget, &PracticeWidget::shownChanged, this, [this](bool shown) {
        // A window hidden, minimized say, takes its hint with it; shown again, it brings it
        // back.
        if (shown)
            showHintIfDue();
        else
            m_piano->hideHint();
    });
}

void PracticeController::setClock(const DrillClock &clock)
{
    m_session->setClock(clock);
}

QWidget *PracticeController::widget()
{
    return m_widget;
}

void PracticeController::notePlayed(int note, PracticeInput input)
{
    m_session->notePlayed(note, inputOf(input));
}

void PracticeController::setNaming(const NoteNames::Naming &naming)
{
    m_naming = naming;
    // The widgets get the new naming before the waiting question is shown again, so that it is
    // drawn with the new names.
    m_widget->drill()->setNaming(naming);
    m_widget->choices()->setNaming(naming);
    if (m_session->round().waiting())
        m_widget->drill()->showAsked(m_session->line(), m_session->lineAt());
    showWhere();
}

std::pair<QSize, QSize> PracticeController::sizes(Qt::Orientation arrangement)
{
    return m_widget->sizes(arrangement);
}

int PracticeController::leastHeightAt(Qt::Orientation arrangement, int width)
{
    return m_widget->leastHeightAt(arrangement, width);
}

void PracticeController::arrange(Qt::Orientation arrangement)
{
    m_widget->arrange(arrangement);
}

void PracticeController::setRoomWanted(std::function<bool(int more)> wanted)
{
    m_widget->setRoomWanted(std::move(wanted));
}

void PracticeController::choose(const PracticeChoices &choices)
{
    // Stored as chosen, before playable may change the mode: a hearing mode picked while there is
    // no sound is still in the settings for later.
    StoredChoices::write(choices, *m_settings);
    // Skipping ahead on the path reaches the level; going back does not unreach it.
    if (choices.notes == PracticeChoices::Notes::Path && choices.level > m_session->reached()) {
        // With level 3 reached, choosing level 5 stores 5 as reached; choosing level 2 afterwards
        // leaves it at 5.
        m_session->setReached(choices.level);
        StoredChoices::writeReached(choices.level, *m_settings);
    }
    m_session->setChoices(playable(choices));
    if (!m_session->hasNotes())
        m_widget->drill()->showNothingToAsk();
}

void PracticeController::chooseGoal(const Goal &goal)
{
    // A goal does not go through the session: it applies at once, to the round already running
    // too, since the pace is measured against m_goal each time it is shown.
    m_goal = goal;
    StoredChoices::writeGoal(goal, *m_settings);
    showPace();
}

void PracticeController::pick()
{
    // Choices still waiting come first, so that picking notes adds to the learner's latest changes
    // instead of dropping them.
    PracticeChoices choices = m_session->pendingChoices().value_or(m_session->choices());
    NotePicker picker(choices.trebleKeys, choices.bassKeys, m_naming, m_widget);
    // A cancelled dialog leaves the choices, the panel and the settings untouched.
    if (picker.exec() != QDialog::Accepted)
        return;
    choices.notes = PracticeChoices::Notes::Picked;
    choices.trebleKeys = picker.keys(StaffLayout::Clef::Treble);
    choices.bassKeys = picker.keys(StaffLayout::Clef::Bass);
    m_widget->choices()->setChoices(choices);
    choose(choices);
}

void PracticeController::roundOver()
{
    // No question is being timed between rounds; the next question asked starts the clock again.
    m_clock.stop();
    const Pace pace = m_session->pace();
    QStringList outcome;
    // Without a goal there is no sentence about one. The pace is put into whichever sentence fits,
    // met or not met.
    if (m_goal.kind != Goal::Kind::None)
        outcome << (pace.meets(m_goal) ? tr("Goal met: %1.") : tr("Goal not met this time: %1."))
                       .arg(PracticeTexts::pace(pace, m_goal));
    // Zero means that no level was mastered. With 4 here, the sentence says that level 4 is
    // mastered and that the next round brings level 5, followed by that level's description.
    if (m_mastered > 0)
        outcome << tr("Level %1 mastered! The next round brings level %2: %3.")
                       .arg(m_mastered)
                       .arg(m_mastered + 1)
                       .arg(PracticeTexts::level(m_mastered + 1, m_naming));
    m_widget->drill()->showSummary(m_session->round(), Translations::sentences(outcome));
    showPace();
}

void PracticeController::showWhere()
{
    // These are the choices in force, not those waiting, so the line describes the round being
    // played. The path is tested first: a path level shows its progress whatever subject it asks,
    // and the other cases name the subject and its scope.
    const PracticeChoices &choices = m_session->choices();
    m_widget->notices()->showWhere(
        choices.notes == PracticeChoices::Notes::Path
            ? PracticeTexts::levelProgress(
                  choices.level, Path::mastery(choices.level, m_session->leitner()), m_naming)
        : choices.subjectAsked() == PracticeChoices::Subject::Intervals
            ? tr("Practising intervals: %1.").arg(PracticeTexts::scope(choices, m_naming))
        : choices.asksChords()
            ? tr("Practising chords: %1.").arg(PracticeTexts::scope(choices, m_naming))
            : tr("Practising: %1.").arg(PracticeTexts::scope(choices, m_naming)));
}

// How the round's notes are asked, and the key they are read in.
void PracticeController::showMode()
{
    const PracticeChoices &choices = m_session->choices();
    m_widget->drill()->setMode(choices.mode, choices.namesAccidentals());
    m_widget->drill()->setSubject(choices.subjectAsked());
    m_widget->drill()->setKeySignature(choices.keySignature);
    // The piano's silence is asked for again here, because sound can come or go while the drill is
    // open.
    m_widget->choices()->setSilence(m_piano->silence());
}

// The choices as they can be played: a note cannot be heard without sound, and is found by its
// written note meanwhile.
PracticeChoices PracticeController::playable(PracticeChoices choices) const
{
    // A text from silence means that there is no sound; an empty one means that the piano can be
    // heard. The choices are taken by value, so the caller's keep their mode.
    if (choices.hears() && !m_piano->silence().isEmpty())
        choices.mode = PracticeChoices::Mode::FindTheKey;
    return choices;
}

// A question heard: its notes struck together, in one call so that they start in the same
// audio period, or a melodic interval's one after the other.
void PracticeController::sound(const Question &question)
{
    // A second note still due from an earlier question must not sound into this one.
    m_melodic.stop();
    const QList<WrittenNote> notes = question.notes();
    QList<int> now, later;
    // Notes at the question's own place are struck now, the others later. A chord whose notes
    // share that place leaves the later list empty, and the timer is not started.
    for (const WrittenNote &note : notes)
        (note.place == question.place ? now : later) << note.midi;
    m_piano->sound(now);
    m_later = later;
    if (!m_later.isEmpty())
        m_melodic.start();
}

void PracticeController::showPace()
{
    m_widget->drill()->showPace(m_session->pace(), m_goal);
}

void PracticeController::showProgress()
{
    // Nothing is worked out for a page out of sight; the widget's progressShown signal calls this
    // again when it is opened.
    if (!m_widget->showsProgress())
        return;
    const QList<Answer> &answers = m_history->answers();
    // The page gets the first answers, up to the kept count, and the rest as a number: with 120
    // answers and 100 kept, it gets 100 answers and the number 20.
    const qsizetype kept = m_history->keptCount();
    m_widget->progress()->setNaming(m_naming);
    m_widget->progress()->showAnswers(answers.first(kept), answers.size() - kept,
                                      m_session->choices(), m_session->leitner());
}

void PracticeController::showHintIfDue()
{
    // Sets the piano's mark from the round's present state, so it can be called at any time; with
    // no question waiting or no hint due, it removes the mark.
    const std::optional<Question> waiting = m_session->round().waiting();
    if (waiting && m_session->round().hintDue())
        m_piano->showHint(waiting->midi, PracticeColours::hint());
    else
        m_piano->hideHint();
}

void PracticeController::showWriting()
{
    m_widget->notices()->showWritingProblem(m_history->writeProblem());
    // The kept count may have changed with the writing, and the progress page divides the answers
    // by it.
    showProgress();
}
