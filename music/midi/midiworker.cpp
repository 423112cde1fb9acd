// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/midi/midiworker.h"

#include "music/midi/midimessages.h"
#include "music/modules/moduleloader.h"
#include "music/modules/retrywatch.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>

namespace {

constexpr auto PollInterval = std::chrono::seconds(2);

// Leaves the address out, so a stored choice still matches a source that comes back under another
// address.
MidiSourceId idOf(const MidiSource &source)
{
    return {QByteArray::fromStdString(source.clientName),
            QByteArray::fromStdString(source.portName)};
}

bool among(const std::vector<MidiSource> &sources, const MidiSource &source)
{
    return std::any_of(sources.begin(), sources.end(),
                       [&](const MidiSource &s) { return s.sameAs(source); });
}

} // namespace

MidiBackendFactory MidiWorker::moduleBackend(const QStringList &moduleDirs)
{
    // The folders are captured by value, because the factory is called long after this returns: at
    // each open(), and again when a server stops.
    return [moduleDirs](QString &error) -> std::unique_ptr<MidiBackend> {
        const auto create = reinterpret_cast<CreateMidiBackend *>(resolveModuleSymbol(
            moduleDirs, QStringLiteral("solvario-midi"), CreateMidiBackendSymbol, error));
        if (!create)
            return nullptr;
        return std::unique_ptr<MidiBackend>(create());
    };
}

MidiWorker::MidiWorker(QString portName, MidiBackendFactory factory, MidiMessages &messages)
    : m_portName(std::move(portName)), m_factory(std::move(factory)), m_messages(messages),
      m_poll(new QTimer(this)), m_retry(new RetryWatch(this))
{
    // The look at each tick finds what no announcement told of, and tries refused sources again.
    m_poll->setInterval(PollInterval);
    // Hot-plug is a human act; a coarse timer lets the system batch the wake-ups.
    m_poll->setTimerType(Qt::VeryCoarseTimer);
    connect(m_poll, &QTimer::timeout, this, &MidiWorker::look);
    connect(m_retry, &RetryWatch::tryAgain, this, &MidiWorker::open);
}

MidiWorker::~MidiWorker()
{
    // The MIDI system's threads go before the inbox they write to, and the notifier before the
    // descriptor it watches.
    m_backend.reset();
    // Left to QObject's destructor, this child would go only after m_inbox, whose descriptor it
    // watches, had been destroyed.
    delete m_woken;
}

void MidiWorker::setChoice(const MidiChoice &choice)
{
    m_choice = choice;
    // Does nothing much before open(): without a back end look() returns at once, and open() looks
    // again with this choice.
    look();
}

void MidiWorker::open()
{
    // Also called by the retry watch, perhaps when the port is open already.
    if (m_backend)
        return;
    // Made once and kept: the inbox and its descriptor outlast any one back end.
    if (!m_woken) {
        // Made on the worker's thread, where it is read.
        m_woken = new QSocketNotifier(m_inbox.wakeup().fd(), QSocketNotifier::Read, this);
        connect(m_woken, &QSocketNotifier::activated, this, &MidiWorker::woken);
    }
    QString error;
    std::unique_ptr<MidiBackend> backend = m_factory(error);
    if (!backend) {
        fail(MidiWorker::tr("No MIDI input: the MIDI module could not be loaded (%1). "
                            "Reinstall Solvario with its MIDI module.")
                 .arg(error),
             Missing::Module);
        // No watch is begun here, unlike below: a module that cannot be loaded is not something a
        // starting MIDI system would mend.
        return;
    }
    std::string description, reason;
    // The two static functions get this worker back as their context. A back end that fails to
    // open is still asked which folders to watch, then destroyed on return.
    if (!backend->open(m_portName.toStdString(), &MidiWorker::receive, &MidiWorker::announce, this,
                       description, reason)) {
        QStringList folders;
        for (const std::string &folder : backend->watchedFolders())
            folders << QString::fromStdString(folder);
        fail(MidiWorker::tr(
                 "No MIDI input: neither the ALSA sequencer nor JACK is running (%1). "
                 "Load the snd-seq kernel module or start JACK to play from a MIDI keyboard.")
                 .arg(QString::fromStdString(reason)),
             Missing::MidiSystem);
        if (!folders.isEmpty())
            m_retry->watch(folders);
        return;
    }
    m_retry->stop();
    m_backend = std::move(backend);
    // Refusals belong to the former back end; with them gone, a source that the new one refuses is
    // reported afresh.
    m_refused.clear();
    m_refusals.clear();
    look();
    m_poll->start();
    emit ready(QString::fromStdString(description), QString::fromStdString(m_backend->inputPort()));
}

void MidiWorker::fail(const QString &reason, Missing missing)
{
    emit unavailable(reason, missing);
    // Empties the list of sources. With none to go through, tell() does not touch m_backend, which
    // is null here.
    tell({});
}

void MidiWorker::shutDown()
{
    // Qt timers must be stopped on the thread they live on, which is why the owner queues this
    // call and does not make it directly.
    m_poll->stop();
    m_retry->stop();
    m_backend.reset(); // closes the port and joins the MIDI threads
}

bool MidiWorker::wanted(const MidiSource &source) const
{
    return m_choice.wants(idOf(source), source.device);
}

void MidiWorker::leave(std::vector<MidiSource>::iterator joined)
{
    m_backend->disconnect(*joined);
    // Emits sourceGone if the source has sent, so that notes still held from it are released.
    m_messages.forget(joined->address);
    m_joined.erase(joined);
}

void MidiWorker::look()
{
    // Cleared before anything is looked at: an announcement that comes during this look sets it
    // again and wakes the worker for another, where clearing it at the end would lose that change.
    m_lookPending = false;
    if (!m_backend)
        return;
    readInbox(); // what came before a source went is its own
    if (!m_backend->alive()) {
        // Nobody can send a note off any more, so every sender is forgotten, those connected by
        // other programs included.
        for (int address : m_messages.addresses())
            m_messages.forget(address);
        m_joined.clear();
        m_backend.reset();
        m_poll->stop();
        fail(MidiWorker::tr(
                 "No MIDI input: the JACK server stopped. Start it again to play from a MIDI "
                 "keyboard."),
             Missing::MidiSystem);
        QString error;
        // A second back end, never opened, is made just to ask which folders show that a server
        // has started; it is gone at the end of this block.
        if (std::unique_ptr<MidiBackend> prober = m_factory(error)) {
            QStringList folders;
            for (const std::string &folder : prober->watchedFolders())
                folders << QString::fromStdString(folder);
            m_retry->watch(folders);
        }
        return;
    }
    const std::vector<MidiSource> now = m_backend->sources();

    // Sources that went, came back between two looks, or are no longer wanted: their old
    // connection is gone, or to go.
    for (auto it = m_joined.begin(); it != m_joined.end();) {
        // A source stays only if all three hold. One unplugged and plugged back between two looks
        // is in the list again, but its connection is gone: it is left here and joined afresh
        // further down.
        if (among(now, *it) && m_backend->connected(it->address) && wanted(*it))
            ++it;
        else
            leave(it);
    }
    // Whatever else has sent to us (a program the user connected) and is no longer connected.
    for (int address : m_messages.addresses()) {
        if (!m_backend->connected(address))
            m_messages.forget(address);
    }

    // m_refused and m_refusals run side by side, so each erase is done in both at the same index,
    // and i stays put as the next entry moves into its place. A source that went or was unwanted
    // for a while is reported again if it is refused once more.
    for (std::size_t i = 0; i < m_refused.size();) {
        if (among(now, m_refused[i]) && wanted(m_refused[i])) {
            ++i;
            continue;
        }
        m_refused.erase(m_refused.begin() + std::ptrdiff_t(i));
        m_refusals.erase(m_refusals.begin() + std::ptrdiff_t(i));
    }
    for (const MidiSource &source : now) {
        if (!wanted(source) || among(m_joined, source))
            continue;
        std::string error;
        const auto refused = std::find_if(m_refused.begin(), m_refused.end(),
                                          [&](const MidiSource &s) { return s.sameAs(source); });
        if (m_backend->connect(source, error)) {
            m_joined.push_back(source);
            if (refused != m_refused.end()) {
                // The reason goes first: its index is worked out from the refused iterator, which
                // the next erase invalidates.
                m_refusals.erase(m_refusals.begin() + (refused - m_refused.begin()));
                m_refused.erase(refused);
            }
            continue;
        }
        // Tried again at the next look; said once.
        if (refused == m_refused.end()) {
            // Kept with its first error; later failed attempts neither replace that text nor give
            // another notice.
            m_refused.push_back(source);
            m_refusals.push_back(error);
            const QString text =
                source.device
                    ? MidiWorker::tr(
                          "The MIDI keyboard %1 could not be connected (%2); trying again.")
                    : MidiWorker::tr(
                          "The MIDI source %1 could not be connected (%2); trying again.");
            emit notice(
                text.arg(QString::fromStdString(source.name), QString::fromStdString(error)));
        }
    }
    // Comes last, so that the list shows the joins and refusals of this look.
    tell(now);
}

void MidiWorker::tell(const std::vector<MidiSource> &now)
{
    MidiSourceStates states;
    for (const MidiSource &source : now) {
        MidiSourceState state{idOf(source), source.device, wanted(source), {}, {}};
        // Asked of joined sources alone; a source may be wanted and still have no port, and then
        // its trouble says why.
        if (among(m_joined, source))
            state.port = QString::fromStdString(m_backend->portOf(source));
        for (std::size_t i = 0; i < m_refused.size(); ++i) {
            if (m_refused[i].sameAs(source))
                state.trouble = QString::fromStdString(m_refusals[i]);
        }
        states << state;
    }
    // m_told starts empty, so without m_toldOnce a first list that is empty would pass for
    // unchanged and never be signalled.
    if (m_toldOnce && states == m_told)
        return;
    m_toldOnce = true;
    m_told = states;
    emit sourcesChanged(states);
}

void MidiWorker::join(const MidiSourceId &id, bool device, bool joined)
{
    if (m_choice.choose(id, device, joined))
        look();
}

void MidiWorker::receive(void *context, int source, const std::uint8_t *bytes, std::size_t size)
{
    // Runs on the MIDI system's thread, so it touches nothing of the worker but the inbox.
    static_cast<MidiWorker *>(context)->m_inbox.put(source, bytes, size);
}

void MidiWorker::announce(void *context)
{
    auto *worker = static_cast<MidiWorker *>(context);
    // A device plugged in announces several ports and a client at once: one look for them all.
    if (!worker->m_lookPending.exchange(true))
        worker->m_inbox.wakeup().wake();
}

void MidiWorker::woken()
{
    // Cleared before reading: bytes put in after this wake the worker again. Cleared afterwards,
    // it could swallow the wake-up of bytes that arrived just after the last was read, and they
    // would wait.
    m_inbox.wakeup().clear();
    if (m_lookPending)
        look(); // reads the inbox first
    else
        readInbox();
}

void MidiWorker::drain()
{
    m_inbox.wakeup().clear();
    readInbox();
}

void MidiWorker::readInbox()
{
    // Must run on the worker's thread, the ring's single reader. A message of 25 bytes arrives as
    // pieces of 11, 11 and 3, which the source's own parser joins up.
    m_inbox.take([this](int source, const std::uint8_t *bytes, std::size_t size) {
        m_messages.feed(source, bytes, size);
    });
    // Taking the count resets it, so each notice tells of the losses since the reading before.
    if (const std::size_t dropped = m_inbox.takeDropped())
        emit notice(
            MidiWorker::tr("%n piece(s) of MIDI came faster than they could be read and were lost.",
                           nullptr, int(dropped)));
}
