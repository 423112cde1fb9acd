// SPDX-License-Identifier: GPL-3.0-or-later
// Which MIDI sources the input joins: every keyboard unless the user left it out, and the
// other sources the user chose; what each check or uncheck changes.
#include "music/midi/midichoice.h"

#include <QTest>

namespace {

const MidiSourceId Piano{"Digital Piano", "Digital Piano MIDI 1"}, Player{"Player", "out"};

} // namespace

class tst_MidiChoice : public QObject
{
    Q_OBJECT

private slots:
    void choosingChangesWhatIsWanted_data();
    void choosingChangesWhatIsWanted();
};

void tst_MidiChoice::choosingChangesWhatIsWanted_data()
{
    // Each step: "+" joins, "-" leaves; "k" the keyboard (a device), "p" the program.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("changed"); // one 1 or 0 per step
    QTest::addColumn<bool>("pianoWanted");
    QTest::addColumn<bool>("playerWanted");
    QTest::addColumn<int>("kept"); // names in the two sets together

    QTest::newRow("untouched: keyboards yes, programs no")
        << QStringList{} << "" << true << false << 0;
    QTest::newRow("a keyboard left out") << QStringList{"-k"} << "1" << false << false << 1;
    QTest::newRow("a keyboard left out, then back")
        << QStringList{"-k", "+k"} << "11" << true << false << 0;
    QTest::newRow("a keyboard joined that was joined")
        << QStringList{"+k"} << "0" << true << false << 0;
    QTest::newRow("a program chosen") << QStringList{"+p"} << "1" << true << true << 1;
    QTest::newRow("a program chosen twice") << QStringList{"+p", "+p"} << "10" << true << true << 1;
    QTest::newRow("a program chosen, then left")
        << QStringList{"+p", "-p"} << "11" << true << false << 0;
    QTest::newRow("a program left that was never chosen")
        << QStringList{"-p"} << "0" << true << false << 0;
    QTest::newRow("both") << QStringList{"-k", "+p"} << "11" << false << true << 2;
}

void tst_MidiChoice::choosingChangesWhatIsWanted()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, changed);
    QFETCH(bool, pianoWanted);
    QFETCH(bool, playerWanted);
    QFETCH(int, kept);
    MidiChoice choice;
    QString told;
    for (const QString &step : steps) {
        const bool keyboard = step[1] == u'k';
        told += choice.choose(keyboard ? Piano : Player, keyboard, step[0] == u'+') ? u'1' : u'0';
    }
    QCOMPARE(told, changed);
    QCOMPARE(choice.wants(Piano, true), pianoWanted);
    QCOMPARE(choice.wants(Player, false), playerWanted);
    QCOMPARE(int(choice.chosen().size() + choice.leftOut().size()), kept);
    // What is wanted is all there is to it: a copy made from the sets wants the same.
    QVERIFY(MidiChoice(choice.chosen(), choice.leftOut()) == choice);
}

QTEST_GUILESS_MAIN(tst_MidiChoice)
#include "tst_midichoice.moc"
