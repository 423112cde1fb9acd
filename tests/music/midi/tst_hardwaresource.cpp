// Which MIDI sources the program connects to by itself.
#include "music/midi/hardwaresource.h"

#include <QTest>

class tst_HardwareSource : public QObject
{
    Q_OBJECT

private slots:
    void devicesAreConnectedProgramsAreNot_data();
    void devicesAreConnectedProgramsAreNot();
};

void tst_HardwareSource::devicesAreConnectedProgramsAreNot_data()
{
    QTest::addColumn<bool>("jack");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hardware");

    QTest::newRow("USB keyboard") << false << "Keystation 49:Keystation 49 MIDI 1 20:0" << true;
    QTest::newRow("second port of a device") << false << "UM-ONE:UM-ONE MIDI 1 24:1" << true;
    QTest::newRow("name with colons and digits") << false << "Piano 2:3 Pro:Port 1:2 36:0" << true;
    QTest::newRow("Midi Through echoes")
        << false << "Midi Through:Midi Through Port-0 14:0" << false;
    QTest::newRow("System") << false << "System:Announce 0:1" << false;
    QTest::newRow("a program") << false << "VMPK Output:out 128:0" << false;
    QTest::newRow("this program") << false << "Solvario:Solvario 131:0" << false;
    QTest::newRow("client number too large") << false << "X:Y 99999999999:0" << false;
    QTest::newRow("no address") << false << "Keystation 49" << false;
    QTest::newRow("address without port") << false << "Keystation 20" << false;
    QTest::newRow("negative client") << false << "Odd:Port -3:0" << false;
    QTest::newRow("empty") << false << "" << false;
    QTest::newRow("JACK physical port") << true << "system:midi_capture_1" << true;
    QTest::newRow("JACK program") << true << "sender:out" << false;
    QTest::newRow("JACK: this program") << true << "Solvario:Solvario" << false;
    QTest::newRow("JACK: ALSA-style name is not physical")
        << true << "Keystation 49:Keystation 49 MIDI 1 20:0" << false;
}

void tst_HardwareSource::devicesAreConnectedProgramsAreNot()
{
    QFETCH(bool, jack);
    QFETCH(QString, name);
    QFETCH(bool, hardware);
    const std::string text = name.toStdString();
    QCOMPARE(isHardwareSource(jack ? MidiSystem::Jack : MidiSystem::AlsaSequencer, text), hardware);
}

QTEST_GUILESS_MAIN(tst_HardwareSource)
#include "tst_hardwaresource.moc"
