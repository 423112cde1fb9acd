// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/stafflayout.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;
class StaffControl;

/// How a window's staves write black keys: one choice for every staff attached, made from any
/// staff's context menu ("Write black keys as sharps / as flats"). Whoever owns it keeps the
/// choice between runs: it starts from the spelling given and tells each new choice.
class StaffSpelling : public QObject
{
    Q_OBJECT

public:
    explicit StaffSpelling(StaffLayout::Spelling spelling, QObject *parent = nullptr);

    /// Gives a staff the context menu and the spelling chosen so far; a later choice on any
    /// staff attached reaches it too. A widget that is not a StaffControl is left as it is.
    void attach(QWidget *staff);

    StaffLayout::Spelling spelling() const { return m_spelling; }

signals:
    /// The user chose another spelling on one of the staves.
    void chosen(StaffLayout::Spelling spelling);

private:
    struct Attached
    {
        QPointer<StaffControl> staff;
        QAction *sharps;
        QAction *flats;
    };

    void choose(StaffLayout::Spelling spelling);
    void show(const Attached &attached) const;

    StaffLayout::Spelling m_spelling;
    QList<Attached> m_staves;
};
