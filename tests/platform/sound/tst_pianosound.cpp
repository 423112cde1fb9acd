// The sound as the program uses it: loaded in the background from the module, and silent,
// with one reason, whatever is missing.
#include "pianosound.h"

#include <QSignalSpy>
#include <QTest>

class tst_PianoSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingPieceLeavesItSilentAndHarmless_data();
    void missingPieceLeavesItSilentAndHarmless();
    void notesBeforeStartAreSilent();
};

// Runs once before the other tests, so the variable is in place before a sound is started. The
// socket it names does not exist, so connecting fails.
void tst_PianoSound::initTestCase()
{
    // No audio server for these tests, whatever the machine has.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
}

// In each row one piece is missing and the others are given properly, so the reason must name that
// piece.
void tst_PianoSound::missingPieceLeavesItSilentAndHarmless_data()
{
    QTest::addColumn<QString>("moduleDir");
    QTest::addColumn<QString>("soundfont");
    QTest::addColumn<QString>("reasonMentions");

    const QString build = QStringLiteral(SOLVARIO_BUILD_DIR);
    const QString soundfont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    QTest::newRow("no sound module") << "/nonexistent" << soundfont << "sound module";
    QTest::newRow("no soundfont") << build << "/nonexistent/piano.sf2"
                                  << "timgm6mb-soundfont";
    // A file that exists but holds this test's source text, so finding the file is not enough.
    QTest::newRow("not a soundfont")
        << build << QFINDTESTDATA("tst_pianosound.cpp") << "timgm6mb-soundfont";
    QTest::newRow("no audio server") << build << soundfont << "PulseAudio";
}

void tst_PianoSound::missingPieceLeavesItSilentAndHarmless()
{
    QFETCH(QString, moduleDir);
    QFETCH(QString, soundfont);
    QFETCH(QString, reasonMentions);

    SoundSetup setup;
    setup.moduleDirs = {moduleDir};
    setup.soundfont = soundfont;
    setup.drivers = QStringLiteral("pulseaudio");
    PianoSound sound(setup);
    // Attached before start, so that no change of state is missed.
    QSignalSpy changes(&sound, &PianoSound::stateChanged);
    sound.start();
    QCOMPARE(sound.state(), LoadState::Loading);

    // Has to be set up before the wait below, during which the warning arrives. The test also
    // fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Sound is off: ")));
    QTRY_COMPARE_WITH_TIMEOUT(sound.state(), LoadState::Unavailable, 10000);
    QVERIFY2(sound.status().contains(reasonMentions), qPrintable(sound.status()));
    // Going to Loading is not signalled; the one change counted is the step to Unavailable.
    QCOMPARE(changes.size(), 1);

    sound.noteOn(69);
    sound.noteOff(69);
    sound.noteOn(200);
    sound.allNotesOff();
    // Gives late signals time to arrive before the count is checked again.
    QTest::qWait(50);
    QCOMPARE(changes.size(), 1); // said once, nothing more
}

void tst_PianoSound::notesBeforeStartAreSilent()
{
    // start is not called, so the notes must neither begin loading nor change the state.
    PianoSound sound(SoundSetup{});
    sound.noteOn(60);
    sound.noteOff(60);
    sound.allNotesOff();
    QCOMPARE(sound.state(), LoadState::NotStarted);
}

QTEST_GUILESS_MAIN(tst_PianoSound)
#include "tst_pianosound.moc"
