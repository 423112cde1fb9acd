// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/windowplacement.h"

#include "runtime/forms/form.h"
#include "runtime/forms/twips.h"
#include "settings/placementrules.h"
#include "settings/storedsettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

namespace {

enum class Edge { Left, Top, Width, Height };

struct Kept
{
    Edge edge;
    const StoredSettings::Entry &entry;
};

// The four edges, in the order in which they are read and in which they are written.
const Kept Placement[] = {{Edge::Left, StoredSettings::MainLeft},
                          {Edge::Top, StoredSettings::MainTop},
                          {Edge::Width, StoredSettings::MainWidth},
                          {Edge::Height, StoredSettings::MainHeight}};

void set(Form &form, Edge edge, double twips)
{
    switch (edge) {
    case Edge::Left:
        return form.setLeft(twips);
    case Edge::Top:
        return form.setTop(twips);
    case Edge::Width:
        return form.setWidth(twips);
    case Edge::Height:
        return form.setHeight(twips);
    }
}

double get(const Form &form, Edge edge)
{
    switch (edge) {
    case Edge::Left:
        return form.Left();
    case Edge::Top:
        return form.Top();
    case Edge::Width:
        return form.Width();
    case Edge::Height:
        return form.Height();
    }
    return 0;
}

bool platformPlacesWindows()
{
    const QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return PlacementRules::platformPlacesWindows(
        QGuiApplication::platformName(),
        integration && integration->hasCapability(QPlatformIntegration::WindowManagement));
}

bool isPosition(Edge edge)
{
    return edge == Edge::Left || edge == Edge::Top;
}

// A window that no screen shows, or whose title bar cannot be grabbed, is out of its user's
// reach, so it comes back whatever the stored values say.
void bringInReach(Form &form, const QRect &window)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    QList<QRect> screens, available;
    for (const QScreen *screen : QGuiApplication::screens()) {
        screens << screen->geometry();
        available << screen->availableGeometry();
    }
    // The frame's top margin is the title bar, once the window system has drawn one.
    const int frameTop = form.geometry().top() - form.frameGeometry().top();
    const QRect reachable = PlacementRules::withTitleBarInReach(
        PlacementRules::reachable(window, screens, primary->availableGeometry()), available,
        frameTop > 0 ? frameTop : PlacementRules::AssumedTitleBarHeight);
    if (reachable == window)
        return;
    form.setLeft(Twips::fromPixels(reachable.x()));
    form.setTop(Twips::fromPixels(reachable.y()));
    form.setWidth(Twips::fromPixels(reachable.width()));
    form.setHeight(Twips::fromPixels(reachable.height()));
}

} // namespace

void WindowPlacement::restore(Form &form)
{
    // Where the window system places windows itself, the stored position is left for a session
    // that can use it, and only the size is restored.
    const bool placed = platformPlacesWindows();
    double twips[std::size(Placement)] = {};
    for (size_t i = 0; i < std::size(Placement); ++i) {
        const Kept &kept = Placement[i];
        if (!placed && isPosition(kept.edge))
            continue;
        twips[i] = StoredSettings::value(kept.entry).toFloat();
        set(form, kept.edge, twips[i]);
    }
    if (placed)
        bringInReach(form, QRect(Twips::toPixels(twips[0]), Twips::toPixels(twips[1]),
                                 Twips::toPixels(twips[2]), Twips::toPixels(twips[3])));
}

void WindowPlacement::save(const Form &form)
{
    // A position the window system did not give is not stored: it would be (0, 0) less the
    // frame, wherever the window was.
    const bool placed = platformPlacesWindows();
    for (const Kept &kept : Placement) {
        if (!placed && isPosition(kept.edge))
            continue;
        StoredSettings::setValue(kept.entry, static_cast<float>(get(form, kept.edge)));
    }
}
