// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <functional>

class QObject;
class QWidget;

/// The notes held on the real keyboard, for a display that names them together: the keyboard
/// knows who holds what, the window only what to show.
namespace HeldNotes {

/// The notes held now on a keyboard made by standardControls(), lowest first; none for any
/// other widget (a test's stand-in).
QList<int> of(const QWidget *keyboard);

/// Calls `changed` each time a note starts or ends on such a keyboard (its first holder's press,
/// its last holder's release), for as long as `context` lives; never for another widget.
void watch(QWidget *keyboard, QObject *context, std::function<void()> changed);

/// Shows the notes held, lowest first, as a chord on a staff made by standardControls() while
/// there are two or more; fewer leave it to the note the readout shows. Nothing for another
/// widget.
void show(QWidget *staff, const QList<int> &notes);

} // namespace HeldNotes
