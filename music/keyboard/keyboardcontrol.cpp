// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/keyboard/keyboardcontrol.h"

#include "music/keyboard/keyboardpainter.h"
#include "music/pitch/pitch.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// A natural size when nobody says otherwise: white keys 16 pixels wide, about as long as a
// real key is in proportion.
constexpr int NaturalWhiteKeyWidth = 16;
constexpr int NaturalHeight = 90;

// What assistive technology reads: the current key, whether middle C carries its mark and
// whether the sustain pedal is down.
QString describe(int current, bool middleCShown, bool sustained, const NoteNames::Naming &naming)
{
    // Each prefix is put before the text so far, so with both set the order is middle C, pedal,
    // key.
    QString text = NoteNames::spokenNote(current, naming);
    if (sustained)
        //: Said before the current key while the sustain pedal is down.
        text = KeyboardControl::tr("sustain pedal down; %1").arg(text);
    if (middleCShown)
        //: Said first while middle C carries its mark on the keyboard.
        text = KeyboardControl::tr("Middle C marked; %1").arg(text);
    // Done last, because which word comes first depends on the prefixes added above.
    text[0] = text[0].toUpper();
    return text;
}

} // namespace

KeyboardControl::KeyboardControl(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt sends the widget no touch events, and event() would have none to
    // pass to touchEvent().
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Every pixel is painted by the keys, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Piano keyboard"));
    setAccessibleDescription(describe(m_current, m_middleCShown, false, m_naming));
}

void KeyboardControl::setEveryKeyNamed(bool named)
{
    if (named == m_everyKeyNamed)
        return;
    m_everyKeyNamed = named;
    update();
}

void KeyboardControl::setNaming(const NoteNames::Naming &naming)
{
    if (naming == m_naming)
        return;
    m_naming = naming;
    updateDescription();
    update(); // the names on the C keys
}

void KeyboardControl::showMiddleC()
{
    if (m_middleCShown)
        return;
    m_middleCShown = true;
    updateDescription();
    repaintKey(Pitch::MiddleC);
}

void KeyboardControl::hideMiddleC()
{
    if (!m_middleCShown)
        return;
    m_middleCShown = false;
    updateDescription();
    repaintKey(Pitch::MiddleC);
}

// Repaints only keys whose colour differs. The first pass finds keys that lose or change their
// colour, the second those that gain one: going from {60: red} to {64: red} repaints 60, then 64.
// A key missing from a map reads as an invalid colour, which equals no valid one.
void KeyboardControl::setKeyColours(const QHash<int, QColor> &colours)
{
    for (auto it = m_colours.cbegin(); it != m_colours.cend(); ++it) {
        if (colours.value(it.key()) != it.value())
            repaintKey(it.key());
    }
    for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
        if (m_colours.value(it.key()) != it.value())
            repaintKey(it.key());
    }
    // Stored only now, since both passes compare against the old map.
    m_colours = colours;
}

// Pressing the note the holder already has does nothing, so a pointer moving within one key does
// not strike it again.
void KeyboardControl::pressNote(KeyHolder holder, int note, int velocity)
{
    if (!Pitch::isMidi(note) || m_holders.noteOf(holder) == note)
        return;
    // Letting go first puts the old note's end before the new note's start: a drag from 60 to 62,
    // with no other holder on either, emits off 60, then on 62.
    releaseNote(holder);
    const bool first = m_holders.take(holder, note);
    repaintKey(note);
    if (note != m_current)
        setCurrent(note);
    // A second holder joins a sounding note silently, and its velocity goes unused. The signal
    // comes last, so that slots already see the new current and held notes.
    if (first)
        emit notePlayed(
            Note::on(note, std::clamp(velocity, Note::SoftestVelocity, Note::HardestVelocity)));
}

void KeyboardControl::releaseNote(KeyHolder holder)
{
    const KeyHolders::Released released = m_holders.release(holder);
    // A negative note means the holder had nothing, so releasing twice is harmless.
    if (released.note < 0)
        return;
    repaintKey(released.note);
    if (released.last)
        emit notePlayed(Note::off(released.note));
}

void KeyboardControl::releaseKeys(const Holders &which)
{
    for (const KeyHolder &holder : m_holders.holders()) {
        if (which(holder))
            releaseNote(holder);
    }
}

void KeyboardControl::releaseHolders(const Holders &which)
{
    releaseKeys(which);
    // Loops over a copy, because holdPedal() removes from m_pedals and would invalidate the
    // iterators of the set itself.
    for (const KeyHolder &pedal : QSet<KeyHolder>(m_pedals)) {
        if (which(pedal))
            holdPedal(pedal, false);
    }
}

KeyboardControl::Holders KeyboardControl::fromSource(quint32 source)
{
    // Captures the source by value, as the predicate outlives this call.
    return [source](const KeyHolder &holder) {
        return holder.kind == KeyHolder::Midi && holder.source == source;
    };
}

void KeyboardControl::releaseNotesOf(quint32 source)
{
    releaseKeys(fromSource(source));
}

void KeyboardControl::releaseSource(quint32 source)
{
    releaseHolders(fromSource(source));
}

void KeyboardControl::releaseAll()
{
    // Pointer state is dropped along with the notes. A mouse still pressed plays nothing more
    // until its next press, while a finger still down starts afresh from wherever it next moves,
    // without the keys in between.
    m_dragging = false;
    m_lastMousePos.reset();
    m_touch.clear();
    releaseHolders([](const KeyHolder &) { return true; });
}

void KeyboardControl::holdPedal(KeyHolder holder, bool down)
{
    // The pedal is down while the set has any holder, so only the first holder in and the last one
    // out change it. If the space bar and a MIDI pedal are both down, lifting one leaves it
    // sustained and emits nothing.
    const bool before = sustained();
    if (down)
        m_pedals.insert(holder);
    else
        m_pedals.remove(holder);
    if (sustained() == before)
        return;
    update(KeyboardPainter::pedalRect(m_layout));
    updateDescription();
    emit sustainChanged(sustained());
}

int KeyboardControl::touchVelocity(qreal pressure)
{
    // Even the lightest touch that the screen registers is heard.
    constexpr int Lightest = 16;
    const qreal share = std::clamp(pressure, 0.0, 1.0);
    // Pressure 0 gives 16 and pressure 1 gives HardestVelocity, with a straight line between; the
    // clamp keeps readings outside 0 to 1 within those ends.
    return Lightest + qRound(share * (Note::HardestVelocity - Lightest));
}

QList<int> KeyboardControl::heldNotes() const
{
    QList<int> notes;
    const std::bitset<Pitch::NoteCount> held = m_holders.heldNotes();
    for (int note = Pitch::Lowest; note <= Pitch::Highest; ++note) {
        if (held.test(size_t(note)))
            notes << note;
    }
    return notes;
}

std::optional<KeyHolder::Kind> KeyboardControl::heldBy(int note) const
{
    const QList<KeyHolder> holders = m_holders.holdersOf(note);
    // Where several holders share the note, the first one listed answers for them.
    return holders.isEmpty() ? std::nullopt : std::optional(holders.first().kind);
}

QSize KeyboardControl::sizeHint() const
{
    return {PianoLayout::WhiteKeyCount * NaturalWhiteKeyWidth, NaturalHeight};
}

QSize KeyboardControl::minimumSizeHint() const
{
    // Four pixels per white key is the least that still shows every key apart.
    return {PianoLayout::WhiteKeyCount * 4, 40};
}

void KeyboardControl::paintEvent(QPaintEvent *event)
{
    KeyboardLook look;
    look.currentNote = m_current;
    look.pressed = m_holders.heldNotes();
    look.middleCShown = m_middleCShown;
    look.focused = hasFocus();
    // Worked out from the octave shift at each paint, which is why shiftOctave() need only call
    // update().
    look.computerKeys = computerKeyRange();
    look.colours = m_colours;
    look.sustained = sustained();
    look.naming = m_naming;
    look.everyKeyNamed = m_everyKeyNamed;

    QPainter painter(this);
    KeyboardPainter(painter, m_layout, palette(), font()).paint(look, event->rect());
}

void KeyboardControl::resizeEvent(QResizeEvent *event)
{
    // Finding the key under a pointer and choosing what to repaint use this layout as well as
    // painting does, so it has to follow every change of size.
    m_layout = PianoLayout(size());
    QWidget::resizeEvent(event);
}

void KeyboardControl::setCurrent(int note)
{
    // The exchange stores the new note and hands back the old one, so both the key losing the mark
    // and the key gaining it are repainted.
    repaintKey(std::exchange(m_current, note));
    repaintKey(note);
    updateDescription();
}

void KeyboardControl::updateDescription()
{
    // Setting the text raises an accessibility event; only a change should.
    const QString description = describe(m_current, m_middleCShown, sustained(), m_naming);
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void KeyboardControl::repaintKey(int note)
{
    // Notes and coloured keys may lie outside the 88 keys, where there is nothing to redraw.
    if (PianoLayout::isKey(note))
        update(KeyboardPainter::repaintRect(m_layout, note));
}
