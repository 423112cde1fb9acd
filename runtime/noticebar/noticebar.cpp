/*
 * Shows short notices as a strip of small painted widgets and announces them to assistive
 * technology. Notices come in by topic; the bar joins the topics' lists into one and compares that
 * with the widgets it has, position by position, replacing only those that differ. A replacement
 * is a new widget, and its being shown raises the alert. After each change of notices or font the
 * bar measures its items, sets them in a row or a column and adjusts its height, keeping its
 * bottom edge in place.
 */
#include "runtime/noticebar/noticebar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The sign's room and the space around the text, in font heights and pixels.
constexpr double SignInFontHeights = 1.0;
constexpr int Padding = 4, Gap = 6, VerticalPadding = 3;

// Qt asks the installed factories about objects of many classes; null leaves the others to the
// rest of them.
QAccessibleInterface *noticeAccessible(const QString &, QObject *object)
{
    if (auto *item = qobject_cast<NoticeItem *>(object))
        return new QAccessibleWidget(item, QAccessible::AlertMessage);
    return nullptr;
}

void installAccessible()
{
    // The initialiser runs once, at the first notice, though each NoticeItem calls this function.
    static const bool installed = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

NoticeItem::NoticeItem(const Notice &notice, QWidget *parent) : QWidget(parent), m_notice(notice)
{
    installAccessible();
    setObjectName(QStringLiteral("notice"));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(notice.text);
    setAccessibleDescription(notice.details);
    setToolTip(notice.details);
}

void NoticeItem::showEvent(QShowEvent *event)
{
    // Showing is itself announced (an alert that shows); the alert event is for the platforms
    // that tell alerts apart.
    QWidget::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// With a font height of 16 and a text 100.2 wide: 4 + 16 + 6 + 101 + 4 = 131 wide and 16 + 2 * 3 =
// 22 high. shownText() and paintEvent() use the same sums; changed in one place only, the text
// would be cut or misplaced.
QSize NoticeItem::sizeHint() const
{
    // The text's advance rounded up: a whole pixel less than its exact width elides it.
    const QFontMetrics metrics = fontMetrics();
    const int sign = qRound(metrics.height() * SignInFontHeights);
    const int text = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_notice.text)));
    return {Padding + sign + Gap + text + Padding, metrics.height() + 2 * VerticalPadding};
}

QString NoticeItem::shownText() const
{
    const QFontMetrics metrics = fontMetrics();
    const int textLeft = Padding + qRound(metrics.height() * SignInFontHeights) + Gap;
    return metrics.elidedText(m_notice.text, Qt::ElideRight, width() - textLeft - Padding);
}

QSize NoticeItem::minimumSizeHint() const
{
    // It may be cut short (its text elided); the whole of it is in its tool tip.
    const QFontMetrics metrics = fontMetrics();
    const int sign = qRound(metrics.height() * SignInFontHeights);
    return {Padding + sign + Gap + metrics.horizontalAdvance(u'…') * 4 + Padding,
            metrics.height() + 2 * VerticalPadding};
}

void NoticeItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colours = palette();
    const QColor ink = colours.color(QPalette::ToolTipText);

    // A rounded frame, its one-pixel line on pixel centres.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(colours.color(QPalette::Mid), 1));
    painter.setBrush(colours.color(QPalette::ToolTipBase));
    painter.drawRoundedRect(frame, 3, 3);

    // The sign: a ring with an exclamation mark, as tall as the text.
    const QFontMetrics metrics = fontMetrics();
    // The ring and the mark are fractions of this size, so they grow with the font: a height of 20
    // gives 17, a ring line of 1.7 and a mark of 2.125. The lower limits keep the lines visible in
    // small fonts.
    const double size = metrics.height() * SignInFontHeights * 0.85;
    const QRectF sign(Padding + 0.5, (height() - size) / 2, size, size);
    painter.setPen(QPen(ink, std::max(1.0, size / 10)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(sign.adjusted(0.5, 0.5, -0.5, -0.5));
    const QPointF centre = sign.center();
    // The round cap also turns the single point drawn below into a round dot.
    painter.setPen(QPen(ink, std::max(1.2, size / 8), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(centre.x(), sign.top() + size * 0.25),
                     QPointF(centre.x(), sign.top() + size * 0.58));
    painter.drawPoint(QPointF(centre.x(), sign.top() + size * 0.76));

    const int textLeft = Padding + qRound(metrics.height() * SignInFontHeights) + Gap;
    const QRect text(textLeft, 0, width() - textLeft - Padding, height());
    painter.setPen(ink);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

NoticeBar::NoticeBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("noticeBar"));
    setFocusPolicy(Qt::NoFocus);
    // A plain QBoxLayout, because arrange() switches its direction. The stretch stays behind the
    // items, which display() inserts before it, and so packs them at the start.
    auto *layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Gap);
    layout->addStretch(1);
    hide();
}

void NoticeBar::setNotices(const QString &topic, const QList<Notice> &notices)
{
    // A list rather than a map, to keep the order in which topics first spoke. A topic that clears
    // its notices keeps its entry, and so its place when it speaks again.
    auto said = std::find_if(m_topics.begin(), m_topics.end(),
                             [&](const auto &each) { return each.first == topic; });
    if (said == m_topics.end())
        m_topics.append({topic, notices});
    else
        said->second = notices;
    QList<Notice> all;
    for (const auto &[name, theirs] : std::as_const(m_topics))
        all << theirs;
    display(all);
}

void NoticeBar::display(const QList<Notice> &notices)
{
    auto *layout = static_cast<QBoxLayout *>(this->layout());
    while (m_items.size() > notices.size())
        delete m_items.takeLast();
    for (qsizetype i = 0; i < notices.size(); ++i) {
        if (i < m_items.size() && m_items[i]->notice() == notices[i])
            continue; // the same news: said already
        auto *item = new NoticeItem(notices[i], this);
        // The old widget goes before the new one is inserted: deleting it also takes it out of the
        // layout, so position i is free and list and layout stay in step.
        if (i < m_items.size())
            delete std::exchange(m_items[i], item);
        else
            m_items << item;
        layout->insertWidget(int(i), item);
        // A widget added to a visible parent is not shown at once; in a hidden bar the items
        // appear with it, through setVisible() below.
        if (isVisible())
            item->show();
    }
    arrange();
    setVisible(!notices.isEmpty());
}

void NoticeBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Another font changes the items' size hints, so a row that fitted may no longer do so.
    if (event->type() == QEvent::FontChange)
        arrange();
}

void NoticeBar::arrange()
{
    if (m_items.isEmpty())
        return;
    int wide = Gap * int(m_items.size() - 1), row = 0;
    for (const NoticeItem *item : std::as_const(m_items)) {
        wide += item->sizeHint().width();
        row = std::max(row, item->sizeHint().height());
    }
    auto *layout = static_cast<QBoxLayout *>(this->layout());
    // Items 131 and 200 wide need 6 + 131 + 200 = 337: a bar of 400 sets them side by side, one of
    // 300 in a column.
    const bool sideBySide = wide <= width();
    layout->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (NoticeItem *item : std::as_const(m_items))
        layout->setAlignment(item, sideBySide ? Qt::Alignment() : Qt::AlignLeft);
    // The bottom edge stays along the keys; a column takes the room above.
    if (m_rowHeight < 0)
        m_rowHeight = height(); // as its owner placed it
    const int rows = sideBySide ? 1 : int(m_items.size());
    // The owner's height is noted once, at the first arranging with notices, and is the least the
    // bar takes. With 24 noted, three items of 22 in a column need 3 * 22 + 2 * 6 = 78.
    const int high = std::max(m_rowHeight, rows * row + (rows - 1) * Gap);
    // bottom() is the last pixel row inside, hence the + 1: a bar at y 100, 24 high, has bottom
    // 123; grown to 78 it starts at 46 and still ends at 123.
    if (high != height())
        setGeometry(x(), geometry().bottom() + 1 - high, width(), high);
}

QList<Notice> NoticeBar::notices() const
{
    QList<Notice> all;
    for (const NoticeItem *item : m_items)
        all << item->notice();
    return all;
}
