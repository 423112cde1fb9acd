// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/staff/engraver.h"
#include "practice/drill/question.h"

#include <QColor>
#include <QList>
#include <QWidget>
#include <memory>

class GrandStaffLayout;

/// A note on the grand staff: which (key, spelling, staff), where across the room the clefs
/// leave for notes (0 at its left end, 1 at its right; notes at one place are struck together),
/// in what colour (invalid: the ink), and the name written under the staves, if any.
struct StaffNote
{
    Question question;
    qreal at = 0.5;
    QColor colour;
    QString label;

    bool operator==(const StaffNote &) const = default;

    /// The notes of a question on the staves at `at`: those struck together in one column, a
    /// melodic interval's second `apart` to the right of its first; the label under the first.
    static QList<StaffNote> of(const Question &question, qreal at, qreal apart,
                               const QColor &colour, const QString &label);
};

/// A grand staff, treble and bass joined by a brace, engraved with any notes on it: the note to
/// find, the notes of a round missed, the notes of a range coloured by how well they are known.
/// Notes on more ledger lines than it keeps room for, or needing an octave sign, are left out.
/// It never lets its notes touch: its least size makes room for them. Its owner gives it the
/// accessible name and description that say what it shows.
class GrandStaffView : public QWidget
{
    Q_OBJECT

public:
    explicit GrandStaffView(QWidget *parent = nullptr);
    ~GrandStaffView() override;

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
    /// whose sign it gives is written without one, a note against it with its own.
    void setKeySignature(int signature);
    int keySignature() const { return m_signature; }
    /// Notes packed closer than a row of music, for pictures of many places side by side.
    void setDense(bool dense);
    /// Keeps its least width for this many columns of one note each, the widest a note can
    /// take (a sign and ledger lines), whatever its notes: a row, and a wrong key beside a note
    /// of it, never widen it. 0 (the start): as wide as its notes need.
    void setColumnRoom(int columns);

    /// The system it engraves.
    const Engraving::System &system() const { return m_system; }
    /// Its layout at its present size.
    const GrandStaffLayout &layout() const;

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
    void rebuild();
    int labelHeight() const;
    int labelledWidth() const;
    qreal leastWidth() const;

    QList<StaffNote> m_notes;
    QList<int> m_columnOf; ///< each note's column, -1 for a note left out
    Engraving::System m_system;
    int m_space = 10;
    int m_ledgerLines = StaffLayout::MaxLedgerLines;
    int m_signature = 0;
    bool m_dense = false;
    int m_columnRoom = 0;
    mutable std::unique_ptr<GrandStaffLayout> m_layout;
    mutable QSize m_layoutSize;
    mutable qreal m_layoutRatio = 0;
};
