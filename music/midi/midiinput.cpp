#include "music/midi/midiinput.h"

#include "music/midi/midiworker.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMidi, "solvario.midi")

MidiInput::MidiInput(QStringList moduleDirs, QString portName, QObject *parent)
    : QObject(parent), m_moduleDirs(std::move(moduleDirs)), m_portName(std::move(portName))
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
    m_worker = new MidiWorker(m_moduleDirs, m_portName);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &MidiWorker::ready, this,
            [this](const QString &description) { finish(true, description); });
    connect(m_worker, &MidiWorker::unavailable, this,
            [this](const QString &reason) { finish(false, reason); });
    // Emitted on MIDI threads; queued, they arrive on ours.
    connect(m_worker, &MidiWorker::notePressed, this, &MidiInput::notePressed,
            Qt::QueuedConnection);
    connect(m_worker, &MidiWorker::noteReleased, this, &MidiInput::noteReleased,
            Qt::QueuedConnection);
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
