// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/practicewidget.h"

#include "practice/practicemodule.h"
#include "practice/view/chordbuttons.h"
#include "practice/view/choicespanel.h"
#include "practice/view/drillpage.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/intervalbuttons.h"
#include "practice/view/namebuttons.h"
#include "practice/view/practicenotices.h"
#include "practice/view/progresspage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// The keys a closed choice box moves or opens with, as any combo box does.
bool choosesInABox(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_F4:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// Where the choices scroll: it would like to show them whole, as they are now. (Qt's keeps the
// first size it saw of them, and asks for no more than 24 lines.)
class ChoicesArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame, frame);
    }
};

} // namespace

PracticeWidget::PracticeWidget(PracticePiano *piano, const PracticeChoices &choices,
                               const Goal &goal, QWidget *parent)
    : QWidget(parent), m_piano(piano)
{
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    m_notices = new PracticeNotices(side);
    sideLayout->addWidget(m_notices);
    m_choices = new ChoicesPanel(choices, goal);
    m_scroll = new ChoicesArea(side);
    auto *scroll = m_scroll;
    scroll->setWidget(m_choices);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As tall as the choices shown, and no taller; a small window scrolls them.
    scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    scroll->setMinimumHeight(scroll->fontMetrics().height() * 5);
    sideLayout->addWidget(scroll);
    // The choices never get narrower than their longest label and box: the area scrolls only
    // up and down. They are watched for as long as they change (a row shown, a font chosen).
    m_choices->installEventFilter(this);
    keepChoicesWhole();
    sideLayout->addStretch(1);
    m_layout->addWidget(side);
    m_tabs = new QTabWidget(this);
    m_drill = new DrillPage(m_tabs);
    // The progress view is made when first looked at: a session may never look.
    m_progressTab = new QWidget(m_tabs);
    auto *progressLayout = new QVBoxLayout(m_progressTab);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs->addTab(m_drill, tr("&Drill"));
    m_tabs->addTab(m_progressTab, tr("Pr&ogress"));
    m_layout->addWidget(m_tabs, 1);
    m_drill->setLedgerLines(choices.room());
    showComputerKeys();
    setFocusProxy(m_drill->staff());
    // A note key typed in a choice box plays; it does not choose.
    for (QComboBox *box : m_choices->findChildren<QComboBox *>())
        box->installEventFilter(this);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        if (!showsProgress())
            return;
        if (!m_progress) {
            m_progress = new ProgressPage(m_progressTab);
            m_progressTab->layout()->addWidget(m_progress);
            connect(m_progress, &ProgressPage::redrawn, this, &PracticeWidget::askRoomForProgress);
        }
        emit progressShown();
    });
}

PracticeWidget::~PracticeWidget()
{
    m_driver.reset();
    m_piano->releaseComputerKeys();
    m_piano->hideHint();
}

bool PracticeWidget::showsProgress() const
{
    return m_tabs->currentWidget() == m_progressTab;
}

void PracticeWidget::setDriver(std::unique_ptr<QObject> driver)
{
    m_driver = std::move(driver);
}

std::pair<QSize, QSize> PracticeWidget::sizes(Qt::Orientation arrangement)
{
    // The choices as they are now, and as high as they would like.
    m_scroll->parentWidget()->setMaximumHeight(QWIDGETSIZE_MAX);
    settle();
    const QBoxLayout::Direction was = m_layout->direction();
    setDirection(arrangement);
    const std::pair<QSize, QSize> sizes{least(), m_layout->totalSizeHint()};
    m_layout->setDirection(was);
    keepDrillWhole();
    return sizes;
}

int PracticeWidget::leastHeightAt(Qt::Orientation arrangement, int width)
{
    settle();
    const QBoxLayout::Direction was = m_layout->direction();
    setDirection(arrangement);
    const int height = leastHeightFor(width);
    m_layout->setDirection(was);
    return height;
}

void PracticeWidget::arrange(Qt::Orientation arrangement)
{
    setDirection(arrangement);
    keepDrillWhole();
    updateGeometry();
}

QSize PracticeWidget::minimumSizeHint() const
{
    return {m_layout->totalMinimumSize().width(), leastHeightFor(width())};
}

void PracticeWidget::setDirection(Qt::Orientation arrangement)
{
    m_layout->setDirection(arrangement == Qt::Horizontal ? QBoxLayout::LeftToRight
                                                         : QBoxLayout::TopToBottom);
}

QSize PracticeWidget::least() const
{
    const int width = m_layout->totalMinimumSize().width();
    return {width, leastHeightFor(width)};
}

// The texts that wrap need more lines the narrower they are: the height they take at `width`,
// so that no line of theirs is ever cut off at the bottom.
int PracticeWidget::leastHeightFor(int width) const
{
    const QSize least = m_layout->totalMinimumSize();
    if (!m_layout->hasHeightForWidth())
        return least.height();
    return std::max(least.height(),
                    m_layout->totalMinimumHeightForWidth(std::max(width, least.width())));
}

void PracticeWidget::keepChoicesWhole()
{
    m_scroll->setMinimumWidth(m_choices->minimumSizeHint().width() +
                              m_scroll->verticalScrollBar()->sizeHint().width());
}

void PracticeWidget::settle()
{
    keepChoicesWhole();
    // Sizes are read from the layouts as they are: a change not yet laid out (a box grown for
    // a longer item, a row shown) would give the sizes of before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Once the progress view is laid out with what it shows now.
void PracticeWidget::askRoomForProgress()
{
    if (std::exchange(m_roomAsked, true))
        return;
    QTimer::singleShot(0, this, &PracticeWidget::makeRoomForProgress);
}

void PracticeWidget::makeRoomForProgress()
{
    m_roomAsked = false;
    if (!m_progress || !showsProgress() || !isVisible())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Made as its tab came to the front, it shows once its tab has taken it in.
    if (!m_progress->isVisible()) {
        askRoomForProgress();
        return;
    }
    const int whole = m_progress->wholeHeight();
    const int lacking = m_progress->heightLacking();
    const int more = m_progressHeight < 0 ? lacking : std::min(lacking, whole - m_progressHeight);
    m_progressHeight = whole;
    // The window given another size or shape for it (one wider, its texts wrapped anew, say)
    // may still lack some: asked again once it has it, be that at once or when the window
    // system has done it.
    if (more <= 0 || !m_roomWanted)
        return;
    m_roomOwed = true;
    if (!m_roomWanted(more))
        m_roomOwed = false;
}

bool PracticeWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_choices && event->type() == QEvent::LayoutRequest)
        keepChoicesWhole();
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!choosesInABox(key) && (nameKey(key) || m_piano->playComputerKey(key)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// While names are asked for, the keys that name notes name them, and play nothing.
bool PracticeWidget::nameKey(QKeyEvent *event)
{
    if (!m_drill->asksNames())
        return false;
    if (m_drill->chords()) {
        if (event->type() == QEvent::KeyPress)
            return m_drill->chordNames()->type(event);
        return m_drill->chordNames()->takes(event);
    }
    if (m_drill->intervals()) {
        if (event->type() == QEvent::KeyPress)
            return m_drill->intervalNames()->type(event);
        return m_drill->intervalNames()->takes(event);
    }
    if (event->type() == QEvent::KeyPress)
        return m_drill->names()->type(event);
    // Their releases go nowhere either.
    return m_drill->names()->takes(event);
}

void PracticeWidget::keyPressEvent(QKeyEvent *event)
{
    if (nameKey(event))
        return;
    // Enter hears the note again, or hands in the keys clicked where they are handed in.
    if ((m_drill->hears() || m_drill->handsIn()) &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (!event->isAutoRepeat() && m_drill->handsIn())
            emit m_drill->handInClicked();
        else if (!event->isAutoRepeat())
            emit m_drill->replayClicked();
        event->accept();
        return;
    }
    if (!m_piano->playComputerKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)
        showComputerKeys();
}

void PracticeWidget::keyReleaseEvent(QKeyEvent *event)
{
    if (nameKey(event))
        return;
    if (!m_piano->playComputerKey(event))
        QWidget::keyReleaseEvent(event);
}

void PracticeWidget::changeEvent(QEvent *event)
{
    // Keys held when the window loses the focus would never see their release; the main
    // window may have moved the rows meanwhile.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            showComputerKeys();
            emit activated();
        } else
            m_piano->releaseComputerKeys();
    }
    QWidget::changeEvent(event);
}

void PracticeWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Given the room the progress view asked for: whatever it still lacks, asked for once more.
    if (std::exchange(m_roomOwed, false)) {
        m_progressHeight = -1;
        askRoomForProgress();
    }
    // A window made narrower needs more room below for the texts that wrap, a wider one less.
    const int leastHeight = leastHeightFor(width());
    if (leastHeight != m_leastHeight) {
        m_leastHeight = leastHeight;
        updateGeometry();
    }
    keepDrillWhole();
}

// One part above the other, the layout gives the choices all the height they would like, even
// where the drill is then left less than its least (the lines of chord buttons at a narrow
// width, the staves of the notes missed): the choices scroll first, down to their least.
void PracticeWidget::keepDrillWhole()
{
    QWidget *side = m_scroll->parentWidget();
    int most = QWIDGETSIZE_MAX;
    if (m_layout->direction() == QBoxLayout::TopToBottom && side->layout()) {
        const QMargins margins = m_layout->contentsMargins();
        const int inner = width() - margins.left() - margins.right();
        QLayout *sideLayout = side->layout();
        const int sideLeast = sideLayout->hasHeightForWidth()
                                  ? sideLayout->totalMinimumHeightForWidth(inner)
                                  : sideLayout->totalMinimumSize().height();
        const int drillLeast = leastHeightFor(width()) - sideLeast;
        most = std::max(sideLeast, height() - drillLeast);
    }
    if (side->maximumHeight() != most)
        side->setMaximumHeight(most);
}

bool PracticeWidget::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    // What the drill shows changed (seventh chords chosen, a round's end): its least with it.
    if (event->type() == QEvent::LayoutRequest)
        keepDrillWhole();
    return done;
}

void PracticeWidget::hideEvent(QHideEvent *event)
{
    m_piano->releaseComputerKeys();
    emit shownChanged(false);
    QWidget::hideEvent(event);
}

void PracticeWidget::showEvent(QShowEvent *event)
{
    emit shownChanged(true);
    QWidget::showEvent(event);
}

void PracticeWidget::showComputerKeys()
{
    const auto [lowest, highest] = m_piano->computerKeyRange();
    m_drill->showComputerKeys(lowest, highest);
}
