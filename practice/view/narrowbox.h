// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

/// A choice box as wide as its longest item, as a combo box that adjusts to its contents is,
/// so that no choice shows cut; it says so without making the list it pops up, which is made
/// when first opened. A window of many choices opens sooner.
class NarrowBox : public QComboBox
{
    Q_OBJECT

public:
    /// How many characters wide the box is at least, however short its items.
    static constexpr int Characters = 6;

    explicit NarrowBox(QWidget *parent = nullptr) : QComboBox(parent) {}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
