// SPDX-License-Identifier: GPL-3.0-or-later
// The output's limiter: untouched below its ceiling, never above it, and back to full gain once
// the loud part has passed, whatever the blocks the driver asks for.
#include "music/sound/fluid/limiter.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float Ceiling = 0.89f;
constexpr int Rate = 48000;

// A tone of the given amplitude, with a second, louder, from `from` to `to` seconds.
std::vector<float> tone(float quiet, float loud, double from, double to, double seconds)
{
    std::vector<float> samples(std::size_t(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / Rate;
        const float amplitude = t >= from && t < to ? loud : quiet;
        samples[i] = amplitude * float(std::sin(2 * std::numbers::pi * 220 * t));
    }
    return samples;
}

float peak(const std::vector<float> &samples, std::size_t from = 0)
{
    float most = 0;
    for (std::size_t i = from; i < samples.size(); ++i)
        most = std::max(most, std::abs(samples[i]));
    return most;
}

} // namespace

class tst_Limiter : public QObject
{
    Q_OBJECT

private slots:
    void staysBelowItsCeiling_data();
    void staysBelowItsCeiling();
    void oneBufferForBothChannelsIsScaledOnce();
};

void tst_Limiter::staysBelowItsCeiling_data()
{
    QTest::addColumn<float>("quiet");
    QTest::addColumn<float>("loud");
    QTest::addColumn<int>("block");
    QTest::addColumn<bool>("interleaved");
    QTest::newRow("below the ceiling: untouched") << 0.3f << 0.8f << 256 << false;
    QTest::newRow("twice full scale") << 0.3f << 2.0f << 256 << false;
    QTest::newRow("twice full scale, interleaved") << 0.3f << 2.0f << 256 << true;
    QTest::newRow("four times, in small blocks") << 0.3f << 4.0f << 64 << false;
    QTest::newRow("four times, in large blocks") << 0.3f << 4.0f << 960 << true;
    QTest::newRow("odd blocks") << 0.5f << 3.0f << 77 << false;
    QTest::newRow("a block shorter than the attack") << 0.5f << 3.0f << 7 << true;
}

void tst_Limiter::staysBelowItsCeiling()
{
    QFETCH(float, quiet);
    QFETCH(float, loud);
    QFETCH(int, block);
    QFETCH(bool, interleaved);
    // Quiet, loud from 0.5 s to 1 s, then quiet again for two seconds.
    const std::vector<float> source = tone(quiet, loud, 0.5, 1.0, 3.0);
    std::vector<float> left = source, right(source.size());
    std::transform(source.begin(), source.end(), right.begin(), [](float x) { return -x; });
    std::vector<float> both(2 * source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        both[2 * i] = left[i];
        both[2 * i + 1] = right[i];
    }

    Limiter limiter(Ceiling, 0.15f * Rate);
    const int frames = int(source.size());
    for (int at = 0; at < frames; at += block) {
        const int count = std::min(block, frames - at);
        if (interleaved)
            limiter.process(both.data() + 2 * at, both.data() + 2 * at + 1, count, 2);
        else
            limiter.process(left.data() + at, right.data() + at, count, 1);
    }
    if (interleaved) {
        for (std::size_t i = 0; i < source.size(); ++i) {
            left[i] = both[2 * i];
            right[i] = both[2 * i + 1];
        }
    }

    QVERIFY(peak(left) <= Ceiling);
    QVERIFY(peak(right) <= Ceiling);
    const std::size_t halfSecond = Rate / 2;
    // Before the loud part: untouched.
    QCOMPARE(std::vector<float>(left.begin(), left.begin() + halfSecond - 1024),
             std::vector<float>(source.begin(), source.begin() + halfSecond - 1024));
    if (loud <= Ceiling) {
        QCOMPARE(left, source);
        return;
    }
    // The loud part held at the ceiling, not crushed below it.
    const std::vector<float> loudPart(left.begin() + 3 * halfSecond / 2,
                                      left.begin() + 2 * halfSecond);
    QVERIFY(peak(loudPart) > 0.8f * Ceiling);
    // A second after it, the quiet tone comes out as it went in.
    const float after = peak(left, 4 * halfSecond);
    QVERIFY2(std::abs(after - quiet) < 0.01f * quiet, qPrintable(QString::number(after)));
    QCOMPARE(limiter.gain(), 1.0f);
}

void tst_Limiter::oneBufferForBothChannelsIsScaledOnce()
{
    std::vector<float> samples = tone(2.0f, 2.0f, 0, 1, 0.1);
    Limiter limiter(Ceiling, 0.15f * Rate);
    limiter.process(samples.data(), samples.data(), int(samples.size()), 1);
    QVERIFY(peak(samples) <= Ceiling);
    QVERIFY(peak(samples, samples.size() / 2) > 0.8f * Ceiling);
}

QTEST_GUILESS_MAIN(tst_Limiter)
#include "tst_limiter.moc"
