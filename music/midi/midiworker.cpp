#include "music/midi/midiworker.h"

#include "music/modules/moduleloader.h"

#include <QTimer>
#include <algorithm>

namespace {

constexpr auto PollInterval = std::chrono::seconds(2);

// The controllers a keyboard sends that are more than a value to pass on.
enum Controller : std::uint8_t {
    Modulation = 1,
    Sustain = 64,
    AllSoundOff = 120,
    ResetAllControllers = 121,
    AllNotesOff = 123,
    // Omni off, omni on, mono, poly: each ends every note too.
    LastModeMessage = 127,
};

} // namespace

MidiBackendFactory MidiWorker::moduleBackend(const QStringList &moduleDirs)
{
    return [moduleDirs](QString &error) -> std::unique_ptr<MidiBackend> {
        const auto create = reinterpret_cast<CreateMidiBackend *>(resolveModuleSymbol(
            moduleDirs, QStringLiteral("solvario-midi"), CreateMidiBackendSymbol, error));
        if (!create)
            return nullptr;
        return std::unique_ptr<MidiBackend>(create());
    };
}

MidiWorker::MidiWorker(QString portName, MidiBackendFactory factory)
    : m_portName(std::move(portName)), m_factory(std::move(factory)), m_poll(new QTimer(this))
{
    m_poll->setInterval(PollInterval);
    // Hot-plug is a human act; a coarse timer lets the system batch the wake-ups.
    m_poll->setTimerType(Qt::VeryCoarseTimer);
    connect(m_poll, &QTimer::timeout, this, &MidiWorker::look);
}

MidiWorker::~MidiWorker() = default;

void MidiWorker::open()
{
    QString error;
    std::unique_ptr<MidiBackend> backend = m_factory(error);
    if (!backend) {
        // Qualified: lupdate loses the class here after moduleBackend()'s lambda.
        emit unavailable(MidiWorker::tr("No MIDI input: the MIDI module could not be loaded (%1). "
                                        "Reinstall Solvario with its MIDI module.")
                             .arg(error));
        return;
    }
    std::string description, reason;
    if (!backend->open(m_portName.toStdString(), &MidiWorker::receive, &MidiWorker::announce, this,
                       description, reason)) {
        emit unavailable(
            MidiWorker::tr("No MIDI input: neither the ALSA sequencer nor JACK is running (%1). "
                           "Load the snd-seq kernel module or start JACK to play from a MIDI "
                           "keyboard.")
                .arg(QString::fromStdString(reason)));
        return;
    }
    m_backend = std::move(backend);
    look();
    m_poll->start();
    emit ready(QString::fromStdString(description));
}

void MidiWorker::shutDown()
{
    m_poll->stop();
    m_backend.reset(); // closes the port and joins the MIDI threads
}

bool MidiWorker::joined(const MidiSource &source) const
{
    return std::any_of(m_joined.begin(), m_joined.end(),
                       [&](const MidiSource &j) { return j.sameAs(source); });
}

void MidiWorker::look()
{
    m_lookPending = false;
    if (!m_backend)
        return;
    const std::vector<MidiSource> now = m_backend->sources();
    const auto listed = [&](const MidiSource &source) {
        return std::any_of(now.begin(), now.end(),
                           [&](const MidiSource &s) { return s.sameAs(source); });
    };

    // Devices that went, or came back between two looks: their old connection is gone.
    for (auto it = m_joined.begin(); it != m_joined.end();) {
        if (listed(*it) && m_backend->connected(it->address)) {
            ++it;
            continue;
        }
        m_backend->disconnect(*it);
        forget(it->address);
        it = m_joined.erase(it);
    }
    // Whatever else has sent to us (a program the user connected) and is no longer connected.
    // The MIDI threads wait on the lock, so the MIDI system is asked with it open.
    std::vector<int> senders;
    {
        QMutexLocker lock(&m_sendersLock);
        for (const auto &[address, sender] : m_senders)
            senders.push_back(address);
    }
    for (int address : senders) {
        if (!m_backend->connected(address))
            forget(address);
    }

    std::erase_if(m_refused, [&](const MidiSource &source) { return !listed(source); });
    for (const MidiSource &source : now) {
        if (!source.device || joined(source))
            continue;
        std::string error;
        if (m_backend->connect(source, error)) {
            m_joined.push_back(source);
            std::erase_if(m_refused, [&](const MidiSource &s) { return s.sameAs(source); });
            continue;
        }
        // Tried again at the next look; said once.
        const bool said = std::any_of(m_refused.begin(), m_refused.end(),
                                      [&](const MidiSource &s) { return s.sameAs(source); });
        if (!said) {
            m_refused.push_back(source);
            emit notice(
                tr("The MIDI keyboard %1 could not be connected (%2); trying again.")
                    .arg(QString::fromStdString(source.name), QString::fromStdString(error)));
        }
    }
}

void MidiWorker::forget(int address)
{
    quint32 id = 0;
    {
        QMutexLocker lock(&m_sendersLock);
        const auto found = m_senders.find(address);
        if (found == m_senders.end())
            return;
        id = found->second.id;
        m_senders.erase(found);
    }
    emit sourceGone(id);
}

void MidiWorker::receive(void *context, int source, const std::uint8_t *bytes, std::size_t size)
{
    auto *worker = static_cast<MidiWorker *>(context);
    std::vector<MidiMessage> messages;
    quint32 id = 0;
    {
        QMutexLocker lock(&worker->m_sendersLock);
        auto found = worker->m_senders.find(source);
        if (found == worker->m_senders.end())
            found = worker->m_senders.emplace(source, Sender{{}, worker->m_nextId++}).first;
        messages = found->second.parser.feed(bytes, size);
        id = found->second.id;
    }
    for (const MidiMessage &message : messages)
        worker->act(id, message);
}

void MidiWorker::announce(void *context)
{
    auto *worker = static_cast<MidiWorker *>(context);
    // A device plugged in announces several ports and a client at once: one look for them all.
    if (!worker->m_lookPending.exchange(true))
        QMetaObject::invokeMethod(worker, &MidiWorker::look, Qt::QueuedConnection);
}

void MidiWorker::act(quint32 source, const MidiMessage &message)
{
    const int channel = message.channel;
    switch (message.kind) {
    case MidiMessage::NoteOn:
        emit notePlayed(source, channel, Note::on(message.number, message.value));
        return;
    case MidiMessage::NoteOff:
        emit notePlayed(source, channel, Note::off(message.number));
        return;
    case MidiMessage::PitchBend:
        emit pitchBendChanged(message.value);
        return;
    case MidiMessage::Control:
        break;
    }
    switch (message.number) {
    case Modulation:
        emit modulationChanged(message.value);
        break;
    case Sustain:
        emit sustainChanged(source, channel, message.value >= 64);
        break;
    case AllSoundOff:
        emit notesOff(source);
        emit soundOff();
        break;
    case ResetAllControllers:
        emit sustainChanged(source, channel, false);
        emit pitchBendChanged(MidiMessage::BendCentre);
        emit modulationChanged(0);
        break;
    default:
        if (message.number >= AllNotesOff && message.number <= LastModeMessage)
            emit notesOff(source);
        break; // any other controller: nothing here plays it
    }
}
