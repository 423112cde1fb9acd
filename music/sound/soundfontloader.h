// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/sound/soundfontfile.h"
#include "music/sound/synthbackend.h"

#include <QObject>
#include <functional>
#include <memory>
#include <thread>

/// Makes the synthesizer, or says why it cannot.
using SynthFactory = std::function<std::unique_ptr<SynthBackend>(QString &error)>;

/// Makes a synthesizer with another soundfont on a thread of its own, so that the one that
/// plays goes on playing while it loads (a large soundfont takes seconds). One load at a time:
/// a soundfont asked for while another loads is loaded next, and only the last one asked for
/// is handed back, on the loader's own thread.
class SoundfontLoader : public QObject
{
public:
    struct Result
    {
        QString path;
        std::unique_ptr<SynthBackend> synth; ///< null when it could not be loaded
        SoundfontTrouble trouble = SoundfontTrouble::None;
        QString detail; ///< what the synthesizer or the module said, where it failed
    };
    using Done = std::function<void(Result &result)>;

    SoundfontLoader(SynthFactory factory, Done done, QObject *parent = nullptr);
    /// Waits for a load under way.
    ~SoundfontLoader() override;

    void load(const QString &path);
    bool busy() const { return m_busy; }

    /// A synthesizer with the soundfont at `path`, made here and now.
    static Result make(const SynthFactory &factory, const QString &path);

private:
    void begin(const QString &path);
    void finished(const std::shared_ptr<Result> &result);

    SynthFactory m_factory;
    Done m_done;
    std::thread m_thread;
    bool m_busy = false;
    QString m_next; // asked for while another loaded
};
