// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI byte stream read into key presses and releases, controllers and the pitch wheel,
// whatever the bytes.
#include "music/midi/midiparser.h"

#include <QTest>

// Feeds bytes to a MidiParser and compares the messages that come out with lists built by on(),
// off(), cc() and bend(). The rows of the first test go whole into a fresh parser. The other two
// tests cut the stream up and keep one parser throughout, because a half-read message, the running
// status and an open system exclusive must carry over from one feed() to the next. Declaring the
// vector as a metatype lets the data tables hold it as a column.
Q_DECLARE_METATYPE(std::vector<MidiMessage>)

namespace {

using Messages = std::vector<MidiMessage>;

// The casts are needed because braces refuse to narrow an int. They would also wrap an
// out-of-range value silently, so pass channels of 0 to 15 and notes and velocities of 0 to 127.
MidiMessage on(int channel, int note, int velocity)
{
    return {MidiMessage::NoteOn, std::uint8_t(channel), std::uint8_t(note),
            std::uint16_t(velocity)};
}

// The value is 0 whatever the release velocity: the row "note off" sends 0x40 and still expects 0.
MidiMessage off(int channel, int note)
{
    return {MidiMessage::NoteOff, std::uint8_t(channel), std::uint8_t(note), 0};
}

MidiMessage cc(int channel, int controller, int value)
{
    return {MidiMessage::Control, std::uint8_t(channel), std::uint8_t(controller),
            std::uint16_t(value)};
}

// The value is the whole 14-bit position, 0 to 16383 with 8192 as the centre; the number is unused
// and expected to be 0.
MidiMessage bend(int channel, int value)
{
    return {MidiMessage::PitchBend, std::uint8_t(channel), 0, std::uint16_t(value)};
}

} // namespace

namespace QTest {
// QCOMPARE picks up this specialisation to print both lists when they differ.
template <> char *toString(const Messages &messages)
{
    // Indexed by the message's kind, so the order must follow the values of the enum, and a new
    // kind needs its name here.
    static const char *const Kinds[] = {"on", "off", "cc", "bend"};
    QByteArray text;
    for (const MidiMessage &m : messages)
        text += QByteArray(Kinds[m.kind]) + '(' + QByteArray::number(m.channel) + ',' +
                QByteArray::number(m.number) + ',' + QByteArray::number(m.value) + ") ";
    // QTest frees the returned text with delete[], so it must be a copy from qstrdup and not a
    // pointer into the local QByteArray.
    return qstrdup(text.isEmpty() ? "none" : text.constData());
}
} // namespace QTest

class tst_MidiParser : public QObject
{
    Q_OBJECT

private slots:
    void bytesBecomeMessages_data();
    void bytesBecomeMessages();
    void messagesSplitAcrossPiecesStillParse();
    void sysexOpenAcrossPiecesEndsAtTheNextStatus_data();
    void sysexOpenAcrossPiecesEndsAtTheNextStatus();
};

void tst_MidiParser::bytesBecomeMessages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Messages>("messages");

    QTest::newRow("note on") << QByteArray("\x90\x45\x64") << Messages{on(0, 69, 100)};
    QTest::newRow("note off") << QByteArray("\x80\x45\x40") << Messages{off(0, 69)};
    QTest::newRow("note on with velocity 0 is off")
        << QByteArray("\x90\x45\x00", 3) << Messages{off(0, 69)};
    QTest::newRow("softest and hardest")
        << QByteArray("\x90\x3C\x01\x90\x3E\x7F") << Messages{on(0, 60, 1), on(0, 62, 127)};
    // 0x9F is a note on for channel 15 and 0x8A a note off for channel 10. Rows containing a zero
    // byte give their length, or the literal would end there.
    QTest::newRow("any channel") << QByteArray("\x9F\x28\x50\x8A\x28\x00", 6)
                                 << Messages{on(15, 40, 80), off(10, 40)};
    QTest::newRow("outside the 88 keys")
        << QByteArray("\x90\x00\x10\x90\x7F\x10", 6) << Messages{on(0, 0, 16), on(0, 127, 16)};
    // After the first note, the pairs 40 40 and 3C 00 reuse the status 0x90: note 64 at velocity
    // 64, then note 60 at velocity 0, which is a release.
    QTest::newRow("running status") << QByteArray("\x90\x3C\x40\x40\x40\x3C\x00", 7)
                                    << Messages{on(0, 60, 64), on(0, 64, 64), off(0, 60)};
    // Real-time bytes, 0xF8 and above, may fall between any two bytes of a message and must
    // neither end it nor count as its data.
    QTest::newRow("clock inside a message")
        << QByteArray("\x90\xF8\x3C\xFE\x40") << Messages{on(0, 60, 64)};

    // Controllers and the pitch wheel.
    QTest::newRow("sustain pedal down and up")
        << QByteArray("\xB0\x40\x7F\xB0\x40\x00", 6) << Messages{cc(0, 64, 127), cc(0, 64, 0)};
    // The parser passes these on as plain controllers 120, 121 and 123; their effect on notes and
    // pedal comes later, in the worker.
    QTest::newRow("all sound off, reset, all notes off")
        << QByteArray("\xB3\x78\x00\xB3\x79\x00\xB3\x7B\x00", 9)
        << Messages{cc(3, 120, 0), cc(3, 121, 0), cc(3, 123, 0)};
    QTest::newRow("modulation wheel") << QByteArray("\xB0\x01\x45") << Messages{cc(0, 1, 69)};
    // The low seven bits come first: 0x01 + 0x40 * 128 = 8193, and 0x7F + 0x7F * 128 = 16383.
    QTest::newRow("pitch bend: least significant byte first")
        << QByteArray("\xE0\x01\x40\xE5\x7F\x7F\xE0\x00\x00", 9)
        << Messages{bend(0, 8193), bend(5, 16383), bend(0, 0)};
    // 3C 40 would be note 60 after a note on; after 0xB0 it is controller 60 with value 64.
    QTest::newRow("running status of a controller stays a controller")
        << QByteArray("\xB0\x40\x7F\x3C\x40") << Messages{cc(0, 64, 127), cc(0, 60, 64)};
    QTest::newRow("running status of the pedal, half and off")
        << QByteArray("\xB0\x40\x7F\x40\x3F\x40\x00", 7)
        << Messages{cc(0, 64, 127), cc(0, 64, 63), cc(0, 64, 0)};
    QTest::newRow("running status of pitch bend")
        << QByteArray("\xE0\x00\x40\x7F\x7F\x00\x00", 7)
        << Messages{bend(0, 8192), bend(0, 16383), bend(0, 0)};
    QTest::newRow("running status across a controller")
        << QByteArray("\x90\x3C\x40\x3E\x40\xB0\x40\x7F\x40\x00\x90\x3C\x00", 13)
        << Messages{on(0, 60, 64), on(0, 62, 64), cc(0, 64, 127), cc(0, 64, 0), off(0, 60)};
    QTest::newRow("controllers interleaved with notes")
        << QByteArray("\x90\x3C\x50\xB0\x40\x7F\x80\x3C\x00\xE0\x00\x60\x90\x3E\x28\xB0\x40\x00",
                      18)
        << Messages{on(0, 60, 80),  cc(0, 64, 127), off(0, 60),
                    bend(0, 12288), on(0, 62, 40),  cc(0, 64, 0)};
    QTest::newRow("clock inside a controller")
        << QByteArray("\xB0\xF8\x40\xF8\x7F") << Messages{cc(0, 64, 127)};
    QTest::newRow("program and pressure ignored")
        << QByteArray("\xC0\x05\xD0\x20\xA0\x3C\x10", 7) << Messages{};
    QTest::newRow("program change takes one data byte")
        << QByteArray("\xC0\x05\x06\x90\x3C\x40") << Messages{on(0, 60, 64)};
    // A new status drops the half-read controller, and its lone data byte 0x40 must not be taken
    // into the note.
    QTest::newRow("controller cut short by a note")
        << QByteArray("\xB0\x40\x90\x3C\x40") << Messages{on(0, 60, 64)};

    QTest::newRow("sysex skipped, even with note-like bytes")
        << QByteArray("\xF0\x7E\x3C\x40\x3C\xF7\x90\x3E\x40") << Messages{on(0, 62, 64)};
    // 3E 40 comes after the end of the exclusive with no status left to belong to, so it is
    // dropped instead of sounding as note 62.
    QTest::newRow("sysex ends running status")
        << QByteArray("\x90\x3C\x40\xF0\x01\xF7\x3E\x40") << Messages{on(0, 60, 64)};
    QTest::newRow("sysex ends a controller's running status")
        << QByteArray("\xB0\x40\x7F\xF0\x01\xF7\x40\x00", 8) << Messages{cc(0, 64, 127)};
    QTest::newRow("sysex cut short by a status byte")
        << QByteArray("\xF0\x43\x12\x80\x3C\x00", 6) << Messages{off(0, 60)};
    // A system exclusive that never ends (a cable pulled, a device reset mid-message) ends at
    // the next status byte: what comes after it is heard.
    QTest::newRow("sysex without its end, then a note")
        << QByteArray("\xF0\x7E\x7F\x06\x01\x90\x3C\x40") << Messages{on(0, 60, 64)};
    QTest::newRow("sysex without its end, then a controller")
        << QByteArray("\xF0\x43\x10\xB0\x40\x7F") << Messages{cc(0, 64, 127)};
    // The second 0xF0 is itself a status byte: it ends the first exclusive and opens another,
    // which 0x90 ends in turn. Running status then works again for 3E 40.
    QTest::newRow("sysex without its end, then another sysex, then notes")
        << QByteArray("\xF0\x01\x02\xF0\x03\x90\x3C\x40\x3E\x40")
        << Messages{on(0, 60, 64), on(0, 62, 64)};
    // Clock and active sensing do not end an exclusive, though their high bit is set: the 0x02
    // after 0xF8 is still swallowed.
    QTest::newRow("sysex without its end, clock inside, then a note")
        << QByteArray("\xF0\x01\xF8\x02\xFE\x90\x3C\x40") << Messages{on(0, 60, 64)};
    QTest::newRow("sysex without its end swallows data with no status")
        << QByteArray("\xF0\x3C\x40\x3C\x40") << Messages{};
    QTest::newRow("a lone end of exclusive")
        << QByteArray("\xF7\x3C\x40\x90\x3C\x40") << Messages{on(0, 60, 64)};
    // 0xF2 takes 01 02 as its own data and clears the running status, so 3E 40 is dropped.
    QTest::newRow("system common ends running status")
        << QByteArray("\x90\x3C\x40\xF2\x01\x02\x3E\x40\xF3\x01") << Messages{on(0, 60, 64)};
    QTest::newRow("truncated note, then a new one")
        << QByteArray("\x90\x3C\x90\x3E\x40") << Messages{on(0, 62, 64)};
    QTest::newRow("truncated at the end") << QByteArray("\x90\x3C") << Messages{};
    QTest::newRow("data with no status") << QByteArray("\x3C\x40\x00\x7F", 4) << Messages{};
    QTest::newRow("undefined and reset bytes")
        << QByteArray("\xF4\x3C\x40\xF5\xF9\xFD\xFF\x90\x3C\x40") << Messages{on(0, 60, 64)};
    QTest::newRow("nothing") << QByteArray() << Messages{};
}

void tst_MidiParser::bytesBecomeMessages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Messages, messages);
    MidiParser parser;
    QCOMPARE(parser.feed(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                         std::size_t(bytes.size())),
             messages);
}

void tst_MidiParser::messagesSplitAcrossPiecesStillParse()
{
    // Clock bytes sit inside the first note and the first pedal message, and the second note
    // relies on running status, so each of these has to survive being split between calls.
    const QByteArray stream("\x90\x3C\xF8\x40\x3E\x40\xB0\x40\xF8\x7F\x80\x3C\x00\xE0\x00\x40"
                            "\xB0\x40\x00\x80\x3E\x00",
                            22);
    MidiParser parser;
    Messages all;
    // One byte per call: most calls return nothing, and a message comes out with the call that
    // brings its last data byte.
    for (char byte : stream) {
        const auto b = std::uint8_t(byte);
        const Messages some = parser.feed(&b, 1);
        all.insert(all.end(), some.begin(), some.end());
    }
    QCOMPARE(all, (Messages{on(0, 60, 64), on(0, 62, 64), cc(0, 64, 127), off(0, 60), bend(0, 8192),
                            cc(0, 64, 0), off(0, 62)}));
}

void tst_MidiParser::sysexOpenAcrossPiecesEndsAtTheNextStatus_data()
{
    // Pieces as the MIDI system hands them over, one message (or part of one) each.
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<Messages>("messages");
    QTest::newRow("an identity request cut short, then notes")
        << QList<QByteArray>{QByteArray("\xF0\x7E\x7F\x06"), QByteArray("\x90\x3C\x40"),
                             QByteArray("\x80\x3C\x00", 3)}
        << Messages{on(0, 60, 64), off(0, 60)};
    // The 300 bytes of 0x55 are below 0x80, so they are data and stay inside the exclusive left
    // open by the first piece.
    QTest::newRow("a long dump in pieces, its end lost, then the pedal")
        << QList<QByteArray>{QByteArray("\xF0\x41\x10"), QByteArray(300, '\x55'),
                             QByteArray("\xB0\x40\x7F")}
        << Messages{cc(0, 64, 127)};
    // The first piece yields note 60 and opens an exclusive, and the second closes it. 3E 40 then
    // has no status and is dropped, so note 62 is heard once, from the last piece.
    QTest::newRow("a dump in pieces with its end, then running status needs a status")
        << QList<QByteArray>{QByteArray("\x90\x3C\x40\xF0\x41"), QByteArray("\x10\xF7"),
                             QByteArray("\x3E\x40"), QByteArray("\x90\x3E\x40")}
        << Messages{on(0, 60, 64), on(0, 62, 64)};
}

void tst_MidiParser::sysexOpenAcrossPiecesEndsAtTheNextStatus()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(Messages, messages);
    MidiParser parser;
    Messages all;
    // This form of feed() adds to the list it is given, so the messages of all the pieces gather
    // in order.
    for (const QByteArray &piece : pieces)
        parser.feed(reinterpret_cast<const std::uint8_t *>(piece.constData()),
                    std::size_t(piece.size()), all);
    QCOMPARE(all, messages);
}

QTEST_GUILESS_MAIN(tst_MidiParser)
#include "tst_midiparser.moc"
