// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/choicespanel.h"

#include "music/pitch/pitch.h"
#include "practice/drill/keysignature.h"
#include "practice/drill/path.h"
#include "practice/view/narrowbox.h"
#include "practice/view/practicetexts.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

using Notes = PracticeChoices::Notes;
using StaffLayout::Clef;

namespace {

// The white keys a range on a staff may run between, low to high.
QList<int> rangeKeys(Clef clef, int ledgerLines)
{
    // Both ends are tried, and black keys are dropped. A key's position in this list is also its
    // row in the range boxes, which fillRange() and readRange() rely on.
    const auto [lowest, highest] = PracticeChoices::reach(clef, ledgerLines);
    QList<int> keys;
    for (int midi = lowest; midi <= highest; ++midi) {
        if (!Pitch::isBlack(midi))
            keys << midi;
    }
    return keys;
}

// The key signatures offered, in the order of their box: none, the sharps, the flats.
int signatureAt(int index)
{
    // Past the sharps the result turns negative, one flat at a time: index Most + 1 gives -1, Most
    // + 2 gives -2, and the last, 2 * Most, gives -Most.
    return index <= KeySignature::Most ? index : KeySignature::Most - index;
}

// The inverse of signatureAt(), so the two must change together: -1 gives Most + 1, the first row
// after the sharps.
int indexOfSignature(int signature)
{
    return signature >= 0 ? signature : KeySignature::Most - signature;
}

// Where the chords stand in the box of what is practised: after the notes and the intervals'
// four ways.
constexpr int ChordsAt = 5;

// Tells by exclusion: a value added to Notes counts as a set, and so shows the staves' row, unless
// it is named here.
bool isSet(Notes notes)
{
    return notes != Notes::Path && notes != Notes::Range && notes != Notes::Picked;
}

} // namespace

// The rows appear in the order they are added here. The boxes must all exist before show() runs
// near the end, since it sets nearly all of them, and the goal is set apart because it is not part
// of PracticeChoices.
ChoicesPanel::ChoicesPanel(const PracticeChoices &choices, const Goal &goal, QWidget *parent)
    : QWidget(parent), m_choices(choices)
{
    // Made first: addBox(), addPath() and addRange() all add their rows to it.
    m_form = new QFormLayout(this);
    m_form->setContentsMargins(0, 0, 0, 0);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    QStringList modes;
    // show() and changed() cast between the box's index and the mode, and setSilence() finds an
    // item by its mode, so the table's rows must stand in the order of the modes' values.
    for (const PracticeModes::Row &row : PracticeModes::Table)
        modes << tr(row.label);
    m_mode = addBox(tr("As&k to:"), modes, tr("Mode"));
    m_silence = new QLabel(this);
    m_silence->setWordWrap(true);
    m_silence->setTextFormat(Qt::PlainText);
    m_silence->setAccessibleDescription(tr("Hearing notes"));
    m_silence->setVisible(false);
    m_form->addRow(m_silence);
    // Notes, intervals in the order of Intervals::Ways, then the chords.
    m_subject = addBox(tr("Notes or inter&vals:"),
                       {tr("Notes"), tr("Intervals, harmonic"), tr("Intervals, melodic up"),
                        tr("Intervals, melodic down"), tr("Intervals, all"), tr("Triads"),
                        tr("Seventh chords")},
                       tr("Notes or intervals"));
    // The index is cast straight to Notes and back, so notesItems() has to follow the order of
    // that enum. The staves and the accidentals below are tied to their enums in the same way.
    m_notes = addBox(tr("&Practise:"), PracticeTexts::notesItems(), tr("Practise"));
    addPath();
    m_staves = addBox(tr("&Staves:"), {tr("Treble"), tr("Bass"), tr("Both")}, tr("Staves"));
    m_ledgerLines = addBox(
        tr("&Ledger lines:"),
        {tr("None", "ledger lines"), tr("Up to 1"), tr("Up to 2"), tr("Up to 3"), tr("Up to 4")},
        tr("Ledger lines"));
    // The boxes start empty; fillRange() gives them their keys once a range is practised.
    addRange();
    m_accidentals =
        addBox(tr("Acc&identals:"),
               {tr("None", "accidentals"), tr("Sharps"), tr("Flats"), tr("Sharps and flats")},
               tr("Accidentals"));
    // None, then the sharps, then the flats: the order signatureAt() and indexOfSignature() count
    // on.
    QStringList signatures{tr("None", "key signature")};
    for (int sharps = 1; sharps <= KeySignature::Most; ++sharps)
        signatures << tr("%n sharp(s)", nullptr, sharps);
    for (int flats = 1; flats <= KeySignature::Most; ++flats)
        signatures << tr("%n flat(s)", nullptr, flats);
    m_keySignature = addBox(tr("Ke&y signature:"), signatures, tr("Key signature"));
    m_pickRow = new QWidget(this);
    auto *pick = new QHBoxLayout(m_pickRow);
    pick->setContentsMargins(0, 0, 0, 0);
    auto *pickButton = new QPushButton(tr("Pi&ck notes..."), m_pickRow);
    pickButton->setToolTip(tr("Pick the notes to practise on a grand staff or on the keys"));
    m_picked = new QLabel(m_pickRow);
    pick->addWidget(pickButton);
    pick->addWidget(m_picked, 1);
    m_form->addRow(m_pickRow);
    // The panel does no picking itself: it passes the click on, and the notes picked come back
    // through setChoices().
    connect(pickButton, &QPushButton::clicked, this, &ChoicesPanel::pickClicked);
    QStringList lengths;
    for (const int length : PracticeChoices::RoundLengths)
        lengths << tr("%n note(s)", "round length", length);
    m_roundLength = addBox(tr("Round l&ength:"), lengths, tr("Round length"));
    QStringList atOnce;
    for (const int count : PracticeChoices::NotesAtOnceOffered)
        atOnce << (count == 1 ? tr("One note") : tr("%n notes in a row", nullptr, count));
    m_notesAtOnce = addBox(tr("Gro&up of notes:"), atOnce, tr("Notes at once"));
    QStringList goals;
    for (const Goal &each : Goal::offered())
        goals << PracticeTexts::goal(each);
    // addBox() ties this box to changed() as well, and that connection is the earlier one, so
    // choosing a goal emits chosen() before goalChosen().
    m_goal = addBox(tr("&Goal:"), goals, tr("Goal"));
    // A goal that is not offered gives -1 from indexOf(), which is raised to 0, so the first goal
    // is shown.
    m_goal->setCurrentIndex(std::max<int>(0, int(Goal::offered().indexOf(goal))));
    connect(m_goal, &QComboBox::activated, this,
            [this](int index) { emit goalChosen(Goal::offered().value(index)); });
    // The panel's own show(), which hides QWidget::show() by its name: it sets the boxes and
    // decides which rows are visible.
    show(choices);
    // Reading the choices, or changing one, is not yet answering the drill.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // `now` is null when no widget has the focus, as when the application loses it.
        if (now && isAncestorOf(now))
            emit busy();
    });
    // A choice can change without the focus moving, so these signals count as work in the panel
    // too.
    connect(this, &ChoicesPanel::chosen, this, &ChoicesPanel::busy);
    connect(this, &ChoicesPanel::goalChosen, this, &ChoicesPanel::busy);
    connect(this, &ChoicesPanel::pickClicked, this, &ChoicesPanel::busy);
}

// Adds a labelled row whose box reports to changed(). The label carries the shortcut mark; `name`
// is the plain text for assistive tools.
QComboBox *ChoicesPanel::addBox(const QString &label, const QStringList &items, const QString &name)
{
    // Each can be narrower than its longest item, for a narrow window.
    auto *box = new NarrowBox(this);
    box->addItems(items);
    box->setAccessibleName(name);
    m_form->addRow(label, box);
    // activated comes from the learner alone, not from setCurrentIndex(), so show() can set the
    // boxes without setting off changed(). It also comes when the same item is chosen again.
    connect(box, &QComboBox::activated, this, &ChoicesPanel::changed);
    return box;
}

void ChoicesPanel::addPath()
{
    m_pathRow = new QWidget(this);
    auto *row = new QHBoxLayout(m_pathRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_back = new QPushButton(tr("&Back a level"), m_pathRow);
    m_skip = new QPushButton(tr("Skip a&head"), m_pathRow);
    m_skip->setToolTip(tr("The next level, before this one is mastered"));
    row->addWidget(m_back);
    row->addWidget(m_skip);
    row->addStretch(1);
    m_form->addRow(m_pathRow);
    // Steps the level and holds it within 1 and Path::Levels: from level 1, a step of -1 stays at
    // 1. show() stores the new choices before chosen() goes out, so a listener that calls
    // choices() gets the same ones.
    const auto move = [this](int by) {
        PracticeChoices next = m_choices;
        next.level = std::clamp(next.level + by, 1, Path::Levels);
        show(next);
        emit chosen(m_choices);
    };
    connect(m_back, &QPushButton::clicked, this, [move] { move(-1); });
    connect(m_skip, &QPushButton::clicked, this, [move] { move(1); });
}

void ChoicesPanel::addRange()
{
    // Builds one staff's row and sets the two box members through the references. The field is a
    // container of two boxes, so the caption's shortcut is pointed at the first by hand.
    const auto pair = [this](const QString &label, const QString &name, QComboBox *&from,
                             QComboBox *&to) {
        auto *row = new QWidget(this);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        from = new NarrowBox(row);
        to = new NarrowBox(row);
        from->setAccessibleName(tr("%1 from").arg(name));
        to->setAccessibleName(tr("%1 to").arg(name));
        layout->addWidget(from, 1);
        layout->addWidget(new QLabel(tr("to"), row));
        layout->addWidget(to, 1);
        auto *caption = new QLabel(label, this);
        caption->setBuddy(from);
        m_form->addRow(caption, row);
        connect(from, &QComboBox::activated, this, &ChoicesPanel::changed);
        connect(to, &QComboBox::activated, this, &ChoicesPanel::changed);
        return row;
    };
    m_trebleRow = pair(tr("Treble &from:"), tr("Treble"), m_trebleFrom, m_trebleTo);
    m_bassRow = pair(tr("Bass fro&m:"), tr("Bass"), m_bassFrom, m_bassTo);
}

void ChoicesPanel::setChoices(const PracticeChoices &choices)
{
    show(choices);
}

void ChoicesPanel::setSilence(const QString &why)
{
    // Single items can be disabled only through the standard item model, which is what a combo box
    // uses unless given another.
    if (auto *items = qobject_cast<QStandardItemModel *>(m_mode->model())) {
        for (const PracticeModes::Row &row : PracticeModes::Table) {
            // Only the modes that are heard are touched. An empty `why` enables them again and
            // clears their tooltips; the mode now selected is left as it is.
            if (QStandardItem *item = items->item(int(row.mode)); item && row.heard) {
                item->setEnabled(why.isEmpty());
                item->setToolTip(why);
            }
        }
    }
    const QString text =
        why.isEmpty() ? QString() : tr("Hear the note is not offered. %1").arg(why);
    m_silence->setText(text);
    m_silence->setAccessibleName(text);
    m_form->setRowVisible(m_silence, !why.isEmpty());
}

void ChoicesPanel::setNaming(const NoteNames::Naming &naming)
{
    m_naming = naming;
    // Shown anew because the keys' names in the range boxes are written when those are filled.
    show(m_choices);
}

// Puts the choices in the boxes and emits nothing. `choices` may be m_choices itself, as when
// setNaming() or changed() calls it, so m_choices must not be altered along the way.
void ChoicesPanel::show(const PracticeChoices &choices)
{
    m_showing = true;
    // Stored before the ranges are filled, since fillRange() reads m_choices and not the argument.
    m_choices = choices;
    m_mode->setCurrentIndex(int(choices.mode));
    m_notes->setCurrentIndex(int(choices.notes));
    using Subject = PracticeChoices::Subject;
    // Must mirror the reading in changed(): an interval way of value 2 stands at index 3, and is
    // read back as 3 - 1.
    m_subject->setCurrentIndex(choices.subject == Subject::Notes       ? 0
                               : choices.subject == Subject::Intervals ? 1 + int(choices.intervals)
                               : choices.subject == Subject::Triads    ? ChordsAt
                                                                       : ChordsAt + 1);
    m_keySignature->setCurrentIndex(indexOfSignature(choices.keySignature));
    m_back->setEnabled(choices.level > 1);
    m_skip->setEnabled(choices.level < Path::Levels);
    m_staves->setCurrentIndex(int(choices.staves));
    m_ledgerLines->setCurrentIndex(choices.ledgerLines);
    m_accidentals->setCurrentIndex(int(choices.accidentals));
    // The ranges' boxes hold a key each of four staves' worth: filled only while shown.
    m_rangeShown = choices.notes == Notes::Range;
    // When not filled, the boxes may hold keys from an earlier range; m_rangeShown keeps changed()
    // from reading them.
    if (m_rangeShown) {
        fillRange(Clef::Treble);
        fillRange(Clef::Bass);
    }
    m_roundLength->setCurrentIndex(
        int(std::find(std::begin(PracticeChoices::RoundLengths),
                      std::end(PracticeChoices::RoundLengths), choices.roundLength) -
            std::begin(PracticeChoices::RoundLengths)));
    // A count not offered shows as one note.
    const auto &offered = PracticeChoices::NotesAtOnceOffered;
    const auto atOnce = std::find(std::begin(offered), std::end(offered), choices.notesAtOnce);
    m_notesAtOnce->setCurrentIndex(atOnce == std::end(offered) ? 0
                                                               : int(atOnce - std::begin(offered)));
    // The questions are counted only for picked notes; otherwise the count is 0, in a row that is
    // hidden below.
    const int picked = int(choices.notes == Notes::Picked ? choices.questions().size() : 0);
    m_picked->setText(tr("%n note(s) picked", nullptr, picked));

    // Only what bears on the notes chosen.
    const Notes notes = choices.notes;
    const bool range = notes == Notes::Range;
    m_form->setRowVisible(m_pathRow, notes == Notes::Path);
    m_form->setRowVisible(m_staves, range || isSet(notes));
    m_form->setRowVisible(m_ledgerLines, range || notes == Notes::LedgerLines);
    m_form->setRowVisible(m_trebleRow, range && choices.asks(Clef::Treble));
    m_form->setRowVisible(m_bassRow, range && choices.asks(Clef::Bass));
    // On the path, each level says what it asks, and in which spellings.
    m_form->setRowVisible(m_subject, notes != Notes::Path);
    m_form->setRowVisible(m_accidentals, notes != Notes::Path);
    m_form->setRowVisible(m_pickRow, notes == Notes::Picked);
    m_showing = false;
}

void ChoicesPanel::fillRange(Clef clef)
{
    const bool treble = clef == Clef::Treble;
    QComboBox *from = treble ? m_trebleFrom : m_bassFrom;
    QComboBox *to = treble ? m_trebleTo : m_bassTo;
    // The keys depend on the ledger lines, so the boxes are emptied and filled again at each call,
    // with the MIDI number kept as item data for readRange().
    const QList<int> keys = rangeKeys(clef, m_choices.ledgerLines);
    const int chosenFrom = treble ? m_choices.trebleFrom : m_choices.bassFrom;
    const int chosenTo = treble ? m_choices.trebleTo : m_choices.bassTo;
    for (QComboBox *box : {from, to}) {
        box->clear();
        for (const int key : keys)
            box->addItem(
                NoteNames::writtenWithOctave(key, NoteNames::Accidental::Natural, m_naming), key);
    }
    // 0 stands for the end of the range, wherever the ledger lines take it.
    from->setCurrentIndex(chosenFrom > 0 ? std::max<int>(0, int(keys.indexOf(chosenFrom))) : 0);
    // A key not in the list, such as one now out of reach with fewer ledger lines, falls back to
    // the end of the range: the first row for `from`, the last for `to`.
    const qsizetype toIndex = keys.indexOf(chosenTo);
    to->setCurrentIndex(chosenTo > 0 && toIndex >= 0 ? int(toIndex) : int(keys.size()) - 1);
}

void ChoicesPanel::readRange(Clef clef)
{
    const bool treble = clef == Clef::Treble;
    const QComboBox *from = treble ? m_trebleFrom : m_bassFrom;
    const QComboBox *to = treble ? m_trebleTo : m_bassTo;
    // Ends chosen the wrong way round are swapped: rows 9 and 3 become 3 and 9. Both boxes hold
    // the same keys, so a row of one is valid in the other.
    int low = from->currentIndex(), high = to->currentIndex();
    if (low > high)
        std::swap(low, high);
    // An end at the edge of the box is stored as 0, not as its key, so that it moves out with the
    // ledger lines. Of 15 keys, rows 0 and 14 store 0 and 0, while rows 3 and 9 store their keys.
    const int last = from->count() - 1;
    (treble ? m_choices.trebleFrom : m_choices.bassFrom) =
        low <= 0 ? 0 : from->itemData(low).toInt();
    (treble ? m_choices.trebleTo : m_choices.bassTo) =
        high >= last ? 0 : to->itemData(high).toInt();
}

void ChoicesPanel::changed()
{
    if (m_showing)
        return;
    // Starts from the current choices, so that what no box here holds, such as the path's level,
    // is carried over.
    PracticeChoices next = m_choices;
    next.mode = PracticeChoices::Mode(m_mode->currentIndex());
    next.notes = Notes(m_notes->currentIndex());
    const int subject = m_subject->currentIndex();
    using Subject = PracticeChoices::Subject;
    next.subject = subject == 0          ? Subject::Notes
                   : subject < ChordsAt  ? Subject::Intervals
                   : subject == ChordsAt ? Subject::Triads
                                         : Subject::Sevenths;
    // For another subject, the interval ways last chosen stay in the choices.
    if (next.subject == Subject::Intervals)
        next.intervals = Intervals::Ways(subject - 1);
    next.keySignature = signatureAt(m_keySignature->currentIndex());
    next.staves = PracticeChoices::Staves(m_staves->currentIndex());
    next.accidentals = PracticeChoices::Accidentals(m_accidentals->currentIndex());
    next.roundLength = PracticeChoices::RoundLengths[m_roundLength->currentIndex()];
    next.notesAtOnce = PracticeChoices::NotesAtOnceOffered[m_notesAtOnce->currentIndex()];
    // Must come before readRange(), which writes the range's ends straight into m_choices.
    // m_rangeShown still tells of the boxes before this change: on a switch to a range they are
    // not yet filled, and the stored ends are kept.
    m_choices = next;
    // The range is read before the ledger lines move its ends.
    if (m_rangeShown) {
        readRange(Clef::Treble);
        readRange(Clef::Bass);
    }
    m_choices.ledgerLines = m_ledgerLines->currentIndex();
    // Refills the ranges for the new ledger lines and updates the visible rows before anyone is
    // told.
    show(m_choices);
    emit chosen(m_choices);
}
