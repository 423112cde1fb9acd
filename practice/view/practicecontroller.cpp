#include "practice/view/practicecontroller.h"

#include "practice/drill/drillsession.h"
#include "practice/drill/storedchoices.h"
#include "practice/history/practicehistory.h"
#include "practice/view/choicesbar.h"
#include "practice/view/drillpage.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/practicecolours.h"
#include "practice/view/practicewidget.h"
#include "practice/view/progresspage.h"

PracticeController *PracticeController::create(PracticePiano *piano, PracticeSettings *settings,
                                               std::unique_ptr<PracticeHistory> history,
                                               quint32 seed, int nextNoteMs, QWidget *parent)
{
    auto *controller =
        new PracticeController(piano, settings, std::move(history), seed, nextNoteMs, parent);
    controller->m_widget->setDriver(std::unique_ptr<QObject>(controller));
    return controller;
}

PracticeController::PracticeController(PracticePiano *piano, PracticeSettings *settings,
                                       std::unique_ptr<PracticeHistory> history, quint32 seed,
                                       int nextNoteMs, QWidget *parent)
    : m_piano(piano), m_settings(settings), m_history(std::move(history))
{
    const PracticeChoices choices = StoredChoices::read(*m_settings);
    m_session = new DrillSession(*m_history, choices, seed, nextNoteMs, this);
    m_widget = new PracticeWidget(piano, choices, parent);
    m_widget->drill()->showHistoryProblem(m_history->problem());
    connectSession();
    connect(m_widget->choices(), &ChoicesBar::chosen, this, &PracticeController::choose);
    connect(m_widget, &PracticeWidget::progressShown, this, &PracticeController::showProgress);
    connect(m_widget, &PracticeWidget::shownChanged, this, [this](bool shown) {
        // A window hidden, minimized say, takes its hint with it; shown again, it brings it
        // back.
        if (shown)
            showHintIfDue();
        else
            m_piano->hideHint();
    });
    m_session->newRound();
}

PracticeController::~PracticeController() = default;

void PracticeController::connectSession()
{
    DrillPage *drill = m_widget->drill();
    connect(drill, &DrillPage::againClicked, m_session, &DrillSession::again);
    connect(drill, &DrillPage::newRoundClicked, m_session, &DrillSession::newRound);
    connect(m_session, &DrillSession::asked, this, [this, drill](const Question &question) {
        m_piano->hideHint();
        drill->showAsked(question);
        drill->showScore(m_session->round());
    });
    connect(m_session, &DrillSession::answered, this,
            [this, drill](const Question &question, int played, Round::Outcome outcome) {
                showHintIfDue();
                drill->showAnswer(question, played, outcome, m_session->round().hintDue());
                drill->showScore(m_session->round());
                showProgress();
            });
    connect(m_session, &DrillSession::finished, this,
            [this, drill] { drill->showSummary(m_session->round()); });
}

QWidget *PracticeController::widget()
{
    return m_widget;
}

void PracticeController::notePlayed(int note, PracticeInput input)
{
    Q_UNUSED(input);
    m_session->notePlayed(note);
}

void PracticeController::setNaming(const NoteNames::Naming &naming)
{
    Q_UNUSED(naming);
}

void PracticeController::choose(const PracticeChoices &choices)
{
    StoredChoices::write(choices, *m_settings);
    m_widget->drill()->setLedgerLines(choices.ledgerLines);
    m_session->setChoices(choices);
    showProgress();
    // Back to the staff, where the computer keys answer rather than choose.
    m_widget->drill()->staff()->setFocus();
}

void PracticeController::showProgress()
{
    if (m_widget->showsProgress())
        m_widget->progress()->showAnswers(m_history->answers(), m_session->choices());
}

void PracticeController::showHintIfDue()
{
    const std::optional<Question> waiting = m_session->round().waiting();
    if (waiting && m_session->round().hintDue())
        m_piano->showHint(waiting->midi, PracticeColours::hint());
    else
        m_piano->hideHint();
}
