// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/chordbuttons.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using Harmony::Quality;

namespace {

// The keys that name the chords, button by button.
constexpr char Keys[] = "1234567890-=qwert";
constexpr int KeyCount = sizeof(Keys) - 1;

const char *qualityWord(Quality quality)
{
    switch (quality) {
    case Quality::Major:
        return QT_TRANSLATE_NOOP("ChordButtons", "Major");
    case Quality::Minor:
        return QT_TRANSLATE_NOOP("ChordButtons", "Minor");
    case Quality::Diminished:
        return QT_TRANSLATE_NOOP("ChordButtons", "Diminished");
    case Quality::Augmented:
        return QT_TRANSLATE_NOOP("ChordButtons", "Augmented");
    case Quality::DominantSeventh:
        return QT_TRANSLATE_NOOP("ChordButtons", "Dominant seventh");
    case Quality::MajorSeventh:
        return QT_TRANSLATE_NOOP("ChordButtons", "Major seventh");
    case Quality::MinorSeventh:
        return QT_TRANSLATE_NOOP("ChordButtons", "Minor seventh");
    case Quality::HalfDiminishedSeventh:
        return QT_TRANSLATE_NOOP("ChordButtons", "Half-diminished seventh");
    case Quality::DiminishedSeventh:
        break;
    }
    return QT_TRANSLATE_NOOP("ChordButtons", "Diminished seventh");
}

constexpr const char *Positions[] = {
    QT_TRANSLATE_NOOP("ChordButtons", "Root position"),
    QT_TRANSLATE_NOOP("ChordButtons", "First inversion"),
    QT_TRANSLATE_NOOP("ChordButtons", "Second inversion"),
    QT_TRANSLATE_NOOP("ChordButtons", "Third inversion"),
};

bool invertible(Quality quality)
{
    return quality != Quality::Augmented && quality != Quality::DiminishedSeventh;
}

} // namespace

ChordButtons::ChordButtons(QWidget *parent) : QWidget(parent), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

void ChordButtons::setSevenths(bool sevenths)
{
    if (sevenths == m_sevenths)
        return;
    m_sevenths = sevenths;
    rebuild();
}

// A row for each quality: its word, then a button for each position.
void ChordButtons::rebuild()
{
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_buttons.clear();
    int row = 0;
    for (const Quality quality : Harmony::Qualities) {
        if (Harmony::isSeventh(quality) != m_sevenths)
            continue;
        const QString word = tr(qualityWord(quality));
        m_grid->addWidget(new QLabel(word, this), row, 0);
        const int positions = invertible(quality) ? Harmony::inversions(quality) : 0;
        for (int inversion = 0; inversion <= positions; ++inversion) {
            auto *button = new QPushButton(tr(Positions[inversion]), this);
            // The staff keeps the focus: the computer keys answer from there.
            button->setFocusPolicy(Qt::NoFocus);
            const QString name =
                tr("%1, %2", "a chord's quality, its position").arg(word, tr(Positions[inversion]));
            button->setAccessibleName(name);
            const int index = int(m_buttons.size());
            button->setToolTip(index < KeyCount
                                   ? tr("%1 (key %2)").arg(name, QChar::fromLatin1(Keys[index]))
                                   : name);
            m_grid->addWidget(button, row, 1 + inversion);
            m_buttons << Named{quality, inversion, button};
            connect(button, &QPushButton::clicked, this,
                    [this, quality, inversion] { emit named(quality, inversion, false); });
        }
        ++row;
    }
}

QPushButton *ChordButtons::button(Quality quality, int inversion) const
{
    for (const Named &each : m_buttons) {
        if (each.quality == quality && each.inversion == inversion)
            return each.button;
    }
    return nullptr;
}

void ChordButtons::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        rebuild();
    QWidget::changeEvent(event);
}

int ChordButtons::indexOf(const QKeyEvent *event) const
{
    const QString text = event->text().toLower();
    if (text.size() != 1 || text.at(0).unicode() >= 128 ||
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return -1;
    const char *at = std::char_traits<char>::find(Keys, KeyCount, text.at(0).toLatin1());
    const int index = at ? int(at - Keys) : -1;
    return index < m_buttons.size() ? index : -1;
}

bool ChordButtons::takes(const QKeyEvent *event) const
{
    return indexOf(event) >= 0;
}

bool ChordButtons::type(QKeyEvent *event)
{
    const int index = indexOf(event);
    if (index < 0)
        return false;
    event->accept();
    if (!event->isAutoRepeat())
        emit named(m_buttons.at(index).quality, m_buttons.at(index).inversion, true);
    return true;
}
