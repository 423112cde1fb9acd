// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/practicechoices.h"
#include "practice/drill/question.h"
#include "practice/view/practicetexts.h"
#include "practice/view/progresspage.h"
#include "practice/view/progresspictures.h"
#include "runtime/translations/translations.h"
#include "tests/support/language.h"

#include <QImage>
#include <QTest>

using Clef = StaffLayout::Clef;
using System = NoteNames::System;

// The "notes" column is added and fetched as exactly this type, which is registered here with Qt's
// meta-type system. The macro belongs at global scope, so it stands outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(QList<Question>)

namespace {

// A single note on the treble staff. The braces fill Question in its members' order: key, sign,
// staff.
Question treble(int midi, Question::Accidental sign = Question::Accidental::Natural)
{
    return {midi, sign, Clef::Treble};
}

// The bass twin of treble(): bass(60) and treble(60) are the same key and sign and differ only in
// the staff, which is the case where a name alone can't tell two notes apart.
Question bass(int midi, Question::Accidental sign = Question::Accidental::Natural)
{
    return {midi, sign, Clef::Bass};
}

// The scope text counts the keys given here: {60} must read as one note picked, {60, 64} as two.
// Staves is set to match the list that is filled, the treble one.
PracticeChoices picked(QList<int> trebleKeys)
{
    PracticeChoices choices;
    choices.notes = PracticeChoices::Notes::Picked;
    choices.staves = PracticeChoices::Staves::Treble;
    choices.trebleKeys = std::move(trebleKeys);
    return choices;
}

// The count ends up as the number in the scope text, so 1 and 3 bring out the singular and the
// plural. Whatever isn't set here keeps the defaults of PracticeChoices.
PracticeChoices ledgerLines(int count)
{
    PracticeChoices choices;
    choices.notes = PracticeChoices::Notes::LedgerLines;
    choices.ledgerLines = count;
    return choices;
}

} // namespace

// The practice window's words made by code, in each language: notes named with their staff
// where both staves write them, keys named in one style, counts in the language's own forms.
class TestPracticeWords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order and pairs each test with its table by name
    // alone: X_data() fills the rows, then X() runs once for each row. Rename the two together.
    void aNoteOnBothStavesNamesItsStaff_data();
    void aNoteOnBothStavesNamesItsStaff();
    void aKeyIsNamedInOneStyle_data();
    void aKeyIsNamedInOneStyle();
    void countsTakeTheLanguagesForms_data();
    void countsTakeTheLanguagesForms();
    void progressNamesItsKeysAsTheProgramDoes();
    void sentencesJoinAsTheLanguageWritesThem_data();
    void sentencesJoinAsTheLanguageWritesThem();
};

void TestPracticeWords::aNoteOnBothStavesNamesItsStaff_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("system");
    QTest::addColumn<QList<Question>>("notes");
    QTest::addColumn<QString>("said");
    // The enum travels through the table as an int, and the test casts it back with
    // System(system).
    const int english = int(System::English);
    QTest::newRow("middle C on each staff")
        << "en" << english << QList{treble(60), bass(60)} << "C4 (treble) and C4 (bass)";
    // Key 60 is the only one asked on both staves, so its two entries carry their staff, while 52
    // and 67 stay bare. The names keep the order of the list.
    QTest::newRow("only those on both are named")
        << "en" << english << QList{treble(60), bass(52), bass(60), treble(67)}
        << "C4 (treble), E3, C4 (bass) and G4";
    QTest::newRow("one staff: no staff named")
        << "en" << english << QList{treble(60), treble(64)} << "C4 and E4";
    // What must clash is the written name, not the key: both notes are key 61, but C#4 and Db4
    // already differ, so no staff is added.
    QTest::newRow("the same key written two ways is two names")
        << "en" << english
        << QList{treble(61, Question::Accidental::Sharp), bass(61, Question::Accidental::Flat)}
        << "C#4 and Db4";
    QTest::newRow("one note") << "en" << english << QList{bass(60)} << "C4";
    QTest::newRow("German") << "de" << int(System::German) << QList{treble(60), bass(60)}
                            << QString::fromUtf8("C4 (Violinschlüssel) und C4 (Bassschlüssel)");
    // Key 60 is C4 in the German rows but Do3 here, since the octave number follows the naming
    // system as well. The bass note comes first to show that the list's order is kept, not a fixed
    // order of staves.
    QTest::newRow("French") << "fr" << int(System::French) << QList{bass(60), treble(60)}
                            << QString::fromUtf8("Do3 (clé de fa) et Do3 (clé de sol)");
    QTest::newRow("Spanish") << "es" << int(System::Spanish) << QList{treble(60), bass(60)}
                             << "Do3 (clave de sol) y Do3 (clave de fa)";
    QTest::newRow("Italian") << "it" << int(System::Italian) << QList{treble(60), bass(60)}
                             << "Do3 (chiave di violino) e Do3 (chiave di basso)";
}

void TestPracticeWords::aNoteOnBothStavesNamesItsStaff()
{
    QFETCH(QString, language);
    QFETCH(int, system);
    QFETCH(QList<Question>, notes);
    QFETCH(QString, said);
    const Language words(language);
    // Stops the row here if the translation did not load, rather than letting it fail below as a
    // puzzling difference in wording.
    QVERIFY(words.loaded());
    const NoteNames::Naming naming{System(system), NoteNames::Octaves::AsTaught};
    QCOMPARE(PracticeTexts::list(notes, naming), said);
    // Two notes on one key still give two names: {treble(60), bass(60)} must yield 2 entries.
    QCOMPARE(PracticeTexts::names(notes, naming).size(), notes.size());
}

void TestPracticeWords::aKeyIsNamedInOneStyle_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("midi");
    QTest::addColumn<QString>("said");
    QTest::newRow("German white key") << int(System::German) << 59 << "H3";
    QTest::newRow("German black key, as written") << int(System::German) << 61 << "Cis4 oder Des4";
    // In German, B is the key below H: 70 is B4 here, while the English row further down gives B4
    // to key 71.
    QTest::newRow("German B flat") << int(System::German) << 70 << "Ais4 oder B4";
    QTest::newRow("English black key, in words")
        << int(System::English) << 61 << "C sharp 4 or D flat 4";
    QTest::newRow("English white key") << int(System::English) << 71 << "B4";
    QTest::newRow("French black key, in words")
        << int(System::French) << 61 << QString::fromUtf8("Do dièse 3 ou Ré bémol 3");
}

void TestPracticeWords::aKeyIsNamedInOneStyle()
{
    QFETCH(int, system);
    QFETCH(int, midi);
    QFETCH(QString, said);
    // No Language is set up in this test, unlike its neighbours: the joining word, such as "oder"
    // or "ou", has to come out right from the naming system passed in.
    QCOMPARE(PracticeTexts::key(midi, {System(system), NoteNames::Octaves::AsTaught}), said);
}

void TestPracticeWords::countsTakeTheLanguagesForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("said");
    // Adds five rows for one language. The second column is a tag that the test turns into a call,
    // so a new tag here needs its own branch there; unmatched tags fall to the last one,
    // levelProgress().
    const auto all = [](const char *language, const char *one, const char *two, const char *oneLine,
                        const char *threeLines, const char *mastered) {
        QTest::addRow("%s: one note picked", language)
            << language << "scope one" << QString::fromUtf8(one);
        QTest::addRow("%s: two notes picked", language)
            << language << "scope two" << QString::fromUtf8(two);
        QTest::addRow("%s: one ledger line", language)
            << language << "ledger one" << QString::fromUtf8(oneLine);
        QTest::addRow("%s: three ledger lines", language)
            << language << "ledger three" << QString::fromUtf8(threeLines);
        QTest::addRow("%s: one of four mastered", language)
            << language << "mastered" << QString::fromUtf8(mastered);
    };
    all("en", "1 note picked", "2 notes picked", "Up to 1 ledger line", "Up to 3 ledger lines",
        "1 of 4 notes mastered.");
    all("fr", "1 note choisie", "2 notes choisies", "Jusqu'à 1 ligne supplémentaire",
        "Jusqu'à 3 lignes supplémentaires", "1 note maîtrisée sur 4.");
    all("de", "1 Note gewählt", "2 Noten gewählt", "Bis zu 1 Hilfslinie", "Bis zu 3 Hilfslinien",
        "1 von 4 Noten beherrscht.");
    all("es", "1 nota elegida", "2 notas elegidas", "Hasta 1 línea adicional",
        "Hasta 3 líneas adicionales", "1 nota dominada de 4.");
    all("it", "1 nota scelta", "2 note scelte", "Fino a 1 taglio addizionale",
        "Fino a 3 tagli addizionali", "1 nota imparata su 4.");
}

void TestPracticeWords::countsTakeTheLanguagesForms()
{
    QFETCH(QString, language);
    QFETCH(QString, made);
    QFETCH(QString, said);
    const Language words(language);
    QVERIFY(words.loaded());
    const NoteNames::Naming naming;
    QString text;
    if (made == QLatin1String("scope one"))
        text = PracticeTexts::scope(picked({60}), naming);
    else if (made == QLatin1String("scope two"))
        text = PracticeTexts::scope(picked({60, 64}), naming);
    else if (made == QLatin1String("ledger one"))
        text = PracticeTexts::scope(ledgerLines(1), naming);
    else if (made == QLatin1String("ledger three"))
        text = PracticeTexts::scope(ledgerLines(3), naming);
    else
        text = PracticeTexts::levelProgress(1, {1, 4}, naming);
    // Looks for the phrase inside the text instead of comparing the whole, because levelProgress()
    // also gives the level and what comes next around the count.
    QVERIFY2(text.contains(said), qPrintable(text));
}

void TestPracticeWords::progressNamesItsKeysAsTheProgramDoes()
{
    // The progress keyboard's C keys read "Do3" where the program says Do3, not "C4".
    const NoteNames::Naming french{System::French, NoteNames::Octaves::AsTaught};
    // Renders the keyboard into an image, so names that are painted can be compared pixel by
    // pixel. The white fill matters: a new QImage starts with undefined pixels, which could make
    // two equal drawings differ.
    const auto drawn = [](ProgressKeyboard &keyboard) {
        keyboard.resize(1040, 56); // keys wide enough for their names
        QImage image(keyboard.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        keyboard.render(&image);
        return image;
    };
    ProgressPage page;
    auto *shown = page.findChild<ProgressKeyboard *>();
    QVERIFY(shown);
    page.setNaming({});
    // This drawing is thrown away, so that the reference image and the later ones are all taken
    // after that first-time change.
    drawn(*shown); // polished at its first drawing
    const QImage inEnglish = drawn(*shown);
    page.setNaming(french);
    QVERIFY(drawn(*shown) != inEnglish);
    // Going back to the default naming must bring back the very same picture, which shows that the
    // difference above came from the naming and not from drawing again.
    page.setNaming({});
    QCOMPARE(drawn(*shown), inEnglish);
}

void TestPracticeWords::sentencesJoinAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("said");
    // Where the path stands: three sentences, a space between them, none in Japanese and Chinese.
    QTest::newRow("en") << "en"
                        << QString::fromUtf8(
                               "Level 1 of 20: middle C, the treble's G4 and the bass's F3. "
                               "1 of 4 notes mastered. "
                               "Next: the Cs an octave either side, C5 and C3.");
    QTest::newRow("de")
        << "de"
        << QString::fromUtf8(
               "Stufe 1 von 20: das mittlere C, G4 im Violin- und F3 im Bassschlüssel. "
               "1 von 4 Noten beherrscht. "
               "Als Nächstes: die Cs eine Oktave darüber und darunter, C5 und C3.");
    QTest::newRow("ja") << "ja"
                        << QString::fromUtf8("レベル 1/20：中央のド、ト音記号の G4、ヘ音記号の F3。"
                                             "4 音中 1 音を習得しました。"
                                             "次：1 オクターブ上と下のド、C5 と C3。");
    QTest::newRow("zh_CN") << "zh_CN"
                           << QString::fromUtf8(
                                  "第 1 级（共 20 级）：中央 C、高音谱表的 G4 和低音谱表的 F3。"
                                  "已掌握 4 个音中的 1 个。"
                                  "下一级：上下各一个八度的 C，C5 和 C3。");
}

void TestPracticeWords::sentencesJoinAsTheLanguageWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, said);
    const Language words(language);
    QVERIFY(words.loaded());
    // Level 1 with 1 of 4 notes mastered, compared whole, so the joins between the sentences are
    // checked too.
    QCOMPARE(PracticeTexts::levelProgress(1, {1, 4}, {}), said);
    // A part with nothing to say leaves no gap.
    const QString level = PracticeTexts::level(1, {});
    // Empty parts before and after the level must add no separator: the result is the level's
    // sentence alone.
    QCOMPARE(Translations::sentences({QString(), level, QString()}), level);
}

// The progress test needs widgets and painting, so this main has to create the application object.
// The moc file is included because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestPracticeWords)
#include "tst_practicewords.moc"
