#include "music/midi/midiinput.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMidi, "solvario.midi")

MidiInput::MidiInput(QString portName, MidiBackendFactory factory, QObject *parent)
    : QObject(parent), m_portName(std::move(portName)), m_factory(std::move(factory))
{
    m_thread.setObjectName(QStringLiteral("MIDI"));
}

MidiInput::~MidiInput()
{
    if (!m_worker)
        return;
    QMetaObject::invokeMethod(m_worker, &MidiWorker::shutDown, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void MidiInput::start()
{
    if (!m_load.begin())
        return;
    m_worker = new MidiWorker(m_portName, m_factory);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &MidiWorker::ready, this,
            [this](const QString &description) { finish(true, description); });
    connect(m_worker, &MidiWorker::unavailable, this,
            [this](const QString &reason) { finish(false, reason); });
    connect(m_worker, &MidiWorker::notice, this,
            [](const QString &text) { qCWarning(lcMidi).noquote() << text; });
    // Emitted on MIDI threads; queued, they arrive on ours, in the order they were sent.
    connect(m_worker, &MidiWorker::notePlayed, this, &MidiInput::notePlayed, Qt::QueuedConnection);
    connect(m_worker, &MidiWorker::sustainChanged, this, &MidiInput::sustainChanged,
            Qt::QueuedConnection);
    connect(m_worker, &MidiWorker::notesOff, this, &MidiInput::notesOff, Qt::QueuedConnection);
    connect(m_worker, &MidiWorker::soundOff, this, &MidiInput::soundOff, Qt::QueuedConnection);
    connect(m_worker, &MidiWorker::pitchBendChanged, this, &MidiInput::pitchBendChanged,
            Qt::QueuedConnection);
    connect(m_worker, &MidiWorker::modulationChanged, this, &MidiInput::modulationChanged,
            Qt::QueuedConnection);
    connect(m_worker, &MidiWorker::sourceGone, this, &MidiInput::sourceGone, Qt::QueuedConnection);
    m_thread.start();
    QMetaObject::invokeMethod(m_worker, &MidiWorker::open, Qt::QueuedConnection);
}

void MidiInput::finish(bool open, const QString &status)
{
    if (!m_load.finish(open, status))
        return;
    if (open)
        qCInfo(lcMidi).noquote() << status;
    else
        qCWarning(lcMidi).noquote() << status;
    emit stateChanged();
}
