#pragma once

#include "music/modules/loadstate.h"

#include <QObject>
#include <QStringList>
#include <QThread>

class MidiWorker;

/// MIDI keyboards as a source of notes: an input port named "Solvario" on the ALSA sequencer
/// (or JACK), connected to every hardware source, also ones plugged in later. Opens in the
/// background after start(); without a MIDI system it logs why, once, and stays quiet.
/// Its signals are delivered on the thread that owns it, never on a MIDI thread.
class MidiInput : public QObject
{
    Q_OBJECT

public:
    /// The port takes the name `portName`, the program's own.
    MidiInput(QStringList moduleDirs, QString portName, QObject *parent = nullptr);
    /// Closes the port before returning.
    ~MidiInput() override;

    /// Begins opening in the background; returns at once. Later calls do nothing.
    void start();
    LoadState::State state() const { return m_load.state(); }
    QString status() const { return m_load.status(); }

signals:
    void stateChanged();
    /// A key went down: channel 0 to 15, note 0 to 127.
    void notePressed(int channel, int note);
    /// A key came up (a note-off, or a note-on with velocity 0).
    void noteReleased(int channel, int note);

private:
    void finish(bool open, const QString &status);

    QStringList m_moduleDirs;
    QString m_portName;
    QThread m_thread;
    MidiWorker *m_worker = nullptr;
    LoadState m_load;
};
