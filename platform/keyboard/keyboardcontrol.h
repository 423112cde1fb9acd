#pragma once

#include "hostedcontrol.h"
#include "pianolayout.h"

#include <QHash>
#include <QPointF>
#include <QWidget>
#include <optional>

/// The 88-key piano. A key is played with the left mouse button (dragging plays each key the
/// pointer crosses) or, while the keyboard has focus, from the computer keyboard (see
/// QwertyMap). The last key played is the current note and stays marked until another is
/// played; before any key is played the current note is middle C (60).
///
/// Every noteOn() is followed by a noteOff() for the same note: releasing the button or key,
/// leaving the keyboard with the button held, and losing focus all end what is sounding.
///
/// Hosts reach it through HostedControl::dispatch() by the identifiers in DispatchId.
class KeyboardControl : public QWidget, public HostedControl
{
    Q_OBJECT

public:
    /// The dispatch identifiers this control answers.
    enum DispatchId : qint32 {
        CurrentNote = 0x68030000, ///< property get, no arguments: the current note (int)
        ShowMiddleC = 0x60030023, ///< method, no arguments
        HideMiddleC = 0x60030024, ///< method, no arguments
    };

    explicit KeyboardControl(QWidget *parent = nullptr);

    /// The last note played, or 60 before any.
    int currentNote() const { return m_current; }

    /// Marks middle C (C4) so that it can be found at a glance.
    void showMiddleC();
    /// Removes the middle-C mark.
    void hideMiddleC();
    bool middleCShown() const { return m_middleCShown; }

    /// Raises RuntimeError NotSupported for an identifier not in DispatchId or called the wrong
    /// way, and InvalidProcedureCall for arguments given to a call that takes none.
    QVariant dispatch(qint32 dispid, Call call, const QVariantList &args) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// A key went down; it becomes the current note.
    void noteOn(int note);
    /// A key that went down came up.
    void noteOff(int note);
    void currentNoteChanged(int note);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void start(int note);
    void stop(int note);
    void moveMouseNoteTo(int note);
    void endDrag();
    void releaseAll();
    void repaintKey(int note);

    PianoLayout m_layout;
    int m_current = 60;
    bool m_middleCShown = false;
    bool m_dragging = false; // the left button went down on the keyboard and is still down
    int m_mouseNote = -1;    // the note the mouse is holding down, or -1
    std::optional<QPointF> m_lastMousePos; // where the drag was last seen, if it is known
    QHash<int, int> m_heldKeys;            // computer key -> the note it is holding down
};
