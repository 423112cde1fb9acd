#pragma once

#include "runtime/statusbar/panellayout.h"

#include <QLabel>
#include <QList>

class QDateTime;
class QLocale;
class QSizeGrip;
class QTimer;

/// One panel of a StatusBar. Its text is the label's text; date and time panels keep their
/// own text current.
class StatusPanel : public QLabel
{
    Q_OBJECT

public:
    enum class Style { Text, Date, Time };

    StatusPanel(Style style, PanelAutoSize autoSize, int widthTwips, int minWidthTwips,
                QWidget *parent);

    Style style() const { return m_style; }
    /// The panel's width as laid out, in twips.
    double Width() const;
    PanelMeasure measure() const;

    /// The text of a date or time panel: the short date, or hours and minutes.
    static QString clockText(Style style, const QDateTime &now, const QLocale &locale);
    /// The locale's short time format without seconds.
    static QString timeFormat(const QLocale &locale);

private:
    Style m_style;
    PanelAutoSize m_autoSize;
    int m_widthTwips;
    int m_minWidthTwips;
};

/// A panelled status bar: panels of text, date or time, with widths in twips, sunken bevels
/// and left-aligned text, docked along the bottom of its parent at the parent's full width.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int HeightTwips = 270;

    explicit StatusBar(QWidget *parent);

    StatusPanel &addPanel(StatusPanel::Style style, PanelAutoSize autoSize, int widthTwips,
                          int minWidthTwips, const QString &text = {});
    int panelCount() const { return static_cast<int>(m_panels.size()); }
    /// The panel at a 1-based index; RuntimeError 35600 outside 1..panelCount().
    StatusPanel &panel(int index) const;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void dock();
    void relayout();
    void refreshClock();

    QList<StatusPanel *> m_panels;
    QSizeGrip *m_grip;
    QTimer *m_clock;
};
