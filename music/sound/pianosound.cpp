// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/pianosound.h"

#include <QLoggingCategory>

// Runs a SoundWorker on its own thread and keeps the owner's side of its state. start() creates
// the worker and queues its load; the worker answers by signals, which finish() and
// soundfontTold() turn into state, log lines and signals of this object. Calls to the worker are
// queued to its thread, so they run there in the order posted.
Q_LOGGING_CATEGORY(lcSound, "solvario.sound")
// The output's latency as it grows after underruns: apart, so that it can be followed alone.
Q_LOGGING_CATEGORY(lcLatency, "solvario.sound.latency")

PianoSound::PianoSound(SoundSetup setup, QObject *parent)
    : PianoSound(setup, SoundWorker::moduleSynth(setup.moduleDirs), parent)
{
}

PianoSound::PianoSound(SoundSetup setup, SynthFactory factory, QObject *parent)
    : QObject(parent), m_setup(std::move(setup)), m_factory(std::move(factory)),
      m_soundfont(m_setup.soundfont)
{
    m_thread.setObjectName(QStringLiteral("Sound"));
}

PianoSound::~PianoSound()
{
    if (!m_worker)
        return;
    // Blocks until the worker has shut down, which needs its event loop still running, so it must
    // come before quit(). Calling it from the worker's own thread would deadlock.
    QMetaObject::invokeMethod(m_worker, &SoundWorker::shutDown, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void PianoSound::start()
{
    // Lets only the first call through, so a second worker is never made.
    if (!m_load.begin())
        return;
    m_worker = new SoundWorker(m_setup, m_factory);
    m_worker->moveToThread(&m_thread);
    // The worker lives on the other thread, so it is deleted as that thread finishes, not directly
    // from here.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SoundWorker::ready, this,
            [this](const QString &description) { finish(true, description, Missing::Nothing); });
    connect(m_worker, &SoundWorker::silent, this,
            [this](const QString &reason, Missing missing) { finish(false, reason, missing); });
    connect(m_worker, &SoundWorker::soundfontChanged, this, &PianoSound::soundfontTold);
    // Having this object as context makes the lambda run on its thread, not the worker's.
    connect(m_worker, &SoundWorker::notice, this,
            [](const QString &text) { qCInfo(lcLatency).noquote() << text; });
    m_thread.start(QThread::HighPriority);
    QMetaObject::invokeMethod(m_worker, &SoundWorker::load, Qt::QueuedConnection);
}

void PianoSound::finish(bool ready, const QString &status, Missing missing)
{
    if (!m_load.finish(ready, status, missing))
        return;
    if (ready)
        qCInfo(lcSound).noquote() << status;
    else
        qCWarning(lcSound).noquote() << status;
    // What was played while it loaded, now: before anything that reacts to the change. Where
    // the sound cannot come, it is dropped, as the window says.
    if (!ready)
        m_pending.clear();
    // The load state is already settled here, and each call only posts to the worker, so the kept
    // notes are queued ahead of whatever stateChanged() sets off. After clear() the list is empty.
    for (const PendingSounds::Call &call : m_pending.take())
        call();
    if (const int unheard = m_pending.takeUnheard())
        qCInfo(lcSound).noquote() << unheard
                                  << "notes played while the sound loaded were not heard";
    emit stateChanged();
}

void PianoSound::setSoundfont(const QString &path)
{
    if (!m_worker) {
        // Only the first change fills the fallback: made with A, then set to B and C, it loads C
        // and falls back to A.
        if (m_setup.fallbackSoundfont.isEmpty())
            m_setup.fallbackSoundfont = m_setup.soundfont;
        m_setup.soundfont = path;
        m_soundfont = path;
        return;
    }
    // m_soundfont stays as it is until the worker reports through soundfontTold(), since the new
    // file may be refused.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, path] { worker->changeSoundfont(path); },
        Qt::QueuedConnection);
}

void PianoSound::soundfontTold(const QString &playing, const QString &refused,
                               SoundfontTrouble trouble, const QString &detail)
{
    const Refusal refusal{refused, trouble, detail};
    // A report that changes nothing is dropped, so the same refusal is not logged or signalled
    // twice in a row.
    if (playing == m_soundfont && refusal.path == m_refusal.path &&
        refusal.trouble == m_refusal.trouble && refusal.detail == m_refusal.detail)
        return;
    m_soundfont = playing;
    m_refusal = refusal;
    if (!refused.isEmpty()) {
        const QString why = !detail.isEmpty() ? detail
                            : trouble == SoundfontTrouble::NoFile
                                ? QStringLiteral("no such file")
                                : QStringLiteral("not a soundfont");
        qCWarning(lcSound).noquote() << "The soundfont" << refused << "was not loaded:" << why;
    }
    emit soundfontChanged();
}
