// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/modules/loadstate.h"
#include "music/pitch/note.h"
#include "music/sound/pendingsounds.h"
#include "music/sound/soundworker.h"

#include <QObject>
#include <QThread>

/// The piano's sound: plays notes, the pedal and the wheels through a synthesizer (that of the
/// sound module, unless another factory is given) that loads on a thread of its own after
/// start(), so that nothing waits for it. What is played while it loads is kept (PendingSounds)
/// and played the moment it is ready. While it cannot be (no module, soundfont or audio output)
/// everything is silent; the reason is logged once, and the sound comes back by itself when
/// what was missing comes.
class PianoSound : public QObject
{
    Q_OBJECT

public:
    explicit PianoSound(SoundSetup setup = SoundSetup::standard(), QObject *parent = nullptr);
    PianoSound(SoundSetup setup, SynthFactory factory, QObject *parent = nullptr);
    /// Silences every note and closes the output before returning.
    ~PianoSound() override;

    /// Begins loading in the background; returns at once. Later calls do nothing.
    void start();

    LoadState::State state() const { return m_load.state(); }
    /// What is playing the sound (driver, period), or why there is none.
    QString status() const { return m_load.status(); }
    Missing missing() const { return m_load.missing(); }

    /// Has the synthesizer's thread run one of SoundWorker's slots with these arguments, such
    /// as send(&SoundWorker::play, note). What comes while it loads is played once it is ready
    /// (within PendingSounds' bounds, and counted in the log where it is not); what comes while
    /// it is unavailable is silent, as the window says.
    template <typename... Params, typename... Args>
    void send(void (SoundWorker::*slot)(Params...), Args &&...args)
    {
        if (m_load.isReady()) {
            post(slot, std::forward<Args>(args)...);
        } else if (m_load.state() != LoadState::Unavailable) {
            const auto [kind, key] = kindOf(slot, args...);
            m_pending.add(kind, key, [this, slot, ... args = std::forward<Args>(args)] {
                post(slot, args...);
            });
        }
    }

    /// Strikes keys together, as a chord, so that they start in the same period of the output;
    /// while it loads, they are kept as notes played one after the other.
    void strike(const QList<int> &notes, int velocity)
    {
        if (m_load.isReady()) {
            post(&SoundWorker::strike, notes, velocity);
            return;
        }
        for (const int note : notes)
            send(&SoundWorker::play, Note::on(note, velocity));
    }

    /// Plays from another soundfont: before start(), the one to load (the one it was made with
    /// stays, to fall back on should this one be gone); after, loaded beside the one that
    /// plays, which sounds on meanwhile. soundfontChanged() tells how it went.
    void setSoundfont(const QString &path);
    /// The soundfont that plays, or will.
    QString soundfont() const { return m_soundfont; }
    /// The last soundfont asked for, where it is not the one that plays, and why not.
    struct Refusal
    {
        QString path;
        SoundfontTrouble trouble = SoundfontTrouble::None;
        QString detail;
    };
    Refusal refusal() const { return m_refusal; }

signals:
    void stateChanged();
    void soundfontChanged();

private:
    template <typename... Params, typename... Args>
    void post(void (SoundWorker::*slot)(Params...), Args &&...args)
    {
        QMetaObject::invokeMethod(
            m_worker,
            [worker = m_worker, slot, ... args = std::forward<Args>(args)] {
                (worker->*slot)(args...);
            },
            Qt::QueuedConnection);
    }
    using Pending = std::pair<PendingSounds::Kind, int>;
    static Pending kindOf(void (SoundWorker::*)(Note), const Note &note)
    {
        return {note.kind == Note::On ? PendingSounds::Kind::NoteOn : PendingSounds::Kind::NoteOff,
                note.number};
    }
    static Pending kindOf(void (SoundWorker::*)(bool), bool) // the pedal
    {
        return {PendingSounds::Kind::Control, 0};
    }
    static Pending kindOf(void (SoundWorker::*slot)(int), int) // a wheel
    {
        return {PendingSounds::Kind::Control, slot == &SoundWorker::pitchBend ? 1 : 2};
    }
    static Pending kindOf(void (SoundWorker::*)()) // All Notes Off, All Sound Off
    {
        return {PendingSounds::Kind::Silence, 0};
    }

    void finish(bool ready, const QString &status, Missing missing);
    void soundfontTold(const QString &playing, const QString &refused, SoundfontTrouble trouble,
                       const QString &detail);

    SoundSetup m_setup;
    SynthFactory m_factory;
    QThread m_thread;
    SoundWorker *m_worker = nullptr; // lives on m_thread once started
    LoadState m_load;
    PendingSounds m_pending;
    QString m_soundfont;
    Refusal m_refusal;
};
