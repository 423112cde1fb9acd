// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/textsfit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>

namespace TextsFit {
namespace {

// The text as the label draws it: the label of a buddy draws the '&' before its access key as
// an underline under the key, and "&&" as one '&'.
QString drawn(const QLabel &label)
{
    QString text = label.text();
    if (!label.buddy() || Qt::mightBeRichText(text))
        return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

// Where a label draws its text, in its own coordinates: the line QLabel lays out in its
// contents, and wherever the ink reaches past the advance.
QRect textBox(const QLabel &label)
{
    const QFontMetrics metrics = label.fontMetrics();
    QRect contents = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                                   -label.margin());
    int indent = label.indent();
    if (indent < 0)
        indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0;
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (align & Qt::AlignLeft)
        contents.setLeft(contents.left() + indent);
    if (align & Qt::AlignRight)
        contents.setRight(contents.right() - indent);
    if (align & Qt::AlignTop)
        contents.setTop(contents.top() + indent);
    if (align & Qt::AlignBottom)
        contents.setBottom(contents.bottom() - indent);
    // A label that wraps its words: the lines it breaks them into, a word too long for a line
    // reaching past it.
    const QString text = drawn(label);
    if (label.wordWrap())
        return metrics.boundingRect(contents, int(align) | Qt::TextWordWrap, text);
    const QRect line =
        QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                            QSize(metrics.horizontalAdvance(text), metrics.height()), contents);
    const QRect ink =
        metrics.boundingRect(text).translated(line.left(), line.top() + metrics.ascent());
    return line.united(QRect(ink.left(), line.top(), ink.width(), line.height()));
}

} // namespace

// Why the label's text is not shown whole, or nothing: the text must lie inside the label's
// contents, inside its parent, and clear of every sibling drawn over it.
QString cutOff(const QLabel &label)
{
    const QRect box = textBox(label);
    const QString what = QStringLiteral("%1 \"%2\" (%3x%4 needed at %5,%6)")
                             .arg(label.objectName(), label.text())
                             .arg(box.width())
                             .arg(box.height())
                             .arg(box.x())
                             .arg(box.y());
    if (!label.contentsRect().contains(box))
        return what + QStringLiteral(" is wider or taller than the label's %1x%2")
                          .arg(label.contentsRect().width())
                          .arg(label.contentsRect().height());
    const QWidget *parent = label.parentWidget();
    const QRect inParent = box.translated(label.pos());
    if (!parent->rect().contains(inParent))
        return what + QStringLiteral(" runs out of its parent");
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(&label) + 1; i < siblings.size(); ++i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
        if (sibling && sibling->isVisible() && sibling->geometry().intersects(inParent))
            return what + QStringLiteral(" lies under ") + sibling->objectName();
    }
    // The size grip sits in the bar's corner whatever the order the widgets were made in.
    for (const QSizeGrip *grip : parent->findChildren<QSizeGrip *>(Qt::FindDirectChildrenOnly)) {
        if (grip->isVisible() && grip->geometry().intersects(inParent))
            return what + QStringLiteral(" lies under the size grip");
    }
    return {};
}

// A widget that shows its text, or a list of texts, whole: what it needs fits what it has.
QString tooSmall(const QWidget &widget, const QString &text)
{
    const QSize needed = widget.sizeHint();
    if (needed.width() <= widget.width() && needed.height() <= widget.height())
        return {};
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(widget.objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(widget.width())
        .arg(widget.height());
}

// A choice box shows every item whole, not only the one chosen now: the width the style gives a
// box for its widest item.
QString itemCut(const QComboBox &box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.frame = box.hasFrame();
    for (int item = 0; item < box.count(); ++item) {
        const QString text = box.itemText(item);
        const QSize needed = box.style()->sizeFromContents(
            QStyle::CT_ComboBox, &option,
            QSize(box.fontMetrics().boundingRect(text).width(), box.fontMetrics().height()), &box);
        if (needed.width() > box.width())
            return QStringLiteral("%1 \"%2\" needs %3 wide, has %4")
                .arg(box.objectName(), text)
                .arg(needed.width())
                .arg(box.width());
    }
    return {};
}

// Every text a window shows now whole: its labels (a label that wraps in the lines it needs
// at its width), its buttons and check boxes, every item of its choice boxes.
QString firstCut(const QWidget &window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        QString why;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    why = QStringLiteral("%1 \"%2\" needs %3 high, has %4")
                              .arg(label->objectName(), label->text())
                              .arg(label->heightForWidth(label->width()))
                              .arg(label->height());
            } else {
                why = cutOff(*label);
            }
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            why = tooSmall(*button, button->text());
        } else if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
            why = itemCut(*box);
        }
        if (!why.isEmpty())
            return why;
    }
    return {};
}

} // namespace TextsFit
