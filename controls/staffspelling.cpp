#include "controls/staffspelling.h"

#include "help/applicationinfo.h"
#include "music/staff/staffcontrol.h"
#include "runtime/settingsstore/settingsstore.h"

#include <QAction>
#include <QActionGroup>
#include <QPointer>
#include <optional>

using StaffLayout::Spelling;

namespace {

const QString Section = QStringLiteral("Staff");
const QString Key = QStringLiteral("black_keys");
const QString Flats = QStringLiteral("flats");
const QString Sharps = QStringLiteral("sharps");

struct Shared
{
    std::optional<Spelling> chosen; // read from the store when the first staff needs it
    QList<QPointer<StaffControl>> staves;
};

Shared &shared()
{
    static Shared state;
    return state;
}

Spelling chosen()
{
    Shared &state = shared();
    if (!state.chosen)
        state.chosen = StaffSpelling::fromText(GetSetting(ApplicationInfo::title(), Section, Key));
    return *state.chosen;
}

QAction *actionFor(StaffControl *staff, Spelling spelling)
{
    const QList<QAction *> actions = staff->actions();
    return actions.value(spelling == Spelling::Sharp ? 0 : 1);
}

void show(StaffControl *staff, Spelling spelling)
{
    staff->setSpelling(spelling);
    if (QAction *action = actionFor(staff, spelling))
        action->setChecked(true);
}

void choose(Spelling spelling)
{
    Shared &state = shared();
    if (state.chosen == spelling)
        return;
    state.chosen = spelling;
    state.staves.removeAll(nullptr);
    for (const QPointer<StaffControl> &staff : std::as_const(state.staves))
        show(staff, spelling);
    SaveSetting(ApplicationInfo::title(), Section, Key, StaffSpelling::toText(spelling));
}

} // namespace

Spelling StaffSpelling::fromText(const QString &text)
{
    return text.trimmed().compare(Flats, Qt::CaseInsensitive) == 0 ? Spelling::Flat
                                                                   : Spelling::Sharp;
}

QString StaffSpelling::toText(Spelling spelling)
{
    return spelling == Spelling::Flat ? Flats : Sharps;
}

void StaffSpelling::attach(StaffControl *staff)
{
    auto *group = new QActionGroup(staff);
    for (const Spelling spelling : {Spelling::Sharp, Spelling::Flat}) {
        auto *action =
            new QAction(spelling == Spelling::Sharp ? QObject::tr("Write black keys as &sharps")
                                                    : QObject::tr("Write black keys as &flats"),
                        group);
        action->setCheckable(true);
        QObject::connect(action, &QAction::triggered, staff, [spelling] { choose(spelling); });
        staff->addAction(action);
    }
    staff->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Reachable by Tab, so that the menu key opens the menu too.
    staff->setFocusPolicy(Qt::TabFocus);
    shared().staves.removeAll(nullptr);
    shared().staves.append(staff);
    show(staff, chosen());
}

void StaffSpelling::forget()
{
    shared().chosen.reset();
}
