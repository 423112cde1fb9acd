// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/fluid/pulseoutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <pthread.h>
#include <sched.h>
#include <sstream>
#include <unistd.h>

namespace {

constexpr int FrameBytes = 2 * sizeof(float);
constexpr int Periods = 2;
// The periods to grow through: about 5, 11 and 20 ms at 48 kHz. Few steps, so that few
// underruns are heard before the latency is one the machine can keep.
constexpr int PeriodSteps[] = {256, 512, 960};
// A server that takes longer than this to answer is as good as none.
constexpr pa_usec_t AnswerUsec = 5 * PA_USEC_PER_SEC;
// The underruns of one hiccup come together: the period grows at most once in this time.
constexpr pa_usec_t BurstUsec = 100 * PA_USEC_PER_MSEC;

// What the output's thread hands over.
enum Event { Underrun, Granted, Broken };

pa_buffer_attr attributes(int periodFrames)
{
    pa_buffer_attr attr;
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = std::uint32_t(Periods * periodFrames * FrameBytes);
    attr.prebuf = std::uint32_t(-1);
    attr.minreq = std::uint32_t(periodFrames * FrameBytes);
    attr.fragsize = std::uint32_t(-1);
    return attr;
}

std::string periodText(int periods, int frames, int rate)
{
    std::ostringstream text;
    text.precision(3);
    text << periods << " periods of " << frames << " frames (" << frames * 1000.0 / rate
         << " ms each)";
    return text.str();
}

} // namespace

PulseOutput::PulseOutput(Render render, Wake wake, void *context)
    : m_render(render), m_wake(wake), m_context(context)
{
}

PulseOutput::~PulseOutput()
{
    close();
}

int PulseOutput::nextPeriod(int frames)
{
    for (int step : PeriodSteps) {
        if (step > frames)
            return step;
    }
    return frames;
}

std::string PulseOutput::fail(const char *what)
{
    const int code = m_pulse ? pa_context_errno(m_pulse) : PA_ERR_UNKNOWN;
    return std::string(what) + ": " + pa_strerror(code);
}

bool PulseOutput::open(const Setup &setup, std::string &description, std::string &error)
{
    if (m_loop)
        return true;
    m_setup = setup;
    m_period = setup.periodFrames;
    m_broken = false;
    m_goneTold = false;
    m_timedOut = false;
    for (int event; m_events.pop(event);) {
    } // news of an output closed before
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop) {
        error = "no main loop";
        return false;
    }
    pa_threaded_mainloop_set_name(m_loop, "sound output");
    const std::unique_ptr<pa_proplist, void (*)(pa_proplist *)> props(properties(setup),
                                                                      &pa_proplist_free);
    // Each step under the loop's lock, which its thread takes only between two callbacks; the
    // first that fails says why, and whatever it left is closed in one place.
    pa_threaded_mainloop_lock(m_loop);
    const bool opened = connectContext(props.get(), error) && startLoop(error) &&
                        awaitContext(error) && askPriority() && connectStream(props.get(), error) &&
                        awaitStream(error);
    if (opened) {
        dropDeadline();
        description = describe();
    }
    pa_threaded_mainloop_unlock(m_loop);
    if (!opened)
        close();
    return opened;
}

pa_proplist *PulseOutput::properties(const Setup &setup)
{
    pa_proplist *props = pa_proplist_new();
    if (!setup.name.empty())
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, setup.name.c_str());
    if (!setup.iconName.empty()) {
        pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, setup.iconName.c_str());
        pa_proplist_sets(props, PA_PROP_APPLICATION_ID, setup.iconName.c_str());
    }
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "music");
    return props;
}

bool PulseOutput::connectContext(pa_proplist *props, std::string &error)
{
    m_pulse =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop),
                                     m_setup.name.empty() ? nullptr : m_setup.name.c_str(), props);
    if (!m_pulse) {
        error = "no context";
        return false;
    }
    pa_context_set_state_callback(m_pulse, &PulseOutput::contextChanged, this);
    m_deadline = pa_context_rttime_new(
        m_pulse, pa_rtclock_now() + AnswerUsec,
        [](pa_mainloop_api *, pa_time_event *, const timeval *, void *data) {
            auto *self = static_cast<PulseOutput *>(data);
            self->m_timedOut = true;
            pa_threaded_mainloop_signal(self->m_loop, 0);
        },
        this);
    // A desktop program uses the sound server that runs; it never starts one of its own.
    if (pa_context_connect(m_pulse, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        error = fail("cannot connect");
        return false;
    }
    return true;
}

bool PulseOutput::startLoop(std::string &error)
{
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        error = "no thread";
        return false;
    }
    return true;
}

bool PulseOutput::awaitContext(std::string &error)
{
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_pulse);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state) || m_timedOut) {
            error = m_timedOut ? "no answer from the server" : fail("cannot connect");
            return false;
        }
        pa_threaded_mainloop_wait(m_loop);
    }
}

bool PulseOutput::askPriority()
{
    // The output's thread asks for real-time priority once, before any sound is asked of it.
    // Refused, it plays on at its own priority: this step never fails.
    if (m_setup.priority <= 0)
        return true;
    m_asked = false;
    pa_mainloop_api_once(
        pa_threaded_mainloop_get_api(m_loop),
        [](pa_mainloop_api *, void *data) {
            auto *self = static_cast<PulseOutput *>(data);
            self->m_threadId = long(gettid());
            sched_param param{};
            param.sched_priority = self->m_setup.priority;
            // Children of this thread, if it ever had any, would not inherit it.
            const int refused =
                pthread_setschedparam(pthread_self(), SCHED_FIFO | SCHED_RESET_ON_FORK, &param);
            self->m_realtime = refused == 0;
            self->m_refusal = refused == 0 ? std::string() : std::strerror(refused);
            self->m_asked = true;
            pa_threaded_mainloop_signal(self->m_loop, 0);
        },
        this);
    while (!m_asked)
        pa_threaded_mainloop_wait(m_loop);
    return true;
}

bool PulseOutput::connectStream(pa_proplist *props, std::string &error)
{
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, std::uint32_t(m_setup.rate), 2};
    m_stream = pa_stream_new_with_proplist(m_pulse, "Piano", &format, nullptr, props);
    if (!m_stream) {
        error = fail("no stream");
        return false;
    }
    pa_stream_set_state_callback(m_stream, &PulseOutput::streamChanged, this);
    pa_stream_set_write_callback(m_stream, &PulseOutput::writable, this);
    pa_stream_set_underflow_callback(m_stream, &PulseOutput::underflow, this);
    const pa_buffer_attr attr = attributes(m_period);
    if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
        error = fail("cannot play");
        return false;
    }
    return true;
}

bool PulseOutput::awaitStream(std::string &error)
{
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            return true;
        if (!PA_STREAM_IS_GOOD(state) || m_timedOut) {
            error = m_timedOut ? "no answer from the server" : fail("cannot play");
            return false;
        }
        pa_threaded_mainloop_wait(m_loop);
    }
}

std::string PulseOutput::granted() const
{
    // What the server granted, which may be more than was asked.
    const pa_buffer_attr *attr = pa_stream_get_buffer_attr(m_stream);
    const int period = attr && attr->minreq ? int(attr->minreq / FrameBytes) : m_period.load();
    const int periods =
        attr && attr->minreq ? std::max(1, int(attr->tlength / attr->minreq)) : Periods;
    return periodText(periods, period, m_setup.rate);
}

std::string PulseOutput::describe() const
{
    // Where the kernel refused, the owner may still get it elsewhere and says so.
    return granted() + (m_realtime ? ", at real-time priority" : "");
}

void PulseOutput::dropDeadline()
{
    if (m_deadline)
        pa_threaded_mainloop_get_api(m_loop)->time_free(m_deadline);
    m_deadline = nullptr;
}

void PulseOutput::close()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    dropDeadline();
    if (m_stream) {
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(m_stream, nullptr, nullptr);
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_pulse) {
        pa_context_set_state_callback(m_pulse, nullptr, nullptr);
        pa_context_disconnect(m_pulse);
        pa_context_unref(m_pulse);
        m_pulse = nullptr;
    }
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
    m_realtime = false;
    m_threadId = 0;
    m_refusal.clear();
}

void PulseOutput::hand(int event)
{
    // On the output's thread: no lock, no allocation, no waiting. A full ring drops the news,
    // which only repeats what it already holds.
    m_events.push(event);
    m_wake(m_context);
}

void PulseOutput::contextChanged(pa_context *context, void *data)
{
    auto *self = static_cast<PulseOutput *>(data);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) && !self->m_broken.exchange(true))
        self->hand(Broken);
    pa_threaded_mainloop_signal(self->m_loop, 0);
}

void PulseOutput::streamChanged(pa_stream *stream, void *data)
{
    auto *self = static_cast<PulseOutput *>(data);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)) && !self->m_broken.exchange(true))
        self->hand(Broken);
    pa_threaded_mainloop_signal(self->m_loop, 0);
}

void PulseOutput::writable(pa_stream *stream, std::size_t bytes, void *data)
{
    auto *self = static_cast<PulseOutput *>(data);
    while (bytes >= FrameBytes) {
        void *buffer = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream, &buffer, &size) < 0 || !buffer)
            return;
        const int frames = int(std::min(size, bytes) / FrameBytes);
        if (frames == 0) {
            pa_stream_cancel_write(stream);
            return;
        }
        self->m_render(self->m_context, static_cast<float *>(buffer), frames);
        pa_stream_write(stream, buffer, std::size_t(frames) * FrameBytes, nullptr, 0,
                        PA_SEEK_RELATIVE);
        bytes -= std::size_t(frames) * FrameBytes;
    }
}

void PulseOutput::underflow(pa_stream *, void *data)
{
    static_cast<PulseOutput *>(data)->hand(Underrun);
}

void PulseOutput::grown(pa_stream *, int success, void *data)
{
    if (success)
        static_cast<PulseOutput *>(data)->hand(Granted);
}

std::vector<PulseOutput::News> PulseOutput::tend()
{
    std::vector<News> news;
    for (int event; m_events.pop(event);) {
        if (!m_loop)
            continue; // closed since: nothing to grow, nothing to tell
        if (event == Underrun) {
            grow();
        } else if (event == Granted) {
            pa_threaded_mainloop_lock(m_loop);
            if (m_stream)
                news.push_back(
                    {News::LatencyGrew, "The sound came late; from now on " + granted()});
            pa_threaded_mainloop_unlock(m_loop);
        }
    }
    // Read from the flag too: a ring full of underruns may have had no room for this.
    if (m_loop && m_broken && !m_goneTold) {
        m_goneTold = true;
        news.push_back({News::Gone, "the audio server went away"});
    }
    return news;
}

void PulseOutput::grow()
{
    // The server and the output's thread are asked under the main loop's lock, taken here on
    // the owner's thread; the output's thread takes it only between two periods.
    pa_threaded_mainloop_lock(m_loop);
    const pa_usec_t now = pa_rtclock_now();
    const int next = nextPeriod(m_period);
    const bool burst = m_grewAt != 0 && now - pa_usec_t(m_grewAt) < BurstUsec;
    // One step per hiccup; at the last step, as long as it goes: the machine is too busy for
    // any latency we would take.
    if (m_stream && !m_broken && !burst && next != m_period) {
        m_period = next;
        m_grewAt = (long long)now;
        const pa_buffer_attr attr = attributes(next);
        // Told once the server has granted it, as it granted it.
        if (pa_operation *operation =
                pa_stream_set_buffer_attr(m_stream, &attr, &PulseOutput::grown, this))
            pa_operation_unref(operation);
    }
    pa_threaded_mainloop_unlock(m_loop);
}
