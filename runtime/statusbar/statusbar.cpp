// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/statusbar/statusbar.h"

#include "runtime/forms/runtimeerror.h"
#include "runtime/forms/twips.h"

#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <QSizeGrip>
#include <QTimer>

namespace {

constexpr int PanelGap = 2;    // pixels between two panels, and before the grip
constexpr int GripWidth = 17;  // pixels kept free at the right for the size grip
constexpr int TextPadding = 6; // pixels around a panel's text when it sizes to it
// Wide enough for a few panels when the host gives no width of its own.
constexpr int NaturalWidthTwips = 7200;

} // namespace

StatusPanel::StatusPanel(Style style, PanelAutoSize autoSize, int widthTwips, int minWidthTwips,
                         QWidget *parent)
    : QLabel(parent), m_style(style), m_autoSize(autoSize), m_widthTwips(widthTwips),
      m_minWidthTwips(minWidthTwips)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setIndent(2);
    setTextFormat(Qt::PlainText);
}

QString StatusPanel::timeFormat(const QLocale &locale)
{
    // Some locales' short form keeps the seconds; the clock shows hours and minutes. Each run
    // of characters between the hours, minutes and AM/PM loses what it holds up to its last
    // seconds letter, so the separator before the seconds goes with them. (Done by hand: a
    // regular expression would wake the whole PCRE library at start-up for this one string.)
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const auto isField = [](QChar c) { return QStringView(u"hHmaAp").contains(c); };
    QString kept;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= format.size(); ++i) {
        if (i < format.size() && !isField(format.at(i)))
            continue;
        const QStringView run = QStringView(format).mid(runStart, i - runStart);
        kept += run.mid(run.lastIndexOf(u's') + 1);
        if (i < format.size())
            kept += format.at(i);
        runStart = i + 1;
    }
    return kept.trimmed();
}

QString StatusPanel::clockText(Style style, const QDateTime &now, const QLocale &locale)
{
    switch (style) {
    case Style::Date:
        return locale.toString(now.date(), QLocale::ShortFormat);
    case Style::Time:
        return locale.toString(now.time(), timeFormat(locale));
    case Style::Text:
        break;
    }
    return {};
}

double StatusPanel::Width() const
{
    return Twips::fromPixels(width());
}

PanelMeasure StatusPanel::measure() const
{
    return {m_autoSize, Twips::toPixels(m_widthTwips), Twips::toPixels(m_minWidthTwips),
            textWidth() + 2 * (indent() + frameWidth()) + TextPadding};
}

void StatusPanel::reserveWidthFor(const QStringList &texts)
{
    m_reserved = texts;
    m_reservedWidth = -1;
    updateGeometry();
}

int StatusPanel::textWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    if (m_reservedWidth < 0) {
        m_reservedWidth = 0;
        for (const QString &text : m_reserved)
            m_reservedWidth = std::max(m_reservedWidth, metrics.horizontalAdvance(text));
    }
    if (m_measuredWidth < 0 || text() != m_measuredText) {
        m_measuredText = text();
        m_measuredWidth = metrics.horizontalAdvance(m_measuredText);
    }
    return std::max(m_reservedWidth, m_measuredWidth);
}

void StatusPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_reservedWidth = -1;
        m_measuredWidth = -1;
    }
    QLabel::changeEvent(event);
}

StatusBar::StatusBar(QWidget *parent)
    : QWidget(parent), m_grip(new QSizeGrip(this)), m_clock(new QTimer(this))
{
    m_clock->setObjectName(QStringLiteral("clock"));
    m_clock->setSingleShot(true);
    connect(m_clock, &QTimer::timeout, this, &StatusBar::refreshClock);
    if (parent)
        parent->installEventFilter(this);
    dock();
}

StatusPanel &StatusBar::addPanel(StatusPanel::Style style, PanelAutoSize autoSize, int widthTwips,
                                 int minWidthTwips, const QString &text)
{
    auto *panel = new StatusPanel(style, autoSize, widthTwips, minWidthTwips, this);
    panel->setObjectName(QStringLiteral("Panel%1").arg(m_panels.size() + 1));
    panel->setText(text);
    m_panels.append(panel);
    if (style == StatusPanel::Style::Text)
        relayout();
    else
        refreshClock();
    return *panel;
}

StatusPanel &StatusBar::panel(int index) const
{
    if (index < 1 || index > panelCount())
        throw RuntimeError::standard(RuntimeError::IndexOutOfBounds);
    return *m_panels.at(index - 1);
}

QSize StatusBar::sizeHint() const
{
    return {Twips::toPixels(NaturalWidthTwips), barHeight()};
}

int StatusBar::barHeight() const
{
    // A panel's text line between its bevels: the panels take the bar's font.
    int frame = 1;
    if (!m_panels.isEmpty())
        frame = m_panels.first()->frameWidth();
    return std::max(Twips::toPixels(HeightTwips), fontMetrics().height() + 2 * frame);
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        dock();
    return QWidget::eventFilter(watched, event);
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

bool StatusBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LocaleChange:
        refreshClock();
        break;
    case QEvent::FontChange:
        dock();
        relayout();
        break;
    case QEvent::LayoutRequest: // a panel's text changed, and with it perhaps its width
        relayout();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void StatusBar::dock()
{
    const QWidget *host = parentWidget();
    if (!host)
        return;
    const int height = barHeight();
    setGeometry(0, host->height() - height, host->width(), height);
}

void StatusBar::relayout()
{
    QList<PanelMeasure> measures;
    for (const StatusPanel *panel : std::as_const(m_panels))
        measures.append(panel->measure());
    const int gaps = static_cast<int>(m_panels.size()) * PanelGap;
    const QList<int> widths = layoutPanels(measures, width() - GripWidth - gaps);
    int x = 0;
    for (qsizetype i = 0; i < m_panels.size(); ++i) {
        m_panels[i]->setGeometry(x, 0, widths[i], height());
        x += widths[i] + PanelGap;
    }
    m_grip->setGeometry(width() - GripWidth, 0, GripWidth, height());
}

void StatusBar::refreshClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    for (StatusPanel *panel : std::as_const(m_panels))
        if (panel->style() != StatusPanel::Style::Text)
            panel->setText(StatusPanel::clockText(panel->style(), now, locale()));
    relayout();
    // Wake just after the next minute begins, so the clock is never a minute behind.
    const qint64 intoMinute = now.time().msecsSinceStartOfDay() % 60000;
    m_clock->start(static_cast<int>(60000 - intoMinute + 50));
}
