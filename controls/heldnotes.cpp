// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/heldnotes.h"

#include "music/keyboard/keyboardcontrol.h"
#include "music/staff/staffcontrol.h"

// Reaches the real keyboard or staff behind a plain widget with qobject_cast, so a null pointer
// gives an empty list or no effect.
QList<int> HeldNotes::of(const QWidget *keyboard)
{
    if (const auto *piano = qobject_cast<const KeyboardControl *>(keyboard))
        return piano->heldNotes();
    return {};
}

void HeldNotes::watch(QWidget *keyboard, QObject *context, std::function<void()> changed)
{
    // The signal's note is dropped: `changed` learns only that something changed and has to ask
    // of() for the notes.
    if (auto *piano = qobject_cast<KeyboardControl *>(keyboard))
        QObject::connect(piano, &KeyboardControl::notePlayed, context,
                         [changed = std::move(changed)](Note) { changed(); });
}

void HeldNotes::show(QWidget *staff, const QList<int> &notes)
{
    if (auto *control = qobject_cast<StaffControl *>(staff))
        control->showHeld(notes);
}
