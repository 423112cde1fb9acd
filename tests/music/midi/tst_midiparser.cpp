// The MIDI byte stream read into key presses and releases, whatever the bytes.
#include "music/midi/midiparser.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<MidiNote>)

namespace {

using Notes = std::vector<MidiNote>;

MidiNote on(int channel, int note)
{
    return {MidiNote::On, std::uint8_t(channel), std::uint8_t(note)};
}

MidiNote off(int channel, int note)
{
    return {MidiNote::Off, std::uint8_t(channel), std::uint8_t(note)};
}

} // namespace

namespace QTest {
template <> char *toString(const Notes &notes)
{
    QByteArray text;
    for (const MidiNote &n : notes)
        text += QByteArray(n.kind == MidiNote::On ? "on" : "off") + '(' +
                QByteArray::number(n.channel) + ',' + QByteArray::number(n.note) + ") ";
    return qstrdup(text.isEmpty() ? "none" : text.constData());
}
} // namespace QTest

class tst_MidiParser : public QObject
{
    Q_OBJECT

private slots:
    void bytesBecomeNotes_data();
    void bytesBecomeNotes();
    void messagesSplitAcrossPiecesStillParse();
};

void tst_MidiParser::bytesBecomeNotes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Notes>("notes");

    QTest::newRow("note on") << QByteArray("\x90\x45\x64") << Notes{on(0, 69)};
    QTest::newRow("note off") << QByteArray("\x80\x45\x40") << Notes{off(0, 69)};
    QTest::newRow("note on with velocity 0 is off")
        << QByteArray("\x90\x45\x00", 3) << Notes{off(0, 69)};
    QTest::newRow("any channel") << QByteArray("\x9F\x28\x50\x8A\x28\x00", 6)
                                 << Notes{on(15, 40), off(10, 40)};
    QTest::newRow("outside the 88 keys")
        << QByteArray("\x90\x00\x10\x90\x7F\x10", 6) << Notes{on(0, 0), on(0, 127)};
    QTest::newRow("running status")
        << QByteArray("\x90\x3C\x40\x40\x40\x3C\x00", 7) << Notes{on(0, 60), on(0, 64), off(0, 60)};
    QTest::newRow("clock inside a message")
        << QByteArray("\x90\xF8\x3C\xFE\x40") << Notes{on(0, 60)};
    QTest::newRow("controller, program, pressure, bend ignored")
        << QByteArray("\xB0\x40\x7F\xC0\x05\xD0\x20\xE0\x00\x40\xA0\x3C\x10", 13) << Notes{};
    QTest::newRow("running status of a controller stays a controller")
        << QByteArray("\xB0\x40\x7F\x3C\x40") << Notes{};
    QTest::newRow("program change takes one data byte")
        << QByteArray("\xC0\x05\x06\x90\x3C\x40") << Notes{on(0, 60)};
    QTest::newRow("sysex skipped, even with note-like bytes")
        << QByteArray("\xF0\x7E\x3C\x40\x3C\xF7\x90\x3E\x40") << Notes{on(0, 62)};
    QTest::newRow("sysex ends running status")
        << QByteArray("\x90\x3C\x40\xF0\x01\xF7\x3E\x40") << Notes{on(0, 60)};
    QTest::newRow("sysex cut short by a status byte")
        << QByteArray("\xF0\x43\x12\x80\x3C\x00", 6) << Notes{off(0, 60)};
    QTest::newRow("system common ends running status")
        << QByteArray("\x90\x3C\x40\xF2\x01\x02\x3E\x40\xF3\x01") << Notes{on(0, 60)};
    QTest::newRow("truncated note, then a new one")
        << QByteArray("\x90\x3C\x90\x3E\x40") << Notes{on(0, 62)};
    QTest::newRow("truncated at the end") << QByteArray("\x90\x3C") << Notes{};
    QTest::newRow("data with no status") << QByteArray("\x3C\x40\x00\x7F", 4) << Notes{};
    QTest::newRow("undefined and reset bytes")
        << QByteArray("\xF4\x3C\x40\xF5\xF9\xFD\xFF\x90\x3C\x40") << Notes{on(0, 60)};
    QTest::newRow("nothing") << QByteArray() << Notes{};
}

void tst_MidiParser::bytesBecomeNotes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Notes, notes);
    MidiParser parser;
    QCOMPARE(parser.feed(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                         std::size_t(bytes.size())),
             notes);
}

void tst_MidiParser::messagesSplitAcrossPiecesStillParse()
{
    const QByteArray stream("\x90\x3C\xF8\x40\x3E\x40\x80\x3C\x00\x3E\x00", 11);
    MidiParser parser;
    Notes all;
    for (char byte : stream) {
        const auto b = std::uint8_t(byte);
        const Notes some = parser.feed(&b, 1);
        all.insert(all.end(), some.begin(), some.end());
    }
    QCOMPARE(all, (Notes{on(0, 60), on(0, 62), off(0, 60), off(0, 62)}));
}

QTEST_GUILESS_MAIN(tst_MidiParser)
#include "tst_midiparser.moc"
