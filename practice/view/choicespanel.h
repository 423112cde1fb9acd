// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/pitch/notenames.h"
#include "practice/drill/goal.h"
#include "practice/drill/practicechoices.h"

#include <QWidget>

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;

/// The learner's choices: how a note is asked (its key, its name), which notes (the path, a range
/// on each staff, notes picked, a set teachers use) with what narrows or widens them, the key they
/// are read in, the length of a round and its goal. Only the choices that bear on the notes chosen
/// are shown.
class ChoicesPanel : public QWidget
{
    Q_OBJECT

public:
    ChoicesPanel(const PracticeChoices &choices, const Goal &goal, QWidget *parent = nullptr);

    PracticeChoices choices() const { return m_choices; }
    /// Shows these choices, without a word back.
    void setChoices(const PracticeChoices &choices);
    void setNaming(const NoteNames::Naming &naming);
    /// Why notes cannot be heard now: hearing them is not offered, and the panel says why.
    /// Empty while they can.
    void setSilence(const QString &why);

signals:
    /// The learner chose something new.
    void chosen(const PracticeChoices &choices);
    void goalChosen(const Goal &goal);
    /// The learner asked for notes to pick.
    void pickClicked();
    /// The learner works in the panel: one of its boxes or buttons took the focus, or a choice
    /// changed.
    void busy();

private:
    QComboBox *addBox(const QString &label, const QStringList &items, const QString &name);
    void addPath();
    void addRange();
    void show(const PracticeChoices &choices);
    void fillRange(StaffLayout::Clef clef);
    void readRange(StaffLayout::Clef clef);
    void changed();

    PracticeChoices m_choices;
    NoteNames::Naming m_naming;
    QFormLayout *m_form;
    QComboBox *m_mode;
    QLabel *m_silence;
    QComboBox *m_subject; // notes, or intervals in each of their ways
    QComboBox *m_notes;
    QPushButton *m_back;
    QPushButton *m_skip;
    QWidget *m_pathRow;
    QComboBox *m_staves;
    QComboBox *m_ledgerLines;
    QComboBox *m_trebleFrom, *m_trebleTo, *m_bassFrom, *m_bassTo;
    QWidget *m_trebleRow, *m_bassRow;
    QComboBox *m_accidentals;
    QComboBox *m_keySignature;
    QWidget *m_pickRow;
    QLabel *m_picked;
    QComboBox *m_roundLength;
    QComboBox *m_notesAtOnce;
    QComboBox *m_goal;
    bool m_showing = false;
    bool m_rangeShown = false; // the ranges' boxes are filled
};
