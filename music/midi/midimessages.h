// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/midi/midiparser.h"
#include "music/pitch/note.h"

#include <QObject>
#include <map>
#include <vector>

/// What MIDI sources ask of the program, as signals: the one place a message is declared and
/// given its meaning, where its bytes are read. Consumers connect here; the signals are emitted
/// on the MIDI worker's thread, so a consumer on another thread gets them queued, in order.
///
/// Sources are told apart by the address their bytes come from; each has a running status of
/// its own and an id that the signals carry, new after it was forgotten (unplugged, say).
class MidiMessages : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// One piece of a source's byte stream; signals what it completes.
    void feed(int address, const std::uint8_t *bytes, std::size_t size);
    /// The source at address went away or lost its connection: sourceGone, once, if it sent.
    void forget(int address);
    /// Every address that has sent since it was last forgotten.
    std::vector<int> addresses() const;

signals:
    /// A key of a source went down, with its velocity, or up; channel 0 to 15.
    void notePlayed(quint32 source, int channel, Note note);
    /// A source's sustain pedal (controller 64) went down (64 and more) or up.
    void sustainChanged(quint32 source, int channel, bool down);
    /// A source asked for all its notes off (controller 123, and the others that imply it).
    void notesOff(quint32 source);
    /// A source asked for all sound to stop at once (controller 120).
    void soundOff();
    /// The pitch-bend wheel: 0 to 16383, MidiMessage::BendCentre at rest.
    void pitchBendChanged(int value);
    /// The modulation wheel (controller 1): 0 to 127.
    void modulationChanged(int value);
    /// A source went away or lost its connection: nothing it held is held any more.
    void sourceGone(quint32 source);

private:
    struct Sender
    {
        MidiParser parser;
        quint32 id;
    };

    void act(quint32 source, const MidiMessage &message);

    std::map<int, Sender> m_senders;
    quint32 m_nextId = 1;
    std::vector<MidiMessage> m_parsed; // kept, so that reading allocates only when it grows
};
