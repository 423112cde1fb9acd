// SPDX-License-Identifier: GPL-3.0-or-later
// The FluidSynth piano rendered offline: each key at its equal-tempered pitch, and silence
// soon after the key is let go.
#include "music/sound/fluid/fluidsynthbackend.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char *const Soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

double equalTempered(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

double cents(double frequency, double reference)
{
    return 1200.0 * std::log2(frequency / reference);
}

std::vector<float> render(SynthBackend &synth, int frames)
{
    std::vector<float> left(frames), right(frames);
    synth.render(left.data(), right.data(), frames);
    return left;
}

double correlation(const std::vector<float> &signal, int lag)
{
    double sum = 0, energyA = 0, energyB = 0;
    for (size_t i = 0; i + lag < signal.size(); ++i) {
        sum += signal[i] * signal[i + lag];
        energyA += signal[i] * signal[i];
        energyB += signal[i + lag] * signal[i + lag];
    }
    return energyA > 0 && energyB > 0 ? sum / std::sqrt(energyA * energyB) : 0;
}

// The lag of the highest correlation in [from, to], refined between samples by a parabola.
double peakLag(const std::vector<float> &signal, int from, int to)
{
    int best = from;
    for (int lag = from; lag <= to; ++lag) {
        if (correlation(signal, lag) > correlation(signal, best))
            best = lag;
    }
    const double a = correlation(signal, best - 1), b = correlation(signal, best),
                 c = correlation(signal, best + 1);
    const double denominator = a - 2 * b + c;
    return best + (denominator != 0 ? 0.5 * (a - c) / denominator : 0);
}

// The fundamental by autocorrelation, searched over the whole piano: the shortest lag whose
// correlation comes near the best, so that a multiple of the period is not taken for it. The
// period is then measured over ever more cycles, each step narrowing where the next must lie.
double fundamental(const std::vector<float> &signal, int sampleRate)
{
    const int shortest = sampleRate / 5000, longest = sampleRate / 20;
    std::vector<double> r(longest + 2);
    for (int lag = shortest - 1; lag <= longest + 1; ++lag)
        r[lag] = correlation(signal, lag);
    const double best = *std::max_element(r.begin() + shortest, r.begin() + longest + 1);
    int coarse = shortest;
    for (int lag = shortest; lag <= longest; ++lag) {
        if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
            coarse = lag;
            break;
        }
    }
    double period = peakLag(signal, coarse, coarse);
    for (int cycles = 2; cycles * period < 4000; cycles *= 2) {
        const int around = int(std::lround(cycles * period));
        period = peakLag(signal, around - 2, around + 2) / cycles;
    }
    return sampleRate / period;
}

float peak(const std::vector<float> &signal)
{
    float most = 0;
    for (float sample : signal)
        most = std::max(most, std::abs(sample));
    return most;
}

} // namespace

class tst_SynthPitch : public QObject
{
    Q_OBJECT

private slots:
    void keySoundsAtItsPitchAndEndsAfterRelease_data();
    void keySoundsAtItsPitchAndEndsAfterRelease();
    void missingSoundfontIsRefused();
};

void tst_SynthPitch::keySoundsAtItsPitchAndEndsAfterRelease_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("bend"); // the pitch-bend wheel, 8192 at rest
    QTest::newRow("A0, the lowest key") << 21 << 8192;
    QTest::newRow("middle C") << 60 << 8192;
    QTest::newRow("A4, concert pitch") << 69 << 8192;
    QTest::newRow("C8, the highest key") << 108 << 8192;
    // The wheel bends by up to a whole tone either way, as on a General MIDI synthesizer.
    QTest::newRow("A4 bent up a whole tone") << 69 << 16383;
    QTest::newRow("A4 bent down a semitone") << 69 << 4096;
}

void tst_SynthPitch::keySoundsAtItsPitchAndEndsAfterRelease()
{
    QFETCH(int, note);
    QFETCH(int, bend);
    FluidSynthBackend synth;
    std::string error;
    QVERIFY2(synth.loadSoundfont(Soundfont, error), error.c_str());
    const int rate = synth.sampleRate();

    synth.pitchBend(bend);
    synth.noteOn(note, 100);
    render(synth, rate / 50); // past the hammer's noise
    const std::vector<float> held = render(synth, rate / 4);
    QVERIFY2(peak(held) > 0.001f, "the key is heard");
    const double expected = equalTempered(note) * std::pow(2.0, (bend - 8192) / 8192.0 / 6.0);
    const double measured = fundamental(held, rate);
    const double off = cents(measured, expected);
    qInfo("note %d, bend %d: %.2f Hz, %+.2f cents", note, bend, measured, off);
    QVERIFY2(
        std::abs(off) <= 10.0,
        qPrintable(
            QStringLiteral("%1 Hz is %2 cents from %3 Hz").arg(measured).arg(off).arg(expected)));

    synth.noteOff(note);
    render(synth, rate); // one second to ring out
    // Silence is 75 dB below what the synthesizer makes of full scale at unit gain: it scales
    // with the level the piano is set to, and is well below hearing either way.
    const float silence = float(FluidSynthBackend::Gain) * 0.00017f;
    const float after = peak(render(synth, rate / 10));
    QVERIFY2(after < silence,
             qPrintable(QStringLiteral("still %1 a second after release").arg(after)));
}

void tst_SynthPitch::missingSoundfontIsRefused()
{
    FluidSynthBackend synth;
    std::string error;
    QVERIFY(!synth.loadSoundfont("/nonexistent/piano.sf2", error));
    QVERIFY(!error.empty());
    synth.noteOn(60, 100); // no program, no harm
    QCOMPARE(peak(render(synth, 4800)), 0.0f);
}

QTEST_GUILESS_MAIN(tst_SynthPitch)
#include "tst_synthpitch.moc"
