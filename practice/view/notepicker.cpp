// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/view/notepicker.h"

#include "music/keyboard/pianolayout.h"
#include "music/pitch/pitch.h"
#include "practice/view/grandstaffview.h"
#include "practice/view/practicecolours.h"
#include "practice/view/practicetexts.h"
#include "practice/view/progresspictures.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using StaffLayout::Clef;

// Keeps two lists of MIDI keys, one for each staff, and changes them as the learner clicks on a
// grand staff or a keyboard. The event filter catches presses on both pictures and turns each into
// a clef and a key for toggle, which edits the matching list and calls redraw. The pictures and
// the sentence below them are rebuilt from the lists, so a change to a list must be followed by
// redraw. The dialog works on copies, and the caller reads the result with keys once it is
// accepted.
NotePicker::NotePicker(const QList<int> &treble, const QList<int> &bass,
                       const NoteNames::Naming &naming, QWidget *parent)
    : QDialog(parent), m_naming(naming), m_treble(treble), m_bass(bass)
{
    setWindowTitle(tr("Pick notes"));
    auto *layout = new QVBoxLayout(this);
    auto *how = new QLabel(tr("Click a place on the staves, or a key, to pick its note; click it "
                              "again to drop it."),
                           this);
    how->setWordWrap(true);
    layout->addWidget(how);
    m_staff = new GrandStaffView(this);
    m_staff->setAccessibleName(tr("Notes picked on the staves"));
    m_staff->setLedgerLines(StaffLayout::MaxLedgerLines);
    m_staff->setDense(true);
    m_staff->setCursor(Qt::PointingHandCursor);
    m_staff->installEventFilter(this);
    layout->addWidget(m_staff, 1);
    m_keyboard = new ProgressKeyboard(this);
    m_keyboard->setAccessibleName(tr("Notes picked on the keys"));
    m_keyboard->setCursor(Qt::PointingHandCursor);
    m_keyboard->installEventFilter(this);
    layout->addWidget(m_keyboard);
    m_picked = new QLabel(this);
    m_picked->setWordWrap(true);
    m_picked->setAccessibleDescription(tr("Notes picked"));
    layout->addWidget(m_picked);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The reset role neither accepts nor rejects the dialog, so it stays open with both lists
    // empty.
    QPushButton *clear = buttons->addButton(tr("C&lear"), QDialogButtonBox::ResetRole);
    connect(clear, &QPushButton::clicked, this, [this] {
        m_treble.clear();
        m_bass.clear();
        redraw();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 480);
    // This comes last because redraw writes to the staff, the keyboard and the label made above.
    redraw();
}

QList<int> NotePicker::keys(Clef clef) const
{
    QList<int> keys = clef == Clef::Treble ? m_treble : m_bass;
    // The copy is sorted, while the member list stays in the order of picking.
    std::sort(keys.begin(), keys.end());
    return keys;
}

void NotePicker::toggle(Clef clef, int midi)
{
    QList<int> &keys = clef == Clef::Treble ? m_treble : m_bass;
    // removeAll returns how many entries it took out. Zero means the key was not picked, so it is
    // added; a key given twice to the constructor goes with one click.
    if (!keys.removeAll(midi))
        keys << midi;
    redraw();
}

bool NotePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, event);
    const QPointF point = static_cast<QMouseEvent *>(event)->position();
    if (watched == m_staff) {
        const auto [clef, position] = m_staff->placeAt(point);
        // The position counts steps from the staff's bottom line and becomes a white key, so black
        // keys are picked on the keyboard.
        toggle(clef, Pitch::whiteKey(StaffLayout::bottomLineStep(clef) + position));
        return true;
    }
    if (watched == m_keyboard) {
        const int midi = PianoLayout(m_keyboard->size()).noteAt(point);
        // A negative number is a point on no key: the click changes nothing, but is still
        // consumed.
        if (midi >= 0)
            toggle(midi >= Pitch::MiddleC ? Clef::Treble : Clef::Bass, midi);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void NotePicker::redraw()
{
    // Every place of both staves faint, the notes picked in ink, spread along each staff.
    QList<StaffNote> notes;
    // One map serves both staves because there is one keyboard; a key picked on both is coloured
    // once.
    QHash<int, QColor> keys;
    QList<Question> picked;
    const QColor faint = PracticeColours::none(palette());
    const QColor ink = palette().color(QPalette::WindowText);
    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        const QList<int> chosen = this->keys(clef);
        // Two positions for each ledger line and one more for the space beyond the last: with 2
        // ledger lines the lowest place would be -5.
        const int lowest = -(2 * StaffLayout::MaxLedgerLines + 1);
        const int highest = StaffLayout::TopLinePosition + 2 * StaffLayout::MaxLedgerLines + 1;
        for (int position = lowest; position <= highest; ++position) {
            const int midi = Pitch::whiteKey(StaffLayout::bottomLineStep(clef) + position);
            const bool on = chosen.contains(midi) || chosen.contains(midi + 1);
            notes << StaffNote{{midi, Question::Accidental::Natural, clef},
                               qreal(position - lowest) / (highest - lowest),
                               on ? ink : faint,
                               {}};
        }
        for (const int midi : chosen) {
            keys.insert(midi, PracticeColours::hint());
            picked << Question{midi, Question::Accidental::Sharp, clef};
        }
    }
    m_staff->setNotes(notes);
    m_keyboard->setColours(keys);
    const QString names = PracticeTexts::list(picked, m_naming);
    m_picked->setText(names.isEmpty() ? tr("No notes picked yet.") : tr("Picked: %1.").arg(names));
    m_picked->setAccessibleName(m_picked->text());
}
