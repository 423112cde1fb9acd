#include "music/sound/pianosound.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSound, "solvario.sound")

PianoSound::PianoSound(SoundSetup setup, QObject *parent)
    : QObject(parent), m_setup(std::move(setup))
{
    m_thread.setObjectName(QStringLiteral("Sound"));
}

PianoSound::~PianoSound()
{
    if (!m_worker)
        return;
    QMetaObject::invokeMethod(m_worker, &SoundWorker::shutDown, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void PianoSound::start()
{
    if (!m_load.begin())
        return;
    m_worker = new SoundWorker(m_setup);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SoundWorker::ready, this,
            [this](const QString &description) { finish(true, description); });
    connect(m_worker, &SoundWorker::silent, this,
            [this](const QString &reason) { finish(false, reason); });
    m_thread.start(QThread::HighPriority);
    QMetaObject::invokeMethod(m_worker, &SoundWorker::load, Qt::QueuedConnection);
}

void PianoSound::finish(bool ready, const QString &status)
{
    if (!m_load.finish(ready, status))
        return;
    if (ready)
        qCInfo(lcSound).noquote() << status;
    else
        qCWarning(lcSound).noquote() << status;
    emit stateChanged();
}

void PianoSound::noteOn(int note)
{
    // A key played while the synthesizer loads is silent rather than late.
    if (!m_load.isReady())
        return;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, note] { worker->noteOn(note); }, Qt::QueuedConnection);
}

void PianoSound::noteOff(int note)
{
    if (!m_load.isReady())
        return;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, note] { worker->noteOff(note); }, Qt::QueuedConnection);
}

void PianoSound::allNotesOff()
{
    if (!m_load.isReady())
        return;
    QMetaObject::invokeMethod(m_worker, &SoundWorker::allNotesOff, Qt::QueuedConnection);
}
