// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/music/staff/staffpicture.h"

#include "music/staff/staffcontrol.h"

#include <QPalette>
#include <QtMath>

// Renders a staff control to an image, sorts its pixels into ink and background by grey level, and
// measures what they show. Everything later rests on isInk: the run scans find the staff lines,
// while NewInk and solidNewInkCentre compare a before and an after picture. Both pictures must
// share one size and pixel ratio, since the same coordinate is looked up in each. The factories at
// the end photograph one live control step by step, the empty staff first, because showing a note
// changes that control.
StaffPicture::StaffPicture(QImage image, QColor background, QColor ink)
    : m_image(std::move(image)), m_background(qGray(background.rgb())), m_ink(qGray(ink.rgb()))
{
}

StaffPicture StaffPicture::of(StaffControl &staff, qreal devicePixelRatio)
{
    // The image is sized in device pixels: 169 x 261 at ratio 2 gives 338 x 522. Setting the ratio
    // before rendering lets the control go on painting in its own logical coordinates.
    QImage image(staff.size() * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::magenta); // shows up as neither ink nor background if left unpainted
    staff.render(&image);
    return StaffPicture(image, staff.palette().color(QPalette::Window),
                        staff.palette().color(QPalette::WindowText));
}

bool StaffPicture::isInk(int x, int y) const
{
    const int grey = qGray(m_image.pixel(x, y));
    // Antialiased edges fall to the nearer side, and a tie counts as background. With black on
    // white, grey 127 is ink (127 from ink, 128 from background) and 128 is not.
    return qAbs(grey - m_ink) < qAbs(grey - m_background);
}

QList<StaffPicture::Run> StaffPicture::columnRuns(int x) const
{
    QList<Run> runs;
    for (int y = 0; y < height(); ++y) {
        if (!isInk(x, y))
            continue;
        // An ink pixel extends the last run only if it directly follows it: ink at 3, 4, 5 and 9
        // gives {3, 5} and {9, 9}.
        if (!runs.isEmpty() && runs.last().last == y - 1)
            runs.last().last = y;
        else
            runs.append({y, y});
    }
    return runs;
}

QList<StaffPicture::Run> StaffPicture::rowRuns(int y) const
{
    QList<Run> runs;
    for (int x = 0; x < width(); ++x) {
        if (!isInk(x, y))
            continue;
        if (!runs.isEmpty() && runs.last().last == x - 1)
            runs.last().last = x;
        else
            runs.append({x, x});
    }
    return runs;
}

StaffLines StaffLines::find(const StaffPicture &emptyStaff)
{
    StaffLines found;
    const QList<StaffPicture::Run> runs = emptyStaff.columnRuns(emptyStaff.width() * 9 / 10);
    // columnRuns goes from the top down, so reading it backwards puts the bottom line first, as
    // y() needs.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        found.lines.append(*run);
    // Five lines enclose four gaps: outer centres at 100 and 60 give a space of 10. With another
    // number of runs the space stays 0 and isValid() is false.
    if (found.lines.size() == 5)
        found.space = (found.lines.first().centre() - found.lines.last().centre()) / 4;
    return found;
}

bool StaffLines::isOnLine(int y) const
{
    for (const StaffPicture::Run &line : lines) {
        if (y >= line.first && y <= line.last)
            return true;
    }
    return false;
}

// The mask is stored row by row. Its size is computed from m_width and m_height, so those two must
// stay declared before it in the class.
NewInk::NewInk(const StaffPicture &before, const StaffPicture &after)
    : m_width(after.width()), m_height(after.height()), m_mask(std::size_t(m_width) * m_height)
{
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x)
            m_mask[std::size_t(y) * m_width + x] = after.isInk(x, y) && !before.isInk(x, y);
    }
}

bool NewInk::isEmpty() const
{
    return std::find(m_mask.begin(), m_mask.end(), true) == m_mask.end();
}

QRect NewInk::bounds() const
{
    return bounds(QRect(0, 0, m_width, m_height));
}

QRect NewInk::bounds(const QRect &area) const
{
    // Clipping keeps at() inside the mask. An area wholly outside the picture leaves nothing to
    // loop over, and the box returned is null, as it is when no new ink is found.
    const QRect inside = area & QRect(0, 0, m_width, m_height);
    QRect box;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (at(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QList<QRect> NewInk::thinLines(int minLength, int maxThickness) const
{
    // Rows holding a long run, grouped when they touch; a group is a line if it is thin.
    QList<QRect> groups;
    for (int y = 0; y < m_height; ++y) {
        int runStart = -1;
        QRect longest;
        // Goes one step past the last column, where ink is false, so that a run reaching the right
        // edge is closed too.
        for (int x = 0; x <= m_width; ++x) {
            const bool ink = x < m_width && at(x, y);
            if (ink && runStart < 0)
                runStart = x;
            if (!ink && runStart >= 0) {
                // Only the longest run of a row is kept, the leftmost of equals.
                if (x - runStart >= minLength && x - runStart > longest.width())
                    longest = QRect(runStart, y, x - runStart, 1);
                runStart = -1;
            }
        }
        if (longest.isNull())
            continue;
        // Rows join when they are adjacent, whatever columns their runs cover. Thickness is judged
        // on the whole group afterwards, so a thick shape is dropped entire and not cut into thin
        // slices.
        if (!groups.isEmpty() && groups.last().bottom() == y - 1)
            groups.last() |= longest;
        else
            groups.append(longest);
    }
    QList<QRect> lines;
    for (const QRect &group : groups) {
        if (group.height() <= maxThickness)
            lines.append(group);
    }
    return lines;
}

QPointF solidNewInkCentre(const StaffPicture &before, const StaffPicture &after, int side)
{
    QRectF centres;
    for (int top = 0; top + side <= after.height(); ++top) {
        for (int left = 0; left + side <= after.width(); ++left) {
            bool solid = true;
            bool isNew = false;
            for (int y = top; solid && y < top + side; ++y) {
                for (int x = left; solid && x < left + side; ++x) {
                    solid = after.isInk(x, y);
                    isNew = isNew || !before.isInk(x, y);
                }
            }
            // The tiny size matters: uniting with a null rectangle would ignore the point. The
            // result is the middle of the box around all the centres, not their average, so
            // several notes would give a point between them.
            if (solid && isNew)
                centres |= QRectF(left + (side - 1) / 2.0, top + (side - 1) / 2.0, 0.01, 0.01);
        }
    }
    return centres.isNull() ? QPointF(-1, -1) : centres.center();
}

QPalette paperPalette(bool dark)
{
    QPalette palette;
    palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x22, 0x25) : QColor(Qt::white));
    palette.setColor(QPalette::WindowText, dark ? QColor(0xe8, 0xe8, 0xe8) : QColor(Qt::black));
    return palette;
}

std::unique_ptr<StaffControl> makeStaff(StaffLayout::Clef clef, bool dark,
                                        StaffLayout::Spelling spelling)
{
    auto staff = std::make_unique<StaffControl>();
    staff->setPalette(paperPalette(dark));
    staff->resize(HostSize);
    staff->setClef(clef);
    staff->setSpelling(spelling);
    return staff;
}

NotePictures NotePictures::of(StaffControl &staff, int midi, qreal devicePixelRatio)
{
    StaffPicture empty = StaffPicture::of(staff, devicePixelRatio);
    staff.showNote(midi);
    StaffPicture withNote = StaffPicture::of(staff, devicePixelRatio);
    // The lines must be found before the return statement moves the empty picture away.
    const StaffLines lines = StaffLines::find(empty);
    return {std::move(empty), std::move(withNote), lines};
}

SharpPictures SharpPictures::of(StaffLayout::Clef clef, int midi, qreal devicePixelRatio)
{
    auto staff = makeStaff(clef);
    StaffPicture empty = StaffPicture::of(*staff, devicePixelRatio);
    staff->showNote(midi - 1);
    StaffPicture natural = StaffPicture::of(*staff, devicePixelRatio);
    staff->showNote(midi);
    // Braced initialisers run left to right, and this last picture is taken while the staff shows
    // `midi` itself.
    return {std::move(empty), std::move(natural), StaffPicture::of(*staff, devicePixelRatio)};
}

FlatPictures FlatPictures::of(StaffLayout::Clef clef, int midi, qreal devicePixelRatio)
{
    auto staff = makeStaff(clef, false, StaffLayout::Spelling::Flat);
    StaffPicture empty = StaffPicture::of(*staff, devicePixelRatio);
    staff->showNote(midi + 1);
    StaffPicture natural = StaffPicture::of(*staff, devicePixelRatio);
    staff->showNote(midi);
    return {std::move(empty), std::move(natural), StaffPicture::of(*staff, devicePixelRatio)};
}

QPointF FlatPictures::head(qreal space) const
{
    // Uses the picture without the flat, so the sign cannot shift the centre. At a space of 10 the
    // square is 4 pixels wide.
    return solidNewInkCentre(empty, natural, qRound(0.4 * space));
}

QRect FlatPictures::flat(QPointF head, qreal space) const
{
    // For a head at y 100 and a space of 10, rows 82 to 109 are searched, from the left edge up to
    // the head's centre. The head itself is already in `natural`, so it does not count as new.
    const int top = qFloor(head.y() - 1.8 * space);
    const int bottom = qCeil(head.y() + 0.9 * space);
    return NewInk(natural, flattened).bounds(QRect(0, top, qFloor(head.x()), bottom - top + 1));
}
