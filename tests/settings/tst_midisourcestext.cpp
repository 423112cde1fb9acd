// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI sources the user chose, kept in one stored text: any client and port name comes
// back byte for byte, through the settings file too, and a text edited by hand reads as what
// it plainly names.
#include "settings/midisourcestext.h"
#include "settings/storedsettings.h"
#include "tests/settings/settingsfixture.h"

#include <QTest>

using Sources = std::set<MidiSourceId>;
// Declares the set to Qt's meta-type system, so that the data tables can carry it as a column and
// QFETCH can take it back out.
Q_DECLARE_METATYPE(Sources)

class tst_MidiSourcesText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before all tests, and init() again before each test and each data
    // row. A row therefore begins after its own clear(), not on what the row before it stored.
    void initTestCase();
    void init();
    void anyNamesComeBack_data();
    void anyNamesComeBack();
    void textsReadAs_data();
    void textsReadAs();

private:
    SettingsFile m_settings;
};

void tst_MidiSourcesText::initTestCase()
{
    m_settings.isolate();
}

void tst_MidiSourcesText::init()
{
    m_settings.clear();
}

void tst_MidiSourcesText::anyNamesComeBack_data()
{
    QTest::addColumn<Sources>("sources");
    QTest::addColumn<QString>("text"); // as written; empty: not compared
    const auto one = [](const QByteArray &client, const QByteArray &port) {
        return Sources{{client, port}};
    };
    // The empty text means this row compares no written form. It still checks that an empty set
    // reads back as an empty set.
    QTest::newRow("none") << Sources{} << "";
    QTest::newRow("plain names") << one("Player", "out") << "Player:out";
    // A blank inside a name is written as %20, because a bare blank separates one source from the
    // next.
    QTest::newRow("blanks and a colon inside") << one("Digital Piano", "Digital Piano MIDI 1")
                                               << "Digital%20Piano:Digital%20Piano%20MIDI%201";
    QTest::newRow("colons, as a2j names ports")
        << one("a2j", "Midi Through [14] (capture): Midi Through Port-0") << "";
    QTest::newRow("what INI files and lists mind")
        << one("a,b;c=d", "[Section]\\\"quoted\"#x") << "";
    QTest::newRow("line breaks and tabs") << one("two\nlines", "a\ttab\r") << "";
    // The percent sign is itself escaped as %25. Otherwise the port "%41" would come back as "A".
    QTest::newRow("percent signs") << one("100%", "%41") << "100%25:%2541";
    QTest::newRow("beyond ASCII") << one("Clavier numérique", "鍵盤 🎹") << "";
    // The length is given because the port holds a zero byte, at which a plain C string would end:
    // all 3 bytes must return.
    QTest::newRow("bytes that are not UTF-8") << one("\xff\xfe", QByteArray("\x80\x00z", 3)) << "";
    // A lone colon is one source with two empty names, which must stay distinct from no source at
    // all.
    QTest::newRow("empty names") << one("", "") << ":";
    // The set sorts by client and then port, so the text does not depend on the order of
    // insertion.
    QTest::newRow("several, in order")
        << Sources{{"B", "2"}, {"A", "1"}, {"B", "1"}} << "A:1 B:1 B:2";
}

void tst_MidiSourcesText::anyNamesComeBack()
{
    QFETCH(Sources, sources);
    QFETCH(QString, text);
    const QString written = MidiSourcesText::write(sources);
    if (!text.isEmpty())
        QCOMPARE(written, text);
    // Lets through 0x21 to 0x7e and the plain blank. A line break (0x0a) or an "é" left unescaped
    // fails here, even if it would read back correctly.
    for (const QChar c : written)
        QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7f ? true : c == u' ', qPrintable(written));
    QVERIFY(MidiSourcesText::read(written) == sources);

    // Through the settings file, as the next start reads it.
    QVERIFY(StoredSettings::setValue(StoredSettings::MidiJoined, written));
    QVERIFY(MidiSourcesText::read(StoredSettings::value(StoredSettings::MidiJoined).toString()) ==
            sources);
}

void tst_MidiSourcesText::textsReadAs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Sources>("sources");
    QTest::newRow("nothing") << "" << Sources{};
    QTest::newRow("blanks of any kind between") << " A:1\t\tB:2 \n"
                                                << Sources{{"A", "1"}, {"B", "2"}};
    QTest::newRow("a piece with no colon is skipped") << "A:1 nonsense" << Sources{{"A", "1"}};
    // With two colons the piece has no single split into client and port, so it is dropped whole
    // and reading goes on with B:2.
    QTest::newRow("a piece with two colons is skipped") << "A:1:2 B:2" << Sources{{"B", "2"}};
    // No two hexadecimal digits follow this percent sign, so it is taken as an ordinary character.
    QTest::newRow("a percent sign at the end stays") << "A:50%" << Sources{{"A", "50%"}};
    QTest::newRow("the same twice is one") << "A:1 A:1" << Sources{{"A", "1"}};
}

void tst_MidiSourcesText::textsReadAs()
{
    QFETCH(QString, text);
    QFETCH(Sources, sources);
    QVERIFY(MidiSourcesText::read(text) == sources);
}

QTEST_GUILESS_MAIN(tst_MidiSourcesText)
#include "tst_midisourcestext.moc"
