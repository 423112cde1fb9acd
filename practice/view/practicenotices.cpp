// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/practicenotices.h"

#include "practice/view/practicecolours.h"
#include "practice/view/textlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A label read out by its text, hidden while it has nothing to say.
void say(QLabel *label, const QString &text)
{
    // An empty text hides the label, so passing one is how a notice is taken away; the layout then
    // gives its room to the others.
    label->setText(text);
    label->setAccessibleName(text);
    label->setVisible(!text.isEmpty());
}

// Trouble stands out in the palette's own colours, light or dark.
QLabel *troubleLabel(const QString &description, QWidget *parent)
{
    QLabel *label = textLabel(description, parent);
    // A copy of the label's palette is changed and set back. The red is chosen from that same
    // palette, by how dark its window colour is.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, PracticeColours::wrong(palette));
    label->setPalette(palette);
    // Hidden until say gives it a text.
    label->hide();
    return label;
}

} // namespace

PracticeNotices::PracticeNotices(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_where = textLabel(tr("Where you are"), this);
    layout->addWidget(m_where);
    m_problem = troubleLabel(tr("History"), this);
    layout->addWidget(m_problem);
    m_writing = troubleLabel(tr("Answers not kept"), this);
    layout->addWidget(m_writing);

    // The sentence and its button sit in one widget, so showPending shows or hides them together.
    m_pending = new QWidget(this);
    auto *row = new QHBoxLayout(m_pending);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel *waiting = textLabel(tr("Choices waiting"), m_pending);
    // This text is fixed. Its label is made visible here, but appears only when the row around it
    // does.
    say(waiting, tr("Your new choices take effect at the next round."));
    auto *now = new QPushButton(tr("Start it no&w"), m_pending);
    now->setToolTip(tr("End this round here, its answers kept, and start one by the new choices"));
    row->addWidget(waiting, 1);
    row->addWidget(now);
    connect(now, &QPushButton::clicked, this, &PracticeNotices::startNowClicked);
    m_pending->hide();
    layout->addWidget(m_pending);
}

void PracticeNotices::showWhere(const QString &where)
{
    say(m_where, where);
}

void PracticeNotices::showHistoryProblem(const QString &problem)
{
    say(m_problem, problem);
}

void PracticeNotices::showWritingProblem(const QString &problem)
{
    // Kept apart from the problem with reading, so that both can be shown and clearing one leaves
    // the other.
    say(m_writing, problem);
}

void PracticeNotices::showPending(bool pending)
{
    m_pending->setVisible(pending);
}
