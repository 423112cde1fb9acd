// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/intervalbuttons.h"

#include "music/pitch/harmonynames.h"
#include "practice/drill/intervals.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// The keys that name the intervals, the minor second first: the top row's, left to right.
constexpr char Keys[] = "1234567890-=";
constexpr int Columns = 4;

} // namespace

// Buttons are appended from the smallest interval up, so a button's index is its semitones less
// one; button(), retranslate() and the order of Keys all rely on this.
IntervalButtons::IntervalButtons(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int semitones = Intervals::Smallest; semitones <= Intervals::Largest; ++semitones) {
        auto *button = new QPushButton(this);
        // The staff keeps the focus: the computer keys answer from there.
        button->setFocusPolicy(Qt::NoFocus);
        // Sizes count from 1 and cells from 0: 7 semitones go to row 1, column 2.
        layout->addWidget(button, (semitones - 1) / Columns, (semitones - 1) % Columns);
        m_buttons << button;
        connect(button, &QPushButton::clicked, this,
                [this, semitones] { emit named(semitones, false); });
    }
    retranslate();
}

void IntervalButtons::retranslate()
{
    // The same index picks the name and the key: index 9 is 10 semitones, typed with 0.
    for (int i = 0; i < m_buttons.size(); ++i) {
        QPushButton *button = m_buttons.at(i);
        const QString name = HarmonyNames::interval(i + 1);
        button->setText(name);
        button->setAccessibleName(name);
        button->setToolTip(tr("%1 (key %2)").arg(name, QChar::fromLatin1(Keys[i])));
    }
}

void IntervalButtons::changeEvent(QEvent *event)
{
    // The buttons keep the text they were given, so a new language needs them named again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// The semitones come from the key's place in Keys: "=" at index 11 gives 12. 0 means no interval,
// which takes() and type() test for.
int IntervalButtons::semitonesOf(const QKeyEvent *event) const
{
    const QString text = event->text();
    // Chords with Ctrl or Alt are left to shortcuts.
    if (text.size() != 1 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    const char *at = std::char_traits<char>::find(Keys, Intervals::Largest, text.at(0).toLatin1());
    return at && text.at(0).unicode() < 128 ? int(at - Keys) + 1 : 0;
}

bool IntervalButtons::takes(const QKeyEvent *event) const
{
    return semitonesOf(event) > 0;
}

bool IntervalButtons::type(QKeyEvent *event)
{
    const int semitones = semitonesOf(event);
    if (semitones == 0)
        return false;
    // Accepted before the repeat test, so a held key is consumed each time but names its interval
    // just once.
    event->accept();
    if (!event->isAutoRepeat())
        emit named(semitones, true);
    return true;
}
