// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"
#include "music/staff/stafflayout.h"

#include <QDialog>

class GrandStaffView;
class ProgressKeyboard;
class QLabel;

/// The notes to practise, picked one by one: a click on a place of the grand staff picks the
/// note written there (and a second click drops it); a click on a key picks it on the staff
/// that writes it, the treble from middle C up, the bass below.
class NotePicker : public QDialog
{
    Q_OBJECT

public:
    NotePicker(const QList<int> &treble, const QList<int> &bass, const NoteNames::Naming &naming,
               QWidget *parent = nullptr);

    /// The keys picked on a staff, low to high.
    QList<int> keys(StaffLayout::Clef clef) const;
    /// Picks a key on a staff, or drops it if it is picked.
    void toggle(StaffLayout::Clef clef, int midi);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void redraw();

    NoteNames::Naming m_naming;
    QList<int> m_treble;
    QList<int> m_bass;
    GrandStaffView *m_staff;
    ProgressKeyboard *m_keyboard;
    QLabel *m_picked;
};
