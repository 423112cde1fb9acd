#include "music/sound/soundworker.h"

#include "music/modules/moduleloader.h"

#include <QFileInfo>
#include <QTimer>

namespace {

constexpr auto DefaultSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int SustainController = 64, ModulationController = 1, AllSoundOffController = 120;

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

SoundSetup SoundSetup::standard()
{
    SoundSetup setup;
    setup.moduleDirs = defaultModuleDirs();
    const QString own = qEnvironmentVariable("SOLVARIO_SOUNDFONT");
    setup.soundfont = own.isEmpty() ? QString::fromLatin1(DefaultSoundfont) : own;
    return setup;
}

SynthFactory SoundWorker::moduleSynth(const QStringList &moduleDirs)
{
    return [moduleDirs](QString &error) -> std::unique_ptr<SynthBackend> {
        const auto create = reinterpret_cast<CreateSynthBackend *>(resolveModuleSymbol(
            moduleDirs, QStringLiteral("solvario-sound"), CreateSynthBackendSymbol, error));
        if (!create)
            return nullptr;
        return std::unique_ptr<SynthBackend>(create());
    };
}

SoundWorker::SoundWorker(SoundSetup setup, SynthFactory factory)
    : m_setup(std::move(setup)), m_factory(std::move(factory)), m_idle(m_setup.quiet),
      m_idleTimer(new QTimer(this))
{
    m_idleTimer->setSingleShot(true);
    connect(m_idleTimer, &QTimer::timeout, this, &SoundWorker::stopIfIdle);
}

SoundWorker::~SoundWorker() = default;

void SoundWorker::load()
{
    QString error;
    std::unique_ptr<SynthBackend> synth = m_factory(error);
    if (!synth) {
        emit silent(tr("Sound is off: the sound module could not be loaded (%1). "
                       "Reinstall Solvario with its sound module.")
                        .arg(error));
        return;
    }
    const QFileInfo soundfont(m_setup.soundfont);
    if (!soundfont.isFile() || !soundfont.isReadable()) {
        emit silent(tr("Sound is off: no soundfont at %1. Install the package "
                       "timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.")
                        .arg(m_setup.soundfont));
        return;
    }
    std::string loadError;
    if (!synth->loadSoundfont(m_setup.soundfont.toStdString(), loadError)) {
        emit silent(tr("Sound is off: %1 is not a usable soundfont (%2). Install the package "
                       "timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.")
                        .arg(m_setup.soundfont, fromStd(loadError)));
        return;
    }
    synth->setNotifier(&SoundWorker::notified, this);
    m_synth = std::move(synth);
    // Open the output once now, so that a missing server is reported at start and the first
    // key does not wait for it; it closes again after the quiet time.
    QString description;
    if (!startOutput(description, error)) {
        m_synth.reset();
        emit silent(tr("Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or "
                       "connect a sound device, and restart Solvario.")
                        .arg(error));
        return;
    }
    emit ready(description);
    m_idle.outputOpened(IdlePolicy::Clock::now());
    scheduleStop();
}

bool SoundWorker::startOutput(QString &description, QString &error)
{
    const OutputSetup output{m_setup.drivers.toStdString(), m_setup.name.toStdString(),
                             m_setup.iconName.toStdString()};
    std::string text, reason;
    const bool started = m_synth->startOutput(output, text, reason);
    description = fromStd(text);
    error = fromStd(reason);
    return started;
}

void SoundWorker::play(Note note)
{
    if (note.kind == Note::On)
        noteOn(note.number, note.velocity);
    else
        noteOff(note.number);
}

void SoundWorker::noteOn(int note, int velocity)
{
    if (!m_synth || !Pitch::isMidi(note))
        return;
    m_idleTimer->stop();
    m_idle.noteOn(note);
    // The voice starts in the synthesizer before the output opens, so the output's first
    // period begins with the note's attack.
    m_synth->noteOn(note, std::clamp(velocity, Note::SoftestVelocity, Note::HardestVelocity));
    if (m_synth->outputRunning())
        return;
    QString description, error;
    if (!startOutput(description, error)) {
        m_synth.reset();
        emit silent(tr("Sound is off: the audio output went away (%1).").arg(error));
    }
}

void SoundWorker::noteOff(int note)
{
    if (!m_synth || !Pitch::isMidi(note))
        return;
    m_synth->noteOff(note);
    m_idle.noteOff(note, IdlePolicy::Clock::now());
    scheduleStop();
}

void SoundWorker::sustain(bool down)
{
    if (!m_synth)
        return;
    m_synth->controlChange(SustainController, down ? 127 : 0);
    m_idle.sustain(down, IdlePolicy::Clock::now());
    scheduleStop();
}

void SoundWorker::pitchBend(int value)
{
    if (m_synth)
        m_synth->pitchBend(std::clamp(value, 0, 16383));
}

void SoundWorker::modulation(int value)
{
    if (m_synth)
        m_synth->controlChange(ModulationController, std::clamp(value, 0, 127));
}

void SoundWorker::allSoundOff()
{
    if (!m_synth)
        return;
    m_synth->controlChange(AllSoundOffController, 0);
    m_idle.soundOff(IdlePolicy::Clock::now());
    scheduleStop();
}

void SoundWorker::allNotesOff()
{
    if (!m_synth)
        return;
    m_synth->allNotesOff();
    m_idle.allNotesOff(IdlePolicy::Clock::now());
    scheduleStop();
}

void SoundWorker::shutDown()
{
    m_idleTimer->stop();
    if (m_synth)
        m_synth->allNotesOff();
    m_synth.reset();
}

void SoundWorker::scheduleStop()
{
    const auto at = m_idle.stopAt();
    if (!at)
        return;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*at - IdlePolicy::Clock::now());
    m_idleTimer->start(std::max(wait, std::chrono::milliseconds(0)));
}

void SoundWorker::stopIfIdle()
{
    if (!m_synth)
        return;
    if (m_idle.mayStop(IdlePolicy::Clock::now()))
        m_synth->stopOutput();
    else
        scheduleStop(); // a coarse timer may fire a little early
}

void SoundWorker::notified(void *self, const std::string &text)
{
    // On the output's thread: the signal is queued to whoever listens.
    emit static_cast<SoundWorker *>(self)->notice(QString::fromStdString(text));
}
