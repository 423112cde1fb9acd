// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QPainter;
class StaffGeometry;

/// The sign for a note no staff can write, drawn beside the staff.
namespace StaffSigns {

/// "out of range" just clear of the staff, with an arrow beyond it the way the note went.
void drawOutOfRange(QPainter &painter, const StaffGeometry &geometry, bool tooHigh,
                    const QColor &ink);

} // namespace StaffSigns
