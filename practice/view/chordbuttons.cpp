// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/chordbuttons.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <utility>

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

// A button that names a chord: by its whole name, or in the grid by its key alone, when it is
// as wide as that key needs, not as wide as the style makes a button of words.
class NamingButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    void setKeyOnly(bool keyOnly)
    {
        if (std::exchange(m_keyOnly, keyOnly) != keyOnly)
            updateGeometry();
    }
    /// What a button needs for a key's one character.
    static QSize keySize(const QPushButton &button, const QString &key)
    {
        const QStyle *style = button.style();
        const QFontMetrics metrics = button.fontMetrics();
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                           style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
        return {metrics.horizontalAdvance(key) + 2 * margin + 8,
                button.QPushButton::sizeHint().height()};
    }
    QSize sizeHint() const override
    {
        return m_keyOnly ? keySize(*this, text()) : QPushButton::sizeHint();
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    bool m_keyOnly = false;
};

bool invertible(Quality quality)
{
    return quality != Quality::Augmented && quality != Quality::DiminishedSeventh;
}

} // namespace

ChordButtons::ChordButtons(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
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
    qDeleteAll(m_headers);
    m_headers.clear();
    for (const Row &row : std::as_const(m_rows))
        delete row.word;
    for (const Named &each : std::as_const(m_buttons))
        delete each.button;
    m_rows.clear();
    m_buttons.clear();
    for (const Quality quality : Harmony::Qualities) {
        if (Harmony::isSeventh(quality) != m_sevenths)
            continue;
        const QString word = tr(qualityWord(quality));
        auto *label = new QLabel(word, this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->show();
        m_rows << Row{label, int(m_buttons.size()), 0};
        const int positions = invertible(quality) ? Harmony::inversions(quality) : 0;
        for (int inversion = 0; inversion <= positions; ++inversion) {
            auto *button = new NamingButton(tr(Positions[inversion]), this);
            // The staff keeps the focus: the computer keys answer from there.
            button->setFocusPolicy(Qt::NoFocus);
            const QString name =
                tr("%1, %2", "a chord's quality, its position").arg(word, tr(Positions[inversion]));
            button->setAccessibleName(name);
            const int index = int(m_buttons.size());
            button->setToolTip(index < KeyCount
                                   ? tr("%1 (key %2)").arg(name, QChar::fromLatin1(Keys[index]))
                                   : name);
            button->show();
            m_buttons << Named{quality, inversion, button, button->text(),
                               index < KeyCount ? QString(QChar::fromLatin1(Keys[index]).toUpper())
                                                : QString()};
            ++m_rows.last().count;
            connect(button, &QPushButton::clicked, this,
                    [this, quality, inversion] { emit named(quality, inversion, false); });
        }
    }
    // Over the columns where the buttons show only their keys.
    int columns = 0;
    for (const Row &row : std::as_const(m_rows))
        columns = std::max(columns, row.count);
    for (int inversion = 0; inversion < columns; ++inversion) {
        auto *header = new QLabel(tr(Positions[inversion]), this);
        header->setWordWrap(true);
        header->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // A heading, a little smaller than the words of the lines, so that the columns stay
        // as narrow as the keys need in the longer languages.
        QFont smaller = header->font();
        if (smaller.pointSizeF() > 0) {
            smaller.setPointSizeF(smaller.pointSizeF() * 0.9);
            header->setFont(smaller);
        }
        m_headers << header;
    }
    updateGeometry();
    placeAll();
}

ChordButtons::Measures ChordButtons::measures() const
{
    Measures m;
    m.spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    if (m.spacing < 0)
        m.spacing = 6;
    const QFontMetrics metrics = fontMetrics();
    const auto longestWord = [&metrics](const QString &text) {
        int most = 0;
        for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
            most = std::max(most, metrics.horizontalAdvance(word) + 2);
        return most;
    };
    for (const Row &row : m_rows) {
        m.word = std::max(m.word, metrics.horizontalAdvance(row.word->text()) + 2);
        m.shortWord = std::max(m.shortWord, longestWord(row.word->text()));
        m.columns = std::max(m.columns, row.count);
    }
    for (const Named &each : m_buttons) {
        m.cell = std::max(m.cell, buttonSize(each.text).width());
        m.height = std::max(m.height, buttonSize(each.text).height());
        m.key = std::max(m.key, NamingButton::keySize(*each.button, each.key).width());
    }
    m.height = std::max(m.height, metrics.height());
    // A column of the grid is as wide as its position's longest word.
    for (const QLabel *header : m_headers) {
        const QFontMetrics headerMetrics = header->fontMetrics();
        for (const QString &word : header->text().split(u' ', Qt::SkipEmptyParts))
            m.key = std::max(m.key, headerMetrics.horizontalAdvance(word) + 2);
    }
    for (const QLabel *header : m_headers)
        m.headerHeight = std::max(m.headerHeight, header->heightForWidth(m.key));
    return m;
}

// What a button needs to show `text` whole, as the style draws it.
QSize ChordButtons::buttonSize(const QString &text) const
{
    if (m_buttons.isEmpty())
        return {};
    QPushButton *button = m_buttons.first().button;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const QFontMetrics metrics = button->fontMetrics();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option,
                                     QSize(metrics.horizontalAdvance(text), metrics.height()),
                                     button);
}

int ChordButtons::Measures::sideBySide() const
{
    return word + spacing + columns * cell + std::max(columns - 1, 0) * spacing;
}

int ChordButtons::Measures::grid() const
{
    return columns * key + std::max(columns - 1, 0) * spacing;
}

int ChordButtons::Measures::gridBeside() const
{
    return shortWord + spacing + grid();
}

int ChordButtons::Measures::narrow() const
{
    return std::max(shortWord, grid());
}

// Where the width lets them, each quality's word beside its buttons, the buttons of every
// quality in the same columns. Else a grid: the positions once over its columns, each
// quality's word beside its line of buttons (or over it, where the width is less), the
// buttons showing the keys that name them (their whole names are their tooltips and
// accessible names); a word wraps where it has more than one. Laid out at `width`, or only
// measured when `place` is false: the height taken.
int ChordButtons::lay(int width, bool place) const
{
    const Measures m = measures();
    const bool whole = width >= m.sideBySide();
    const bool beside = whole || width >= m.gridBeside();
    const int cell = whole ? m.cell : m.key;
    const int words = whole ? m.word : beside ? width - m.grid() - m.spacing : width;
    const int left = beside ? words + m.spacing : 0;
    int y = 0;
    for (int i = 0; i < m_headers.size(); ++i) {
        if (place) {
            m_headers.at(i)->setVisible(!whole);
            m_headers.at(i)->setGeometry(left + i * (cell + m.spacing), 0, cell, m.headerHeight);
        }
    }
    if (!whole)
        y += m.headerHeight + m.spacing / 2;
    for (const Row &row : m_rows) {
        const int wordHeight = whole ? m.height : row.word->heightForWidth(words);
        if (!beside) {
            if (place)
                row.word->setGeometry(0, y, words, wordHeight);
            y += wordHeight + m.spacing / 2;
        }
        const int height = beside ? std::max(m.height, wordHeight) : m.height;
        if (beside && place)
            row.word->setGeometry(0, y, words, height);
        for (int i = 0; i < row.count; ++i) {
            if (place) {
                const Named &each = m_buttons.at(row.first + i);
                const bool keyOnly = !whole && !each.key.isEmpty();
                each.button->setText(keyOnly ? each.key : each.text);
                static_cast<NamingButton *>(each.button)->setKeyOnly(keyOnly);
                each.button->setGeometry(left + i * (cell + m.spacing),
                                         y + (height - m.height) / 2, cell, m.height);
            }
        }
        y += height + m.spacing;
    }
    return std::max(y - m.spacing, 0);
}

void ChordButtons::placeAll()
{
    lay(width(), true);
}

QSize ChordButtons::sizeHint() const
{
    const int width = measures().sideBySide();
    return {width, lay(width, false)};
}

QSize ChordButtons::minimumSizeHint() const
{
    const Measures m = measures();
    return {m.narrow(), lay(m.sideBySide(), false)};
}

bool ChordButtons::hasHeightForWidth() const
{
    return true;
}

int ChordButtons::heightForWidth(int width) const
{
    return lay(width, false);
}

void ChordButtons::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAll();
}

bool ChordButtons::event(QEvent *event)
{
    // Measured as it is drawn: its words and buttons polished, in the style and font they show in.
    if (event->type() == QEvent::Polish || event->type() == QEvent::Show)
        updateGeometry();
    return QWidget::event(event);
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
    // The words anew, the headings in the new font's smaller size.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        rebuild();
    if (event->type() == QEvent::StyleChange) {
        updateGeometry();
        placeAll();
    }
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
