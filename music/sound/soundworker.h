#pragma once

#include "music/sound/idlepolicy.h"
#include "music/sound/synthbackend.h"

#include <QObject>
#include <QStringList>
#include <memory>

class QTimer;

/// Where the sound comes from and where it goes.
struct SoundSetup
{
    QStringList moduleDirs;
    QString soundfont;
    QString drivers = QStringLiteral("pulseaudio,alsa");
    std::chrono::milliseconds quiet = IdlePolicy::DefaultQuiet;

    /// The installed module, the user's SOLVARIO_SOUNDFONT or Debian's General MIDI
    /// soundfont, PulseAudio then ALSA.
    static SoundSetup standard();
};

/// The synthesizer on its own thread: loads the module and the soundfont, plays notes, and
/// closes the audio output while nothing sounds. Every slot runs on the worker's thread.
class SoundWorker : public QObject
{
    Q_OBJECT

public:
    explicit SoundWorker(SoundSetup setup);
    ~SoundWorker() override;

    void load();
    void noteOn(int note);
    void noteOff(int note);
    void allNotesOff();
    /// Silences and closes everything while the thread still runs.
    void shutDown();

signals:
    void ready(const QString &description);
    void silent(const QString &reason);

private:
    bool startOutput(QString &description, QString &error);
    void scheduleStop();
    void stopIfIdle();

    SoundSetup m_setup;
    std::unique_ptr<SynthBackend> m_synth; // null until loaded, and when there is no output
    IdlePolicy m_idle;
    QTimer *m_idleTimer;
};
