// SPDX-License-Identifier: GPL-3.0-or-later
// Another soundfont: how a file is judged at a glance, which are installed, and the piano that
// changes its soundfont while it plays, on a good file, a bad one and a missing one; and what
// is played while the sound loads.
#include "music/sound/pianosound.h"
#include "music/sound/soundfontfile.h"
#include "music/sound/soundworker.h"
#include "tests/support/fakesynth.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Tests soundfonts at three levels: SoundfontFile judges and lists files, SoundWorker is driven
// directly, and PianoSound is used as the program uses it. The worker and the piano are given a
// factory for a FakeSynth that notes its calls in a SynthLog, so the tests compare lists of calls
// instead of sound. A change is asynchronous: changeSoundfont returns first, and soundfontChanged
// follows with the soundfont now in use, the path that was refused and the trouble with it. The
// first load sends that signal too, which is why the worker tests wait for a second one.
const QString Soundfont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

// Names no module folders, because each test that uses this setup also passes in a factory for the
// synthesizer.
SoundSetup setup(const QString &soundfont = Soundfont)
{
    SoundSetup setup;
    setup.soundfont = soundfont;
    setup.drivers = QStringLiteral("pulseaudio");
    setup.quiet = std::chrono::milliseconds(30);
    return setup;
}

// The factory holds a reference to the log, so the log must outlive the worker or piano that is
// given the factory. The tests declare the log first for that reason.
SynthFactory fake(SynthLog &log)
{
    return [&log](QString &) { return std::make_unique<FakeSynth>(log); };
}

// Returns the full path of the written file, or an empty one if it cannot be opened. The bytes are
// flushed when the QFile is destroyed on return, before the caller uses the path.
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return file.fileName();
}

} // namespace

class tst_SoundfontChange : public QObject
{
    Q_OBJECT

private slots:
    void fileIsJudgedAtAGlance_data();
    void fileIsJudgedAtAGlance();
    void installedAreListedOnceEach();
    void changeWhilePlaying_data();
    void changeWhilePlaying();
    void pedalAndWheelsStayWhereTheyWere();
    void chosenSoundfontGoneFallsBackAndSaysSo();
    void notesPlayedWhileLoadingAreHeardWhenReady();
    void pianoChangesItsSoundfontWithoutARestart_data();
    void pianoChangesItsSoundfontWithoutARestart();

private:
    // Shared by the tests. Nothing ever creates "gone.sf2" in it, so that name can stand for a
    // missing file.
    QTemporaryDir m_dir;
};

void tst_SoundfontChange::fileIsJudgedAtAGlance_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<SoundfontTrouble>("trouble");
    QTest::newRow("a good file") << Soundfont << SoundfontTrouble::None;
    QTest::newRow("a program") << QCoreApplication::applicationFilePath()
                               << SoundfontTrouble::NotASoundfont;
    // The first four bytes are right and only the form type at offset 8 differs, so a check of
    // "RIFF" alone would let it pass. The explicit length of 16 keeps the zero bytes, at which a
    // plain C string would end.
    QTest::newRow("a wave file, RIFF too")
        << write(m_dir, "riff.sf2", QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16))
        << SoundfontTrouble::NotASoundfont;
    // Four bytes end before the form type at offset 8 can be read.
    QTest::newRow("shorter than a header")
        << write(m_dir, "short.sf2", "RIFF") << SoundfontTrouble::NotASoundfont;
    QTest::newRow("a missing one") << m_dir.filePath("gone.sf2") << SoundfontTrouble::NoFile;
    // The path exists, but a folder counts as no file, not as a bad soundfont.
    QTest::newRow("a folder") << m_dir.path() << SoundfontTrouble::NoFile;
    QTest::newRow("nothing") << QString() << SoundfontTrouble::NoFile;
}

void tst_SoundfontChange::fileIsJudgedAtAGlance()
{
    QFETCH(QString, path);
    QFETCH(SoundfontTrouble, trouble);
    QCOMPARE(SoundfontFile::check(path), trouble);
}

void tst_SoundfontChange::installedAreListedOnceEach()
{
    QTemporaryDir sf2, sf3;
    QVERIFY(QFile::copy(Soundfont, sf2.filePath("b-piano.sf2")));
    QVERIFY(QFile::copy(Soundfont, sf3.filePath("A-piano.sf3")));
    // Two links lead to the same file, one beside it and one in the other folder. Neither may add
    // an entry, and the file is listed under its own name, not a link's.
    QVERIFY(QFile::link(sf2.filePath("b-piano.sf2"), sf2.filePath("default-GM.sf2")));
    QVERIFY(QFile::link(sf2.filePath("b-piano.sf2"), sf3.filePath("B-alternative.sf3")));
    // The target is never created, so this link leads nowhere and must be left out.
    QVERIFY(QFile::link(sf2.filePath("gone.sf2"), sf3.filePath("dangling.sf3")));
    write(sf2, "notes.sf2", "not a soundfont at all");
    write(sf2, "readme.txt", "RIFF\x10\0\0\0sfbk");
    // The first folder is given twice and the last does not exist; neither changes the result.
    // A-piano comes first although its folder is given second, so the order does not follow the
    // folders.
    QCOMPARE(SoundfontFile::installed({sf2.path(), sf3.path(), sf2.path(), "/nonexistent"}),
             QStringList({sf3.filePath("A-piano.sf3"), sf2.filePath("b-piano.sf2")}));
}

void tst_SoundfontChange::changeWhilePlaying_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("spoilt");
    QTest::addColumn<SoundfontTrouble>("trouble");
    // This text is no soundfont, yet the change to it has to succeed: the worker leaves the
    // verdict to the synthesizer, and the fake refuses only what the log lists as spoilt.
    const QString other = write(m_dir, "other.sf2", "a soundfont, as the fake sees it");
    QTest::newRow("a good file") << other << false << SoundfontTrouble::None;
    QTest::newRow("a bad file") << other << true << SoundfontTrouble::NotASoundfont;
    QTest::newRow("a missing one")
        << m_dir.filePath("gone.sf2") << false << SoundfontTrouble::NoFile;
}

void tst_SoundfontChange::changeWhilePlaying()
{
    QFETCH(QString, path);
    QFETCH(bool, spoilt);
    QFETCH(SoundfontTrouble, trouble);
    SynthLog log;
    if (spoilt)
        log.spoilt << path;
    SoundWorker worker(setup(), fake(log));
    QSignalSpy told(&worker, &SoundWorker::soundfontChanged);
    worker.load();
    // load() has finished its work when it returns, and its own report is number 0. The report on
    // the change is therefore number 1.
    QCOMPARE(told.size(), 1);
    worker.play(Note::on(60, 100));

    worker.changeSoundfont(path);
    // Loaded beside the one that plays, which is not touched meanwhile.
    QCOMPARE(told.size(), 1);
    QTRY_COMPARE(told.size(), 2);
    const bool changed = trouble == SoundfontTrouble::None;
    // After a good change the report holds the new path, no refused path and None. For the missing
    // file it holds the old soundfont, the path of gone.sf2 and NoFile.
    QCOMPARE(told.at(1).at(0).toString(), changed ? path : Soundfont);
    QCOMPARE(told.at(1).at(1).toString(), changed ? QString() : path);
    QCOMPARE(told.at(1).at(2).value<SoundfontTrouble>(), trouble);

    const QStringList calls = log.taken();
    QCOMPARE(calls.contains("all notes off"), changed); // what sounded stops only on a change
    worker.play(Note::on(64, 90));
    // taken() gives the whole list from the beginning each time, so the calls seen before this
    // note are skipped. Otherwise an earlier call could satisfy the check.
    QVERIFY(log.taken().mid(calls.size()).contains(u"on 64 90")); // either way the piano plays
}

void tst_SoundfontChange::pedalAndWheelsStayWhereTheyWere()
{
    SynthLog log;
    SoundWorker worker(setup(), fake(log));
    QSignalSpy told(&worker, &SoundWorker::soundfontChanged);
    worker.load();
    worker.sustain(true);
    worker.pitchBend(9000);
    worker.modulation(20);
    worker.changeSoundfont(write(m_dir, "again.sf2", "another"));
    QTRY_COMPARE(told.size(), 2);
    const QStringList calls = log.taken();
    // Only what follows the load of the new soundfont counts; the same values were already sent
    // once before it.
    const qsizetype loaded =
        calls.lastIndexOf(QStringLiteral("load ") + m_dir.filePath("again.sf2"));
    QVERIFY(loaded >= 0);
    // The filter drops other calls and keeps controllers and bend. A pedal held down comes back as
    // "cc 64 127" and a modulation of 20 as "cc 1 20", with the bend between them.
    QCOMPARE(calls.mid(loaded + 1).filter(QRegularExpression("^(cc|bend) ")),
             QStringList({"cc 64 127", "bend 9000", "cc 1 20"}));
}

void tst_SoundfontChange::chosenSoundfontGoneFallsBackAndSaysSo()
{
    SynthLog log;
    SoundSetup chosen = setup(m_dir.filePath("gone.sf2"));
    chosen.fallbackSoundfont = Soundfont;
    SoundWorker worker(chosen, fake(log));
    QSignalSpy told(&worker, &SoundWorker::soundfontChanged), ready(&worker, &SoundWorker::ready);
    worker.load();
    // The fallback happens within the one load(): the sound is ready once, and a single report
    // names both the soundfont that plays and the one that was missing.
    QCOMPARE(ready.size(), 1);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.at(0).at(0).toString(), Soundfont);
    QCOMPARE(told.at(0).at(1).toString(), m_dir.filePath("gone.sf2"));
    QCOMPARE(told.at(0).at(2).value<SoundfontTrouble>(), SoundfontTrouble::NoFile);
}

void tst_SoundfontChange::notesPlayedWhileLoadingAreHeardWhenReady()
{
    SynthLog log;
    {
        PianoSound sound(setup(), fake(log));
        // All four calls come before start(), when there is no synthesizer to take them. They have
        // to be kept and passed on in this order.
        sound.send(&SoundWorker::sustain, true);
        sound.send(&SoundWorker::play, Note::on(60, 100));
        sound.send(&SoundWorker::play, Note::on(64, 100));
        sound.send(&SoundWorker::play, Note::off(60));
        sound.start();
        QTRY_COMPARE(sound.state(), LoadState::Ready);
        // Ready may be seen before the kept calls have gone through. "off 60" was sent last, so
        // once it shows up the others are in the list as well.
        QTRY_VERIFY(log.taken().contains(u"off 60"));
        const QStringList calls = log.taken();
        const qsizetype started = calls.indexOf(u"cc 64 127");
        // Something must come before the pedal in the list, since the notes may reach the
        // synthesizer only after it has been set up.
        QVERIFY(started > 0);
        // Key 60 was pressed and released again before the sound was ready, and still both its
        // calls arrive, with the pedal ahead of them.
        QCOMPARE(calls.mid(started, 4),
                 QStringList({"cc 64 127", "on 60 100", "on 64 100", "off 60"}));
    }
}

void tst_SoundfontChange::pianoChangesItsSoundfontWithoutARestart_data()
{
    // Uses the same rows, so the piano as a whole has to give the same outcomes as the worker
    // alone.
    changeWhilePlaying_data();
}

void tst_SoundfontChange::pianoChangesItsSoundfontWithoutARestart()
{
    QFETCH(QString, path);
    QFETCH(bool, spoilt);
    QFETCH(SoundfontTrouble, trouble);
    SynthLog log;
    if (spoilt)
        log.spoilt << path;
    PianoSound sound(setup(), fake(log));
    sound.start();
    QTRY_COMPARE(sound.state(), LoadState::Ready);
    // Connected only once the sound is ready, so the count starts with the change; the worker
    // tests, which also see the first load, expect two.
    QSignalSpy changed(&sound, &PianoSound::soundfontChanged);
    sound.setSoundfont(path);
    QTRY_COMPARE(changed.size(), 1);
    const bool plays = trouble == SoundfontTrouble::None;
    // A refused soundfont shows in refusal() while soundfont() keeps naming the one that plays.
    // After a good change the refused path is empty and the trouble is None.
    QCOMPARE(sound.soundfont(), plays ? path : Soundfont);
    QCOMPARE(sound.refusal().path, plays ? QString() : path);
    QCOMPARE(sound.refusal().trouble, trouble);
    QCOMPARE(sound.state(), LoadState::Ready); // it played on throughout
}

QTEST_GUILESS_MAIN(tst_SoundfontChange)
#include "tst_soundfontchange.moc"
