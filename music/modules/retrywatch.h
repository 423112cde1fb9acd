// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <chrono>

class QFileSystemWatcher;
class QTimer;

/// Says when to try again something that is missing (an audio server, a MIDI system, a file),
/// without polling: it watches the folders where that thing would appear (a server's socket,
/// a device file) and, after each change there, asks for a few tries spread over some seconds,
/// since a server that has made its socket may not answer yet. A folder that does not exist
/// yet is watched through the nearest one above it that does. Where nothing can be watched,
/// it asks every `fallback`.
class RetryWatch : public QObject
{
    Q_OBJECT

public:
    /// How long after a change each try comes: soon, then further apart.
    static constexpr std::chrono::milliseconds Tries[] = {
        std::chrono::milliseconds(300), std::chrono::seconds(1), std::chrono::seconds(3),
        std::chrono::seconds(8)};

    explicit RetryWatch(QObject *parent = nullptr);

    /// Starts watching `folders` (absolute paths); replaces what was watched before.
    void watch(const QStringList &folders,
               std::chrono::milliseconds fallback = std::chrono::seconds(30));
    /// Stops watching and trying.
    void stop();
    bool watching() const { return m_watching; }

    /// The folder that stands for `path`: itself if it is one, else the nearest one above it.
    static QString nearestFolder(const QString &path);

signals:
    void tryAgain();

private:
    void changed();
    void tick();
    void rewatch();

    QFileSystemWatcher *m_watcher = nullptr; // made at the first watch(), and only then
    QTimer *m_timer;
    QStringList m_folders;
    std::chrono::milliseconds m_fallback{};
    int m_next = 0; // the next of Tries after a change; past the end: waiting for a change
    bool m_watching = false;
};
