// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

/// How a status-bar panel takes its width. Whichever it is, a panel is never narrower than its
/// text: a width given is the least width, never a cut.
enum class PanelAutoSize {
    None,     ///< keeps its own width
    Spring,   ///< shares what the other panels leave, never below its smallest width
    Contents, ///< fits its text, never below its smallest width
};

/// What the layout needs to know of one panel, in pixels.
struct PanelMeasure
{
    PanelAutoSize autoSize = PanelAutoSize::None;
    int width = 0;
    int minWidth = 0;
    int contentWidth = 0; ///< the room its text needs, frame and margins included
};

/// The widths of the panels, left to right, when `available` pixels are left for them.
QList<int> layoutPanels(const QList<PanelMeasure> &panels, int available);
