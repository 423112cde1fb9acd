/*
 * Runs a MidiWorker on a thread of its own and brings what it reports back to this object's
 * thread. start() creates the worker and queues its open(); the answer, ready or unavailable, ends
 * in finish(), while note signals are passed on as this object's own.
 */
#include "midiinput.h"

#include "midiworker.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMidi, "solvario.midi")

MidiInput::MidiInput(QStringList moduleDirs, QObject *parent)
    : QObject(parent), m_moduleDirs(std::move(moduleDirs))
{
    m_thread.setObjectName(QStringLiteral("MIDI"));
}

MidiInput::~MidiInput()
{
    if (!m_worker)
        return;
    // Waits until shutDown has run on the worker's thread. That needs the thread's event loop, so
    // quit() may only follow it.
    QMetaObject::invokeMethod(m_worker, &MidiWorker::shutDown, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void MidiInput::start()
{
    if (m_worker)
        return;
    m_worker = new MidiWorker(m_moduleDirs);
    // The worker is made without a parent because an object with a parent can't change threads.
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &MidiWorker::ready, this,
            [this](const QString &description) { finish(State::Open, description); });
    connect(m_worker, &MidiWorker::unavailable, this,
            [this](const QString &reason) { finish(State::Unavailable, reason); });
    // Emitted on MIDI threads; queued, they arrive on ours.
    connect(m_worker, &MidiWorker::notePressed, this, &MidiInput::notePressed,
            Qt::QueuedConnection);
    connect(m_worker, &MidiWorker::noteReleased, this, &MidiInput::noteReleased,
            Qt::QueuedConnection);
    m_state = State::Opening;
    m_thread.start();
    QMetaObject::invokeMethod(m_worker, &MidiWorker::open, Qt::QueuedConnection);
}

void MidiInput::finish(State state, const QString &status)
{
    m_state = state;
    m_status = status;
    if (state == State::Open)
        qCInfo(lcMidi).noquote() << status;
    else
        qCWarning(lcMidi).noquote() << status;
    emit stateChanged(state);
}
