// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

/// The notes missed at a round's end, scrolled sideways when there are many: never lower than
/// the staves need, with room for the scroll bar under them.
class MissedArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize minimumSizeHint() const override;
};
