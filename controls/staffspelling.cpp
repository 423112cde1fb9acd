// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/staffspelling.h"

#include "music/staff/staffcontrol.h"

#include <QAction>
#include <QActionGroup>

using StaffLayout::Spelling;

// Keeps one choice between sharps and flats the same on the attached staves. A menu action on one
// staff calls choose(), which stores the choice, shows it on each staff and only then emits
// chosen(), so listeners find the staves up to date. A staff attached later takes the current
// choice without a signal.
StaffSpelling::StaffSpelling(Spelling spelling, QObject *parent)
    : QObject(parent), m_spelling(spelling)
{
}

void StaffSpelling::attach(QWidget *widget)
{
    auto *staff = qobject_cast<StaffControl *>(widget);
    if (!staff)
        return;
    // The group is a child of the staff and the actions are children of the group, so they go with
    // the staff. A QActionGroup is exclusive by default: checking one action unchecks the other.
    auto *group = new QActionGroup(staff);
    auto action = [&](const QString &text, Spelling spelling) {
        auto *made = new QAction(text, group);
        made->setCheckable(true);
        connect(made, &QAction::triggered, this, [this, spelling] { choose(spelling); });
        staff->addAction(made);
        return made;
    };
    const Attached attached{staff, action(tr("Write black keys as &sharps"), Spelling::Sharp),
                            action(tr("Write black keys as &flats"), Spelling::Flat)};
    staff->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Reachable by Tab, so that the menu key opens the menu too.
    staff->setFocusPolicy(Qt::TabFocus);
    m_staves.append(attached);
    show(attached);
}

void StaffSpelling::choose(Spelling spelling)
{
    // An action already checked can be triggered again; that must not emit chosen() a second time.
    if (spelling == m_spelling)
        return;
    m_spelling = spelling;
    for (const Attached &attached : std::as_const(m_staves))
        show(attached);
    emit chosen(spelling);
}

void StaffSpelling::show(const Attached &attached) const
{
    // The actions go with their staff, so without it they must not be touched either.
    if (!attached.staff)
        return;
    // setChecked() does not emit triggered(), so showing the choice never leads back into
    // choose().
    attached.staff->setSpelling(m_spelling);
    (m_spelling == Spelling::Sharp ? attached.sharps : attached.flats)->setChecked(true);
}
