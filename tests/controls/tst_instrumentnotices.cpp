// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window says about the sound and the MIDI input: nothing while they load or
// work; for each that is missing something, what and what to do, with its full reason.
#include "controls/instrumentnotices.h"

#include <QTest>

using Part = InstrumentNotices::Part;
// Test table columns hold their values through Qt's metatype system, so Part has to be known to it
// before addColumn and QFETCH can use it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(Part)

class tst_InstrumentNotices : public QObject
{
    Q_OBJECT

private slots:
    void noticesSayWhatIsMissing_data();
    void noticesSayWhatIsMissing();
    void soundfontNotPlayedIsSaidByItsName_data();
    void soundfontNotPlayedIsSaidByItsName();
};

void tst_InstrumentNotices::noticesSayWhatIsMissing_data()
{
    QTest::addColumn<Part>("sound");
    QTest::addColumn<Part>("midi");
    QTest::addColumn<QStringList>("texts");

    const Part loading{LoadState::Loading, Missing::Nothing, {}};
    const Part ready{LoadState::Ready, Missing::Nothing, QStringLiteral("ready")};
    // Each unavailable part carries the same reason, which the test expects back as the details of
    // every notice.
    const auto off = [](Missing missing) {
        return Part{LoadState::Unavailable, missing, QStringLiteral("the reason in full")};
    };
    const QString noServer = QStringLiteral("No sound: no audio server. Start PulseAudio or "
                                            "PipeWire."),
                  noMidi = QStringLiteral("No MIDI input: no MIDI system. Load snd-seq or start "
                                          "JACK.");
    // A default Part, on which nothing has been set, must be as silent as one that is loading.
    QTest::newRow("not started") << Part{} << Part{} << QStringList{};
    QTest::newRow("loading") << loading << loading << QStringList{};
    QTest::newRow("both work") << ready << ready << QStringList{};
    QTest::newRow("no audio server") << off(Missing::AudioOutput) << ready << QStringList{noServer};
    QTest::newRow("no soundfont")
        << off(Missing::Soundfont) << ready
        << QStringList{"No sound: no usable soundfont. Install timgm6mb-soundfont."};
    // The sound's trouble is told at once, without waiting for the MIDI input to finish loading.
    QTest::newRow("no sound module")
        << off(Missing::Module) << loading
        << QStringList{"No sound: the sound module is missing. Reinstall Solvario."};
    QTest::newRow("no MIDI system") << ready << off(Missing::MidiSystem) << QStringList{noMidi};
    // Missing::Module is also used for the sound above; the wording depends on which argument
    // carries it.
    QTest::newRow("no MIDI module")
        << ready << off(Missing::Module)
        << QStringList{"No MIDI input: the MIDI module is missing. Reinstall Solvario."};
    QTest::newRow("both missing, the sound first")
        << off(Missing::AudioOutput) << off(Missing::MidiSystem) << QStringList{noServer, noMidi};
}

void tst_InstrumentNotices::noticesSayWhatIsMissing()
{
    QFETCH(Part, sound);
    QFETCH(Part, midi);
    QFETCH(QStringList, texts);
    const QList<Notice> notices = InstrumentNotices::notices(sound, midi);
    QStringList said;
    // Rows that expect silence skip this loop, so the comparison of the lists after it is their
    // whole check.
    for (const Notice &notice : notices) {
        said << notice.text;
        QCOMPARE(notice.details, QStringLiteral("the reason in full"));
    }
    // Comparing whole lists catches an extra or absent notice, and also a wrong order when both
    // parts are missing.
    QCOMPARE(said, texts);
}

void tst_InstrumentNotices::soundfontNotPlayedIsSaidByItsName_data()
{
    // The trouble travels as an int and is cast back in the test, which spares SoundfontTrouble a
    // metatype declaration of its own.
    QTest::addColumn<int>("trouble");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("details");
    const QString path = QStringLiteral("/home/ada/sounds/Grand.sf2");
    // The path is set in this row too, so a chosen soundfont alone must not raise a notice.
    QTest::newRow("a good file") << int(SoundfontTrouble::None) << QString() << QStringList{}
                                 << QString();
    // The text shows only the file name, while the details give the full path, then a colon and
    // the detail: "/home/ada/sounds/Grand.sf2: not a soundfont".
    QTest::newRow("a bad file")
        << int(SoundfontTrouble::NotASoundfont) << "not a soundfont"
        << QStringList{"Grand.sf2 is not a usable soundfont; choose another in Settings."}
        << path + ": not a soundfont";
    // With an empty detail the details are the bare path, with no colon after it.
    QTest::newRow("a missing one")
        << int(SoundfontTrouble::NoFile) << QString()
        << QStringList{"Soundfont Grand.sf2 not found; choose another in Settings."} << path;
}

void tst_InstrumentNotices::soundfontNotPlayedIsSaidByItsName()
{
    QFETCH(int, trouble);
    QFETCH(QString, detail);
    QFETCH(QStringList, texts);
    QFETCH(QString, details);
    // The piano plays on, with the soundfont it had.
    const Part sound{LoadState::Ready,          Missing::Nothing,
                     QStringLiteral("ready"),   QStringLiteral("/home/ada/sounds/Grand.sf2"),
                     SoundfontTrouble(trouble), detail};
    // The sound is Ready and the MIDI part is a default one, so any notice here can come only from
    // the soundfont's trouble.
    const QList<Notice> notices = InstrumentNotices::notices(sound, {});
    QStringList said;
    for (const Notice &notice : notices) {
        said << notice.text;
        QCOMPARE(notice.details, details);
    }
    QCOMPARE(said, texts);
}

// Only a QCoreApplication is made, so the test needs no display; it compares notices as plain data
// and shows no widget.
QTEST_GUILESS_MAIN(tst_InstrumentNotices)
#include "tst_instrumentnotices.moc"
