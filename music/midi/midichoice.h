// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <set>

/// A MIDI source as the user knows it: by the names of its client and its port (as the MIDI
/// system gives them, byte for byte), which stay the same from one run to the next where the
/// system's numbers do not.
struct MidiSourceId
{
    QByteArray client;
    QByteArray port;

    /// "client:port", as the MIDI system's own tools show it.
    QString name() const { return QString::fromUtf8(client) + u':' + QString::fromUtf8(port); }

    bool operator==(const MidiSourceId &) const = default;
    bool operator<(const MidiSourceId &other) const
    {
        return client != other.client ? client < other.client : port < other.port;
    }
};

/// A source as the MIDI Input dialog lists it.
struct MidiSourceState
{
    MidiSourceId id;
    bool device = false; ///< a keyboard (hardware or Bluetooth), joined unless left out
    bool joined = false; ///< chosen: connected, or to be connected as soon as it can be
    QString trouble;     ///< why a chosen source is not connected now, if it is not
    QString port;        ///< our port it comes in by, "client:port", while it is joined

    bool operator==(const MidiSourceState &) const = default;
};
using MidiSourceStates = QList<MidiSourceState>;
Q_DECLARE_METATYPE(MidiSourceStates)

/// Which sources the MIDI input joins: every device but those the user left out, and whatever
/// else (another program's port) the user chose. Pure: the owner stores and restores it.
class MidiChoice
{
public:
    MidiChoice() = default;
    MidiChoice(std::set<MidiSourceId> chosen, std::set<MidiSourceId> leftOut)
        : m_chosen(std::move(chosen)), m_leftOut(std::move(leftOut))
    {
    }

    bool wants(const MidiSourceId &id, bool device) const;
    /// The user joins or leaves a source; true when that changes the choice.
    bool choose(const MidiSourceId &id, bool device, bool joined);

    /// Sources that are not devices, joined.
    const std::set<MidiSourceId> &chosen() const { return m_chosen; }
    /// Devices left out.
    const std::set<MidiSourceId> &leftOut() const { return m_leftOut; }

    bool operator==(const MidiChoice &) const = default;

private:
    std::set<MidiSourceId> m_chosen;
    std::set<MidiSourceId> m_leftOut;
};
Q_DECLARE_METATYPE(MidiChoice)
