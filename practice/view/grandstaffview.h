// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/staffglyphs.h"
#include "music/staff/staffpainter.h"
#include "practice/drill/question.h"

#include <QColor>
#include <QList>
#include <QWidget>

/// A note on the grand staff: which (key, spelling, staff), where across the room the clefs
/// leave for notes (0 at its left end, 1 at its right), in what colour (invalid: the ink), and
/// the name written under the staves, if any.
struct StaffNote
{
    Question question;
    qreal at = 0.5;
    QColor colour;
    QString label;

    bool operator==(const StaffNote &) const = default;
};

/// A grand staff, treble and bass joined by a brace, with any notes on it: the note to find,
/// the notes of a round missed, the notes of a range coloured by how well they are known. Notes
/// on more ledger lines than it keeps room for, or needing an octave sign, are left out. Its
/// owner gives it the accessible name and description that say what it shows.
class GrandStaffView : public QWidget
{
    Q_OBJECT

public:
    explicit GrandStaffView(QWidget *parent = nullptr);

    void setNotes(const QList<StaffNote> &notes);
    const QList<StaffNote> &notes() const { return m_notes; }
    /// The staff space the size hint is made for.
    void setPreferredSpace(int space);
    /// The least staff space it is readable at: its minimum size keeps it at any number of
    /// ledger lines.
    static constexpr int MinimumSpace = 8;
    /// How many ledger lines the notes may need: the staves keep room for them.
    void setLedgerLines(int ledgerLines);
    int ledgerLines() const { return m_ledgerLines; }
    /// The key signature written after each clef: sharps above zero, flats below. A note
    /// whose sign it gives is written without one.
    void setKeySignature(int signature);
    int keySignature() const { return m_signature; }

    /// The place on a staff nearest a point of the widget: its clef and its position (half
    /// spaces above the bottom line), within the ledger lines it keeps room for.
    std::pair<StaffLayout::Clef, int> placeAt(QPointF point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int labelHeight() const;
    int labelledWidth() const;
    void drawKeySignature(QPainter &painter, const class GrandStaffLayout &layout,
                          const QColor &ink);

    QList<StaffNote> m_notes;
    int m_space = 10;
    int m_ledgerLines = StaffLayout::MaxLedgerLines;
    int m_signature = 0;
    StaffPainter m_painter;
    StaffGlyphs m_glyphs;
};
