// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/goal.h"
#include "practice/drill/practicechoices.h"
#include "practice/practicemodule.h"

#include <QObject>
#include <QTimer>
#include <memory>

class DrillClock;
class DrillSession;
class PracticeHistory;
class PracticeWidget;

/// The drill between its parts: the session's questions and judgements to the widgets, the
/// learner's choices to the session and to the program's settings, the piano's notes to the
/// session, the history's state and answers to the window. Made by the module's entry point;
/// it goes with its widget. A history still being read holds the drill back: nothing is asked,
/// and the widget takes no input, until it has been read.
class PracticeController : public QObject, public PracticeDrill
{
    Q_OBJECT

public:
    /// A drill on `piano` whose choices are kept in `settings` (both outlive it), answering to
    /// `history`; `seed` repeats the draws, and a note found stays `nextNoteMs` before the next
    /// one comes. Its widget is a child of `parent`.
    static PracticeController *create(PracticePiano *piano, PracticeSettings *settings,
                                      std::shared_ptr<PracticeHistory> history, quint32 seed,
                                      int nextNoteMs, QWidget *parent);
    ~PracticeController() override;

    QWidget *widget() override;
    void notePlayed(int note, PracticeInput input) override;
    void setNaming(const NoteNames::Naming &naming) override;
    std::pair<QSize, QSize> sizes(Qt::Orientation arrangement) override;
    int leastHeightAt(Qt::Orientation arrangement, int width) override;
    void arrange(Qt::Orientation arrangement) override;
    void setRoomWanted(std::function<bool(int more)> wanted) override;

    const DrillSession &session() const { return *m_session; }
    /// The clock the drill is timed by: the system's unless a test's is set; a round begun
    /// before keeps its first note's time from the clock it was asked by.
    void setClock(const DrillClock &clock);
    const PracticeHistory &history() const { return *m_history; }

private:
    PracticeController(PracticePiano *piano, PracticeSettings *settings,
                       std::shared_ptr<PracticeHistory> history, quint32 seed, int nextNoteMs,
                       QWidget *parent);
    void connectSession();
    void connectWidget();
    void begin();
    void choose(const PracticeChoices &choices);
    void chooseGoal(const Goal &goal);
    void pick();
    void roundOver();
    void showWhere();
    void showMode();
    PracticeChoices playable(PracticeChoices choices) const;
    void sound(const Question &question);
    void showPace();
    void showProgress();
    void showHintIfDue();
    void showWriting();

    PracticePiano *m_piano;
    PracticeSettings *m_settings;
    std::shared_ptr<PracticeHistory> m_history;
    DrillSession *m_session;
    PracticeWidget *m_widget;
    NoteNames::Naming m_naming;
    Goal m_goal;
    QTimer m_clock;
    static constexpr int MelodicMs = 700; // from a melodic interval's first note to its second
    QTimer m_melodic;
    QList<int> m_later; // the notes it sounds next
    int m_mastered = 0; // the level mastered by the round just over, if any
};
