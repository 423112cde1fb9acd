// SPDX-License-Identifier: GPL-3.0-or-later
// Where the kernel refuses the audio thread real-time priority, RealtimeKit is asked, as a
// desktop's sound clients do: at most the priority it grants, after the process's real-time
// time limit is brought within what it requires; and what came of it is said.
#include "music/sound/realtimegrant.h"
#include "tests/support/fakerealtimekit.h"

#include <QTest>

// Checks how RealtimeGrant::ask obtains a priority for a thread, with a fake RealtimeKit in place
// of the real one. Each row's words are turned into settings of a RealtimeKitLog; the fake answers
// from that log and notes the calls in it, and the test compares the calls, the priority and the
// sentence that reports the outcome. The calls have a fixed order: the highest priority on offer,
// the time limit, setting that limit where needed, then the request for the thread. A failure at
// one step ends the sequence there.
class tst_RealtimeGrant : public QObject
{
    Q_OBJECT

private slots:
    void askingRealtimeKit_data();
    void askingRealtimeKit();
};

void tst_RealtimeGrant::askingRealtimeKit_data()
{
    QTest::addColumn<QString>("answers"); // what differs from the log's defaults, by words
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("priority"); // granted; 0: refused
    QTest::addColumn<QString>("said");

    // The full sequence, for thread 4242. With 60 wanted and 20 the most on offer, the request is
    // for the smaller, 20.
    const QStringList all{"max priority", "time limit", "set limit 200000", "make 4242 at 20"};
    QTest::newRow("granted, at the most it grants")
        << "" << 60 << all << 20 << "at real-time priority 20 from RealtimeKit";
    // Here the wish is the smaller of the two: 5 against 20 gives 5.
    QTest::newRow("granted, as asked, below its most")
        << "" << 5
        << QStringList{"max priority", "time limit", "set limit 200000", "make 4242 at 5"} << 5
        << "at real-time priority 5 from RealtimeKit";
    // 150000 is already below the required 200000, so no "set limit" call may appear; setting it
    // would raise the limit.
    QTest::newRow("a limit already within what it requires stays")
        << "limited 150000" << 60 << QStringList{"max priority", "time limit", "make 4242 at 20"}
        << 20 << "at real-time priority 20 from RealtimeKit";
    // Only the soft limit is lowered in this row. The hard one keeps the log's default, which is
    // still too high, so the limit is set all the same.
    QTest::newRow("a soft limit within, a hard one beyond: both set")
        << "soft 150000" << 60 << all << 20 << "at real-time priority 20 from RealtimeKit";
    QTest::newRow("no RealtimeKit on the bus")
        << "no daemon" << 60 << QStringList{"max priority"} << 0
        << "at normal priority (the kernel refused real-time priority: Operation not permitted; "
           "RealtimeKit: org.freedesktop.DBus.Error.ServiceUnknown)";
    // An answer of 0 ends the attempt at once: the time limit is neither asked for nor changed.
    QTest::newRow("it grants no real-time priority")
        << "grants none" << 60 << QStringList{"max priority"} << 0
        << "at normal priority (the kernel refused real-time priority: Operation not permitted; "
           "RealtimeKit: it grants no real-time priority)";
    QTest::newRow("it does not say its time limit")
        << "no time limit" << 60 << QStringList{"max priority", "time limit"} << 0
        << "at normal priority (the kernel refused real-time priority: Operation not permitted; "
           "RealtimeKit: org.freedesktop.DBus.Error.ServiceUnknown)";
    // The limit has to be in place before the thread is put forward, so there is no "make" call
    // after this failure.
    QTest::newRow("the limit it requires cannot be set")
        << "limit refused" << 60 << QStringList{"max priority", "time limit", "set limit 200000"}
        << 0
        << "at normal priority (the kernel refused real-time priority: Operation not permitted; "
           "RealtimeKit: the time limit it requires (200000 µs) could not be set)";
    // Differs from the granted case only in the last answer: all four calls are made, and the
    // priority is still 0.
    QTest::newRow("it refuses the thread")
        << "refuses" << 60 << all << 0
        << "at normal priority (the kernel refused real-time priority: Operation not permitted; "
           "RealtimeKit: org.freedesktop.DBus.Error.ServiceUnknown)";
}

void tst_RealtimeGrant::askingRealtimeKit()
{
    QFETCH(QString, answers);
    QFETCH(int, wanted);
    QFETCH(QStringList, calls);
    QFETCH(int, priority);
    QFETCH(QString, said);
    RealtimeKitLog log;
    // A row such as "limited 150000" carries its number as the second word, which is read only in
    // the two branches that match on the first word.
    const QStringList words = answers.split(u' ');
    if (answers == u"no daemon")
        log.maxPriority.reset();
    else if (answers == u"grants none")
        log.maxPriority = 0;
    else if (answers == u"no time limit")
        log.timeLimit.reset();
    else if (answers == u"limit refused")
        log.limitSets = false;
    else if (answers == u"refuses")
        log.makes = false;
    else if (words[0] == u"limited")
        log.soft = log.hard = words[1].toLongLong();
    else if (words[0] == u"soft")
        log.soft = words[1].toLongLong();
    // The kit works on this same log, not on a copy: the calls compared below are read back from
    // it. The log is therefore filled in first and outlives the kit.
    FakeRealtimeKit kit(log);
    const RealtimeGrant grant =
        RealtimeGrant::ask(kit, 4242, wanted, QStringLiteral("Operation not permitted"));
    QCOMPARE(log.calls, calls);
    QCOMPARE(grant.realtime, priority > 0);
    QCOMPARE(grant.priority, priority);
    QCOMPARE(grant.how, said);
}

QTEST_GUILESS_MAIN(tst_RealtimeGrant)
#include "tst_realtimegrant.moc"
