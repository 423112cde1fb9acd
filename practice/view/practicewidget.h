#pragma once

#include "practice/drill/goal.h"
#include "practice/drill/practicechoices.h"

#include <QWidget>
#include <memory>

class ChoicesPanel;
class DrillPage;
class PracticePiano;
class ProgressPage;
class QTabWidget;

/// What the practice window shows: the learner's choices beside the drill and the progress
/// view. Its computer keys are the main window's piano's: every key event the window's widgets
/// leave is handed to the piano's own input, which plays it as the piano plays its own; a
/// choice box keeps its arrow keys and the like, and hands note keys on.
class PracticeWidget : public QWidget
{
    Q_OBJECT

public:
    /// `piano` outlives the widget.
    PracticeWidget(PracticePiano *piano, const PracticeChoices &choices, const Goal &goal,
                   QWidget *parent);
    ~PracticeWidget() override;

    ChoicesPanel *choices() const { return m_choices; }
    DrillPage *drill() const { return m_drill; }
    ProgressPage *progress() const { return m_progress; }
    bool showsProgress() const;

    /// What drives the widget: it goes first when the widget goes.
    void setDriver(std::unique_ptr<QObject> driver);

signals:
    /// The Progress tab came to the front.
    void progressShown();
    /// The window was shown, or hidden (minimized, say).
    void shownChanged(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showComputerKeys();

    std::unique_ptr<QObject> m_driver;
    PracticePiano *m_piano;
    ChoicesPanel *m_choices;
    QTabWidget *m_tabs;
    DrillPage *m_drill;
    ProgressPage *m_progress;
};
