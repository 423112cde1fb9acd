// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/practicetexts.h"

#include "music/pitch/harmonynames.h"
#include "music/pitch/pitch.h"
#include "runtime/translations/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace PracticeTexts {
namespace {

// Looks every text up in one translation context, "PracticeTexts", as free functions have no tr()
// of a class. With n left at -1 no number is put in; otherwise n fills %n and picks the plural
// form of the language.
QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("PracticeTexts", text, disambiguation, n);
}

// Spells the key as a natural whatever it is, so it suits white keys only; key() checks for a
// black key before it comes here.
QString natural(int midi, const NoteNames::Naming &naming)
{
    return NoteNames::writtenWithOctave(midi, NoteNames::Accidental::Natural, naming);
}

QString staves(PracticeChoices::Staves staves)
{
    switch (staves) {
    case PracticeChoices::Staves::Treble:
        return tr("Treble");
    case PracticeChoices::Staves::Bass:
        return tr("Bass");
    case PracticeChoices::Staves::Both:
        break;
    }
    // Both leaves the switch to end here, so every path returns a text, and with no default label
    // a compiler can still warn of an enumerator left out.
    return tr("Treble and bass");
}

// Which signs are asked: in a key, its own signs and, with accidentals chosen, the notes
// against it with theirs.
QString accidentals(const PracticeChoices &c)
{
    const PracticeChoices::Accidentals accidentals = c.accidentals;
    // Any signature but 0 takes the wording of a key. All these texts open with a comma, since
    // scope() appends them to what it has already named.
    if (c.keySignature != 0) {
        switch (accidentals) {
        case PracticeChoices::Accidentals::Sharps:
            return tr(", in the key, and against it with naturals and sharps");
        case PracticeChoices::Accidentals::Flats:
            return tr(", in the key, and against it with naturals and flats");
        case PracticeChoices::Accidentals::Both:
            return tr(", in the key, and against it with naturals, sharps and flats");
        case PracticeChoices::Accidentals::None:
            break;
        }
        return tr(", in the key");
    }
    switch (accidentals) {
    case PracticeChoices::Accidentals::Sharps:
        return tr(", sharps");
    case PracticeChoices::Accidentals::Flats:
        return tr(", flats");
    case PracticeChoices::Accidentals::Both:
        return tr(", sharps and flats");
    case PracticeChoices::Accidentals::None:
        break;
    }
    // Without a key and without accidentals there is nothing to add: "Lines" stays "Lines".
    return {};
}

// " from C4 to G5 on the treble staff", where the learner narrowed the staff's range.
QString narrowed(const PracticeChoices &c, const NoteNames::Naming &naming)
{
    QString text;
    for (const StaffLayout::Clef clef : {StaffLayout::Clef::Treble, StaffLayout::Clef::Bass}) {
        const bool treble = clef == StaffLayout::Clef::Treble;
        const int from = treble ? c.trebleFrom : c.bassFrom, to = treble ? c.trebleTo : c.bassTo;
        // A limit of 0 leaves that end of the staff open. One limit is enough to name the range;
        // the open end is then named by the reach of the ledger lines chosen.
        if (!c.asks(clef) || (from == 0 && to == 0))
            continue;
        const auto [lowest, highest] = PracticeChoices::reach(clef, c.ledgerLines);
        // A limit beyond the reach is pulled in to it, so the text names no note out of reach:
        // with a reach of 60 to 81, limits of 55 and 72 read as 60 to 72.
        text += (treble ? tr(", treble %1 to %2") : tr(", bass %1 to %2"))
                    .arg(natural(from > 0 ? std::max(from, lowest) : lowest, naming),
                         natural(to > 0 ? std::min(to, highest) : highest, naming));
    }
    return text;
}

} // namespace

QString key(int midi, const NoteNames::Naming &naming)
{
    // A white key reads as it is written; a black key by both its names, in words ("C sharp
    // 4"), but as written where saying a name adds only a space before its octave (German
    // "Cis 4"): the octave then sits as it does beside a white key, "Cis4 oder Des4", "H3".
    if (!Pitch::isBlack(midi))
        return natural(midi, naming);
    QString text = NoteNames::spokenKey(midi, naming);
    for (const auto accidental : {NoteNames::Accidental::Sharp, NoteNames::Accidental::Flat}) {
        const QString said = NoteNames::spoken(midi, accidental, naming);
        const QString written = NoteNames::writtenWithOctave(midi, accidental, naming);
        // Only spaces may differ for the written form to take over: "Cis 4" without its space is
        // "Cis4", as written, and is replaced; "C sharp 4" becomes "Csharp4", which is not "C#4",
        // and stays in words. The copy keeps `said` whole for the replacement.
        if (QString(said).remove(u' ') == written)
            text.replace(said, written);
    }
    return text;
}

QStringList names(const QList<Question> &notes, const NoteNames::Naming &naming)
{
    // Looks only within this list: the same C4 reads "C4" when one staff asks it here, and "C4
    // (treble)" when the bass has a C4 here too.
    const auto onBoth = [&notes, &naming](const Question &note) {
        return std::any_of(notes.begin(), notes.end(), [&](const Question &other) {
            return other.clef != note.clef && other.name(naming) == note.name(naming);
        });
    };
    // One name for each question, in the order given and with duplicates kept:
    // ProgressPage::words() pairs these names with its confusions by index.
    QStringList names;
    for (const Question &note : notes) {
        if (!note.others.isEmpty()) {
            names << interval(note, naming);
            continue;
        }
        const QString name = note.name(naming);
        names << (!onBoth(note)                          ? name
                  : note.clef == StaffLayout::Clef::Treble ? tr("%1 (treble)").arg(name)
                                                           : tr("%1 (bass)").arg(name));
    }
    return names;
}

QString itemName(const Question &question, const NoteNames::Naming &naming)
{
    // Intervals are settled first; what is left is a chord if its keys are recognised as one, or
    // else goes by the question's own name.
    if (const std::optional<Intervals::Kind> kind = Intervals::kindOf(question))
        return HarmonyNames::interval(kind->semitones);
    QList<int> keys{question.midi};
    for (const WrittenNote &note : question.others)
        keys << note.midi;
    const Harmony::Held held = Harmony::recognise(keys);
    // A chord needs at least three notes, the question's own and two others, even where fewer keys
    // would be recognised as one.
    if (question.others.size() < 2 || held.kind != Harmony::Held::Kind::Chord)
        return question.name(naming);
    // Its root as the chord writes it.
    Harmony::Chord chord = held.chord;
    for (const WrittenNote &note : question.notes()) {
        // Compared without the octave: key 61 gives 1, and the sign written on that note decides
        // between C sharp and D flat. The cast goes by number, so both accidental enums must keep
        // the same values. Where the root is written twice, the later note decides.
        if (note.midi % 12 == chord.root)
            chord.rootSpelling = NoteNames::Accidental(int(note.accidental));
    }
    return HarmonyNames::chord(chord, naming.system);
}

QString interval(const Question &question, const NoteNames::Naming &naming)
{
    // Reads the first of the other notes unchecked, so it relies on kindOf() giving a kind only
    // where there is a second note.
    if (Intervals::kindOf(question))
        return tr("%1 (%2 to %3)", "an interval and its notes")
            .arg(itemName(question, naming), question.name(naming),
                 question.others.begin()->name(naming));
    if (question.others.isEmpty())
        return question.name(naming);
    QStringList notes;
    for (const WrittenNote &note : question.notes())
        notes << note.name(naming);
    // Notes that form no known chord still come here: itemName() then gives the question's own
    // name, with all the notes in brackets after it.
    return tr("%1 (%2)", "a chord and its notes").arg(itemName(question, naming), notes.join(tr(", ")));
}

QString list(const QList<Question> &notes, const NoteNames::Naming &naming)
{
    // Qualified because the local variable hides the function of the same name, even in its own
    // initializer.
    QStringList names = PracticeTexts::names(notes, naming);
    // No notes give an empty text and one note its bare name; the "and" needs two.
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    return tr("%1 and %2").arg(names.join(tr(", ")), last);
}

QString level(int level, const NoteNames::Naming &naming)
{
    // The range is checked before the row is looked up; a number off the path gives an empty text.
    if (level < 1 || level > Path::Levels)
        return {};
    const Path::Level &row = Path::level(level);
    QString text = tr(row.text);
    for (const int key : row.named) {
        // Each arg() fills the lowest-numbered marker left, so the keys go to %1, %2 and so on in
        // the row's order; a 0 is passed over and uses up no marker.
        if (key > 0)
            text = text.arg(natural(key, naming));
    }
    return text;
}

QString levelProgress(int levelNumber, Path::Mastery mastery, const NoteNames::Naming &naming)
{
    // The level's own text goes in last, so no later arg() can replace anything inside it.
    const QString where = tr("Level %1 of %2: %3.")
                              .arg(levelNumber)
                              .arg(Path::Levels)
                              .arg(level(levelNumber, naming));
    using Subject = PracticeChoices::Subject;
    // Unlike level(), this looks the row up without a check: the number must be from 1 to
    // Path::Levels.
    const Subject subject = Path::level(levelNumber).subject;
    // The number mastered fills %n and picks the plural form, then the total fills %1: 3 of 7
    // reads "3 of 7 notes mastered."
    const QString known =
        (subject == Subject::Notes       ? tr("%n of %1 notes mastered.", nullptr, mastery.mastered)
         : subject == Subject::Intervals ? tr("%n of %1 intervals mastered.", nullptr,
                                              mastery.mastered)
                                         : tr("%n of %1 chords mastered.", nullptr,
                                              mastery.mastered))
            .arg(mastery.total);
    const QString next = levelNumber < Path::Levels
                             ? tr("Next: %1.").arg(level(levelNumber + 1, naming))
                             : tr("This is the last level.");
    return Translations::sentences({where, known, next});
}

QString scope(const PracticeChoices &c, const NoteNames::Naming &naming)
{
    using Notes = PracticeChoices::Notes;
    // Both staves go unsaid after a name such as "Landmarks"; a range names its staves itself and
    // does not use this.
    const QString onStaves =
        c.staves == PracticeChoices::Staves::Both ? QString() : tr(", %1").arg(staves(c.staves));
    switch (c.notes) {
    case Notes::Path: {
        QString text = tr("Level %1: %2").arg(c.level).arg(level(c.level, naming));
        // Matters for a translation that opens with a word in lower case.
        text[0] = text[0].toUpper();
        return text;
    }
    case Notes::Range:
        // Each part after the staves brings its own comma: the treble with 2 ledger lines, no
        // limits, no key and sharps reads "Treble, up to 2 ledger lines, sharps".
        return staves(c.staves) +
               (c.ledgerLines == 0 ? tr(", no ledger lines")
                                   : tr(", up to %n ledger line(s)", nullptr, c.ledgerLines)) +
               narrowed(c, naming) + accidentals(c);
    case Notes::Picked:
        return tr("%n note(s) picked", nullptr, int(c.questions().size()));
    case Notes::Landmarks:
        return tr("Landmarks") + onStaves + accidentals(c);
    case Notes::MiddleC:
        return tr("Middle C and its neighbours") + onStaves + accidentals(c);
    case Notes::Lines:
        return tr("Lines") + onStaves + accidentals(c);
    case Notes::Spaces:
        return tr("Spaces") + onStaves + accidentals(c);
    case Notes::LedgerLines:
        // Names at least one line, even where the choices hold 0.
        return tr("Up to %n ledger line(s)", nullptr, std::max(c.ledgerLines, 1)) +
               onStaves + accidentals(c);
    }
    return {};
}

QStringList notesItems()
{
    return {tr("Path, level by level"),
            tr("A range on each staff"),
            tr("Notes picked"),
            tr("Landmarks: Cs, treble G, bass F"),
            tr("Middle C and its neighbours"),
            tr("Lines"),
            tr("Spaces"),
            tr("Ledger lines")};
}

QString goal(const Goal &goal)
{
    switch (goal.kind) {
    case Goal::Kind::NotesPerMinute:
        return tr("%n note(s) a minute", nullptr, goal.value);
    case Goal::Kind::Accuracy:
        // Only a percent sign with a digit after it is a marker, so the second one stays: 90 gives
        // "90% right".
        return tr("%1% right").arg(goal.value);
    case Goal::Kind::None:
        break;
    }
    // The second argument lets a language translate this "None" apart from others.
    return tr("None", "goal");
}

QString clock(qint64 ms)
{
    // Part seconds are dropped, not rounded: 65999 ms reads "1:05". Minutes do not turn into
    // hours, so one hour reads "60:00".
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString pace(const Pace &pace, const Goal &goal)
{
    const std::optional<double> perMinute = pace.perMinute();
    QString text = tr("Time %1").arg(clock(pace.ms));
    // Left out while there is no pace to tell. QLocale writes the decimal sign of the default
    // locale, where arg() with %1 would write a point.
    if (perMinute)
        text += tr(", %1 notes a minute").arg(QLocale().toString(*perMinute, 'f', 1));
    // Already a percentage, not a share of 1; rounded to a whole number, 89.5 reads as 90.
    if (const std::optional<double> accuracy = pace.accuracy())
        text += tr(", %1% right").arg(qRound(*accuracy));
    // Here too the parameter hides the function, hence the qualified call.
    if (goal.kind != Goal::Kind::None)
        text += tr(" (goal: %1)").arg(PracticeTexts::goal(goal));
    return text;
}

} // namespace PracticeTexts
