// SPDX-License-Identifier: GPL-3.0-or-later
// The sound's worker on a synthesizer of the test's own: what it does when a piece is missing,
// what reaches the synthesizer of what is played, when the output opens and closes, and what
// happens when the output goes away.
#include "music/modules/retrywatch.h"
#include "music/sound/soundworker.h"
#include "tests/support/fakerealtimekit.h"
#include "tests/support/fakesynth.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Besides naming a path, this has to be a real file on the machine: the rows that lack some other
// piece must get past the check for a soundfont, and missingPieceComesBackByItself() copies it.
const QString Soundfont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

// The driver, name and icon name given here come back in the fake's log as "start pulseaudio as
// Solvario (org.solvario.Solvario)", so a change to one of them has to be made in the expected
// calls too.
SoundSetup setup(const QString &soundfont = Soundfont)
{
    SoundSetup setup;
    setup.soundfont = soundfont;
    setup.drivers = QStringLiteral("pulseaudio");
    setup.name = QStringLiteral("Solvario");
    setup.iconName = QStringLiteral("org.solvario.Solvario");
    // A short quiet time lets the tests that wait for the output to close finish well within
    // QTRY_VERIFY's usual five seconds.
    setup.quiet = std::chrono::milliseconds(30);
    return setup;
}

// The log is captured by reference and shared with the synthesizer made, so it must outlive the
// worker. The tests declare it before the worker, which destroys it after.
SynthFactory fake(SynthLog &log)
{
    return [&log](QString &) { return std::make_unique<FakeSynth>(log); };
}

} // namespace

// A test's SynthLog works both ways: its flags decide whether a soundfont loads and whether the
// output starts or runs, and its calls record what the worker asked of the synthesizer. The worker
// lives on the test's own thread, so what it does inside a call can be checked on the next line,
// while what it does on a timer or after a wake-up needs the event loop that the QTRY macros and
// qWait() run.
class tst_SoundWorker : public QObject
{
    Q_OBJECT

private slots:
    void missingPieceIsSaidOnceAndSilences_data();
    void missingPieceIsSaidOnceAndSilences();
    void playingReachesTheSynthesizer_data();
    void playingReachesTheSynthesizer();
    void outputClosesWhenQuietAndOpensForTheNextKey();
    void pedalKeepsTheOutputOpenUntilItComesUp();
    void outputThatWentAwayIsOpenedAgain();
    void outputThatCannotComeBackSilences();
    void outputNoticesAreHandedOn();
    void outputGoneWhileOpenIsTriedAtOnce_data();
    void outputGoneWhileOpenIsTriedAtOnce();
    void missingPieceComesBackByItself_data();
    void missingPieceComesBackByItself();
    void audioFoldersAreWhereServersAppear_data();
    void audioFoldersAreWhereServersAppear();
    void realtimeKitIsAskedWhereTheKernelRefuses_data();
    void realtimeKitIsAskedWhereTheKernelRefuses();
};

// Each row takes away one piece and leaves the others in order, so the reason and the Missing
// value can come from that piece alone.
void tst_SoundWorker::missingPieceIsSaidOnceAndSilences_data()
{
    QTest::addColumn<bool>("module");
    QTest::addColumn<QString>("soundfont");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("outputStarts");
    QTest::addColumn<QString>("reasonMentions");
    QTest::addColumn<Missing>("missing");
    QTest::newRow("no sound module")
        << false << Soundfont << true << true << "sound module" << Missing::Module;
    QTest::newRow("no soundfont") << true << "/nonexistent/piano.sf2" << true << true
                                  << "no soundfont at /nonexistent/piano.sf2" << Missing::Soundfont;
    // The path is that of the installed file, but the fake refuses to load it. This keeps "there
    // but unusable" apart from the row above, where no file exists, though both count as
    // Missing::Soundfont.
    QTest::newRow("not a soundfont")
        << true << Soundfont << false << true << "not a usable soundfont (no piano in it)"
        << Missing::Soundfont;
    QTest::newRow("no audio output")
        << true << Soundfont << true << false << "no audio output (connection refused)"
        << Missing::AudioOutput;
}

void tst_SoundWorker::missingPieceIsSaidOnceAndSilences()
{
    QFETCH(bool, module);
    QFETCH(QString, soundfont);
    QFETCH(bool, loads);
    QFETCH(bool, outputStarts);
    QFETCH(QString, reasonMentions);
    QFETCH(Missing, missing);
    SynthLog log;
    // The flags are set before load(), which is when the worker first tries the soundfont and the
    // output.
    log.loads = loads;
    log.outputStarts = outputStarts;
    // The error text is filled in even when a synthesizer is returned. In the rows that have a
    // module the worker must therefore go by the pointer, or it would blame the module for a
    // missing soundfont or output.
    SoundWorker worker(setup(soundfont), [&log, module](QString &error) {
        error = QStringLiteral("libsolvario-sound.so: cannot open");
        return module ? std::make_unique<FakeSynth>(log) : nullptr;
    });
    // Both spies are in place before load() because it reports its outcome before it returns; a
    // spy made later would see nothing.
    QSignalSpy ready(&worker, &SoundWorker::ready), silent(&worker, &SoundWorker::silent);
    worker.load();
    QCOMPARE(ready.size(), 0);
    QCOMPARE(silent.size(), 1);
    const QString reason = silent.at(0).at(0).toString();
    QVERIFY2(reason.startsWith(u"Sound is off: ") && reason.contains(reasonMentions),
             qPrintable(reason));
    QCOMPARE(silent.at(0).at(1).value<Missing>(), missing);

    // How far load() got differs from row to row, so the log need not be empty here. What follows
    // is compared with this copy.
    const QStringList before = log.calls;
    worker.play(Note::on(60, 100));
    worker.sustain(true);
    worker.pitchBend(0);
    worker.allSoundOff();
    worker.play(Note::off(60));
    QCOMPARE(log.calls, before); // nothing reaches a synthesizer that is not there
    // Playing on without sound does not repeat the message: the count is still the one from
    // load().
    QCOMPARE(silent.size(), 1);
}

void tst_SoundWorker::playingReachesTheSynthesizer_data()
{
    // Each step: "on N V", "off N", "pedal", "up", "bend V", "mod V", "sound off", "notes off".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("a key, with its velocity")
        << QStringList{"on 60 37", "off 60"} << QStringList{"on 60 37", "off 60"};
    // In MIDI a note-on with velocity 0 means note-off, so 0 is raised to 1 and the key still
    // sounds. At the other end 200 comes down to 127.
    QTest::newRow("velocities beyond MIDI's are clamped")
        << QStringList{"on 60 0", "on 62 200"} << QStringList{"on 60 1", "on 62 127"};
    // Unlike a velocity, a note number is dropped and not clamped: 128 played as 127 would be a
    // different key. The release of such a note is dropped as well.
    QTest::newRow("notes beyond MIDI are not played")
        << QStringList{"on 128 100", "on -1 100", "off 128"} << QStringList{};
    QTest::newRow("the pedal is controller 64")
        << QStringList{"pedal", "on 60 100", "off 60", "up"}
        << QStringList{"cc 64 127", "on 60 100", "off 60", "cc 64 0"};
    // The bend is a 14-bit value from 0 to 16383, so 99999 arrives as 16383. The modulation wheel
    // has no call of its own and goes out as controller 1.
    QTest::newRow("the wheels") << QStringList{"bend 16383", "bend 0", "bend 99999", "mod 64"}
                                << QStringList{"bend 16383", "bend 0", "bend 16383", "cc 1 64"};
    QTest::newRow("all sound off is controller 120")
        << QStringList{"on 60 100", "sound off"} << QStringList{"on 60 100", "cc 120 0"};
    // All notes off reaches the synthesizer as a call of its own, not as a controller change like
    // all sound off.
    QTest::newRow("all notes off") << QStringList{"on 60 100", "on 64 100", "notes off"}
                                   << QStringList{"on 60 100", "on 64 100", "all notes off"};
}

void tst_SoundWorker::playingReachesTheSynthesizer()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, calls);
    SynthLog log;
    SoundWorker worker(setup(), fake(log));
    worker.load();
    // The order matters here: the soundfont is loaded first, then the output is started. The
    // output is left open, so no "start" shows up among the calls expected of the steps.
    QCOMPARE(log.calls, QStringList({"load " + Soundfont,
                                     "start pulseaudio as Solvario (org.solvario.Solvario)"}));
    log.calls.clear();
    for (const QString &step : steps) {
        const QStringList word = step.split(u' ');
        // value() gives an empty string for a word that is not there, which toInt() turns into 0.
        // "on 62 200" gives 62 and 200.
        const auto number = [&](int i) { return word.value(i).toInt(); };
        // Steps with numbers are told apart by their first word, the rest by the whole step.
        // "sound off" and "notes off" begin with other words, so the "off" branch does not catch
        // them.
        if (word[0] == u"on")
            worker.play(Note::on(number(1), number(2)));
        else if (word[0] == u"off")
            worker.play(Note::off(number(1)));
        else if (step == u"pedal" || step == u"up")
            worker.sustain(step == u"pedal");
        else if (word[0] == u"bend")
            worker.pitchBend(number(1));
        else if (word[0] == u"mod")
            worker.modulation(number(1));
        else if (step == u"sound off")
            worker.allSoundOff();
        else if (step == u"notes off")
            worker.allNotesOff();
    }
    // No event is handled meanwhile, so the output stays open and nothing else is called.
    QCOMPARE(log.calls, calls);
}

// Follows the output through a whole round: open after load(), closed when nothing is played,
// opened from within play() by the next key, and closed again after its release.
void tst_SoundWorker::outputClosesWhenQuietAndOpensForTheNextKey()
{
    SynthLog log;
    SoundWorker worker(setup(), fake(log));
    QSignalSpy ready(&worker, &SoundWorker::ready);
    worker.load();
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.at(0).at(0).toString(), "Sound through a fake");
    QVERIFY(log.outputRunning);
    QTRY_VERIFY(!log.outputRunning); // nothing played: closed after the quiet time

    log.calls.clear();
    worker.play(Note::on(60, 100));
    QVERIFY(log.outputRunning);
    // The voice starts before the output opens, so that the output begins with its attack.
    QCOMPARE(log.calls.mid(0, 2),
             QStringList({"on 60 100", "start pulseaudio as Solvario (org.solvario.Solvario)"}));
    worker.play(Note::off(60));
    QTRY_VERIFY(!log.outputRunning);
    // The log was cleared while the output was closed, so this "stop" belongs to the second
    // closing.
    QCOMPARE(log.calls.last(), "stop");
}

void tst_SoundWorker::pedalKeepsTheOutputOpenUntilItComesUp()
{
    SynthLog log;
    SoundWorker worker(setup(), fake(log));
    worker.load();
    // The output is left to close first, so it is the key played under the pedal that opens it
    // again.
    QTRY_VERIFY(!log.outputRunning);
    worker.sustain(true);
    worker.play(Note::on(60, 100));
    worker.play(Note::off(60));
    QVERIFY(log.outputRunning);
    // Clearing the log here places the closing: a "stop" found below, after "cc 64 0", can only
    // have come once the pedal was up.
    log.calls.clear();
    worker.sustain(false);
    QTRY_VERIFY(!log.outputRunning);
    QCOMPARE(log.calls, QStringList({"cc 64 0", "stop"}));
}

void tst_SoundWorker::outputThatWentAwayIsOpenedAgain()
{
    SynthLog log;
    SoundWorker worker(setup(), fake(log));
    QSignalSpy silent(&worker, &SoundWorker::silent);
    worker.load();
    // The flag is dropped without any news being told, so the worker has to find out by itself at
    // the next key. outputGoneWhileOpenIsTriedAtOnce() covers the case where it is told.
    log.outputRunning = false; // the server went away, and is back
    log.calls.clear();
    worker.play(Note::on(64, 90));
    QCOMPARE(log.calls,
             QStringList({"on 64 90", "start pulseaudio as Solvario (org.solvario.Solvario)"}));
    QVERIFY(log.outputRunning);
    QCOMPARE(silent.size(), 0);
}

// With the output gone and refusing to start, the key itself brings the message, before play()
// returns. Later keys neither reach the synthesizer nor repeat it.
void tst_SoundWorker::outputThatCannotComeBackSilences()
{
    SynthLog log;
    SoundWorker worker(setup(), fake(log));
    QSignalSpy silent(&worker, &SoundWorker::silent);
    worker.load();
    log.outputRunning = false; // the server went away for good
    log.outputStarts = false;
    worker.play(Note::on(64, 90));
    QCOMPARE(silent.size(), 1);
    QCOMPARE(silent.at(0).at(0).toString(),
             "Sound is off: the audio output went away (connection refused).");
    log.calls.clear();
    worker.play(Note::off(64));
    worker.play(Note::on(65, 90));
    QCOMPARE(log.calls, QStringList());
    QCOMPARE(silent.size(), 1);
}

void tst_SoundWorker::outputNoticesAreHandedOn()
{
    SynthLog log;
    SoundWorker worker(setup(), fake(log));
    QSignalSpy notices(&worker, &SoundWorker::notice);
    worker.load();
    // Checked first, so that a waker load() did not set shows up here and not as a notice that
    // fails to come.
    QVERIFY(log.waker);
    log.tell(OutputNews::LatencyGrew, "The sound came late");
    QCOMPARE(notices.size(), 0); // told on the worker's thread, once it is woken
    QTRY_COMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), "The sound came late");
}

void tst_SoundWorker::outputGoneWhileOpenIsTriedAtOnce_data()
{
    QTest::addColumn<bool>("serverBack");
    QTest::newRow("the server came straight back") << true;
    QTest::newRow("the server stays away") << false;
}

// Here the worker is told that the output is gone, and must act without waiting for another key.
// It stops the old output before starting a new one, whether or not the server is back.
void tst_SoundWorker::outputGoneWhileOpenIsTriedAtOnce()
{
    QFETCH(bool, serverBack);
    SynthLog log;
    SoundWorker worker(setup(), fake(log));
    QSignalSpy silent(&worker, &SoundWorker::silent);
    worker.load();
    worker.play(Note::on(60, 100));
    log.calls.clear();
    // Both flags are set before the news is told, so the worker's attempt finds the server in the
    // state the row asks for.
    log.outputStarts = serverBack;
    log.outputRunning = false;
    log.tell(OutputNews::Gone, "the audio server went away");
    // Waiting for the first call is enough, because the worker is expected to stop, start and
    // report within the same turn of the event loop.
    QTRY_VERIFY(!log.calls.isEmpty());
    QCOMPARE(log.calls.mid(0, 2),
             QStringList({"stop", "start pulseaudio as Solvario (org.solvario.Solvario)"}));
    if (serverBack) {
        QCOMPARE(silent.size(), 0);
        QVERIFY(log.outputRunning);
        return;
    }
    // Said now, not at the next key.
    QCOMPARE(silent.size(), 1);
    // The reason in brackets is the one the news carried, not the "connection refused" of the
    // failed start, which outputThatCannotComeBackSilences() expects when no news came.
    QCOMPARE(silent.at(0).at(0).toString(),
             "Sound is off: the audio output went away (the audio server went away).");
    QCOMPARE(silent.at(0).at(1).value<Missing>(), Missing::AudioOutput);
}

void tst_SoundWorker::missingPieceComesBackByItself_data()
{
    QTest::addColumn<QString>("missingPiece"); // "output" or "soundfont"
    QTest::newRow("the audio server starts") << "output";
    QTest::newRow("the soundfont is installed") << "soundfont";
}

// Starts without one piece, checks that neither waiting nor an unrelated file makes the worker
// ready, then lets the piece appear on disk and expects sound without load() being called again.
void tst_SoundWorker::missingPieceComesBackByItself()
{
    QFETCH(QString, missingPiece);
    // Where the server's socket and the soundfont would appear.
    QTemporaryDir runtime;
    // Neither this folder nor "sounds" exists yet, so there is nothing at the final place to watch
    // when load() fails.
    const QString socketFolder = runtime.filePath(QStringLiteral("pulse"));
    const QString soundfont = runtime.filePath(QStringLiteral("sounds/piano.sf2"));
    SynthLog log;
    SoundSetup withFolders = setup(missingPiece == u"soundfont" ? soundfont : Soundfont);
    withFolders.outputFolders = {socketFolder};
    SoundWorker worker(withFolders, fake(log));
    QSignalSpy ready(&worker, &SoundWorker::ready), silent(&worker, &SoundWorker::silent);
    log.outputStarts = missingPiece != u"output";
    worker.load();
    QCOMPARE(silent.size(), 1);
    QCOMPARE(ready.size(), 0);
    // Twice the first retry delay is long enough for a needless attempt to have been made.
    QTest::qWait(int(RetryWatch::Tries[0].count()) * 2);
    QCOMPARE(ready.size(), 0); // nothing came, nothing tried
    // Another program's file where the watch looks: nothing of what is missing, nothing read.
    const qsizetype loadsBefore = log.calls.filter(QStringLiteral("load ")).size();
    QFile other(runtime.filePath(QStringLiteral("another-program.lock")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    QTest::qWait(int(RetryWatch::Tries[1].count()) * 2);
    QCOMPARE(log.calls.filter(QStringLiteral("load ")).size(), loadsBefore);

    // What was missing arrives, folder first: the watch follows it into the folder made.
    if (missingPiece == u"output") {
        QVERIFY(QDir().mkpath(socketFolder));
        // No event is handled between making the folder and creating the socket, so the worker
        // first hears of the change when the fake output can already start.
        log.outputStarts = true;
        QFile socket(socketFolder + QStringLiteral("/native"));
        QVERIFY(socket.open(QIODevice::WriteOnly));
    } else {
        // QFile::copy() does not create folders, so the target's has to be made beforehand.
        QVERIFY(QDir().mkpath(QFileInfo(soundfont).path()));
        QVERIFY(QFile::copy(Soundfont, soundfont));
    }
    QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 15000);
    // Attempts made before the piece was complete must not be announced as new failures.
    QCOMPARE(silent.size(), 1);
    worker.play(Note::on(64, 90));
    QVERIFY(log.calls.contains("on 64 90"));
}

void tst_SoundWorker::audioFoldersAreWhereServersAppear_data()
{
    QTest::addColumn<QString>("pulseServer");
    QTest::addColumn<QString>("runtimeDir");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("the user's runtime folder")
        << ""
        << "/run/user/1000" << QStringList{"/run/user/1000/pulse", "/dev/snd"};
    QTest::newRow("no runtime folder") << ""
                                       << "" << QStringList{"/dev/snd"};
    // A socket named in the server string takes the place of the runtime folder, and its parent is
    // what is watched: "unix:/tmp/sound/native" gives "/tmp/sound".
    QTest::newRow("a socket named") << "unix:/tmp/sound/native"
                                    << "/run/user/1000" << QStringList{"/tmp/sound", "/dev/snd"};
    QTest::newRow("a bare path") << "/srv/pulse/socket"
                                 << "" << QStringList{"/srv/pulse", "/dev/snd"};
    // Although a runtime folder is given, it is left out: the server named is elsewhere, and no
    // local socket would announce it.
    QTest::newRow("a network server has nothing to watch")
        << "tcp:studio.local:4713"
        << "/run/user/1000" << QStringList{"/dev/snd"};
    // Entries are parted by spaces and may begin with a machine id in braces. The tcp entry adds
    // no folder; the second loses "{0123abcd}" and "unix:", leaving the parent of
    // /run/pulse/native.
    QTest::newRow("a list, with a machine id")
        << "tcp:studio.local {0123abcd}unix:/run/pulse/native"
        << "" << QStringList{"/run/pulse", "/dev/snd"};
}

void tst_SoundWorker::audioFoldersAreWhereServersAppear()
{
    QFETCH(QString, pulseServer);
    QFETCH(QString, runtimeDir);
    QFETCH(QStringList, folders);
    QCOMPARE(SoundSetup::audioFolders(pulseServer, runtimeDir), folders);
}

void tst_SoundWorker::realtimeKitIsAskedWhereTheKernelRefuses_data()
{
    QTest::addColumn<bool>("kernelGrants");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("described");
    QTest::newRow("the kernel grants it: nobody else is asked")
        << true << QStringList{} << "Sound through a fake";
    // RealtimeKit turns down a process whose real-time running time has no limit, so the limit is
    // set before the priority is asked for. The thread is made real-time at 20, the figure ready()
    // then reports, and not at the 60 in log.thread.
    QTest::newRow("the kernel refuses: RealtimeKit grants it")
        << false << QStringList{"max priority", "time limit", "set limit 200000", "make 4242 at 20"}
        << "Sound through a fake, at real-time priority 20 from RealtimeKit";
}

void tst_SoundWorker::realtimeKitIsAskedWhereTheKernelRefuses()
{
    QFETCH(bool, kernelGrants);
    QFETCH(QStringList, asked);
    QFETCH(QString, described);
    SynthLog log;
    log.thread = {4242, 60, kernelGrants, kernelGrants ? "" : "Operation not permitted"};
    RealtimeKitLog kit;
    SoundSetup withKit = setup();
    // The kit's log is held by reference, like the synthesizer's, and is declared before the
    // worker for the same reason.
    withKit.realtimeKit = [&kit] { return std::make_unique<FakeRealtimeKit>(kit); };
    SoundWorker worker(withKit, fake(log));
    QSignalSpy ready(&worker, &SoundWorker::ready);
    worker.load();
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.at(0).at(0).toString(), described);
    QCOMPARE(kit.calls, asked); // the fake stands for the process's limit too
}

// No window is needed, but an application object is: the quiet time, the wake-ups and the folder
// watch depend on its event loop.
QTEST_GUILESS_MAIN(tst_SoundWorker)
#include "tst_soundworker.moc"
