// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/midi/midiinput.h"

#include <QLoggingCategory>

// Runs a MidiWorker on a thread of its own and keeps, on the owner's thread, copies of what it
// reports: state, sources and port. start() makes the worker and queues its open(); later requests
// go to it as queued calls, and its signals come back the same way, so the members here need no
// lock. The choice is held on both sides and both apply the same changes in the same order.
// Destruction queues the worker's shutDown() and waits a bounded time for the thread.
Q_LOGGING_CATEGORY(lcMidi, "solvario.midi")

MidiInput::MidiInput(QString portName, MidiBackendFactory factory, QObject *parent)
    : QObject(parent), m_portName(std::move(portName)), m_factory(std::move(factory)),
      m_messages(new MidiMessages(this)), m_thread(new QThread(this))
{
    m_thread->setObjectName(QStringLiteral("MIDI"));
}

MidiInput::~MidiInput()
{
    if (!m_worker)
        return;
    // Let go on its own thread, then that thread ends.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] {
        worker->shutDown();
        QThread::currentThread()->quit();
    });
    if (m_thread->wait(m_letGoMs))
        return;
    // The system does not answer: the thread, its worker and the messages it feeds are left
    // as they are, to end with the program, rather than the program waiting on them.
    qCWarning(lcMidi).noquote() << "The MIDI system did not let go of the port within"
                                << m_letGoMs << "ms; closing without it";
    // As children these would be deleted with this object: destroying a running QThread aborts the
    // program, and the worker still holds a reference to the messages.
    m_thread->setParent(nullptr);
    m_messages->setParent(nullptr);
    connect(m_thread, &QThread::finished, m_messages, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
}

void MidiInput::setChoice(const MidiChoice &choice)
{
    m_choice = choice;
    if (m_worker)
        QMetaObject::invokeMethod(m_worker,
                                  [worker = m_worker, choice] { worker->setChoice(choice); });
}

void MidiInput::join(const MidiSourceId &id, bool device, bool joined)
{
    // Before start() there is no worker: the choice is only kept, and start() hands it over.
    if (!m_choice.choose(id, device, joined))
        return;
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker, id, device, joined] {
            worker->join(id, device, joined);
        });
    emit choiceChanged(m_choice);
}

void MidiInput::start()
{
    if (!m_load.begin())
        return;
    m_worker = new MidiWorker(m_portName, m_factory, *m_messages);
    m_worker->setChoice(m_choice);
    // The worker has no parent, as moveToThread() requires; its timer and retry watch are its
    // children and move with it.
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &MidiWorker::ready, this,
            [this](const QString &description, const QString &inputPort) {
                // Set before finish(), so that a listener to stateChanged() already reads the new
                // port.
                m_inputPort = inputPort;
                finish(true, description, Missing::Nothing);
            });
    connect(m_worker, &MidiWorker::unavailable, this,
            [this](const QString &reason, Missing missing) { finish(false, reason, missing); });
    connect(m_worker, &MidiWorker::notice, this,
            [](const QString &text) { qCWarning(lcMidi).noquote() << text; });
    connect(m_worker, &MidiWorker::sourcesChanged, this, [this](const MidiSourceStates &sources) {
        m_sources = sources;
        emit sourcesChanged();
    });
    m_thread->start();
    QMetaObject::invokeMethod(m_worker, &MidiWorker::open, Qt::QueuedConnection);
}

void MidiInput::finish(bool open, const QString &status, Missing missing)
{
    if (!m_load.finish(open, status, missing))
        return;
    if (open)
        qCInfo(lcMidi).noquote() << status;
    else
        qCWarning(lcMidi).noquote() << status;
    emit stateChanged();
}
