// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/midi/midimessages.h"
#include "music/midi/midiworker.h"
#include "tests/support/fakemidi.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <utility>

// Every message and notice as a line of text, in order, once the worker has read what the
// MIDI system handed over.
class Heard : public QObject
{
public:
    // Passing this as the context ends the connections when the listener is destroyed, so the
    // lambdas cannot write to a dead list. The texts are compared word for word by the tests: a
    // note on reads "1 on 60 100 ch0", a note off leaves out the velocity.
    Heard(MidiWorker &worker, MidiMessages &messages) : m_worker(worker)
    {
        connect(&messages, &MidiMessages::notePlayed, this, [this](quint32 s, int c, Note n) {
            lines << (n.kind == Note::On
                          ? QStringLiteral("%1 on %2 %3 ch%4")
                                .arg(s)
                                .arg(n.number)
                                .arg(n.velocity)
                                .arg(c)
                          : QStringLiteral("%1 off %2 ch%3").arg(s).arg(n.number).arg(c));
        });
        connect(
            &messages, &MidiMessages::sustainChanged, this, [this](quint32 s, int c, bool down) {
                lines << QStringLiteral("%1 pedal %2 ch%3").arg(s).arg(down ? "down" : "up").arg(c);
            });
        connect(&messages, &MidiMessages::notesOff, this,
                [this](quint32 s) { lines << QStringLiteral("%1 notes off").arg(s); });
        connect(&messages, &MidiMessages::soundOff, this, [this] { lines << "sound off"; });
        connect(&messages, &MidiMessages::pitchBendChanged, this,
                [this](int v) { lines << QStringLiteral("bend %1").arg(v); });
        connect(&messages, &MidiMessages::modulationChanged, this,
                [this](int v) { lines << QStringLiteral("mod %1").arg(v); });
        connect(&messages, &MidiMessages::sourceGone, this,
                [this](quint32 s) { lines << QStringLiteral("%1 gone").arg(s); });
        connect(&worker, &MidiWorker::notice, this,
                [this](const QString &text) { lines << QStringLiteral("notice %1").arg(text); });
    }

    // Drains the worker first, since messages still waiting there would otherwise be missing, then
    // empties the list, so each call returns what came since the last one.
    QStringList take()
    {
        m_worker.drain();
        return std::exchange(lines, {});
    }

    QStringList lines;

private:
    MidiWorker &m_worker;
};

// The explicit length matters: NoteOff60 ends in a zero byte, and without the 3 QByteArray would
// stop before it and hold two bytes.
inline const QByteArray NoteOn60("\x90\x3C\x64", 3), NoteOff60("\x80\x3C\x00", 3);

/// A MIDI system of the test's own and a worker on it, not opened yet.
struct OwnMidi
{
    // Order matters: members are built from top to bottom and destroyed in reverse, so the system
    // and messages exist for as long as the worker that is given them.
    MidiSystem system;
    MidiMessages messages;
    MidiWorker worker{QStringLiteral("Solvario"), fakeMidi(system), messages};
};

/// The same, with what the worker reads heard.
struct HeardMidi
{
    MidiSystem system;
    MidiMessages messages;
    MidiWorker worker{QStringLiteral("Solvario"), fakeMidi(system), messages};
    // Comes last because it connects to the worker and messages above.
    Heard heard{worker, messages};
};
