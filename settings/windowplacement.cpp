#include "settings/windowplacement.h"

#include "help/applicationinfo.h"
#include "runtime/forms/form.h"
#include "runtime/forms/twips.h"
#include "runtime/settingsstore/settingsstore.h"
#include "settings/placementrules.h"
#include "settings/settingtext.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

using PlacementRules::Edge;

const QString Section = QStringLiteral("Settings");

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

// A window that no screen shows cannot be reached by its user, so it comes back onto the
// primary screen whatever the stored values say.
void bringOnScreen(Form &form, const QRect &window)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->geometry();
    const QRect reachable =
        PlacementRules::reachable(window, screens, primary->availableGeometry());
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
    double twips[PlacementRules::Keys.size()] = {};
    for (size_t i = 0; i < PlacementRules::Keys.size(); ++i) {
        const PlacementRules::Key &key = PlacementRules::Keys[i];
        const QString text = GetSetting(ApplicationInfo::title(), Section,
                                        QString::fromLatin1(key.name), key.defaultTwips);
        twips[i] = PlacementRules::valueFromText(key.edge, text).value_or(key.defaultTwips);
        set(form, key.edge, twips[i]);
    }
    bringOnScreen(form, QRect(Twips::toPixels(twips[0]), Twips::toPixels(twips[1]),
                              Twips::toPixels(twips[2]), Twips::toPixels(twips[3])));
}

void WindowPlacement::save(const Form &form)
{
    for (const PlacementRules::Key &key : PlacementRules::Keys) {
        const auto value = static_cast<float>(get(form, key.edge));
        SaveSetting(ApplicationInfo::title(), Section, QString::fromLatin1(key.name),
                    SettingText::fromSingle(value));
    }
}
