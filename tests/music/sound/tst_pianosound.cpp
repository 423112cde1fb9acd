// SPDX-License-Identifier: GPL-3.0-or-later
// The sound as the program uses it: loaded in the background from the module, and silent,
// with one reason, whatever is missing.
#include "music/sound/pianosound.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Runs PianoSound with one piece missing or broken at a time and checks that it ends in
// LoadState::Unavailable with a status that names the cause. Each such test fills a SoundSetup,
// calls start(), and then spins the event loop until the state changes, because start() returns
// while the load is still going on. PULSE_SERVER is shared by the whole process: initTestCase
// points it at a path with no server, and the test of the hung server swaps in its own socket and
// puts the old value back afterwards. The last test never starts the sound at all.
class tst_PianoSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingPieceLeavesItSilentAndHarmless_data();
    void missingPieceLeavesItSilentAndHarmless();
    void serverThatNeverAnswersIsGivenUpOn();
    void notesBeforeStartAreHarmless();

private:
    QTemporaryDir m_cut; // soundfonts cut short, as an interrupted copy leaves them
};

namespace {

const QString Soundfont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

// Copies the first `keep` bytes of the installed soundfont into the folder and returns the copy's
// path. A negative `keep` means half the file, so a file of 6000 bytes would be cut to 3000. The
// path is empty when either file cannot be opened.
QString cutShort(const QTemporaryDir &folder, const QString &name, qint64 keep)
{
    QFile whole(Soundfont);
    if (!whole.open(QIODevice::ReadOnly))
        return {};
    QFile cut(folder.filePath(name));
    if (!cut.open(QIODevice::WriteOnly))
        return {};
    cut.write(whole.read(keep < 0 ? whole.size() / 2 : keep));
    return cut.fileName();
}

} // namespace

// Qt Test calls this once, before the first test function, so the variable is set before any
// PianoSound exists.
void tst_PianoSound::initTestCase()
{
    // No audio server for these tests, whatever the machine has.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
}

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
    // The test program itself serves as a file that surely exists and can be read, but holds no
    // soundfont.
    QTest::newRow("not a soundfont")
        << build << QCoreApplication::applicationFilePath() << "timgm6mb-soundfont";
    QTest::newRow("no audio server") << build << soundfont << "PulseAudio";
    // Cut in its headers the file is no soundfont; cut in its samples it may load, and then
    // the missing audio server is the reason.
    QTest::newRow("soundfont cut in its headers")
        << build << cutShort(m_cut, "headers.sf2", 1000) << "timgm6mb-soundfont";
    QTest::newRow("soundfont cut in its samples")
        << build << cutShort(m_cut, "samples.sf2", -1) << "";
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
    QSignalSpy changes(&sound, &PianoSound::stateChanged);
    sound.start();
    QCOMPARE(sound.state(), LoadState::Loading);

    // Must be registered before the wait that brings the message. It is a check too: Qt Test fails
    // the test if the announced warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Sound is off: ")));
    QTRY_COMPARE_WITH_TIMEOUT(sound.state(), LoadState::Unavailable, 10000);
    QVERIFY2(sound.status().contains(reasonMentions), qPrintable(sound.status()));
    // The spy was connected before start(), so this one signal covers the whole way from
    // NotStarted to Unavailable.
    QCOMPARE(changes.size(), 1);

    sound.send(&SoundWorker::play, Note::on(69, 100));
    sound.send(&SoundWorker::play, Note::off(69));
    // Key 200 lies beyond the MIDI range of 0 to 127 and must do no harm either.
    sound.send(&SoundWorker::play, Note::on(200, 100));
    sound.send(&SoundWorker::sustain, true);
    sound.send(&SoundWorker::pitchBend, 0);
    sound.send(&SoundWorker::allSoundOff);
    sound.send(&SoundWorker::allNotesOff);
    // Gives anything the calls above have queued time to arrive, so that a late second signal
    // would be counted.
    QTest::qWait(50);
    QCOMPARE(changes.size(), 1); // said once, nothing more
}

void tst_PianoSound::serverThatNeverAnswersIsGivenUpOn()
{
    // A socket that takes the connection and says nothing, as a hung server does.
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("native")).toLocal8Bit();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(listener >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the array holds and always ends it with a zero, so the
    // socket's path has to be short enough to fit.
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    QVERIFY(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    // There is no accept() anywhere: the kernel completes connections from the backlog by itself,
    // so the client gets through and then waits for an answer that never comes.
    QVERIFY(::listen(listener, 4) == 0);
    const QByteArray before = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + path);

    SoundSetup setup;
    setup.moduleDirs = {QStringLiteral(SOLVARIO_BUILD_DIR)};
    setup.soundfont = Soundfont;
    setup.drivers = QStringLiteral("pulseaudio");
    {
        // The inner scope destroys the sound while the socket is still open and PULSE_SERVER still
        // names it.
        PianoSound sound(setup);
        sound.start();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Sound is off: ")));
        // Allows more time than the test above, because nothing is refused here: the failure comes
        // only when the client stops waiting.
        QTRY_COMPARE_WITH_TIMEOUT(sound.state(), LoadState::Unavailable, 30000);
        QVERIFY2(sound.status().contains(u"no answer from the server"), qPrintable(sound.status()));
    }
    qputenv("PULSE_SERVER", before);
    ::close(listener);
}

void tst_PianoSound::notesBeforeStartAreHarmless()
{
    PianoSound sound(SoundSetup{});
    sound.send(&SoundWorker::play, Note::on(60, 100));
    sound.send(&SoundWorker::play, Note::off(60));
    sound.send(&SoundWorker::sustain, true);
    sound.send(&SoundWorker::allNotesOff);
    QCOMPARE(sound.state(), LoadState::NotStarted);
}

QTEST_GUILESS_MAIN(tst_PianoSound)
#include "tst_pianosound.moc"
