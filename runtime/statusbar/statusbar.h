// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/statusbar/panellayout.h"

#include <QLabel>
#include <QList>
#include <QStringList>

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

    /// Makes the panel wide enough for the widest of these texts in its font, whatever it shows
    /// now, so that it keeps one width as its text changes among them.
    void reserveWidthFor(const QStringList &texts);

    /// The text of a date or time panel: the short date, or hours and minutes.
    static QString clockText(Style style, const QDateTime &now, const QLocale &locale);
    /// The locale's short time format without seconds.
    static QString timeFormat(const QLocale &locale);

protected:
    void changeEvent(QEvent *event) override;

private:
    int textWidth() const;

    Style m_style;
    PanelAutoSize m_autoSize;
    int m_widthTwips;
    int m_minWidthTwips;
    QStringList m_reserved;
    mutable int m_reservedWidth = -1; // of the widest reserved text in the current font
    // The text last measured and its width in the current font: the bar lays its panels out
    // again whenever one of them changes, and shaping a text is the dearest part of that.
    mutable QString m_measuredText;
    mutable int m_measuredWidth = -1;
};

/// A panelled status bar: panels of text, date or time, with widths in twips, sunken bevels
/// and left-aligned text, docked along the bottom of its parent at the parent's full width.
/// Widths and the height given are least sizes: each panel shows its whole text, in whatever
/// font the desktop gives it.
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
    int barHeight() const;
    void dock();
    void relayout();
    void refreshClock();

    QList<StatusPanel *> m_panels;
    QSizeGrip *m_grip;
    QTimer *m_clock;
};
