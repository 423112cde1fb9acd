// SPDX-License-Identifier: GPL-3.0-or-later
// Which MIDI sources the program connects to by itself.
#include "music/midi/hardwaresource.h"

#include <QTest>

// Checks the rule that picks which MIDI sources are devices, one table for each system. For ALSA,
// isDevice decides from the client number and three flags; for JACK, isJackDevice has just the
// port's name. The rows pair each device with near misses that must be refused, such as a program
// that claims to be hardware.
class tst_HardwareSource : public QObject
{
    Q_OBJECT

private slots:
    void alsaDevicesAreJoinedProgramsAreNot_data();
    void alsaDevicesAreJoinedProgramsAreNot();
    void jackPhysicalPortsAreJoinedProgramsAreNot_data();
    void jackPhysicalPortsAreJoinedProgramsAreNot();
};

void tst_HardwareSource::alsaDevicesAreJoinedProgramsAreNot_data()
{
    QTest::addColumn<int>("client");
    QTest::addColumn<bool>("kernel");
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<bool>("application");
    QTest::addColumn<bool>("device");

    QTest::newRow("USB keyboard") << 20 << true << true << false << true;
    QTest::newRow("second card's port") << 24 << true << true << false << true;
    // Kernel alone is enough here, without the hardware flag.
    QTest::newRow("kernel port that does not say hardware") << 28 << true << false << false << true;
    // The flags equal those of client 28 above, which is a device, so the client number has to
    // tell them apart. The same goes for client 0 below.
    QTest::newRow("Midi Through echoes") << 14 << true << false << false << false;
    QTest::newRow("System") << 0 << true << false << false << false;
    // Not from the kernel, yet a device: it says hardware and does not say application. Client 130
    // below says both, and application wins.
    QTest::newRow("Bluetooth MIDI (BlueZ)") << 129 << false << true << false << true;
    QTest::newRow("a program") << 128 << false << false << true << false;
    QTest::newRow("a program calling itself hardware") << 130 << false << true << true << false;
    QTest::newRow("a program that says nothing") << 131 << false << false << false << false;
    // A negative client is refused even with the flags of a real keyboard.
    QTest::newRow("no client") << -1 << true << true << false << false;
}

void tst_HardwareSource::alsaDevicesAreJoinedProgramsAreNot()
{
    QFETCH(int, client);
    QFETCH(bool, kernel);
    QFETCH(bool, hardware);
    QFETCH(bool, application);
    QFETCH(bool, device);
    QCOMPARE(isDevice(AlsaPort{client, kernel, hardware, application}), device);
}

void tst_HardwareSource::jackPhysicalPortsAreJoinedProgramsAreNot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("device");

    QTest::newRow("JACK physical port") << "system:midi_capture_1" << true;
    QTest::newRow("JACK program") << "sender:out" << false;
    QTest::newRow("JACK: this program") << "Solvario:Solvario" << false;
    QTest::newRow("JACK: ALSA-style name is not physical")
        << "Keystation 49:Keystation 49 MIDI 1 20:0" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_HardwareSource::jackPhysicalPortsAreJoinedProgramsAreNot()
{
    QFETCH(QString, name);
    QFETCH(bool, device);
    QCOMPARE(isJackDevice(name.toStdString()), device);
}

QTEST_GUILESS_MAIN(tst_HardwareSource)
#include "tst_hardwaresource.moc"
