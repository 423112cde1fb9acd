#include "practice/view/practicewidget.h"

#include "music/keyboard/qwertymap.h"
#include "practice/drill/drillsession.h"
#include "practice/history/practicehistory.h"
#include "practice/view/choicesbar.h"
#include "practice/view/drillpage.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/practicecolours.h"
#include "practice/view/progresspage.h"

#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The stored indexes follow the order of the choices' enumerations.
PracticeChoices storedChoices(const PracticeSettings &settings)
{
    PracticeChoices choices;
    choices.staves = PracticeChoices::Staves(settings.value(PracticeSetting::Staves));
    choices.ledgerLines = settings.value(PracticeSetting::LedgerLines);
    choices.accidentals =
        PracticeChoices::Accidentals(settings.value(PracticeSetting::Accidentals));
    choices.roundLength = settings.value(PracticeSetting::RoundLength);
    return choices;
}

void store(const PracticeChoices &choices, PracticeSettings &settings)
{
    settings.setValue(PracticeSetting::Staves, int(choices.staves));
    settings.setValue(PracticeSetting::LedgerLines, choices.ledgerLines);
    settings.setValue(PracticeSetting::Accidentals, int(choices.accidentals));
    settings.setValue(PracticeSetting::RoundLength, choices.roundLength);
}

// Shortcuts with Ctrl, Alt or Meta belong to the window, not to the piano.
bool isPlain(const QKeyEvent *event)
{
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A key by its place where that is known, else by its letter, as the piano tells them apart.
quint32 keyId(const QKeyEvent *event)
{
    const quint32 scanCode = event->nativeScanCode();
    return scanCode != 0 ? scanCode : (0x80000000u | quint32(event->key()));
}

} // namespace

PracticeWidget::PracticeWidget(PracticePiano *piano, PracticeSettings *settings, QWidget *parent,
                               const QString &historyPath, quint32 seed, int nextNoteMs)
    : QWidget(parent), m_piano(piano), m_settings(settings),
      m_history(std::make_unique<PracticeHistory>(historyPath))
{
    const PracticeChoices choices = storedChoices(*m_settings);
    m_session = new DrillSession(*m_history, choices, seed, nextNoteMs, this);

    auto *layout = new QVBoxLayout(this);
    m_choices = new ChoicesBar(choices, this);
    layout->addWidget(m_choices);
    m_tabs = new QTabWidget(this);
    m_drill = new DrillPage(m_tabs);
    m_progress = new ProgressPage(m_tabs);
    m_tabs->addTab(m_drill, tr("&Drill"));
    m_tabs->addTab(m_progress, tr("Pr&ogress"));
    layout->addWidget(m_tabs, 1);

    m_drill->showHistoryProblem(m_history->problem());
    m_drill->setLedgerLines(choices.ledgerLines);
    const auto [lowest, highest] = computerKeys();
    m_drill->showComputerKeys(lowest, highest);
    setFocusProxy(m_drill->staff());

    connect(m_choices, &ChoicesBar::chosen, this, &PracticeWidget::choose);
    connect(m_tabs, &QTabWidget::currentChanged, this, &PracticeWidget::showProgress);
    connect(m_drill, &DrillPage::againClicked, m_session, &DrillSession::again);
    connect(m_drill, &DrillPage::newRoundClicked, m_session, &DrillSession::newRound);
    connect(m_session, &DrillSession::asked, this, [this](const Question &question) {
        m_piano->hideHint();
        m_drill->showAsked(question);
        m_drill->showScore(m_session->round());
    });
    connect(m_session, &DrillSession::answered, this,
            [this](const Question &question, int played, Round::Outcome outcome) {
                showHintIfDue();
                m_drill->showAnswer(question, played, outcome, m_session->round().hintDue());
                m_drill->showScore(m_session->round());
                if (!m_drill->isVisible())
                    showProgress();
            });
    connect(m_session, &DrillSession::finished, this,
            [this] { m_drill->showSummary(m_session->round()); });
    m_session->newRound();
}

PracticeWidget::~PracticeWidget()
{
    releaseKeys();
    m_piano->hideHint();
}

void PracticeWidget::notePlayed(int note)
{
    m_session->notePlayed(note);
}

void PracticeWidget::choose(const PracticeChoices &choices)
{
    store(choices, *m_settings);
    m_drill->setLedgerLines(choices.ledgerLines);
    m_session->setChoices(choices);
    showProgress();
    // Back to the staff, where the computer keys answer rather than choose.
    m_drill->staff()->setFocus();
}

void PracticeWidget::showProgress()
{
    if (m_tabs->currentWidget() == m_progress)
        m_progress->showAnswers(m_history->answers(), m_session->choices());
}

std::pair<int, int> PracticeWidget::computerKeys() const
{
    return {QwertyMap::LowestNote + 12 * m_octaveShift,
            QwertyMap::HighestNote + 12 * m_octaveShift};
}

void PracticeWidget::keyPressEvent(QKeyEvent *event)
{
    if (!isPlain(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        m_octaveShift = std::clamp(m_octaveShift + (event->key() == Qt::Key_PageUp ? 1 : -1),
                                   QwertyMap::MinOctaveShift, QwertyMap::MaxOctaveShift);
        const auto [lowest, highest] = computerKeys();
        m_drill->showComputerKeys(lowest, highest);
        event->accept();
        return;
    }
    const int note = QwertyMap::noteFor(event->nativeScanCode(), event->key());
    if (note < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key repeats; it is still the one press.
    const quint32 key = keyId(event);
    const int shifted = note + 12 * m_octaveShift;
    if (!event->isAutoRepeat() && !m_held.contains(key) && shifted >= 21 && shifted <= 108) {
        m_held.insert(key);
        m_piano->pressKey(key, shifted);
    }
    event->accept();
}

void PracticeWidget::keyReleaseEvent(QKeyEvent *event)
{
    const quint32 key = keyId(event);
    if (!m_held.contains(key)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) {
        m_held.remove(key);
        m_piano->releaseKey(key);
    }
    event->accept();
}

void PracticeWidget::changeEvent(QEvent *event)
{
    // Keys held when the window loses the focus would never see their release.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        releaseKeys();
    QWidget::changeEvent(event);
}

void PracticeWidget::hideEvent(QHideEvent *event)
{
    releaseKeys();
    m_piano->hideHint();
    QWidget::hideEvent(event);
}

// A window hidden, minimized say, takes its hint with it; shown again, it brings it back.
void PracticeWidget::showEvent(QShowEvent *event)
{
    showHintIfDue();
    QWidget::showEvent(event);
}

void PracticeWidget::showHintIfDue()
{
    const std::optional<Question> waiting = m_session->round().waiting();
    if (waiting && m_session->round().hintDue())
        m_piano->showHint(waiting->midi, PracticeColours::hint());
    else
        m_piano->hideHint();
}

void PracticeWidget::releaseKeys()
{
    for (const quint32 key : std::exchange(m_held, {}))
        m_piano->releaseKey(key);
}
