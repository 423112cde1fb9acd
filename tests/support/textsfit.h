// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QWidget;

/// Whether a window's texts show whole, for the tests that measure them: each function gives why
/// a text is cut, or nothing.
namespace TextsFit {

/// A label's one line: inside the label's contents, inside its parent, clear of every sibling
/// drawn over it and of the size grip.
QString cutOff(const QLabel &label);
/// A widget that shows `text`: what it needs fits what it has.
QString tooSmall(const QWidget &widget, const QString &text);
/// A choice box shows every item whole, not only the one chosen now.
QString itemCut(const QComboBox &box);
/// Every text a window shows now: its labels (a label that wraps in the lines it needs at its
/// width), its buttons and check boxes, every item of its choice boxes.
QString firstCut(const QWidget &window);

} // namespace TextsFit
