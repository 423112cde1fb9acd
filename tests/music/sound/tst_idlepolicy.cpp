// SPDX-License-Identifier: GPL-3.0-or-later
// When the audio output may close: only when nothing is held and the quiet time has passed
// since the last release.
#include "music/sound/idlepolicy.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

// An hour past the clock's epoch, so that a time point left at its default cannot pass for the 0
// ms of the events.
const IdlePolicy::Clock::time_point Start = IdlePolicy::Clock::time_point{} + 1h;

// Events as "open T", "on NOTE T", "off NOTE T", "all T", "pedal T", "up T", "soundoff T",
// separated by commas; T in ms.
IdlePolicy play(const QString &events)
{
    // The quiet time behind each expected value in the table: the moment that starts it plus 4000.
    IdlePolicy policy(4000ms);
    // Events are applied in the order written, not sorted by T. The space left after a comma is
    // dropped when the event is split into words.
    for (const QString &event : events.split(u',', Qt::SkipEmptyParts)) {
        const QStringList word = event.split(u' ', Qt::SkipEmptyParts);
        // `i` is the place of T in the event: 2 after a note number, otherwise 1. The T of "on" is
        // never read, as noteOn() takes no time.
        const auto at = [&](int i) { return Start + std::chrono::milliseconds(word[i].toInt()); };
        if (word[0] == u"open")
            policy.outputOpened(at(1));
        else if (word[0] == u"on")
            policy.noteOn(word[1].toInt());
        else if (word[0] == u"off")
            policy.noteOff(word[1].toInt(), at(2));
        else if (word[0] == u"all")
            policy.allNotesOff(at(1));
        else if (word[0] == u"pedal" || word[0] == u"up")
            policy.sustain(word[0] == u"pedal", at(1));
        else if (word[0] == u"soundoff")
            policy.soundOff(at(1));
        else
            qFatal("unknown event %s", qPrintable(event));
    }
    return policy;
}

} // namespace

class tst_IdlePolicy : public QObject
{
    Q_OBJECT

private slots:
    void outputStopsAfterQuietTime_data();
    void outputStopsAfterQuietTime();
};

void tst_IdlePolicy::outputStopsAfterQuietTime_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("stopAtMs"); // -1: not while this lasts

    QTest::newRow("opened, nothing played") << "open 0" << 4000;
    QTest::newRow("a held note keeps it open") << "open 0, on 60 10" << -1;
    QTest::newRow("quiet time counts from the release") << "open 0, on 60 10, off 60 500" << 4500;
    QTest::newRow("a chord: from its last release")
        << "open 0, on 60 0, on 64 0, off 60 500, off 64 800" << 4800;
    QTest::newRow("one of a chord still held") << "on 60 0, on 64 0, off 60 500" << -1;
    QTest::newRow("a new note after a release") << "on 60 0, off 60 500, on 62 1000" << -1;
    QTest::newRow("all notes off ends a chord") << "on 60 0, on 64 0, all 700" << 4700;
    // Only a note that was held counts as released, so the 900 is ignored and the time still runs
    // from opening: 0 + 4000.
    QTest::newRow("release of a note never held") << "open 0, off 61 900" << 4000;
    QTest::newRow("a second release of the same note")
        << "on 60 0, off 60 500, off 60 2000" << 4500;
    QTest::newRow("notes outside MIDI are ignored") << "open 0, on 200 10, on -1 20" << 4000;
    QTest::newRow("opening while held does not restart it")
        << "on 60 0, off 60 100, on 62 200, open 300" << -1;
    QTest::newRow("a note released under the pedal rings on")
        << "pedal 0, on 60 10, off 60 500" << -1;
    // The pedal keeps the released note ringing, so the time runs from 900, when it comes up, and
    // not from the release at 500: 900 + 4000 = 4900.
    QTest::newRow("quiet time counts from the pedal coming up")
        << "pedal 0, on 60 10, off 60 500, up 900" << 4900;
    QTest::newRow("the pedal down with nothing played keeps nothing open")
        << "open 0, pedal 100" << 4000;
    // Nothing rings by the time the pedal goes down, so its coming up at 700 must not start the
    // time again: 500 + 4000 stands.
    QTest::newRow("the pedal coming up with nothing ringing changes nothing")
        << "on 60 0, off 60 500, pedal 600, up 700" << 4500;
    QTest::newRow("pressed before the pedal, released under it")
        << "on 60 0, pedal 100, off 60 200" << -1;
    // "all" releases the keys but does not silence them, so under the pedal both notes ring on, as
    // after single releases.
    QTest::newRow("all notes off under the pedal rings on")
        << "on 60 0, on 64 0, pedal 100, all 200" << -1;
    QTest::newRow("all notes off under the pedal, then it comes up")
        << "on 60 0, on 64 0, pedal 100, all 200, up 1000" << 5000;
    // Unlike "all", this ends the ringing although the pedal is still down, and the time runs from
    // it: 700 + 4000.
    QTest::newRow("all sound off silences what rings")
        << "pedal 0, on 60 10, off 60 500, soundoff 700" << 4700;
    QTest::newRow("all sound off leaves held keys held") << "on 60 0, soundoff 700" << -1;
}

void tst_IdlePolicy::outputStopsAfterQuietTime()
{
    QFETCH(QString, events);
    QFETCH(int, stopAtMs);
    const IdlePolicy policy = play(events);
    const auto at = policy.stopAt();
    // With something held or ringing there is no stop time at all, and even a day later the output
    // may not stop.
    if (stopAtMs < 0) {
        QVERIFY(!at);
        QVERIFY(!policy.mayStop(Start + 24h));
        return;
    }
    // Checked before it is read below: a failed QVERIFY leaves the function, so an empty value is
    // never dereferenced.
    QVERIFY(at);
    QCOMPARE(*at, Start + std::chrono::milliseconds(stopAtMs));
    // The limit itself counts as quiet enough: a millisecond earlier the answer is no, at the very
    // moment it is yes.
    QVERIFY(!policy.mayStop(*at - 1ms));
    QVERIFY(policy.mayStop(*at));
}

QTEST_GUILESS_MAIN(tst_IdlePolicy)
#include "tst_idlepolicy.moc"
