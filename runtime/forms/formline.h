// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

/// A line control: a horizontal or vertical line from (x1, y1) to (x2, y2) in twips, in a
/// colour and a width in pixels. A line of width w covers w pixels from its position down
/// (or to the right), so lines at the same place stack as their creation order says.
class FormLine : public QWidget
{
    Q_OBJECT

public:
    FormLine(int x1, int y1, int x2, int y2, const QColor &colour, int widthPixels,
             QWidget *parent);

    QColor colour() const { return m_colour; }
    int lineWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    int m_width;
};
