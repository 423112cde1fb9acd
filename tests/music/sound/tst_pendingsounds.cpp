// SPDX-License-Identifier: GPL-3.0-or-later
// What is played while the sound loads: kept, and played once it is ready, within bounds and
// without a note left sounding.
#include "music/sound/pendingsounds.h"

#include <QTest>

class tst_PendingSounds : public QObject
{
    Q_OBJECT

private slots:
    void keptAndPlayedWhenReady_data();
    void keptAndPlayedWhenReady();
    void beyondTheBoundNotesAreRefusedWithTheirEnds();
};

namespace {

// Each step: "on N", "off N", "pedal V", "bend V", "mod V", "silence". Played back as they
// were written.
void add(PendingSounds &pending, QStringList &played, const QString &step)
{
    const QStringList word = step.split(u' ');
    const int number = word.value(1).toInt();
    const auto say = [&played, step] { played << step; };
    using Kind = PendingSounds::Kind;
    if (word[0] == u"on")
        pending.add(Kind::NoteOn, number, say);
    else if (word[0] == u"off")
        pending.add(Kind::NoteOff, number, say);
    else if (word[0] == u"pedal")
        pending.add(Kind::Control, 0, say);
    else if (word[0] == u"bend")
        pending.add(Kind::Control, 1, say);
    else if (word[0] == u"mod")
        pending.add(Kind::Control, 2, say);
    else
        pending.add(Kind::Silence, 0, say);
}

} // namespace

void tst_PendingSounds::keptAndPlayedWhenReady_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("played");
    QTest::newRow("a note, whole")
        << QStringList{"on 60", "off 60"} << QStringList{"on 60", "off 60"};
    QTest::newRow("a chord still held")
        << QStringList{"on 60", "on 64", "on 67"} << QStringList{"on 60", "on 64", "on 67"};
    QTest::newRow("the pedal's last position, first")
        << QStringList{"pedal 1", "on 60", "off 60", "pedal 0"}
        << QStringList{"pedal 0", "on 60", "off 60"};
    QTest::newRow("each wheel's last value")
        << QStringList{"bend 0", "mod 5", "bend 16383", "on 62"}
        << QStringList{"bend 16383", "mod 5", "on 62"};
    QTest::newRow("an end with no start kept is dropped")
        << QStringList{"off 60", "on 62", "off 62", "off 62"} << QStringList{"on 62", "off 62"};
    QTest::newRow("the same key twice ends twice")
        << QStringList{"on 60", "on 60", "off 60", "off 60"}
        << QStringList{"on 60", "on 60", "off 60", "off 60"};
    QTest::newRow("silencing drops the notes before it")
        << QStringList{"on 60", "on 64", "silence", "off 60", "on 67"} << QStringList{"on 67"};
    QTest::newRow("no such key") << QStringList{"on 128", "off 128", "on -1"} << QStringList{};
}

void tst_PendingSounds::keptAndPlayedWhenReady()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, played);
    PendingSounds pending;
    QStringList heard;
    for (const QString &step : steps)
        add(pending, heard, step);
    QVERIFY(heard.isEmpty()); // nothing before it is ready
    for (const PendingSounds::Call &call : pending.take())
        call();
    QCOMPARE(heard, played);
    QVERIFY(pending.isEmpty());
    QCOMPARE(pending.takeUnheard(), 0);
}

void tst_PendingSounds::beyondTheBoundNotesAreRefusedWithTheirEnds()
{
    PendingSounds pending;
    QStringList heard;
    // A run of short notes fills it; a note held from then on is refused, and so is its end;
    // the ends of the notes kept all come, so that nothing sticks.
    for (int i = 0; i < PendingSounds::MostNotes; ++i)
        add(pending, heard, QStringLiteral("on %1").arg(30 + i));
    add(pending, heard, QStringLiteral("on 100"));
    add(pending, heard, QStringLiteral("off 100"));
    for (int i = 0; i < PendingSounds::MostNotes; ++i)
        add(pending, heard, QStringLiteral("off %1").arg(30 + i));
    for (const PendingSounds::Call &call : pending.take())
        call();
    QCOMPARE(heard.size(), 2 * PendingSounds::MostNotes);
    QVERIFY(!heard.contains(QStringLiteral("on 100")));
    QVERIFY(!heard.contains(QStringLiteral("off 100")));
    QCOMPARE(heard.filter(QStringLiteral("off ")).size(), PendingSounds::MostNotes);
    QCOMPARE(pending.takeUnheard(), 1);
    QCOMPARE(pending.takeUnheard(), 0);
}

QTEST_GUILESS_MAIN(tst_PendingSounds)
#include "tst_pendingsounds.moc"
