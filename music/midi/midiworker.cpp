#include "music/midi/midiworker.h"

#include "music/modules/moduleloader.h"

#include <QTimer>

namespace {

constexpr auto PollInterval = std::chrono::seconds(2);

} // namespace

MidiWorker::MidiWorker(QStringList moduleDirs, QString portName)
    : m_moduleDirs(std::move(moduleDirs)), m_portName(std::move(portName)), m_poll(new QTimer(this))
{
    m_poll->setInterval(PollInterval);
    // Hot-plug is a human act; a coarse timer lets the system batch the wake-ups.
    m_poll->setTimerType(Qt::VeryCoarseTimer);
    connect(m_poll, &QTimer::timeout, this, [this] { m_backend->connectNewSources(); });
}

MidiWorker::~MidiWorker() = default;

void MidiWorker::open()
{
    QString error;
    const auto create = reinterpret_cast<CreateMidiBackend *>(resolveModuleSymbol(
        m_moduleDirs, QStringLiteral("solvario-midi"), CreateMidiBackendSymbol, error));
    if (!create) {
        emit unavailable(tr("No MIDI input: the MIDI module could not be loaded (%1). "
                            "Reinstall Solvario with its MIDI module.")
                             .arg(error));
        return;
    }
    std::unique_ptr<MidiBackend> backend(create());
    std::string description, reason;
    if (!backend->open(m_portName.toStdString(), &MidiWorker::receive, this, description, reason)) {
        emit unavailable(tr("No MIDI input: neither the ALSA sequencer nor JACK is running (%1). "
                            "Load the snd-seq kernel module or start JACK to play from a MIDI "
                            "keyboard.")
                             .arg(QString::fromStdString(reason)));
        return;
    }
    m_backend = std::move(backend);
    m_poll->start();
    emit ready(QString::fromStdString(description));
}

void MidiWorker::shutDown()
{
    m_poll->stop();
    m_backend.reset(); // closes the ports and joins the MIDI threads
}

void MidiWorker::receive(void *context, int source, const std::uint8_t *bytes, std::size_t size)
{
    auto *worker = static_cast<MidiWorker *>(context);
    std::vector<MidiNote> notes;
    {
        QMutexLocker lock(&worker->m_parsersLock);
        notes = worker->m_parsers[source].feed(bytes, size);
    }
    for (const MidiNote &note : notes) {
        if (note.kind == MidiNote::On)
            emit worker->notePressed(note.channel, note.note);
        else
            emit worker->noteReleased(note.channel, note.note);
    }
}
