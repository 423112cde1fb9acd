// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/keyboard/keyholders.h"
#include "music/keyboard/pianolayout.h"
#include "music/pitch/note.h"
#include "music/pitch/notenames.h"
#include "music/pitch/pitch.h"

#include <QColor>
#include <QHash>
#include <QPointF>
#include <QSet>
#include <QWidget>
#include <functional>
#include <optional>

class QKeyEvent;
class QTouchEvent;

/// The 88-key piano. A key is played with the left mouse button or a pen (dragging plays each
/// key the pointer crosses), with fingers on a touch screen (each finger its own key, so a
/// chord sounds), from the computer keyboard while the piano has focus (see QwertyMap), and by
/// whoever calls pressNote(), such as a MIDI keyboard. The last key played is the current note
/// and stays marked until another is played; before any key is played it is middle C.
///
/// A note sounds while anything holds it: noteOn() comes with its first holder's press and
/// noteOff() with its last holder's release. Leaving the keyboard with the button held, losing
/// focus and hiding end what the mouse and the computer keys hold.
///
/// Another window may hand its key events to the piano (playComputerKey()), so that the
/// computer keys play one way wherever the focus is.
///
/// A key is played as hard as a MIDI key says, as hard as a finger presses where the screen
/// reports it, and at FixedVelocity from the mouse and the computer keys. The sustain pedal
/// (a MIDI keyboard's, or the space bar while the piano has focus) is down while any pedal
/// holds it; it is shown at the right end of the keyboard and does not hold keys down.
class KeyboardControl : public QWidget
{
    Q_OBJECT

public:
    /// How hard the mouse, a pen and the computer keys play: a full, comfortable forte.
    static constexpr int FixedVelocity = 100;

    explicit KeyboardControl(QWidget *parent = nullptr);

    /// The last note played, or middle C before any.
    int currentNote() const { return m_current; }

    /// Marks middle C (C4) so that it can be found at a glance.
    void showMiddleC();
    /// Removes the middle-C mark.
    void hideMiddleC();
    bool middleCShown() const { return m_middleCShown; }

    /// How the keys' names are written on the C keys and told to assistive technology: English
    /// letters with middle C as C4 until told otherwise.
    void setNaming(const NoteNames::Naming &naming);
    const NoteNames::Naming &naming() const { return m_naming; }
    /// Whether every key carries its name, or only the C keys (the default).
    void setEveryKeyNamed(bool named);
    bool everyKeyNamed() const { return m_everyKeyNamed; }

    /// Keys drawn in colours of their own, such as a key to find; an empty map brings back
    /// the plain keys.
    void setKeyColours(const QHash<int, QColor> &colours);
    const QHash<int, QColor> &keyColours() const { return m_colours; }

    /// The holder presses a MIDI note (others are ignored), letting go of what it held
    /// before. The note becomes the current note; a note outside the 88 keys draws no key.
    /// The velocity is clamped to the MIDI range.
    void pressNote(KeyHolder holder, int note, int velocity = FixedVelocity);
    /// The holder lets go of what it holds, if anything.
    void releaseNote(KeyHolder holder);
    /// Every key that a MIDI source holds lets go (its All Notes Off); its pedal stays.
    void releaseNotesOf(quint32 source);
    /// A MIDI source is gone: its keys and its pedal let go.
    void releaseSource(quint32 source);
    /// Everything that holds a note or the pedal lets go.
    void releaseAll();
    bool isHeld(int note) const { return m_holders.isHeld(note); }
    /// Every note held now, by anything, lowest first. It changes only as notePlayed() says.
    QList<int> heldNotes() const;

    /// The holder puts the sustain pedal down or lets it up.
    void holdPedal(KeyHolder holder, bool down);
    /// Whether the sustain pedal is down: some holder holds it.
    bool sustained() const { return !m_pedals.isEmpty(); }

    /// The velocity of a touch pressing with the given pressure, from 0 (barely) to 1 (as hard
    /// as the screen can tell).
    static int touchVelocity(qreal pressure);

    /// The notes the computer keyboard reaches now, lowest and highest.
    std::pair<int, int> computerKeyRange() const;
    /// A key event of the computer keyboard, the piano's own or one another window hands over
    /// while it has the focus: the note keys play by place, Page Up and Page Down move the
    /// rows, the space bar holds the pedal. Returns whether the piano took the key (and then
    /// accepts the event).
    bool playComputerKey(QKeyEvent *event);
    /// Every computer key lets go, the space bar's pedal too: a window that handed keys over
    /// and loses the focus will not see their release.
    void releaseComputerKeys();
    /// What holds the note: the mouse, a touch, a computer key or MIDI; none if nothing does.
    /// Told as a note starts, it is the one holder that started it.
    std::optional<KeyHolder::Kind> heldBy(int note) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// A note starts or ends: Note::On with its first holder's press and how hard that was
    /// played, Note::Off with its last holder's release.
    void notePlayed(Note note);
    /// The sustain pedal went down or came up.
    void sustainChanged(bool down);

protected:
    bool event(QEvent *event) override;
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
    void touchEvent(QTouchEvent *event);
    /// Moves a pointer (the mouse or a touch point) from where it was to `pos`, pressing every
    /// key on the way.
    void slide(KeyHolder holder, std::optional<QPointF> &from, QPointF to, int velocity);
    void moveHolderTo(KeyHolder holder, int note, int velocity);
    bool computerKeyDown(const QKeyEvent *event);
    bool computerKeyUp(const QKeyEvent *event);
    void shiftOctave(int by);
    void releaseLocalInput();
    using Holders = std::function<bool(const KeyHolder &)>;
    /// Lets go of the keys held by the holders chosen; releaseHolders lifts their pedals too.
    void releaseKeys(const Holders &which);
    void releaseHolders(const Holders &which);
    /// The holders that belong to one MIDI source.
    static Holders fromSource(quint32 source);
    void setCurrent(int note);
    void updateDescription();
    void repaintKey(int note);

    PianoLayout m_layout;
    KeyHolders m_holders;
    int m_current = Pitch::MiddleC;
    bool m_middleCShown = false;
    NoteNames::Naming m_naming;
    bool m_everyKeyNamed = false;
    QHash<int, QColor> m_colours;
    int m_octaveShift = 0;
    bool m_dragging = false;                    // the left button went down here and is still down
    std::optional<QPointF> m_lastMousePos;      // where the drag was last seen, if it is known
    QHash<int, std::optional<QPointF>> m_touch; // touch point id -> where it was last seen
    QSet<KeyHolder> m_pedals;                   // who holds the sustain pedal down
};
