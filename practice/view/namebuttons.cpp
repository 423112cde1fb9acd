// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/namebuttons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

using Accidental = Question::Accidental;

namespace {

constexpr int Letters = 7;

// A letter without its accent, lower case: the key that types it.
QChar plain(QChar c)
{
    const QString decomposed = c.decomposition();
    return (decomposed.isEmpty() ? c : decomposed.at(0)).toLower();
}

// Each name's key: its first letter, or its next one where an earlier name took that.
QList<QChar> keysOf(const QStringList &names)
{
    QList<QChar> keys;
    for (const QString &name : names) {
        QChar key;
        for (const QChar c : name) {
            if (c.isLetter() && !keys.contains(plain(c))) {
                key = plain(c);
                break;
            }
        }
        keys << key;
    }
    return keys;
}

} // namespace

QString writtenName(const NoteName &name, NoteNames::System system)
{
    return NoteNames::writtenLetter(name.letter, NoteNames::Accidental(name.accidental), system);
}

NameButtons::NameButtons(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The signs come first: they are given before the letter.
    m_sharp = new QPushButton(QStringLiteral("\u266F"), this);
    m_sharp->setAccessibleName(tr("Sharp"));
    m_sharp->setToolTip(tr("Sharp: then the letter (key # or +)"));
    m_flat = new QPushButton(QStringLiteral("\u266D"), this);
    m_flat->setAccessibleName(tr("Flat"));
    m_flat->setToolTip(tr("Flat: then the letter (key -)"));
    for (QPushButton *sign : {m_sharp, m_flat}) {
        sign->setCheckable(true);
        sign->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(sign);
        connect(sign, &QPushButton::clicked, this, [this, sign] { choose(sign); });
    }
    for (int letter = 0; letter < Letters; ++letter) {
        auto *button = new QPushButton(this);
        // The staff keeps the focus: the computer keys answer from there.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        m_letters << button;
        connect(button, &QPushButton::clicked, this, [this, letter] { name(letter, false); });
    }
    setNaming({});
    setAccidentals(false);
}

void NameButtons::setNaming(const NoteNames::Naming &naming)
{
    m_system = naming.system;
    const QStringList names = NoteNames::letters(m_system);
    m_keys = keysOf(names);
    // A sharp or flat named by a single letter of its own (German B, B flat) is typed by it.
    m_ownNames.clear();
    for (int letter = 0; letter < Letters; ++letter) {
        for (const Accidental sign : {Accidental::Sharp, Accidental::Flat}) {
            const QString own = writtenName(NoteName{letter, sign}, m_system);
            if (own.size() == 1 && !m_keys.contains(plain(own.at(0))))
                m_ownNames.insert(plain(own.at(0)), NoteName{letter, sign});
        }
    }
    for (int letter = 0; letter < Letters; ++letter) {
        QPushButton *button = m_letters.at(letter);
        button->setText(names.value(letter));
        button->setAccessibleName(names.value(letter));
        button->setToolTip(tr("%1 (key %2 or %3)")
                               .arg(names.value(letter), m_keys.at(letter).toUpper())
                               .arg(letter + 1));
    }
    fitWhenShown();
}

void NameButtons::setVisible(bool visible)
{
    // Their widths are measured when they are first to be seen: the signs' glyphs may come
    // from another font, and a drill that never asks for names need not look for it.
    m_wanted = visible;
    if (visible && !m_fitted)
        fitButtons();
    QWidget::setVisible(visible);
}

void NameButtons::fitWhenShown()
{
    m_fitted = false;
    if (m_wanted)
        fitButtons();
}

void NameButtons::fitButtons()
{
    m_fitted = true;
    // As narrow as their names allow, not as the style's least button: nine of them, at a
    // large font, must still fit a small screen beside the choices.
    const QFontMetrics metrics = fontMetrics();
    for (QPushButton *button : m_letters + QList<QPushButton *>{m_sharp, m_flat})
        button->setMinimumWidth(metrics.horizontalAdvance(button->text()) +
                                metrics.averageCharWidth() * 3);
}

void NameButtons::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitWhenShown();
}

void NameButtons::setAccidentals(bool offered)
{
    for (QPushButton *sign : {m_sharp, m_flat}) {
        sign->setVisible(offered);
        sign->setChecked(false);
    }
}

std::optional<NameButtons::Typed> NameButtons::typed(const QKeyEvent *event) const
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return std::nullopt;
    const QString text = event->text();
    if (text.size() != 1)
        return std::nullopt;
    const QChar c = plain(text.at(0));
    if (c == u'#' || c == u'+' || c == u'-') {
        if (m_sharp->isHidden())
            return std::nullopt;
        return Typed{c == u'-' ? m_flat : m_sharp, {}};
    }
    if (c >= u'1' && c < QChar(u'1' + Letters))
        return Typed{nullptr, NoteName{c.unicode() - u'1'}};
    if (const auto own = m_ownNames.constFind(c); own != m_ownNames.cend())
        return Typed{nullptr, *own};
    if (const qsizetype letter = m_keys.indexOf(c); letter >= 0)
        return Typed{nullptr, NoteName{int(letter)}};
    return std::nullopt;
}

bool NameButtons::takes(const QKeyEvent *event) const
{
    return typed(event).has_value();
}

bool NameButtons::type(QKeyEvent *event)
{
    const std::optional<Typed> key = typed(event);
    if (!key)
        return false;
    event->accept();
    if (event->isAutoRepeat())
        return true;
    if (key->sign) {
        key->sign->setChecked(!key->sign->isChecked());
        choose(key->sign);
    } else {
        name(key->name.letter, true,
             key->name.accidental != Accidental::Natural ? std::optional(key->name.accidental)
                                                         : std::nullopt);
    }
    return true;
}

void NameButtons::choose(QPushButton *sign)
{
    // One sign at a time.
    if (sign->isChecked())
        (sign == m_sharp ? m_flat : m_sharp)->setChecked(false);
}

void NameButtons::name(int letter, bool typed, std::optional<Accidental> sign)
{
    const Accidental accidental = sign                   ? *sign
                                  : m_sharp->isChecked() ? Accidental::Sharp
                                  : m_flat->isChecked()  ? Accidental::Flat
                                                         : Accidental::Natural;
    m_sharp->setChecked(false);
    m_flat->setChecked(false);
    emit named(NoteName{letter, accidental}, typed);
}
