// SPDX-License-Identifier: GPL-3.0-or-later
// The notes of a chord, struck in one call while the audio thread renders, start in the same
// block of the synthesizer, however soon after each other the blocks come: the audio thread
// here renders one as soon as the last is done, so that any moment between two notes reaching
// the synthesizer would show as notes a block or more apart.
#include "music/sound/fluid/fluidsynthbackend.h"
#include "tests/support/noteonsets.h"

#include <QTest>
#include <atomic>
#include <thread>

namespace {

const char *const Soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int Velocity = 80;
constexpr int Window = 2048;          // frames compared from the first sound
constexpr int Solo = 32 * 1024;       // frames of each note rendered alone
constexpr int Recorded = 1024 * 1024; // the most frames rendered from just before the chord
constexpr int Trials = 20;

} // namespace

class tst_ChordOnsets : public QObject
{
    Q_OBJECT

private slots:
    void aChordStartsInOneBlockWhileTheOutputRenders_data();
    void aChordStartsInOneBlockWhileTheOutputRenders();
};

void tst_ChordOnsets::aChordStartsInOneBlockWhileTheOutputRenders_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("major third") << 60 << 64;
    QTest::newRow("fifth") << 60 << 67;
    QTest::newRow("octave") << 48 << 60;
    QTest::newRow("minor second, high") << 84 << 85;
}

void tst_ChordOnsets::aChordStartsInOneBlockWhileTheOutputRenders()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    FluidSynthBackend synth;
    std::string error;
    QVERIFY2(synth.loadSoundfont(Soundfont, error), error.c_str());
    const NoteOnsets::Solo a = NoteOnsets::solo(synth, lower, Velocity, Solo);
    const NoteOnsets::Solo b = NoteOnsets::solo(synth, upper, Velocity, Solo);
    QVERIFY(a.lead >= 0 && b.lead >= 0);

    std::vector<float> left(Recorded), right(Recorded);
    for (int trial = 0; trial < Trials; ++trial) {
        // Rendered until a window after the chord is struck; where this thread was kept from
        // striking it for so long that the recording is full, the trial is made again.
        std::atomic<bool> rendering = false, struck = false;
        int recorded = 0;
        std::thread output([&] {
            rendering = true;
            int after = -1;
            for (; recorded + NoteOnsets::Block <= Recorded; recorded += NoteOnsets::Block) {
                if (after < 0 && struck)
                    after = recorded;
                if (after >= 0 && recorded >= after + 2 * Window)
                    break;
                synth.render(left.data() + recorded, right.data() + recorded, NoteOnsets::Block);
            }
        });
        while (!rendering)
            std::this_thread::yield();
        const int chord[] = {lower, upper};
        synth.noteOns(chord, Velocity);
        struck = true;
        output.join();
        if (recorded + NoteOnsets::Block > Recorded) {
            NoteOnsets::silence(synth);
            --trial;
            continue;
        }
        const auto found =
            NoteOnsets::onsets(std::span<const float>(left.data(), recorded), a, b, Window);
        QVERIFY2(found, qPrintable(QStringLiteral("trial %1: not the two notes").arg(trial)));
        QVERIFY2(found->first == found->second,
                 qPrintable(QStringLiteral("trial %1: %2 frames apart")
                                .arg(trial)
                                .arg(found->second - found->first)));
        NoteOnsets::silence(synth);
    }
}

QTEST_GUILESS_MAIN(tst_ChordOnsets)
#include "tst_chordonsets.moc"
