#pragma once

#include <QList>
#include <QString>
#include <QWidget>

/// One notice of a NoticeBar: what is wrong and what to do, in a line, and more about it.
struct Notice
{
    QString text;    ///< shown, and its accessible name
    QString details; ///< its tool tip and accessible description

    bool operator==(const Notice &) const = default;
};

/// A notice as the bar draws it: a sign and its text, in the colours of a tool tip, so that a
/// dark theme works; drawn as vectors, crisp at any pixel ratio. To assistive technology an
/// alert, named by its text and described by its details, announced as it appears (a screen
/// reader speaks an alert that shows).
class NoticeItem : public QWidget
{
    Q_OBJECT

public:
    explicit NoticeItem(const Notice &notice, QWidget *parent = nullptr);

    const Notice &notice() const { return m_notice; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// The text as drawn at the item's width: the notice's own, or cut short with "…".
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Notice m_notice;
};

/// A strip of short notices where the user looks without opening anything, side by side, each
/// saying what is missing and what to do; one above the other, the strip growing upward from
/// its bottom edge, where they do not fit side by side. Hidden while there is nothing to say; a
/// notice whose cause is gone goes with it. A notice that changes is a new one, so that it is
/// announced. Each part of the program that has something to say keeps its own notices, under
/// a topic; the bar shows them in the order the topics first spoke.
class NoticeBar : public QWidget
{
    Q_OBJECT

public:
    explicit NoticeBar(QWidget *parent = nullptr);

    /// What the topic says now, in place of what it said before.
    void setNotices(const QString &topic, const QList<Notice> &notices);
    /// The notices of the topic with no name.
    void setNotices(const QList<Notice> &notices) { setNotices(QString(), notices); }
    QList<Notice> notices() const;
    /// The items shown now, in order.
    QList<NoticeItem *> items() const { return m_items; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void display(const QList<Notice> &notices);
    void arrange();

    QList<std::pair<QString, QList<Notice>>> m_topics;
    QList<NoticeItem *> m_items;
    int m_rowHeight = -1;
};
