// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/goal.h"
#include "practice/drill/path.h"
#include "practice/drill/practicechoices.h"
#include "practice/drill/storedchoices.h"
#include "settings/practicesettings.h"
#include "settings/storedsettings.h"
#include "tests/settings/settingsfixture.h"

#include <QTest>

using StoredSettings::Entry;

namespace {

// Finds an entry by its group and key, as in "Staff/black_keys". The first match in All wins, and
// an unknown name gives nullptr, which the caller has to check.
const Entry *entryNamed(const QString &name)
{
    for (const Entry *entry : StoredSettings::All) {
        if (entry->groupName() + u'/' + entry->keyName() == name)
            return entry;
    }
    return nullptr;
}

} // namespace

// Everything kept between runs, in one table: what each stored text reads as, what each entry
// falls back to, and that what is written reads back the same.
class TestStoredSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void storedTextReadsAs_data();
    void storedTextReadsAs();
    void everyEntryReadsItsDefaultWhenNothingIsStored();
    void everyValueWrittenReadsBack();
    void aFileFromEarlierVersionsReadsTheSame();
    void practiceChoicesKeepTheModulesOrder();
    void aLevelStoredEarlierIsTheSameLevel_data();
    void aLevelStoredEarlierIsTheSameLevel();

private:
    SettingsFile m_settings;
};

void TestStoredSettings::initTestCase()
{
    m_settings.isolate();
}

void TestStoredSettings::init()
{
    m_settings.clear();
}

void TestStoredSettings::storedTextReadsAs_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value"); // invalid: counts as missing
    const QVariant missing;
    // Turns plain literals into the column types. The values must be streamed in the order the
    // columns were added: entry, text, value.
    auto row = [](const char *name, const char *entry, const char *text, const QVariant &value) {
        QTest::newRow(name) << QString::fromLatin1(entry) << QString::fromUtf8(text) << value;
    };

    // The window's placement, in twips: within a million twips of the origin, sizes above zero.
    row("left", "Settings/MainLeft", "1500", 1500.0f);
    row("left negative", "Settings/MainLeft", "-15", -15.0f);
    row("top with a fraction", "Settings/MainTop", "22.5", 22.5f);
    // The limit itself still counts: -1000000 is read, while 1000001 further down is not.
    row("left at the far limit", "Settings/MainLeft", "-1000000", -1e6f);
    row("left zero", "Settings/MainLeft", "0", 0.0f);
    row("width", "Settings/MainWidth", "13170", 13170.0f);
    row("placement empty", "Settings/MainLeft", "", missing);
    row("placement a word", "Settings/MainTop", "left", missing);
    // A comma is not read as a decimal sign, and the text is not cut at it either: the whole value
    // counts as missing, not as 22.
    row("decimal comma", "Settings/MainWidth", "22,5", missing);
    // Qt's own conversion accepts "inf" and "nan" as numbers, so a successful conversion is not
    // enough to let a text through.
    row("infinity", "Settings/MainHeight", "inf", missing);
    row("not a number", "Settings/MainLeft", "nan", missing);
    // A float ends near 3.4e38, so 1e39 does not fit, though a double would hold it.
    row("beyond a single", "Settings/MainTop", "1e39", missing);
    row("left beyond the far limit", "Settings/MainLeft", "1000001", missing);
    row("top beyond the far limit", "Settings/MainTop", "-1e7", missing);
    row("width beyond the far limit", "Settings/MainWidth", "2000000", missing);
    // Zero is a good position, as the row for left zero shows, but not a good size.
    row("width zero", "Settings/MainWidth", "0", missing);
    row("height negative", "Settings/MainHeight", "-6975", missing);

    // Middle C: marked at start-up for any number but zero; the dialog rounds first.
    row("middle C 1 at start-up", "Startup/middle_c", "1", true);
    row("middle C 0.4 at start-up", "Startup/middle_c", "0.4", true);
    // Here a word reads as false, a value like any other, where a placement that is not a number
    // counts as missing.
    row("middle C a word at start-up", "Startup/middle_c", "yes", false);

    // How notes are named: automatic or a naming system, and how octaves are numbered.
    row("names automatic", "Notes/names", "automatic", 0);
    // The value is the place of the word in the entry's list of texts: automatic is 0, German 2,
    // French 3. Moving a word in that list changes what its number means to the readers.
    row("names French", "Notes/names", "french", 3);
    row("names, any case and blanks", "Notes/names", " German ", 2);
    row("names Portuguese", "Notes/names", "portuguese", 6);
    row("names Dutch", "Notes/names", "dutch", 7);
    row("names Russian", "Notes/names", "Russian", 8);
    row("names Japanese", "Notes/names", "japanese", 9);
    row("names not known", "Notes/names", "martian", missing);
    // Only the word is accepted, never its place in the list: "2" is missing although "german"
    // reads as 2.
    row("names a number", "Notes/names", "2", missing);
    row("octaves as taught", "Notes/octaves", "taught", 0);
    row("octaves scientific", "Notes/octaves", "Scientific", 1);
    row("octaves not known", "Notes/octaves", "helmholtz", missing);

    // Sharps or flats: either word, any case, blanks around; anything else is missing.
    row("flats", "Staff/black_keys", "flats", 1);
    row("flats, any case and blanks", "Staff/black_keys", " Flats ", 1);
    row("sharps", "Staff/black_keys", "sharps", 0);
    row("spelling a number", "Staff/black_keys", "1", missing);
    // The whole word has to match, so "flat" does not pass for "flats".
    row("spelling something else", "Staff/black_keys", "flat", missing);

    // The practice choices: only what the practice window offers.
    row("staves", "Practice/staves", "bass", 1);
    row("staves with blanks", "Practice/staves", " treble ", 0);
    row("staves not known", "Practice/staves", "alto", missing);
    row("ledger lines", "Practice/ledger_lines", "4", 4);
    row("ledger lines with a blank", "Practice/ledger_lines", " 0", 0);
    row("too many ledger lines", "Practice/ledger_lines", "5", missing);
    row("negative ledger lines", "Practice/ledger_lines", "-1", missing);
    // A fraction is refused rather than rounded to 1 or 2.
    row("a fraction of a ledger line", "Practice/ledger_lines", "1.5", missing);
    row("accidentals", "Practice/accidentals", "both ", 3);
    row("accidentals not known", "Practice/accidentals", "naturals", missing);
    // A round length is stored and read as the number itself, not as a place in a list.
    row("round length", "Practice/round_length", "50", 50);
    // 30 lies between the lengths 20 and 50, which are offered, so a check of the lowest and
    // highest alone would wrongly let it in.
    row("a round length not offered", "Practice/round_length", "30", missing);
    row("a round length in words", "Practice/round_length", "ten", missing);

    // The MIDI sources: text, read by its owner.
    row("MIDI sources joined", "MIDI/joined", "Player:out", QStringLiteral("Player:out"));
    row("MIDI keyboards left out", "MIDI/left_out", "", QString());

    // Which notes a round asks for, and its goal.
    row("notes of the path", "Practice/notes", "path", 0);
    row("notes picked", "Practice/notes", "picked", 2);
    row("ledger lines as the notes", "Practice/notes", "ledger_lines", 7);
    row("notes not known", "Practice/notes", "scales", missing);
    row("the first level", "Practice/level", "1", 1);
    row("the last level of notes, as earlier versions stored it", "Practice/level", "11", 11);
    row("the last level", "Practice/level", "20", 20);
    // Levels count from 1, unlike the choices stored as words, which start at 0.
    row("no level zero", "Practice/level", "0", missing);
    row("no level beyond the last", "Practice/level_reached", "21", missing);
    // Zero is no key of the piano but stands for an open end of the range, so it has to be let in
    // apart from the keys.
    row("a range to the end", "Practice/treble_from", "0", 0);
    row("a range from middle C", "Practice/bass_to", "60", 60);
    // Keys are MIDI numbers with 60 as middle C. The piano's highest key is 108, so 109 is the
    // first one refused.
    row("a range beyond the piano", "Practice/treble_to", "109", missing);
    // Two blanks between keys count as one separator and do not make an empty key.
    row("keys picked", "Practice/treble_keys", "60 62  64",
        QVariant::fromValue(QList<int>{60, 62, 64}));
    row("no keys picked", "Practice/bass_keys", "", QVariant::fromValue(QList<int>{}));
    // One bad key makes the whole list missing. The 43 is not kept on its own.
    row("a key off the piano", "Practice/bass_keys", "43 20", missing);
    row("keys picked in words", "Practice/treble_keys", "C4 E4", missing);
    // A goal is one text with its unit, matched as a whole: "20/min" is at place 2 and "100%" at
    // place 7 of the same list.
    row("a goal of notes a minute", "Practice/goal", "20/min", 2);
    row("a goal of accuracy", "Practice/goal", "100%", 7);
    row("a goal not offered", "Practice/goal", "15/min", missing);
    // How a note is asked, and its key.
    row("naming the note", "Practice/mode", "name_the_note", 1);
    row("hearing the note", "Practice/mode", "hear_the_note", 2);
    row("a mode not offered", "Practice/mode", "sing_the_note", missing);
    row("two sharps", "Practice/key_signature", "2", 2);
    // Sharps count up from zero and flats down, with five as the limit on both sides.
    row("five flats", "Practice/key_signature", "-5", -5);
    row("six flats", "Practice/key_signature", "-6", missing);
    row("six sharps", "Practice/key_signature", "6", missing);
    row("eight notes at once", "Practice/notes_at_once", "8", 8);
    // Not each number between 1 and 8 is offered, so here too the range alone does not decide.
    row("notes at once not offered", "Practice/notes_at_once", "3", missing);
    // What is asked on the notes, and which intervals.
    row("intervals asked", "Practice/subject", "intervals", 1);
    row("seventh chords asked", "Practice/subject", "sevenths", 3);
    row("a subject not offered", "Practice/subject", "scales", missing);
    row("melodic intervals down", "Practice/intervals", "melodic_down", 2);
    row("harmonic intervals", "Practice/intervals", "harmonic", 0);
    row("intervals not offered", "Practice/intervals", "broken", missing);
}

// Each row is checked twice: the text given straight to fromText(), then the same text put into
// the file and read with value(), which adds the fallback to the default.
void TestStoredSettings::storedTextReadsAs()
{
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    const Entry *found = entryNamed(entry);
    // A misspelt entry name in a row stops here, before the pointer is used.
    QVERIFY(found);
    QCOMPARE(StoredSettings::fromText(*found, text), value);
    // Stored, the text gives the same value, or the default where it counts as missing.
    m_settings.write(
        QStringLiteral("[%1]\n%2=%3\n").arg(found->groupName(), found->keyName(), text).toUtf8());
    // The default is parsed from the entry's own text, so the rows need not repeat it. For ledger
    // lines, "5" counts as missing and value() must then give 2.
    const QVariant fallback =
        StoredSettings::fromText(*found, QString::fromLatin1(found->defaultText));
    QCOMPARE(StoredSettings::value(*found), value.isValid() ? value : fallback);
}

void TestStoredSettings::everyEntryReadsItsDefaultWhenNothingIsStored()
{
    // Defaults as each reader has always passed them.
    const QHash<QString, QVariant> defaults{
        {"Settings/MainLeft", 0.0f},
        {"Settings/MainTop", 0.0f},
        {"Settings/MainWidth", 13170.0f},
        {"Settings/MainHeight", 6975.0f},
        {"Staff/black_keys", 0},
        {"Notes/names", 0},
        {"Notes/octaves", 0},
        {"Practice/staves", 2},
        {"Practice/ledger_lines", 2},
        {"Practice/accidentals", 0},
        {"Practice/round_length", 20},
        {"Practice/notes", 0},
        {"Practice/level", 1},
        {"Practice/level_reached", 1},
        {"Practice/treble_from", 0},
        {"Practice/bass_to", 0},
        {"Practice/treble_keys", QVariant::fromValue(QList<int>{})},
        {"Practice/goal", 0},
        {"Practice/mode", 0},
        {"Practice/key_signature", 0},
        {"Practice/notes_at_once", 1},
        {"Practice/subject", 0},
        {"Practice/intervals", 3},
        {"MIDI/joined", QString()},
        {"MIDI/left_out", QString()},
        {"Sound/soundfont", QString()},
        {"Keyboard/key_names", false}};
    for (const Entry *entry : StoredSettings::All) {
        const QString name = entry->groupName() + u'/' + entry->keyName();
        // A default text that its own entry refused would leave value() with nothing valid to fall
        // back on.
        QVERIFY2(
            StoredSettings::fromText(*entry, QString::fromLatin1(entry->defaultText)).isValid(),
            qPrintable(name));
        QCOMPARE(StoredSettings::text(*entry), QString::fromLatin1(entry->defaultText));
        // Entries that are not in the table above, such as Practice/treble_to, still have their
        // default text checked but not compared with a fixed value.
        if (defaults.contains(name))
            QCOMPARE(StoredSettings::value(*entry), defaults.value(name));
    }
    // Middle C: not marked at start-up, yet the dialog opens checked.
    QCOMPARE(StoredSettings::value(StoredSettings::MiddleCAtStartup), QVariant(false));
    // The two middle C entries differ in their defaults, so each is checked by itself here.
    QCOMPARE(StoredSettings::value(StoredSettings::MiddleCAtDialog), QVariant(true));
    QVERIFY(m_settings.contents().isEmpty()); // reading writes nothing
}

// Picks sample values by the kind of each entry, writes each one and reads it back at once. All go
// into the same file, so a value is also written over the one before it.
void TestStoredSettings::everyValueWrittenReadsBack()
{
    for (const Entry *entry : StoredSettings::All) {
        QVariantList values;
        switch (entry->kind) {
        case StoredSettings::Kind::Twips:
            // Both far limits are included, and a fraction, which must survive being turned into
            // text and back.
            values = {0.0f, -15.0f, 22.5f, 1e6f, -1e6f};
            break;
        case StoredSettings::Kind::Length:
            // No zero or negative value here, because a length refuses them when read.
            values = {15.0f, 13170.5f, 1e6f};
            break;
        case StoredSettings::Kind::NonZero:
        case StoredSettings::Kind::RoundedOn:
            values = {true, false};
            break;
        case StoredSettings::Kind::Choice:
            // One value for each text of the entry, so a choice added to the list is tested
            // without a change here.
            for (size_t i = 0; i < entry->choices.size(); ++i)
                values << int(i);
            break;
        case StoredSettings::Kind::Whole:
            for (int i = int(entry->low); i <= int(entry->high); ++i) {
                // The range can have gaps, so numbers that the entry itself does not accept are
                // left out.
                if (StoredSettings::fromText(*entry, QString::number(i)).isValid())
                    values << i;
            }
            break;
        case StoredSettings::Kind::Text:
            // Blanks at both ends, semicolon, quotes, equals sign and percent codes can all mean
            // something in a settings file. They have to come back unchanged.
            values = {QString(), QStringLiteral("Player:out Digital%20Piano:Port%201"),
                      QStringLiteral(" a, b; \"c\" = d ")};
            break;
        case StoredSettings::Kind::Wholes:
            // No key, a single one, and three out of order: the list must come back in the order
            // given, not sorted.
            values = {QVariant::fromValue(QList<int>{}),
                      QVariant::fromValue(QList<int>{int(entry->low)}),
                      QVariant::fromValue(QList<int>{60, int(entry->high), 62})};
            break;
        }
        // Catches an entry whose kind has no case above. Without this it would pass with nothing
        // tested.
        QVERIFY(!values.isEmpty());
        for (const QVariant &value : std::as_const(values)) {
            const QString name =
                entry->groupName() + u'/' + entry->keyName() + u'=' + value.toString();
            QVERIFY2(StoredSettings::setValue(*entry, value), qPrintable(name));
            // A plain comparison inside QVERIFY2 instead of QCOMPARE, so that a failure names the
            // entry and the value.
            QVERIFY2(StoredSettings::value(*entry) == value, qPrintable(name));
        }
    }
}

void TestStoredSettings::aFileFromEarlierVersionsReadsTheSame()
{
    // As the program has always written it, with the naming of notes it writes now.
    m_settings.write("[Notes]\nnames=german\noctaves=scientific\n\n"
                     "[Practice]\naccidentals=flats\nledger_lines=3\nround_length=10\n"
                     "staves=treble\n\n[Settings]\nMainHeight=7200\nMainLeft=-15\nMainTop=450\n"
                     "MainWidth=13170\n\n[Staff]\nblack_keys=flats\n\n[Startup]\nmiddle_c=1\n");
    using namespace StoredSettings;
    QCOMPARE(value(MainLeft), QVariant(-15.0f));
    QCOMPARE(value(MainTop), QVariant(450.0f));
    QCOMPARE(value(MainWidth), QVariant(13170.0f));
    QCOMPARE(value(MainHeight), QVariant(7200.0f));
    QCOMPARE(value(MiddleCAtStartup), QVariant(true));
    QCOMPARE(value(MiddleCAtDialog), QVariant(true));
    QCOMPARE(value(BlackKeys), QVariant(1));
    // Words come back as places in their lists: german is 2 here, and scientific below is 1.
    QCOMPARE(value(NoteNaming), QVariant(2));
    QCOMPARE(value(OctaveNumbering), QVariant(1));
    QCOMPARE(value(PracticeStaves), QVariant(0));
    QCOMPARE(value(PracticeLedgerLines), QVariant(3));
    QCOMPARE(value(PracticeAccidentals), QVariant(2));
    QCOMPARE(value(PracticeRoundLength), QVariant(10));
    // Written again, each text stays as it was (entries added since are not in it).
    const QByteArray before = m_settings.contents();
    for (const Entry *entry : All) {
        // Writing an entry that is absent would add a line with its default, and the comparison at
        // the end would fail.
        if (m_settings.value(entry->groupName(), entry->keyName()) != u"(missing)")
            setValue(*entry, value(*entry));
    }
    // These are named one by one, so their check depends neither on what All holds nor on the
    // filter above.
    for (const Entry *entry :
         {&PracticeAccidentals, &PracticeLedgerLines, &PracticeRoundLength, &PracticeStaves,
          &MainHeight, &MainLeft, &MainTop, &MainWidth, &BlackKeys, &MiddleCAtStartup})
        setValue(*entry, value(*entry));
    // Compared byte for byte, so the order of the groups and keys and the form of the numbers have
    // to survive too: -15 must not turn into -15.0.
    QCOMPARE(m_settings.contents(), before);
}

void TestStoredSettings::practiceChoicesKeepTheModulesOrder()
{
    // The practice module reads the stored indexes as its own choices.
    using Staves = PracticeChoices::Staves;
    using Accidentals = PracticeChoices::Accidentals;
    // The enum value is used as the index into the stored texts. If either side were reordered
    // alone, a stored "bass" would quietly become another choice.
    QCOMPARE(StoredSettings::StavesTexts[int(Staves::Treble)], "treble");
    QCOMPARE(StoredSettings::StavesTexts[int(Staves::Bass)], "bass");
    QCOMPARE(StoredSettings::StavesTexts[int(Staves::Both)], "both");
    QCOMPARE(StoredSettings::AccidentalsTexts[int(Accidentals::None)], "none");
    QCOMPARE(StoredSettings::AccidentalsTexts[int(Accidentals::Sharps)], "sharps");
    QCOMPARE(StoredSettings::AccidentalsTexts[int(Accidentals::Flats)], "flats");
    QCOMPARE(StoredSettings::AccidentalsTexts[int(Accidentals::Both)], "both");

    // A new learner starts on the path, and the path has the levels the module has.
    QCOMPARE(StoredSettings::NotesTexts[int(PracticeChoices::Notes::Path)], "path");
    QCOMPARE(StoredSettings::NotesTexts[int(PracticeChoices::Notes::LedgerLines)], "ledger_lines");
    // Both limits have to grow with the path. A level above the limit counts as missing, and a
    // learner who had got there would be put back on level 1.
    QCOMPARE(int(StoredSettings::PracticeLevel.high), Path::Levels);
    QCOMPARE(int(StoredSettings::PracticeLevelReached.high), Path::Levels);
    // Only the number of goals is compared here, not their order.
    QCOMPARE(StoredSettings::GoalTexts.size(), size_t(Goal::offered().size()));

    StoredPracticeSettings settings;
    // From here on the settings go through StoredPracticeSettings, the way the practice module
    // reaches them, and the file shows what was written.
    settings.setValues(PracticeSetting::BassKeys, {43, 48});
    QCOMPARE(m_settings.value("Practice", "bass_keys"), QStringLiteral("43 48"));
    QCOMPARE(settings.values(PracticeSetting::BassKeys), (QList<int>{43, 48}));
    // Staves are given as an index and stored as a word, while the round length below is given and
    // stored as the same number.
    settings.setValue(PracticeSetting::Staves, int(Staves::Bass));
    settings.setValue(PracticeSetting::RoundLength, 50);
    QCOMPARE(m_settings.value("Practice", "staves"), QStringLiteral("bass"));
    QCOMPARE(m_settings.value("Practice", "round_length"), QStringLiteral("50"));
    QCOMPARE(settings.value(PracticeSetting::Staves), int(Staves::Bass));
    // Never written in this test, so the entry's default has to come through this class as well.
    QCOMPARE(settings.value(PracticeSetting::LedgerLines), 2);
}

void TestStoredSettings::aLevelStoredEarlierIsTheSameLevel_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("reached");
    QTest::addColumn<PracticeChoices::Subject>("asked");
    using Subject = PracticeChoices::Subject;
    // Before the intervals and chords, the path's last level was the eleventh.
    QTest::newRow("the last of eleven levels") << QByteArray("level=11\nlevel_reached=11\n") << 11
                                               << 11 << Subject::Notes;
    // The two levels are independent: going back to level 3 leaves 11 as the level reached.
    QTest::newRow("a level on the way") << QByteArray("level=3\nlevel_reached=11\n") << 3 << 11
                                        << Subject::Notes;
    QTest::newRow("the first of intervals")
        << QByteArray("level=12\nlevel_reached=12\n") << 12 << 12 << Subject::Intervals;
    QTest::newRow("the last level") << QByteArray("level=20\nlevel_reached=20\n") << 20 << 20
                                    << Subject::Sevenths;
    // Each number falls back by itself to its default of 1. Neither 21 nor 99 is cut down to the
    // last level, 20.
    QTest::newRow("beyond the last: the first")
        << QByteArray("level=21\nlevel_reached=99\n") << 1 << 1 << Subject::Notes;
}

// A path stored by a version of eleven levels goes on where it was, on the same notes.
void TestStoredSettings::aLevelStoredEarlierIsTheSameLevel()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, level);
    QFETCH(int, reached);
    QFETCH(PracticeChoices::Subject, asked);
    m_settings.write("[Practice]\nnotes=path\n" + stored);
    StoredPracticeSettings settings;
    // The path from file to choices: the settings object turns each text into a number, and read()
    // gathers the numbers into one PracticeChoices.
    const PracticeChoices choices = StoredChoices::read(settings);
    QCOMPARE(choices.notes, PracticeChoices::Notes::Path);
    QCOMPARE(choices.level, level);
    QCOMPARE(StoredChoices::reached(settings), reached);
    QCOMPARE(choices.subjectAsked(), asked);
    // Only the row for level 11 goes on to compare the questions. For the others the test ends
    // here.
    if (level != 11)
        return;
    // The eleventh is still the whole grand staff, every note in each spelling.
    PracticeChoices whole;
    // The same notes described without the path: a range with the most ledger lines and both
    // accidentals, all else left as a new PracticeChoices has it.
    whole.notes = PracticeChoices::Notes::Range;
    whole.ledgerLines = PracticeChoices::MaxLedgerLines;
    whole.accidentals = PracticeChoices::Accidentals::Both;
    const QList<Question> asked11 = choices.questions(), all = whole.questions();
    // Compared as sets, because the two may list the same questions in a different order or repeat
    // some.
    QCOMPARE(QSet<Question>(asked11.cbegin(), asked11.cend()),
             QSet<Question>(all.cbegin(), all.cend()));
}

QTEST_MAIN(TestStoredSettings)
#include "tst_storedsettings.moc"
