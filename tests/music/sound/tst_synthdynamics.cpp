// SPDX-License-Identifier: GPL-3.0-or-later
// The FluidSynth piano rendered offline, played as an instrument: soft and loud, with the
// sustain pedal, silenced by All Sound Off and All Notes Off, and at a level that is well heard
// without a chord ever reaching full scale.
#include "music/sound/fluid/fluidsynthbackend.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char *const Soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int Sustain = 64, AllSoundOff = 120, AllNotesOff = 123;

// Two channels of equal length, as render() makes them; rms() counts on that when it divides by
// twice the left one's size.
struct Sound
{
    std::vector<float> left, right;

    float peak() const
    {
        float most = 0;
        for (const auto *channel : {&left, &right})
            for (float sample : *channel)
                most = std::max(most, std::abs(sample));
        return most;
    }
    // The mean is taken over both channels together. With 100 frames of 0.5 on each side the
    // energy is 200 * 0.25 = 50, divided by 200 that is 0.25, and its root is 0.5 again. An empty
    // sound gives 0 instead of a division by zero.
    double rms() const
    {
        double energy = 0;
        for (const auto *channel : {&left, &right})
            for (float sample : *channel)
                energy += double(sample) * sample;
        return left.empty() ? 0 : std::sqrt(energy / (2.0 * left.size()));
    }
};

// Rendering moves the synthesizer's time on, so calls in a row hear consecutive stretches of the
// same performance. Some tests call it just to let time pass and drop the result.
Sound render(SynthBackend &synth, double seconds)
{
    const int frames = int(seconds * synth.sampleRate());
    Sound sound{std::vector<float>(frames), std::vector<float>(frames)};
    // In pieces of a period, as an audio driver asks for it.
    for (int at = 0; at < frames; at += 256)
        synth.render(sound.left.data() + at, sound.right.data() + at, std::min(256, frames - at));
    return sound;
}

// Full scale, 1.0, is 0 dBFS and half of it about -6. A level of 0 gives minus infinity, which the
// messages can print and which compares as quieter than any limit.
double dbfs(double level)
{
    return 20 * std::log10(level);
}

// Quieter than this is silence: 75 dB below what the synthesizer makes of full scale at unit
// gain.
const float Silence = float(FluidSynthBackend::Gain) * 0.00017f;

} // namespace

// The tests use a new synthesizer for each data row, so no ringing note or pedal is carried from
// one row into the next.
class tst_SynthDynamics : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before each test function and each of its data rows, and a failure here
    // keeps the row from running.
    void init();
    void velocitySetsTheLoudness();
    void pedalHoldsReleasedNotesUntilItComesUp_data();
    void pedalHoldsReleasedNotesUntilItComesUp();
    void oneKeyIsWellHeard_data();
    void oneKeyIsWellHeard();
    void loudestChordStaysBelowFullScale_data();
    void loudestChordStaysBelowFullScale();

private:
    bool loaded(FluidSynthBackend &synth);
};

// Returns a bool instead of checking by itself, because QVERIFY leaves only the function it stands
// in; the caller has to wrap the call in its own QVERIFY to stop. The reason for a refusal is
// logged here.
bool tst_SynthDynamics::loaded(FluidSynthBackend &synth)
{
    std::string error;
    if (synth.loadSoundfont(Soundfont, error))
        return true;
    qWarning("%s: %s", Soundfont, error.c_str());
    return false;
}

void tst_SynthDynamics::init()
{
    if (!QFile::exists(QString::fromLatin1(Soundfont)))
        QFAIL("the General MIDI soundfont is missing; scripts/test installs it");
}

void tst_SynthDynamics::velocitySetsTheLoudness()
{
    double rms[2];
    const int velocities[2] = {20, 120};
    for (int i = 0; i < 2; ++i) {
        // A synthesizer for each velocity keeps the tail of the soft note out of the measurement
        // of the loud one.
        FluidSynthBackend synth;
        QVERIFY(loaded(synth));
        synth.noteOn(60, velocities[i]);
        rms[i] = render(synth, 0.5).rms();
    }
    qInfo("middle C, RMS over half a second: velocity 20 %.1f dBFS, velocity 120 %.1f dBFS "
          "(ratio %.1f)",
          dbfs(rms[0]), dbfs(rms[1]), rms[1] / rms[0]);
    // Without this a silent soft note would let the ratio below pass, since anything is at least
    // four times 0.
    QVERIFY(rms[0] > Silence);
    // Four times the RMS is about 12 dB.
    QVERIFY2(rms[1] >= 4 * rms[0], qPrintable(QString::number(rms[1] / rms[0])));
}

// The two lists run side by side: heard[i] is the verdict after steps[i], so they must be equally
// long.
void tst_SynthDynamics::pedalHoldsReleasedNotesUntilItComesUp_data()
{
    // What happens to a held middle C, in order: "pedal", "release" (the key comes up),
    // "notes off" (All Notes Off), "sound off" (All Sound Off), "up" (the pedal comes up).
    // After each, whether the note is still heard a second later.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("heard");
    QTest::newRow("key released, no pedal") << QStringList{"release"} << QList<bool>{false};
    QTest::newRow("key released under the pedal, then the pedal up")
        << QStringList{"pedal", "release", "up"} << QList<bool>{true, true, false};
    // The pedal holds notes that are still down or ringing when it goes down. By then this one has
    // had over a second to die away, and the pedal does not bring it back.
    QTest::newRow("pedal put down after the release is too late")
        << QStringList{"release", "pedal"} << QList<bool>{false, false};
    QTest::newRow("all notes off") << QStringList{"notes off"} << QList<bool>{false};
    // All Notes Off acts like letting go of the keys, so the pedal still holds the note. All Sound
    // Off, in the last two rows, cuts it with key or pedal down.
    QTest::newRow("all notes off under the pedal rings until it comes up")
        << QStringList{"pedal", "notes off", "up"} << QList<bool>{true, true, false};
    QTest::newRow("all sound off with the key held")
        << QStringList{"sound off"} << QList<bool>{false};
    QTest::newRow("all sound off under the pedal")
        << QStringList{"pedal", "release", "sound off"} << QList<bool>{true, true, false};
}

void tst_SynthDynamics::pedalHoldsReleasedNotesUntilItComesUp()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, heard);
    FluidSynthBackend synth;
    QVERIFY(loaded(synth));
    synth.noteOn(60, 100);
    // The loudness just after the strike is the yardstick for whether the note still rings later
    // on.
    const float held = render(synth, 0.2).peak();
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString &step = steps[i];
        if (step == u"pedal")
            synth.controlChange(Sustain, 127);
        else if (step == u"up")
            synth.controlChange(Sustain, 0);
        else if (step == u"release")
            synth.noteOff(60);
        else if (step == u"notes off")
            synth.controlChange(AllNotesOff, 0);
        else if (step == u"sound off")
            synth.controlChange(AllSoundOff, 0);
        if (step == u"sound off") // at once: within the next period
            QVERIFY(render(synth, 0.01).peak() <= Silence);
        // This second is dropped; it gives a released note time to fade before the next tenth of a
        // second is measured. That tenth holds some 26 periods of middle C, enough for the peak to
        // catch a crest.
        render(synth, 1.0);
        const float later = render(synth, 0.1).peak();
        QVERIFY2((later > Silence) == heard[i],
                 qPrintable(QStringLiteral("after %1: %2 dBFS, the held key %3 dBFS")
                                .arg(step)
                                .arg(dbfs(later))
                                .arg(dbfs(held))));
        // A hundredth of the struck level is 40 dB down. Being above Silence alone would also
        // accept the last remains of a fading note.
        if (heard[i]) // ringing, not a trace
            QVERIFY(later > held / 100);
    }
}

// The notes are spread over the keyboard because the level differs from sample to sample; one gain
// has to suit them all.
void tst_SynthDynamics::oneKeyIsWellHeard_data()
{
    QTest::addColumn<int>("note");
    QTest::newRow("A0") << 21;
    QTest::newRow("C2") << 36;
    QTest::newRow("C3") << 48;
    QTest::newRow("middle C") << 60;
    QTest::newRow("A4") << 69;
    QTest::newRow("C5") << 72;
    QTest::newRow("A5, the loudest sample") << 81;
    QTest::newRow("C6") << 84;
    QTest::newRow("C7") << 96;
}

void tst_SynthDynamics::oneKeyIsWellHeard()
{
    QFETCH(int, note);
    FluidSynthBackend synth;
    QVERIFY(loaded(synth));
    synth.noteOn(note, 100);
    const double peak = dbfs(render(synth, 1.0).peak());
    qInfo("note %d at velocity 100 peaks at %.1f dBFS", note, peak);
    // In amplitude the band runs from about 0.25 to 0.71: loud enough for a single key, with some
    // room left for more keys on top.
    QVERIFY2(peak >= -12 && peak <= -3, qPrintable(QString::number(peak)));
}

// Ten notes to a row, as many as a player has fingers. They range from spread chords to the ten
// neighbouring semitones of the cluster.
void tst_SynthDynamics::loudestChordStaysBelowFullScale_data()
{
    QTest::addColumn<QList<int>>("chord");
    QTest::newRow("both hands, low") << QList<int>{36, 43, 48, 52, 55, 60, 64, 67, 72, 76};
    QTest::newRow("both hands, middle") << QList<int>{48, 52, 55, 60, 64, 67, 72, 76, 79, 84};
    QTest::newRow("fists in the bass") << QList<int>{21, 23, 24, 26, 28, 29, 31, 33, 35, 36};
    QTest::newRow("a cluster") << QList<int>{60, 61, 62, 63, 64, 65, 66, 67, 68, 69};
    QTest::newRow("high") << QList<int>{84, 86, 88, 89, 91, 93, 95, 96, 98, 100};
}

void tst_SynthDynamics::loudestChordStaysBelowFullScale()
{
    QFETCH(QList<int>, chord);
    FluidSynthBackend synth;
    QVERIFY(loaded(synth));
    // Nothing is rendered between the notes, so all ten begin together and their attacks add up,
    // which is the worst case for the peak.
    for (int note : chord)
        synth.noteOn(note, 127);
    const Sound struck = render(synth, 2.0);
    // Struck again while it still sounds, as a player would.
    for (int note : chord)
        synth.noteOn(note, 127);
    // Either strike may be the louder one, so the higher peak of the two is judged.
    const float peak = std::max(struck.peak(), render(synth, 1.0).peak());
    qInfo("ten keys at velocity 127 peak at %.2f dBFS", dbfs(peak));
    QVERIFY2(peak < 1.0f, qPrintable(QString::number(peak)));
    // A bound of the backend's own, checked besides full scale, so that a change to Ceiling is
    // tested against what is really rendered.
    QVERIFY(peak <= FluidSynthBackend::Ceiling);
    // Above -6 dBFS means a peak of more than about 0.5. Together with the limits above, this
    // keeps the piano from meeting them simply by being turned down.
    QVERIFY(dbfs(peak) > -6); // and loud
}

QTEST_GUILESS_MAIN(tst_SynthDynamics)
#include "tst_synthdynamics.moc"
