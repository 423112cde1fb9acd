#include "practice/view/practicewidget.h"

#include "practice/practicemodule.h"
#include "practice/view/choicesbar.h"
#include "practice/view/drillpage.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/progresspage.h"

#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

PracticeWidget::PracticeWidget(PracticePiano *piano, const PracticeChoices &choices,
                               QWidget *parent)
    : QWidget(parent), m_piano(piano)
{
    auto *layout = new QVBoxLayout(this);
    m_choices = new ChoicesBar(choices, this);
    layout->addWidget(m_choices);
    m_tabs = new QTabWidget(this);
    m_drill = new DrillPage(m_tabs);
    m_progress = new ProgressPage(m_tabs);
    m_tabs->addTab(m_drill, tr("&Drill"));
    m_tabs->addTab(m_progress, tr("Pr&ogress"));
    layout->addWidget(m_tabs, 1);
    m_drill->setLedgerLines(choices.ledgerLines);
    showComputerKeys();
    setFocusProxy(m_drill->staff());
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        if (showsProgress())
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
    return m_tabs->currentWidget() == m_progress;
}

void PracticeWidget::setDriver(std::unique_ptr<QObject> driver)
{
    m_driver = std::move(driver);
}

void PracticeWidget::keyPressEvent(QKeyEvent *event)
{
    if (!m_piano->playComputerKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)
        showComputerKeys();
}

void PracticeWidget::keyReleaseEvent(QKeyEvent *event)
{
    if (!m_piano->playComputerKey(event))
        QWidget::keyReleaseEvent(event);
}

void PracticeWidget::changeEvent(QEvent *event)
{
    // Keys held when the window loses the focus would never see their release; the main
    // window may have moved the rows meanwhile.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            showComputerKeys();
        else
            m_piano->releaseComputerKeys();
    }
    QWidget::changeEvent(event);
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
