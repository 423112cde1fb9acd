// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/statusbar/panellayout.h"

#include <algorithm>

// Settles the fixed and text-sized panels first, then splits what they leave among the springs in
// a second pass.
QList<int> layoutPanels(const QList<PanelMeasure> &panels, int available)
{
    QList<int> widths(panels.size(), 0);
    int taken = 0;
    int springs = 0;
    for (qsizetype i = 0; i < panels.size(); ++i) {
        const PanelMeasure &panel = panels[i];
        switch (panel.autoSize) {
        case PanelAutoSize::None:
            widths[i] = std::max({panel.width, panel.minWidth, panel.contentWidth});
            break;
        case PanelAutoSize::Contents:
            widths[i] = std::max(panel.contentWidth, panel.minWidth);
            break;
        case PanelAutoSize::Spring:
            ++springs;
            continue;
        }
        taken += widths[i];
    }
    // Springs share the rest evenly; the first ones take the odd pixels.
    const int rest = std::max(0, available - taken);
    int spring = 0;
    for (qsizetype i = 0; i < panels.size(); ++i) {
        if (panels[i].autoSize != PanelAutoSize::Spring)
            continue;
        // 100 pixels among three springs give 34, 33 and 33; the divisor is at least 1, as this
        // spring was counted above.
        const int share = rest / springs + (spring < rest % springs ? 1 : 0);
        // A spring widened here takes nothing back from the others, so the total can exceed the
        // room available.
        widths[i] = std::max({share, panels[i].minWidth, panels[i].contentWidth});
        ++spring;
    }
    return widths;
}
