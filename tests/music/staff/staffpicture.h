// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <vector>

#include "music/staff/stafflayout.h"

#include <QPalette>
#include <memory>

class StaffControl;

/// The size the main window gives each staff.
inline const QSize HostSize(169, 261);

/// A plain paper palette, light or dark, so that ink is easy to tell from background.
QPalette paperPalette(bool dark);
/// A staff of the size the main window gives it, in that clef, palette and spelling.
std::unique_ptr<StaffControl>
makeStaff(StaffLayout::Clef clef, bool dark = false,
          StaffLayout::Spelling spelling = StaffLayout::Spelling::Sharp);

/// A staff control rendered to an image and read back the way an eye would: ink against the
/// background, in device pixels. Nothing here knows how the staff is laid out; the tests find
/// lines and notes in the pixels.
class StaffPicture
{
public:
    /// A run of ink pixels along a row or column, both ends included.
    struct Run
    {
        int first;
        int last;
        int length() const { return last - first + 1; }
        qreal centre() const { return (first + last) / 2.0; }
    };

    /// Renders the control as it would paint itself at that pixel ratio.
    static StaffPicture of(StaffControl &staff, qreal devicePixelRatio);

    const QImage &image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    /// Nearer the ink colour than the background colour.
    bool isInk(int x, int y) const;
    QList<Run> columnRuns(int x) const;
    QList<Run> rowRuns(int y) const;

private:
    StaffPicture(QImage image, QColor background, QColor ink);

    QImage m_image;
    int m_background;
    int m_ink;
};

/// The five staff lines as found in a picture of a staff with no note.
/// A black key's note drawn three ways on a staff of the main window's size: the empty staff,
/// the white key below (the same place without the sharp) and the black key itself, so that
/// what the sharp adds is the new ink between the last two.
struct SharpPictures
{
    StaffPicture empty, natural, sharpened;

    static SharpPictures of(StaffLayout::Clef clef, int midi, qreal devicePixelRatio);
};

/// The same for a flat: the empty staff, the white key above (the same place without the flat)
/// and the black key written as its flat.
struct FlatPictures
{
    StaffPicture empty, natural, flattened;

    static FlatPictures of(StaffLayout::Clef clef, int midi, qreal devicePixelRatio);

    /// The notehead's centre (as solidNewInkCentre finds it), or (-1, -1).
    QPointF head(qreal space) const;
    /// What the flat adds left of the notehead centred at `head`, from a little above a flat's
    /// stem to a little below its foot: an octave sign lies further out.
    QRect flat(QPointF head, qreal space) const;
};

struct StaffLines
{
    QList<StaffPicture::Run> lines; ///< bottom line first
    qreal space = 0;

    /// Found by scanning a column near the right edge, where nothing but the lines is drawn.
    static StaffLines find(const StaffPicture &emptyStaff);
    bool isValid() const { return lines.size() == 5 && space > 0; }
    /// Where a note at that many half spaces above the bottom line belongs.
    qreal y(int position) const { return lines.first().centre() - position * space / 2; }
    bool isOnLine(int y) const;
};

/// A note drawn on a staff that was empty: the staff before and after, and its lines as found
/// in the empty one. The staff keeps showing the note.
struct NotePictures
{
    StaffPicture empty, withNote;
    StaffLines lines;

    static NotePictures of(StaffControl &staff, int midi, qreal devicePixelRatio);
};

/// The middle of the solid new ink in `after`: of every `side` x `side` square that is all ink
/// and holds some ink `before` lacked. A filled notehead has such squares; thin lines and
/// the strokes of letters and digits do not. (-1, -1) if there is none.
QPointF solidNewInkCentre(const StaffPicture &before, const StaffPicture &after, int side);

/// Pixels that are ink in `after` but not in `before`.
class NewInk
{
public:
    NewInk(const StaffPicture &before, const StaffPicture &after);

    bool at(int x, int y) const { return m_mask[std::size_t(y) * m_width + x]; }
    bool isEmpty() const;
    /// The bounding box of all new ink, or of the new ink inside `area`.
    QRect bounds() const;
    QRect bounds(const QRect &area) const;
    /// Horizontal runs of new ink at least `minLength` long and at most `maxThickness` rows
    /// thick, top to bottom: thin lines such as ledger lines.
    QList<QRect> thinLines(int minLength, int maxThickness) const;

private:
    int m_width;
    int m_height;
    std::vector<bool> m_mask;
};
