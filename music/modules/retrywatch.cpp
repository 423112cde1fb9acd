// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/modules/retrywatch.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <iterator>

namespace {

// Turns changes in watched folders into short bursts of tryAgain(). watch() sets the folders,
// changed() starts a burst and tick() carries it on, all with one single-shot timer. m_next is the
// place in Tries, and TryCount there means that no burst is running. Once m_watching is cleared by
// stop(), a late change or tick does nothing.
constexpr int TryCount = int(std::size(RetryWatch::Tries));

} // namespace

RetryWatch::RetryWatch(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &RetryWatch::tick);
}

// Climbs one level at a time: "/run/a/b" gives "/run" if neither a nor b exists. The result is
// empty when the climb can go no higher without meeting a folder.
QString RetryWatch::nearestFolder(const QString &path)
{
    QString folder = QDir::cleanPath(path);
    while (!QFileInfo(folder).isDir()) {
        const QString above = QFileInfo(folder).path();
        if (above == folder)
            return {};
        folder = above;
    }
    return folder;
}

void RetryWatch::watch(const QStringList &folders, std::chrono::milliseconds fallback)
{
    m_folders = folders;
    m_fallback = fallback;
    m_watching = true;
    m_next = TryCount;
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &RetryWatch::changed);
    }
    rewatch();
    if (m_watcher->directories().isEmpty())
        m_timer->start(m_fallback);
}

void RetryWatch::stop()
{
    m_watching = false;
    m_timer->stop();
    if (m_watcher && !m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
}

void RetryWatch::rewatch()
{
    QStringList nearest;
    for (const QString &folder : std::as_const(m_folders)) {
        const QString found = nearestFolder(folder);
        if (!found.isEmpty() && !nearest.contains(found))
            nearest << found;
    }
    // Compared with what is watched already, so that a folder in both lists keeps its watch
    // without a break.
    const QStringList now = m_watcher->directories();
    for (const QString &old : now) {
        if (!nearest.contains(old))
            m_watcher->removePath(old);
    }
    for (const QString &folder : std::as_const(nearest)) {
        if (!now.contains(folder))
            m_watcher->addPath(folder);
    }
}

void RetryWatch::changed()
{
    if (!m_watching)
        return;
    rewatch(); // a folder made may now be watched itself
    // A change during a burst starts it over, as start() resets a running timer.
    m_next = 0;
    m_timer->start(Tries[0]);
}

void RetryWatch::tick()
{
    if (!m_watching)
        return;
    if (m_next < TryCount)
        ++m_next;
    rewatch();
    // Tries count from the change but the timer from the last tick, hence the difference: after
    // 300 ms come waits of 700 ms, 2 s and 5 s.
    if (m_next < TryCount)
        m_timer->start(Tries[m_next] - Tries[m_next - 1]);
    else if (m_watcher->directories().isEmpty())
        m_timer->start(m_fallback); // nothing to watch: a try now and then
    // Emitted last, so that a slot calling stop() or watch() has the final say over the timer.
    emit tryAgain();
}
