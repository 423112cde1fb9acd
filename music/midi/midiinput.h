#pragma once

#include "music/midi/midiworker.h"
#include "music/modules/loadstate.h"

#include <QObject>
#include <QThread>

/// MIDI keyboards as a source of notes: an input port that others can connect to, on the ALSA
/// sequencer (or JACK), joined to every keyboard, also ones plugged in later or plugged back.
/// Opens in the background after start(); without a MIDI system it logs why, once, and stays
/// quiet. Its signals (those of MidiWorker) are delivered on the thread that owns it, never on
/// a MIDI thread.
class MidiInput : public QObject
{
    Q_OBJECT

public:
    /// The port is called portName; the back end comes from the factory.
    MidiInput(QString portName, MidiBackendFactory factory, QObject *parent = nullptr);
    /// Closes the port before returning.
    ~MidiInput() override;

    /// Begins opening in the background; returns at once. Later calls do nothing.
    void start();
    LoadState::State state() const { return m_load.state(); }
    QString status() const { return m_load.status(); }

signals:
    void stateChanged();
    void notePlayed(quint32 source, int channel, Note note);
    void sustainChanged(quint32 source, int channel, bool down);
    void notesOff(quint32 source);
    void soundOff();
    void pitchBendChanged(int value);
    void modulationChanged(int value);
    void sourceGone(quint32 source);

private:
    void finish(bool open, const QString &status);

    QString m_portName;
    MidiBackendFactory m_factory;
    QThread m_thread;
    MidiWorker *m_worker = nullptr;
    LoadState m_load;
};
