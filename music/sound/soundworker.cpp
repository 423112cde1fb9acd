// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/soundworker.h"

#include "music/modules/moduleloader.h"
#include "music/modules/retrywatch.h"
#include "music/sound/realtimekitbus.h"

#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <array>

namespace {

// Keeps the synthesizer, its soundfont and the audio output working together on a worker thread.
// load() makes the synthesizer, gives it a soundfont and opens the output; a failure ends in
// goSilent(), which leaves m_synth null and watches the folders where a missing soundfont or
// output would appear, so that retry() can load again. Notes and the pedal go both to the
// synthesizer and to m_idle, whose stop time sets the timer that closes the output. The output's
// own thread only calls woken(), and tend() acts on its news here.
constexpr auto DefaultSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

SoundSetup SoundSetup::standard()
{
    SoundSetup setup;
    setup.moduleDirs = defaultModuleDirs();
    const QString own = environmentSoundfont();
    setup.soundfont = own.isEmpty() ? standardSoundfont() : own;
    setup.outputFolders =
        audioFolders(qEnvironmentVariable("PULSE_SERVER"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
    setup.realtimeKit = [] { return std::make_unique<RealtimeKitBus>(); };
    return setup;
}

QString SoundSetup::standardSoundfont()
{
    return QString::fromLatin1(DefaultSoundfont);
}

QString SoundSetup::environmentSoundfont()
{
    return qEnvironmentVariable("SOLVARIO_SOUNDFONT");
}

QStringList SoundSetup::audioFolders(const QString &pulseServer, const QString &runtimeDir)
{
    QStringList folders;
    if (!pulseServer.trimmed().isEmpty()) {
        // A list of servers, tried in turn; only local ones have a socket to watch for.
        for (QString server : pulseServer.split(u' ', Qt::SkipEmptyParts)) {
            // An entry such as {id}unix:/run/pulse/native loses its prefixes in turn and yields
            // the folder /run/pulse; one such as tcp:host never comes to start with a slash and is
            // passed over.
            if (server.startsWith(u'{'))
                server = server.mid(server.indexOf(u'}') + 1); // {machine id}unix:/path
            if (server.startsWith(QLatin1String("unix:")))
                server = server.mid(5);
            if (server.startsWith(u'/'))
                folders << QFileInfo(server).path();
        }
    } else if (!runtimeDir.isEmpty()) {
        folders << runtimeDir + QStringLiteral("/pulse");
    }
    folders << QStringLiteral("/dev/snd");
    // Several servers may have their sockets in one folder, which needs watching only once.
    folders.removeDuplicates();
    return folders;
}

SynthFactory SoundWorker::moduleSynth(const QStringList &moduleDirs)
{
    // The folders are captured by value, since the function outlives this call and also runs on
    // the loader's thread. The symbol is looked up at each call, so a failure is reported through
    // error each time.
    return [moduleDirs](QString &error) -> std::unique_ptr<SynthBackend> {
        const auto create = reinterpret_cast<CreateSynthBackend *>(resolveModuleSymbol(
            moduleDirs, QStringLiteral("solvario-sound"), CreateSynthBackendSymbol, error));
        if (!create)
            return nullptr;
        return std::unique_ptr<SynthBackend>(create());
    };
}

// The initialisers read m_setup and m_factory rather than the parameters, which have been moved
// from by then. This relies on the two members being declared before those that use them.
SoundWorker::SoundWorker(SoundSetup setup, SynthFactory factory)
    : m_setup(std::move(setup)), m_factory(std::move(factory)), m_idle(m_setup.quiet),
      m_idleTimer(new QTimer(this)), m_retry(new RetryWatch(this)),
      m_loader(new SoundfontLoader(
          m_factory, [this](SoundfontLoader::Result &result) { loaded(result); }, this))
{
    m_idleTimer->setSingleShot(true);
    connect(m_idleTimer, &QTimer::timeout, this, &SoundWorker::stopIfIdle);
    connect(m_retry, &RetryWatch::tryAgain, this, &SoundWorker::retry);
}

SoundWorker::~SoundWorker()
{
    // The output's thread goes before the wake-up it writes to, and the notifier before the
    // descriptor it watches.
    m_synth.reset();
    delete m_woken;
}

void SoundWorker::goSilent(const QString &reason, Missing missing)
{
    m_missing = missing;
    // Destroying the synthesizer before silent() is emitted means that a slot called directly
    // already finds the sound off.
    m_synth.reset();
    m_idleTimer->stop();
    emit silent(reason, missing);
    // Looked for again where it would come: a soundfont installed, a server started.
    if (missing == Missing::Soundfont)
        m_retry->watch({QFileInfo(m_setup.soundfont).path()});
    else if (missing == Missing::AudioOutput)
        m_retry->watch(m_setup.outputFolders);
}

void SoundWorker::retry()
{
    // A change where nothing of what is missing has appeared yet (another program's file in the
    // runtime folder) is no reason to read the soundfont again.
    if (m_missing == Missing::Soundfont && !QFileInfo::exists(m_setup.soundfont))
        return;
    // One existing folder is enough to try again; load() itself finds out whether an output can be
    // opened there.
    if (m_missing == Missing::AudioOutput &&
        std::none_of(m_setup.outputFolders.begin(), m_setup.outputFolders.end(),
                     [](const QString &folder) { return QFileInfo(folder).isDir(); }))
        return;
    load();
}

void SoundWorker::load()
{
    // A synthesizer that is already there makes this a no-op, so a repeated or late retry does no
    // harm to what plays.
    if (m_synth)
        return;
    if (!m_woken) {
        // Made on the worker's thread, where it is read.
        m_woken = new QSocketNotifier(m_wakeup.fd(), QSocketNotifier::Read, this);
        connect(m_woken, &QSocketNotifier::activated, this, &SoundWorker::tend);
    }
    QString error;
    std::unique_ptr<SynthBackend> synth = m_factory(error);
    if (!synth) {
        goSilent(tr("Sound is off: the sound module could not be loaded (%1). "
                    "Reinstall Solvario with its sound module.")
                     .arg(error),
                 Missing::Module);
        return;
    }
    // The reason has already been told by goSilent(), and the synthesizer made here is dropped.
    if (!loadSoundfontInto(*synth))
        return;
    // Set before the output is started, so that its thread can report from the beginning. The
    // pointer to this object is why the destructor lets the synthesizer go first.
    synth->setWaker(&SoundWorker::woken, this);
    // startOutput() works on m_synth, so it has to be in place before the output is opened.
    m_synth = std::move(synth);
    emit soundfontChanged(m_setup.soundfont, m_refused, m_refusal, m_refusalDetail);
    // Open the output once now, so that a missing server is reported at start and the first
    // key does not wait for it; it closes again after the quiet time.
    QString description;
    if (!startOutput(description, error)) {
        goSilent(tr("Sound is off: no audio output (%1). Start PulseAudio or PipeWire, or "
                    "connect a sound device; the sound comes back by itself.")
                     .arg(error),
                 Missing::AudioOutput);
        return;
    }
    // The watch ends only once the output is open; until then a failure still needs it.
    m_retry->stop();
    m_missing = Missing::Nothing;
    // The new synthesizer has no key down and its controls at rest, so the idle state and the
    // remembered pedal and wheels start afresh with it.
    m_idle = IdlePolicy(m_setup.quiet);
    m_sustained = false;
    m_bend = 8192;
    m_modulation = 0;
    emit ready(description);
    // No key is held yet, so the quiet time is counted from this moment.
    m_idle.outputOpened(IdlePolicy::Clock::now());
    scheduleStop();
}

bool SoundWorker::loadSoundfontInto(SynthBackend &synth)
{
    std::string error;
    const auto readable = [](const QString &path) {
        const QFileInfo file(path);
        return file.isFile() && file.isReadable();
    };
    // The fallback is tried only where the chosen soundfont is unreadable or the synthesizer turns
    // it down.
    if ((readable(m_setup.soundfont) &&
         synth.loadSoundfont(m_setup.soundfont.toStdString(), error)) ||
        loadFallback(synth, error))
        return true;
    // Looked at again to tell a missing file from one that was read but is of no use, as the
    // advice to the user differs.
    if (!readable(m_setup.soundfont))
        goSilent(tr("Sound is off: no soundfont at %1. Install the package "
                    "timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.")
                     .arg(m_setup.soundfont),
                 Missing::Soundfont);
    else
        goSilent(tr("Sound is off: %1 is not a usable soundfont (%2). Install the package "
                    "timgm6mb-soundfont, or set SOLVARIO_SOUNDFONT to a .sf2 file.")
                     .arg(m_setup.soundfont, fromStd(error)),
                 Missing::Soundfont);
    return false;
}

// Needs a synthesizer in m_synth. On success the description is the output's own text, followed by
// the priority where RealtimeKit was asked; on failure only error matters.
bool SoundWorker::startOutput(QString &description, QString &error)
{
    const OutputSetup output{m_setup.drivers.toStdString(), m_setup.name.toStdString(),
                             m_setup.iconName.toStdString()};
    std::string text, reason;
    const bool started = m_synth->startOutput(output, text, reason);
    description = fromStd(text);
    error = fromStd(reason);
    if (!started)
        return false;
    if (const QString priority = makeRealtime(); !priority.isEmpty()) {
        description += QStringLiteral(", ") + priority;
        // Said once, and again only when it changes.
        if (!m_priority.isEmpty() && priority != m_priority)
            emit notice(tr("The sound now plays %1.").arg(priority));
        m_priority = priority;
    }
    return true;
}

// Returns an empty text where there is nothing to ask: no output thread, no priority wanted,
// real-time already, or no RealtimeKit set up. Otherwise the text tells of a grant or a refusal
// alike, since a refusal does not stop the sound.
QString SoundWorker::makeRealtime()
{
    const OutputThread thread = m_synth->outputThread();
    if (thread.id == 0 || thread.wanted <= 0 || thread.realtime || !m_setup.realtimeKit)
        return {};
    // Kept from then on, as the output is opened anew after each quiet time and its thread asked
    // for again.
    if (!m_realtimeKit)
        m_realtimeKit = m_setup.realtimeKit();
    return RealtimeGrant::ask(*m_realtimeKit, quint64(thread.id), thread.wanted,
                              fromStd(thread.refusal))
        .how;
}

// Destroys the synthesizer through goSilent(), so a caller must not use m_synth afterwards.
void SoundWorker::outputLost(const QString &why)
{
    goSilent(tr("Sound is off: the audio output went away (%1).").arg(why), Missing::AudioOutput);
}

void SoundWorker::play(Note note)
{
    if (note.kind == Note::On)
        noteOn(note.number, note.velocity);
    else
        noteOff(note.number);
}

void SoundWorker::strike(const QList<int> &notes, int velocity)
{
    noteOns(notes, velocity);
}

void SoundWorker::noteOn(int note, int velocity)
{
    noteOns(std::span<const int>(&note, 1), velocity);
}

// Filters the keys into a fixed array, so a chord needs no allocation here: 60, 300 and 64 leave
// two keys, 60 and 64. Keys beyond the 128th are dropped. The rest reach the synthesizer in one
// call, which lets them start together.
void SoundWorker::noteOns(std::span<const int> notes, int velocity)
{
    std::array<int, 128> keys;
    std::size_t count = 0;
    for (const int note : notes) {
        if (Pitch::isMidi(note) && count < keys.size())
            keys[count++] = note;
    }
    if (!m_synth || count == 0)
        return;
    // A stop that was due must not close the output under the new notes.
    m_idleTimer->stop();
    for (std::size_t i = 0; i < count; ++i)
        m_idle.noteOn(keys[i]);
    // The voices start in the synthesizer before the output opens, so the output's first
    // period begins with their attack.
    m_synth->noteOns(std::span<const int>(keys.data(), count),
                     std::clamp(velocity, Note::SoftestVelocity, Note::HardestVelocity));
    // After a quiet time the output is closed while the synthesizer stays loaded, so the key that
    // ends the silence opens it again.
    if (m_synth->outputRunning())
        return;
    QString description, error;
    if (!startOutput(description, error))
        outputLost(error);
}

void SoundWorker::noteOff(int note)
{
    if (!m_synth || !Pitch::isMidi(note))
        return;
    m_synth->noteOff(note);
    // The time of the release is passed on because the quiet time depends on it; scheduleStop()
    // then reads the new deadline.
    m_idle.noteOff(note, IdlePolicy::Clock::now());
    scheduleStop();
}

void SoundWorker::sustain(bool down)
{
    if (!m_synth)
        return;
    m_sustained = down;
    // A MIDI pedal is a controller value, 127 for down and 0 for up.
    m_synth->controlChange(SustainController, down ? 127 : 0);
    m_idle.sustain(down, IdlePolicy::Clock::now());
    scheduleStop();
}

void SoundWorker::pitchBend(int value)
{
    // Kept to the 14 bits of a MIDI bend, so 20000 becomes 16383 and -5 becomes 0. It is
    // remembered even with no synthesizer to take it.
    m_bend = std::clamp(value, 0, 16383);
    if (m_synth)
        m_synth->pitchBend(m_bend);
}

void SoundWorker::modulation(int value)
{
    m_modulation = std::clamp(value, 0, 127);
    if (m_synth)
        m_synth->controlChange(ModulationController, m_modulation);
}

void SoundWorker::allSoundOff()
{
    if (!m_synth)
        return;
    // This controller cuts the voices off, including those the pedal holds, whereas allNotesOff()
    // lets them fade. That is why m_idle is told of the two in different ways.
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

void SoundWorker::tend()
{
    // Cleared before the news is read: a wake-up that comes during the reading stays pending and
    // brings another run. Cleared afterwards, it could be lost along with its news.
    m_wakeup.clear();
    if (!m_synth)
        return;
    for (const OutputNews &news : m_synth->tend()) {
        if (news.kind == OutputNews::LatencyGrew) {
            emit notice(fromStd(news.text));
            continue;
        }
        // Gone while open: at once again, should the server have come straight back; else it
        // is said now, not at the next key.
        m_synth->stopOutput();
        QString description, error;
        if (!startOutput(description, error)) {
            // Gives the reason the output was lost, not why reopening failed. The synthesizer is
            // gone after this, so the loop must end here.
            outputLost(fromStd(news.text));
            return;
        }
        // With no key down, the reopened output gets a new quiet time; with one held, it is the
        // later release that starts it.
        if (!m_idle.anyHeld())
            m_idle.outputOpened(IdlePolicy::Clock::now());
        scheduleStop();
    }
}

void SoundWorker::shutDown()
{
    // Goes first: its destructor joins the loading thread, and a result still queued for the
    // loader is discarded with it, so loaded() cannot run after the synthesizer is closed.
    delete std::exchange(m_loader, nullptr); // waits for a soundfont that loads
    m_idleTimer->stop();
    m_retry->stop();
    if (m_synth)
        m_synth->allNotesOff();
    m_synth.reset();
}

void SoundWorker::scheduleStop()
{
    // No stop time means that no stop is due. A timer still running from before is left alone,
    // because stopIfIdle() asks m_idle again when it fires.
    const auto at = m_idle.stopAt();
    if (!at)
        return;
    // Rounded up, so 20.3 ms become 21 and the timer does not fire just short of the deadline. A
    // deadline already past gives a negative wait, which becomes 0 and fires on the next turn of
    // the event loop.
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

// A static function with an untyped pointer, as setWaker() takes them. The wake-up makes the
// descriptor readable, m_woken notices it in the worker's event loop, and tend() runs there, where
// locks, memory and signals cannot hold up the audio.
void SoundWorker::woken(void *self)
{
    // On the output's real-time thread: only the wake-up.
    static_cast<SoundWorker *>(self)->m_wakeup.wake();
}
