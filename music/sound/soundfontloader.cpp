// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/soundfontloader.h"

#include <QFileInfo>

// Loads a soundfont into a fresh synthesizer on a std::thread and hands the result to the done
// callback on the thread this object lives in. load() either begins at once or leaves its path in
// m_next, and finished() then begins that path or delivers what it has. m_busy and m_next are
// touched only on the object's own thread.
SoundfontLoader::SoundfontLoader(SynthFactory factory, Done done, QObject *parent)
    : QObject(parent), m_factory(std::move(factory)), m_done(std::move(done))
{
}

SoundfontLoader::~SoundfontLoader()
{
    if (m_thread.joinable())
        m_thread.join();
}

SoundfontLoader::Result SoundfontLoader::make(const SynthFactory &factory, const QString &path)
{
    Result result;
    result.path = path;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        result.trouble = SoundfontTrouble::NoFile;
        return result;
    }
    QString error;
    std::unique_ptr<SynthBackend> synth = factory(error);
    std::string loadError;
    if (!synth) {
        result.trouble = SoundfontTrouble::NotASoundfont;
        result.detail = error;
    } else if (!synth->loadSoundfont(path.toStdString(), loadError)) {
        result.trouble = SoundfontTrouble::NotASoundfont;
        result.detail = QString::fromStdString(loadError);
    } else {
        result.synth = std::move(synth);
    }
    return result;
}

void SoundfontLoader::load(const QString &path)
{
    if (m_busy) {
        // Overwrites an earlier wait: with B and then C asked for while A loads, B is never
        // loaded.
        m_next = path;
        return;
    }
    begin(path);
}

void SoundfontLoader::begin(const QString &path)
{
    m_busy = true;
    if (m_thread.joinable())
        m_thread.join(); // done already: it handed its result over
    // The factory is copied, so the thread reads no member while it loads.
    m_thread = std::thread([this, path, factory = m_factory] {
        // Shared because the posted function must be copyable, and Result holds a unique_ptr.
        auto result = std::make_shared<Result>(make(factory, path));
        // Posted to this object's thread; this object waits for the thread before it goes.
        QMetaObject::invokeMethod(
            this, [this, result] { finished(result); }, Qt::QueuedConnection);
    });
}

void SoundfontLoader::finished(const std::shared_ptr<Result> &result)
{
    m_busy = false;
    if (!m_next.isEmpty()) {
        const QString next = std::exchange(m_next, {});
        // Asked for again while it loaded, the same path needs no second load.
        if (next != result->path) {
            begin(next); // this one is no longer wanted
            return;
        }
    }
    m_done(*result);
}
