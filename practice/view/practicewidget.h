// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/drill/goal.h"
#include "practice/drill/practicechoices.h"

#include <QWidget>
#include <functional>
#include <memory>

class ChoicesPanel;
class DrillPage;
class PracticeNotices;
class PracticePiano;
class ProgressPage;
class QBoxLayout;
class QScrollArea;
class QTabWidget;

/// What the practice window shows: the learner's choices and notices beside the drill and the
/// progress view (or above them, where the window is tall rather than wide). Its computer keys are
/// the main window's piano's: every key event the window's widgets leave is handed to the piano's
/// own input, which plays it as the piano plays its own; a choice box keeps its arrow keys and the
/// like, and hands note keys on.
class PracticeWidget : public QWidget
{
    Q_OBJECT

public:
    /// `piano` outlives the widget.
    PracticeWidget(PracticePiano *piano, const PracticeChoices &choices, const Goal &goal,
                   QWidget *parent);
    ~PracticeWidget() override;

    ChoicesPanel *choices() const { return m_choices; }
    PracticeNotices *notices() const { return m_notices; }
    DrillPage *drill() const { return m_drill; }
    /// The progress view, made when its tab first comes to the front; null before.
    ProgressPage *progress() const { return m_progress; }
    bool showsProgress() const;

    /// What drives the widget: it goes first when the widget goes.
    void setDriver(std::unique_ptr<QObject> driver);
    /// Asks the window for room: the progress view would show whole in a window `more` pixels
    /// higher. At its first look it asks for all the height it lacks, and then for what it comes
    /// to need beyond that (a line more about the notes), so that a window the learner made
    /// lower stays so. `wanted` says whether the window takes another size.
    void setRoomWanted(std::function<bool(int more)> wanted) { m_roomWanted = std::move(wanted); }

    /// The least and the preferred size side by side (Qt::Horizontal) or one above the other
    /// (Qt::Vertical). The preferred shows the choices whole; at the least they scroll, and the
    /// staves keep room for the most ledger lines.
    std::pair<QSize, QSize> sizes(Qt::Orientation arrangement);
    /// The least height of an arrangement at `width` (at least its least width).
    int leastHeightAt(Qt::Orientation arrangement, int width);
    void arrange(Qt::Orientation arrangement);
    /// The least size of the arrangement in use, with room for every line of the texts that
    /// wrap at the width the widget has: it follows the choices shown as they change, and the
    /// width as the window is resized.
    QSize minimumSizeHint() const override;

signals:
    /// The Progress tab came to the front.
    void progressShown();
    /// The window was shown, or hidden (minimized, say).
    void shownChanged(bool shown);
    /// The window became the active one again, after the learner was in another.
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showComputerKeys();
    bool nameKey(QKeyEvent *event);
    void keepChoicesWhole();
    void keepDrillWhole();
    void settle();
    void setDirection(Qt::Orientation arrangement);
    QSize least() const;
    int leastHeightFor(int width) const;
    void askRoomForProgress();
    void makeRoomForProgress();

    std::unique_ptr<QObject> m_driver;
    PracticePiano *m_piano;
    QBoxLayout *m_layout;
    PracticeNotices *m_notices;
    ChoicesPanel *m_choices;
    QScrollArea *m_scroll;
    int m_leastHeight = -1; // at the width last laid out, to tell when it changes
    QTabWidget *m_tabs;
    DrillPage *m_drill;
    QWidget *m_progressTab;
    ProgressPage *m_progress = nullptr;
    int m_progressHeight = -1; // the height the progress view last took whole; none yet
    bool m_roomAsked = false;  // a look at the progress view's room is due
    bool m_roomOwed = false;   // room given, the window not resized since
    std::function<bool(int more)> m_roomWanted;
};
