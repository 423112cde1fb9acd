// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/stafflayout.h"
#include "music/staff/staffpainter.h"

#include <QWidget>
#include <optional>

/// The staff control: five lines, a treble or bass clef and the note last shown, or the chord
/// held, with ledger lines, a sharp or a flat for black keys and an octave mark for notes far
/// from the staff. A note the staff cannot write is shown as out of range.
class StaffControl : public QWidget
{
    Q_OBJECT

public:
    explicit StaffControl(QWidget *parent = nullptr);

    /// The treble clef until told otherwise.
    StaffLayout::Clef clef() const { return m_clef; }
    void setClef(StaffLayout::Clef clef);

    /// Black keys are written as sharps until told otherwise.
    StaffLayout::Spelling spelling() const { return m_spelling; }
    void setSpelling(StaffLayout::Spelling spelling);

    /// How the note is named to assistive technology: English letters until told otherwise.
    const NoteNames::Naming &naming() const { return m_naming; }
    void setNaming(const NoteNames::Naming &naming);

    /// Shows a note; any number is accepted, the ones the staff cannot write are shown as out
    /// of range. Showing the note already shown does nothing.
    void showNote(int note);
    /// The note last shown, if any.
    std::optional<int> note() const { return m_note; }

    /// Shows the notes held together, lowest first, as one chord while there are two or more,
    /// the note last shown staying behind it; fewer give the staff back to that note. The same
    /// notes again do nothing.
    void showHeld(const QList<int> &notes);
    /// The chord shown, lowest first; empty while the staff shows its note.
    const QList<int> &held() const { return m_held; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    /// A staff that takes the focus (for its context menu) shows a frame while it has it.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void changed();
    void updateAccessibleText();

    StaffLayout::Clef m_clef = StaffLayout::Clef::Treble;
    StaffLayout::Spelling m_spelling = StaffLayout::Spelling::Sharp;
    std::optional<int> m_note;
    QList<int> m_held;
    NoteNames::Naming m_naming;
    StaffPainter m_painter;
};
