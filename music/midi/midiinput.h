// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/midi/midichoice.h"
#include "music/midi/midimessages.h"
#include "music/midi/midiworker.h"
#include "music/modules/loadstate.h"

#include <QObject>
#include <QThread>

/// MIDI sources as a source of notes: an input port that others can connect to, on the ALSA
/// sequencer (or JACK), joined to the sources the user's choice wants, also ones plugged in
/// later or plugged back. Opens in the background after start(); without a MIDI system it logs
/// why, once, and opens as soon as one starts. What the sources ask for is signalled by
/// messages(), on the thread that owns this input.
class MidiInput : public QObject
{
    Q_OBJECT

public:
    /// The port is called portName; the back end comes from the factory.
    MidiInput(QString portName, MidiBackendFactory factory, QObject *parent = nullptr);
    /// Closes the port before returning.
    ~MidiInput() override;

    /// The messages of every joined source: connect to these.
    const MidiMessages &messages() const { return *m_messages; }

    /// Begins opening in the background; returns at once. Later calls do nothing.
    void start();
    LoadState::State state() const { return m_load.state(); }
    QString status() const { return m_load.status(); }
    Missing missing() const { return m_load.missing(); }
    /// The port others connect to, "client:port", once open.
    QString inputPort() const { return m_inputPort; }

    /// The sources there are, as last looked at; none before the first look.
    MidiSourceStates sources() const { return m_sources; }
    MidiChoice choice() const { return m_choice; }
    /// The sources to join: the stored choice, given before start().
    void setChoice(const MidiChoice &choice);
    /// Joins a source or leaves it, at once.
    void join(const MidiSourceId &id, bool device, bool joined);

    /// How long closing waits for the MIDI system to let go of the port: a JACK server waiting on
    /// a client killed under it may take many seconds. Past that the MIDI thread is left to end
    /// with the program, so that closing never hangs.
    static constexpr int LetGoMs = 2000;
    void setLetGoMs(int ms) { m_letGoMs = ms; }

signals:
    void stateChanged();
    void sourcesChanged();
    /// The user's choice changed, to be stored.
    void choiceChanged(const MidiChoice &choice);

private:
    void finish(bool open, const QString &status, Missing missing);

    QString m_portName;
    MidiBackendFactory m_factory;
    MidiMessages *m_messages;
    QThread *m_thread;
    MidiWorker *m_worker = nullptr;
    int m_letGoMs = LetGoMs;
    LoadState m_load;
    MidiChoice m_choice;
    MidiSourceStates m_sources;
    QString m_inputPort;
};
