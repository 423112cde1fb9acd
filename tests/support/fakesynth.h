// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A synthesizer of the test's own behind the sound worker's back-end interface: it logs what
// it is asked, and answers as the test says.
#include "music/sound/synthbackend.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <vector>

// What the fake synthesizer was asked, and how it is to answer.
struct SynthLog
{
    QStringList calls;
    bool loads = true;
    QStringList spoilt; // soundfonts that do not load, whatever `loads` says
    bool outputStarts = true;
    bool outputRunning = false;
    std::vector<OutputNews> news; // what the output's thread has handed over
    OutputThread thread;          // the output thread, as the fake's output has it
    SynthBackend::Waker waker = nullptr;
    void *wakeContext = nullptr;

    // A soundfont may load on a thread of its own while the test's thread waits.
    void add(const QString &call)
    {
        const QMutexLocker lock(&mutex);
        calls << call;
    }
    QStringList taken()
    {
        const QMutexLocker lock(&mutex);
        return calls;
    }
    QMutex mutex;

    // As the output's thread does: news handed over, and the worker woken.
    void tell(OutputNews::Kind kind, const std::string &text)
    {
        news.push_back({kind, text});
        waker(wakeContext);
    }
};

class FakeSynth : public SynthBackend
{
public:
    explicit FakeSynth(SynthLog &log) : m_log(log) {}
    // Only the synthesizer whose output is open closes it by going: one made to load another
    // soundfont, and refused, leaves it as it is.
    ~FakeSynth() override
    {
        if (m_opened)
            m_log.outputRunning = false;
    }

    bool loadSoundfont(const std::string &path, std::string &error) override
    {
        const QString file = QString::fromStdString(path);
        const bool loads = m_log.loads && !m_log.spoilt.contains(file);
        m_log.add(QStringLiteral("load %1").arg(file));
        if (!loads)
            error = "no piano in it";
        return loads;
    }
    void noteOn(int note, int velocity) override
    {
        m_log.add(QStringLiteral("on %1 %2").arg(note).arg(velocity));
    }
    void noteOff(int note) override { m_log.add(QStringLiteral("off %1").arg(note)); }
    void allNotesOff() override { m_log.add(QStringLiteral("all notes off")); }
    void controlChange(int controller, int value) override
    {
        m_log.add(QStringLiteral("cc %1 %2").arg(controller).arg(value));
    }
    void pitchBend(int value) override { m_log.add(QStringLiteral("bend %1").arg(value)); }
    void setWaker(Waker waker, void *context) override
    {
        m_log.waker = waker;
        m_log.wakeContext = context;
    }
    std::vector<OutputNews> tend() override { return std::exchange(m_log.news, {}); }
    bool startOutput(const OutputSetup &setup, std::string &description,
                     std::string &error) override
    {
        m_log.add(QStringLiteral("start %1 as %2 (%3)")
                      .arg(QString::fromStdString(setup.drivers),
                           QString::fromStdString(setup.name),
                           QString::fromStdString(setup.iconName)));
        if (!m_log.outputStarts) {
            error = "connection refused";
            return false;
        }
        description = "Sound through a fake";
        m_log.outputRunning = true;
        m_opened = true;
        return true;
    }
    void stopOutput() override
    {
        m_log.add(QStringLiteral("stop"));
        m_log.outputRunning = false;
        m_opened = false;
    }
    bool outputRunning() const override { return m_log.outputRunning; }
    OutputThread outputThread() const override { return m_log.thread; }
    void render(float *, float *, int) override {}
    int sampleRate() const override { return 48000; }

private:
    SynthLog &m_log;
    bool m_opened = false;
};
