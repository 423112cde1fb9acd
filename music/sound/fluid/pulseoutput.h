// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/realtime/spscring.h"
#include "music/sound/synthbackend.h"

#include <atomic>
#include <string>
#include <vector>

struct pa_context;
struct pa_proplist;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;

/// A playback stream on PulseAudio (or PipeWire's PulseAudio server) that asks for its sound
/// a period at a time. The stream carries the program's name, icon and the music role, so that
/// the desktop's mixer shows it as the program's. Its thread asks for real-time priority, and
/// keeps it where the system grants it. After an underrun the period grows by a step, up to
/// some 20 ms, rather than the sound crackling on.
///
/// The output's thread renders and hands news over, nothing more: an underrun, a period
/// granted and the server going away are put in a lock-free ring and the owner's thread is
/// woken (Wake), which then calls tend(). There the period is grown and the news is told.
class PulseOutput
{
public:
    /// Fills frames of interleaved stereo; called on the output's own thread.
    using Render = void (*)(void *context, float *interleaved, int frames);
    /// Wakes the owner's thread to call tend(); called on the output's own thread, and must
    /// not lock, allocate or wait.
    using Wake = void (*)(void *context);

    using News = OutputNews;

    struct Setup
    {
        std::string name;     ///< the program's name, as the mixer shows it
        std::string iconName; ///< its icon, by name
        int rate = 48000;
        int periodFrames = 256; ///< the period asked for; two make the latency
        int priority = 0;       ///< the real-time priority to ask for; 0 for none
    };

    PulseOutput(Render render, Wake wake, void *context);
    ~PulseOutput();
    PulseOutput(const PulseOutput &) = delete;
    PulseOutput &operator=(const PulseOutput &) = delete;

    /// Connects to the server and starts playing. On success description says how (the period
    /// and latency granted, the priority); on failure, also when the server has not answered
    /// within five seconds, error says why.
    bool open(const Setup &setup, std::string &description, std::string &error);
    void close();
    /// Whether the stream is open and working: false once the server has gone away.
    bool isOpen() const { return m_stream != nullptr && !m_broken; }

    /// The period now, in frames: the one asked for, or larger after underruns.
    int periodFrames() const { return m_period; }
    /// The owner's thread, when woken: grows the period after an underrun and says what
    /// happened since the last call.
    std::vector<News> tend();
    /// The output thread's id, once open, and whether the kernel gave it real-time priority.
    long threadId() const { return m_threadId; }
    bool realtime() const { return m_realtime; }
    /// Why the kernel refused it real-time priority, if it did.
    std::string realtimeRefusal() const { return m_refusal; }

    /// The period the stream grows to after an underrun, from one of `frames`: the next of
    /// 256, 512 and 960 frames (some 5, 11 and 20 ms at 48 kHz), and no further.
    static int nextPeriod(int frames);

private:
    static void contextChanged(pa_context *context, void *self);
    static void streamChanged(pa_stream *stream, void *self);
    static void writable(pa_stream *stream, std::size_t bytes, void *self);
    static void underflow(pa_stream *stream, void *self);
    static void grown(pa_stream *stream, int success, void *self);
    void hand(int event);
    void grow();
    std::string fail(const char *what);
    // The steps of open(), in turn; each says why it failed.
    static pa_proplist *properties(const Setup &setup);
    bool connectContext(pa_proplist *props, std::string &error);
    bool startLoop(std::string &error);
    bool awaitContext(std::string &error);
    bool askPriority();
    bool connectStream(pa_proplist *props, std::string &error);
    bool awaitStream(std::string &error);
    void dropDeadline();
    std::string granted() const;
    std::string describe() const;

    // What the output's thread hands over: one of the Event kinds in pulseoutput.cpp.
    SpscRing<int, 64> m_events;
    Render m_render;
    Wake m_wake;
    void *m_context;
    Setup m_setup;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_pulse = nullptr;
    pa_stream *m_stream = nullptr;
    std::atomic<int> m_period = 0;
    std::atomic<bool> m_broken = false;
    std::atomic<bool> m_realtime = false;
    std::atomic<long> m_threadId = 0;
    std::string m_refusal;               // written by the output's thread before open() returns
    bool m_asked = false;                // the output's thread has asked for its priority
    pa_time_event *m_deadline = nullptr; // while connecting: when to give up
    bool m_timedOut = false;
    long long m_grewAt = 0; // when the period last grew, in microseconds of the server's clock
    bool m_goneTold = false;
};
