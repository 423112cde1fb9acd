#pragma once

#include "music/midi/midibackend.h"
#include "music/midi/midiparser.h"

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <map>
#include <memory>

class QTimer;

/// The MIDI input on its own thread: loads the module, opens the port, and looks for new
/// hardware every two seconds. Notes are signalled from the MIDI system's threads.
class MidiWorker : public QObject
{
    Q_OBJECT

public:
    MidiWorker(QStringList moduleDirs, QString portName);
    ~MidiWorker() override;

    void open();
    void shutDown();

    /// The back end's Receiver: parses one source's bytes and signals their notes, on the
    /// calling (MIDI) thread.
    static void receive(void *context, int source, const std::uint8_t *bytes, std::size_t size);

signals:
    void ready(const QString &description);
    void unavailable(const QString &reason);
    void notePressed(int channel, int note);
    void noteReleased(int channel, int note);

private:
    QStringList m_moduleDirs;
    QString m_portName;
    std::unique_ptr<MidiBackend> m_backend;
    QMutex m_parsersLock;
    std::map<int, MidiParser> m_parsers; // one per source: each has its own running status
    QTimer *m_poll;
};
