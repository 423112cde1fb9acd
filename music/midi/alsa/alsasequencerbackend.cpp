// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/midi/alsa/alsasequencerbackend.h"

#include "music/midi/hardwaresource.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace {

// A port's address in one number: client and port are a byte each.
int addressOf(int client, int port)
{
    // Client 128, port 1 gives 32769; connected() takes it apart again with a shift and a mask.
    return client << 8 | port;
}

bool isAnnouncement(const snd_seq_event_t &event)
{
    // The type alone does not settle it, since other clients can send events of these types too.
    if (event.source.client != SND_SEQ_CLIENT_SYSTEM ||
        event.source.port != SND_SEQ_PORT_SYSTEM_ANNOUNCE)
        return false;
    switch (event.type) {
    case SND_SEQ_EVENT_CLIENT_START:
    case SND_SEQ_EVENT_CLIENT_EXIT:
    case SND_SEQ_EVENT_CLIENT_CHANGE:
    case SND_SEQ_EVENT_PORT_START:
    case SND_SEQ_EVENT_PORT_EXIT:
    case SND_SEQ_EVENT_PORT_CHANGE:
    case SND_SEQ_EVENT_PORT_SUBSCRIBED:
    case SND_SEQ_EVENT_PORT_UNSUBSCRIBED:
        return true;
    default:
        return false;
    }
}

std::string reason(int code)
{
    return snd_strerror(code);
}

} // namespace

// The reader must be joined before the members go: destroying a thread that is still joinable
// terminates the program.
AlsaSequencerBackend::~AlsaSequencerBackend()
{
    close();
}

// Acquires the sequencer, port, decoder and wake descriptor in turn, and starts the reader last
// because it uses all of them and the callbacks. When a step after the first fails, close() takes
// down whatever exists by then.
bool AlsaSequencerBackend::open(const std::string &portName, Receiver receiver, Announcer announcer,
                                void *context, std::string &description, std::string &error)
{
    m_receiver = receiver;
    m_announcer = announcer;
    m_context = context;
    m_portName = portName;
    // Non-blocking, so that read() gets -EAGAIN from an empty queue instead of waiting there with
    // the lock held.
    if (const int code = snd_seq_open(&m_seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK);
        code < 0) {
        m_seq = nullptr;
        error = "no sequencer (" + reason(code) + ")";
        return false;
    }
    snd_seq_set_client_name(m_seq, portName.c_str());
    m_client = snd_seq_client_id(m_seq);
    // Both capabilities are needed: one lets other clients write to the port, the other lets them
    // subscribe it to a sender.
    m_port = snd_seq_create_simple_port(
        m_seq, portName.c_str(), SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (m_port < 0) {
        error = "no port (" + reason(m_port) + ")";
        close();
        return false;
    }
    // Without the announcements, the worker's regular look still finds new devices.
    snd_seq_connect_from(m_seq, m_port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);

    // One event becomes at most a few bytes but a system exclusive, which is skipped anyway.
    if (snd_midi_event_new(256, &m_decoder) < 0) {
        m_decoder = nullptr;
        error = "no memory";
        close();
        return false;
    }
    snd_midi_event_no_status(m_decoder, 1); // each message whole: its status byte included
    m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wake < 0) {
        error = "no eventfd";
        close();
        return false;
    }
    m_reader = std::thread(&AlsaSequencerBackend::read, this);
    description = "MIDI input port \"" + portName + "\" on ALSA (sequencer client " +
                  std::to_string(m_client) + ")";
    return true;
}

// Stops the reader first, then frees what it was using. Each handle is reset, so a partly opened
// backend or a second call works too. The receiver and announcer must not call this: they run on
// the reader's thread, which cannot join itself. Nor may the caller hold the lock, which the
// reader may need to finish its round.
void AlsaSequencerBackend::close()
{
    if (m_reader.joinable()) {
        const std::uint64_t one = 1;
        // Any non-zero count makes the descriptor readable, which ends the endless poll in read().
        [[maybe_unused]] const auto written = ::write(m_wake, &one, sizeof one);
        m_reader.join();
    }
    if (m_wake >= 0)
        ::close(m_wake);
    m_wake = -1;
    if (m_decoder)
        snd_midi_event_free(m_decoder);
    m_decoder = nullptr;
    if (m_seq)
        snd_seq_close(m_seq); // its port goes, and every subscription with it
    m_seq = nullptr;
}

// The reader thread's loop: sleeps until the sequencer or close() wakes it, then takes events
// until none are left. The lock covers the sequencer, decoder and book, but not the callbacks.
void AlsaSequencerBackend::read()
{
    std::vector<pollfd> fds;
    {
        std::lock_guard lock(m_lock);
        fds.resize(snd_seq_poll_descriptors_count(m_seq, POLLIN));
        snd_seq_poll_descriptors(m_seq, fds.data(), unsigned(fds.size()), POLLIN);
    }
    // Kept last, so that fds.back() below is the wake descriptor however many the sequencer has.
    fds.push_back({m_wake, POLLIN, 0});
    unsigned char bytes[256];
    for (;;) {
        // An interrupted wait goes on to the reads below; if nothing has come, they stop at once
        // and the loop waits again.
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            return;
        if (fds.back().revents)
            return;
        // Reads until empty because the library fetches several events at a time into its own
        // buffer, and poll() does not report those already there.
        for (;;) {
            snd_seq_event_t *event = nullptr;
            long size = 0;
            int address = 0;
            bool announced = false;
            {
                std::lock_guard lock(m_lock);
                const int got = snd_seq_event_input(m_seq, &event);
                if (got == -ENOSPC)
                    continue; // the kernel's queue overflowed; what is left still counts
                if (got < 0 || !event)
                    break; // -EAGAIN: all read
                announced = isAnnouncement(*event);
                if (announced) {
                    note(*event);
                } else {
                    snd_midi_event_reset_decode(m_decoder);
                    // An event with no MIDI bytes to give returns a negative size, and the check
                    // below drops it.
                    size = snd_midi_event_decode(m_decoder, bytes, sizeof bytes, event);
                    // Looked up under the same lock as note()'s changes, so the address fits the
                    // state of the connection when this event is read.
                    address = m_book.address(addressOf(event->source.client, event->source.port));
                }
            }
            // The lock is released by now, so a callback may call methods that take it, such as
            // sources(), without waiting for itself.
            if (announced)
                m_announcer(m_context);
            else if (size > 0)
                m_receiver(m_context, address, bytes, std::size_t(size));
        }
    }
}

// Passes the ends of connections, ports and clients on to the book, so that connected() can refuse
// addresses from before. Other announcements change nothing here but still reach the announcer.
void AlsaSequencerBackend::note(const snd_seq_event_t &announcement)
{
    // Under the lock: the worker's thread reads the book too.
    switch (announcement.type) {
    case SND_SEQ_EVENT_PORT_UNSUBSCRIBED: {
        // Someone else's connection to our port. One of ours is known by its subscription
        // (connected()), and its end is announced also when we end it, maybe after it was made
        // again: counted, it would end the new one, and so on for good.
        const snd_seq_connect_t &connection = announcement.data.connect;
        const int sender = addressOf(connection.sender.client, connection.sender.port);
        // Subscriptions between other clients are announced as well, so the destination must be
        // our own port.
        if (connection.dest.client == m_client && connection.dest.port == m_port &&
            !m_connections.count(sender))
            m_book.ended(sender);
        break;
    }
    case SND_SEQ_EVENT_PORT_EXIT:
        // With the port gone, its connection is over whoever made it, so m_connections is not
        // asked here.
        m_book.ended(addressOf(announcement.data.addr.client, announcement.data.addr.port));
        break;
    case SND_SEQ_EVENT_CLIENT_EXIT:
        m_book.clientEnded(announcement.data.addr.client);
        break;
    default:
        break;
    }
}

// Walks every client and its ports, and lists those that others can subscribe to for reading.
std::vector<MidiSource> AlsaSequencerBackend::sources()
{
    std::vector<MidiSource> found;
    std::lock_guard lock(m_lock);
    snd_seq_client_info_t *client;
    snd_seq_port_info_t *port;
    // These live on the stack until the method returns: they need no free, and are allocated once,
    // outside the loops.
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    // The query looks for the next number above the one set, so -1 starts before client 0.
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(m_seq, client) >= 0) {
        const int number = snd_seq_client_info_get_client(client);
        if (number == m_client || number == SND_SEQ_CLIENT_SYSTEM)
            continue;
        const bool kernel = snd_seq_client_info_get_type(client) == SND_SEQ_KERNEL_CLIENT;
        snd_seq_port_info_set_client(port, number);
        // Starts again for each client; otherwise the search would go on from the last client's
        // final port.
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(m_seq, port) >= 0) {
            const unsigned capability = snd_seq_port_info_get_capability(port);
            constexpr unsigned Sends = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
            // A port needs both bits, to be readable and open to subscription; one that asks not
            // to be exported is left out even so.
            if ((capability & Sends) != Sends || (capability & SND_SEQ_PORT_CAP_NO_EXPORT))
                continue;
            const unsigned type = snd_seq_port_info_get_type(port);
            MidiSource source;
            source.client = number;
            source.port = snd_seq_port_info_get_port(port);
            source.address = m_book.address(addressOf(source.client, source.port));
            source.clientName = snd_seq_client_info_get_name(client);
            source.portName = snd_seq_port_info_get_name(port);
            source.name = source.clientName + ":" + source.portName;
            source.device = isDevice({number, kernel, bool(type & SND_SEQ_PORT_TYPE_HARDWARE),
                                      bool(type & SND_SEQ_PORT_TYPE_APPLICATION)});
            found.push_back(std::move(source));
        }
    }
    return found;
}

bool AlsaSequencerBackend::connect(const MidiSource &source, std::string &error)
{
    std::lock_guard lock(m_lock);
    const int code = snd_seq_connect_from(m_seq, m_port, source.client, source.port);
    if (code < 0 && code != -EBUSY) { // busy: connected already, by the user
        error = reason(code);
        return false;
    }
    // Also reached when the subscription existed before: from here on it counts as ours, so
    // connected() checks the subscription itself and disconnect() ends it.
    m_connections.insert(ConnectionBook::keyOf(source.address));
    return true;
}

void AlsaSequencerBackend::disconnect(const MidiSource &source)
{
    std::lock_guard lock(m_lock);
    // Erasing tells whether connect() had recorded the source. Connections made by others are left
    // alone, and a second call does nothing.
    if (m_connections.erase(ConnectionBook::keyOf(source.address)))
        snd_seq_disconnect_from(m_seq, m_port, source.client, source.port);
}

// Asks the book first, then the sequencer: for a source we connected, whether the subscription
// still stands; for any other, whether its port still exists.
bool AlsaSequencerBackend::connected(int address)
{
    const int key = ConnectionBook::keyOf(address);
    // A key of 32769 gives client 128 and port 1.
    const int client = key >> 8, port = key & 0xff;
    std::lock_guard lock(m_lock);
    if (!m_book.current(address))
        return false; // unsubscribed or gone since, whether back now or not
    if (!m_connections.count(key)) {
        // Connected by someone else, or sending without a connection: there while its port is.
        snd_seq_port_info_t *info;
        snd_seq_port_info_alloca(&info);
        return snd_seq_get_any_port_info(m_seq, client, port, info) >= 0;
    }
    snd_seq_addr_t sender{static_cast<unsigned char>(client), static_cast<unsigned char>(port)};
    snd_seq_addr_t us{static_cast<unsigned char>(m_client), static_cast<unsigned char>(m_port)};
    snd_seq_port_subscribe_t *subscription;
    snd_seq_port_subscribe_alloca(&subscription);
    snd_seq_port_subscribe_set_sender(subscription, &sender);
    snd_seq_port_subscribe_set_dest(subscription, &us);
    // The record in m_connections is not enough: another program may have removed the
    // subscription, and note() passes over the end of one of ours.
    return snd_seq_get_port_subscription(m_seq, subscription) >= 0;
}

std::vector<std::string> AlsaSequencerBackend::watchedFolders()
{
    // The sequencer's device appears here when its kernel module is loaded.
    return {"/dev/snd"};
}

std::string AlsaSequencerBackend::inputPort()
{
    return m_portName + ":" + m_portName; // our client and its one port are named alike
}

std::string AlsaSequencerBackend::portOf(const MidiSource &source)
{
    std::lock_guard lock(m_lock);
    // Empty for a source that connect() has not recorded, even if someone else has connected it to
    // our port.
    return m_connections.count(ConnectionBook::keyOf(source.address)) ? inputPort() : std::string();
}
