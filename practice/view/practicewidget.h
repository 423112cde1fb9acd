#pragma once

#include "practice/drill/practicechoices.h"
#include "practice/practicemodule.h"

#include <QSet>
#include <QWidget>
#include <memory>

class ChoicesBar;
class DrillPage;
class DrillSession;
class PracticeHistory;
class ProgressPage;
class QTabWidget;

/// What the practice window shows: the learner's choices, the drill and the progress view. Its
/// computer keys play the main window's piano by place, as the piano's own do; every key that
/// goes down on the piano is an answer.
class PracticeWidget : public QWidget, public PracticeDrill
{
    Q_OBJECT

public:
    /// `piano` and `settings` outlive the widget. The history is opened at `historyPath`;
    /// `seed` repeats the draws; a note found stays `nextNoteMs` before the next one comes.
    PracticeWidget(PracticePiano *piano, PracticeSettings *settings, QWidget *parent,
                   const QString &historyPath, quint32 seed, int nextNoteMs);
    ~PracticeWidget() override;

    QWidget *widget() override { return this; }
    void notePlayed(int note) override;

    const PracticeHistory &history() const { return *m_history; }
    const DrillSession &session() const { return *m_session; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void choose(const PracticeChoices &choices);
    void showProgress();
    void releaseKeys();
    void showHintIfDue();
    std::pair<int, int> computerKeys() const;

    PracticePiano *m_piano;
    PracticeSettings *m_settings;
    std::unique_ptr<PracticeHistory> m_history;
    DrillSession *m_session;
    ChoicesBar *m_choices;
    QTabWidget *m_tabs;
    DrillPage *m_drill;
    ProgressPage *m_progress;
    QSet<quint32> m_held;
    int m_octaveShift = 0;
};
