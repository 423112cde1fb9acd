// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/progresspictures.h"

#include "music/keyboard/keyboardpainter.h"

#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

// Paints two pictures of practice results: a piano keyboard whose keys take given colours, and a
// line chart of notes found per minute over 30 days. Both widgets copy what their setters receive
// and request a repaint, and painting then works from those copies with the current palette and
// font. The keyboard leaves its drawing to KeyboardPainter, while the chart works out its own
// scale, axes and points. The chart also puts its figures into words for screen readers.
ProgressKeyboard::ProgressKeyboard(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the background first, so a pixel that the painter leaves out would keep
    // its old content.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressKeyboard::setColours(const QHash<int, QColor> &colours)
{
    if (colours == m_colours)
        return;
    m_colours = colours;
    update();
}

void ProgressKeyboard::setNaming(const NoteNames::Naming &naming)
{
    if (naming == m_naming)
        return;
    m_naming = naming;
    update();
}

QSize ProgressKeyboard::sizeHint() const
{
    return {PianoLayout::WhiteKeyCount * 10, 56};
}

QSize ProgressKeyboard::minimumSizeHint() const
{
    return {PianoLayout::WhiteKeyCount * 4, 40};
}

void ProgressKeyboard::paintEvent(QPaintEvent *event)
{
    KeyboardLook look;
    look.currentNote = -1; // no key is current in a picture
    look.colours = m_colours;
    look.naming = m_naming;
    QPainter painter(this);
    const PianoLayout layout(size());
    KeyboardPainter(painter, layout, palette(), font()).paint(look, event->rect());
}

ProgressChart::ProgressChart(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressChart::setDays(const QList<Progress::Day> &days, const QDate &today)
{
    m_days = days;
    m_today = today;
    QStringList said;
    for (const Progress::Day &day : days) {
        // The limit is exclusive: 30 days back from the 31st is the 1st, so the 2nd is the
        // earliest day told, matching the oldest day paintEvent draws.
        if (day.date > today.addDays(-Days))
            said << tr("%1: %2").arg(QLocale().toString(day.date, QLocale::ShortFormat),
                                     QLocale().toString(day.perMinute(), 'f', 1));
    }
    setAccessibleDescription(said.isEmpty()
                                 ? tr("No notes found in the last %n days", nullptr, Days)
                                 : said.join(tr("; ")));
    update();
}

QSize ProgressChart::sizeHint() const
{
    return {PianoLayout::WhiteKeyCount * 10, 120};
}

QSize ProgressChart::minimumSizeHint() const
{
    return {200, 80};
}

void ProgressChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    QColor faint = ink;
    faint.setAlphaF(0.35);
    const QFontMetricsF metrics(font());
    const qreal dpr = devicePixelRatioF();
    // Moves a coordinate to the middle of its device pixel, so a line one device pixel wide stays
    // sharp under antialiasing. At ratio 2, 10.3 becomes (20 + 0.5) / 2 = 10.25.
    const auto snap = [dpr](qreal x) { return (qFloor(x * dpr) + 0.5) / dpr; };

    // Starting at 1 keeps the scale above zero without any days: top is then 2, and the division
    // by it below is sound.
    double highest = 1;
    for (const Progress::Day &day : std::as_const(m_days))
        highest = std::max(highest, day.perMinute());
    // A tenth of headroom, rounded up to a whole number for the label: a highest rate of 18 gives
    // 19.8, so 20.
    const int top = qCeil(highest * 1.1);
    const QString topText = QString::number(top);

    // The plot: right of the numbers, above the dates.
    const QRectF plot(metrics.horizontalAdvance(topText) + 6, metrics.height() / 2,
                      width() - metrics.horizontalAdvance(topText) - 12,
                      height() - 1.5 * metrics.height() - 6);
    painter.setPen(QPen(faint, 1 / dpr));
    painter.drawLine(QPointF(plot.left(), snap(plot.bottom())),
                     QPointF(plot.right(), snap(plot.bottom())));
    painter.drawLine(QPointF(snap(plot.left()), plot.top()),
                     QPointF(snap(plot.left()), plot.bottom()));
    painter.setPen(ink);
    painter.drawText(
        QRectF(0, plot.top() - metrics.height() / 2, plot.left() - 4, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, topText);
    painter.drawText(
        QRectF(0, plot.bottom() - metrics.height() / 2, plot.left() - 4, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    const QRectF dates(plot.left(), plot.bottom() + 4, plot.width(), metrics.height());
    // Today is itself one of the 30 days, so the left edge lies 29 days back.
    painter.drawText(dates, Qt::AlignLeft, tr("%n day(s) ago", nullptr, Days - 1));
    painter.drawText(dates, Qt::AlignRight, tr("today"));

    // Today falls on the right edge and 29 days back on the left one. With top at 20, a rate of 5
    // sits a quarter of the plot's height above the axis.
    const auto at = [&](const Progress::Day &day) {
        const qint64 back = day.date.daysTo(m_today);
        return QPointF(plot.right() - back * plot.width() / (Days - 1),
                       plot.bottom() - day.perMinute() / top * plot.height());
    };
    QPainterPath line;
    QList<QPointF> points;
    for (const Progress::Day &day : std::as_const(m_days)) {
        const qint64 back = day.date.daysTo(m_today);
        // Days after today or 30 and more back would land outside the plot.
        if (back < 0 || back >= Days)
            continue;
        points << at(day);
        // The first day kept opens the path, and later ones extend it in list order, so a gap
        // between days is bridged by a straight line. A single day gives no line, only its dot
        // below.
        if (line.elementCount() == 0)
            line.moveTo(points.last());
        else
            line.lineTo(points.last());
    }
    const QColor colour = palette().color(QPalette::Highlight);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With a brush set, drawPath would also fill the area between the line and its closing edge.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    for (const QPointF &point : std::as_const(points))
        painter.drawEllipse(point, 3, 3);
}
