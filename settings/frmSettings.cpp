// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/frmSettings.h"

#include "music/sound/soundfontfile.h"
#include "runtime/forms/formfont.h"
#include "runtime/forms/twips.h"
#include "settings/frmMidiInput.h"
#include "settings/keynamesoption.h"
#include "settings/middlecoption.h"
#include "settings/notenamingoption.h"
#include "settings/soundfontoption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

using NoteNames::Octaves;
using NoteNames::System;

namespace {

// How a naming system shows in the list: its language and the first names it gives.
QString systemText(System system)
{
    const NoteNames::Row &row = NoteNames::row(system);
    const QStringList letters = NoteNames::letters(system);
    // Letters differ only at the last key; fixed do is known by its first three.
    const QString sample =
        row.fixedDo ? letters.mid(0, 3).join(u' ')
                    : letters.mid(0, 3).join(u' ') + QStringLiteral(" … ") + letters.last();
    return frmSettings::tr(row.label).arg(sample);
}

// The dialog as first laid out, 1920 twips high with OK at 1320; each row below the check box
// pushes OK and the dialog's foot down by its height.
constexpr int NamingRows = 1440, MidiInputRow = 600;
constexpr int MidiInputTop = 1095 + NamingRows + 45;
// Below it the check box that names every key, then the soundfont: its label, its list with
// the button that chooses a file beside it, and two lines for what is said of a file.
constexpr int KeyNamesRow = 480, SoundfontRows = 1260;
constexpr int KeyNamesTop = MidiInputTop + MidiInputRow, SoundfontTop = KeyNamesTop + KeyNamesRow;
constexpr int LowerRows = MidiInputRow + KeyNamesRow + SoundfontRows;

QString middleC(System system, Octaves octaves)
{
    return NoteNames::writtenWithOctave(60, NoteNames::Accidental::Natural, {system, octaves});
}

} // namespace

frmSettings::frmSettings(HostedControl &keyboard, ApplyNaming applyNaming, MidiInput *midi,
                         PianoSound *sound, ApplyKeyNames applyKeyNames)
    : Form(QStringLiteral("frmSettings")), m_keyboard(keyboard),
      m_applyNaming(std::move(applyNaming)), m_midi(midi), m_sound(sound),
      m_applyKeyNames(std::move(applyKeyNames))
{
    setWindowTitle(tr("Settings"));
    setAccessibleRole(Role::Dialog);
    // As laid out first, grown by the two rows that name the notes, the MIDI Input row, the
    // key names' row and the soundfont's.
    setDesignClientSize(5055, 1920 + NamingRows + LowerRows);
    // Every opening makes a new dialog, so a closed one has no further use.
    connect(this, &Form::unloaded, this, &QObject::deleteLater);
}

void frmSettings::createControls()
{
    Check1 = new QCheckBox(clientArea());
    Check1->setObjectName(QStringLiteral("Check1"));
    // The forms' font, for which the dialog is laid out, as the About box has it: in the
    // desktop's font from 10 pt up the text would run past the box.
    Check1->setFont(formFont());
    Check1->setGeometry(Twips::toPixels(360, 600, 3975, 375));

    createNamingRows();
    createMidiInputRow();
    createKeyNamesRow();
    createSoundfontRows();

    Command1 = new QPushButton(tr("OK"), clientArea());
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(formFont());
    Command1->setGeometry(Twips::toPixels(3480, 1320 + NamingRows + LowerRows, 1335, 375));
    // Neither Enter nor Escape presses it.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    connect(Command1, &QPushButton::clicked, this,
            [this] { runCommand([this] { Command1_Click(); }); });

    setTabOrder(Check1, cboNoteNames);
    setTabOrder(cboNoteNames, cboOctaves);
    setTabOrder(cboOctaves, cmdMidiInput);
    setTabOrder(cmdMidiInput, chkKeyNames);
    setTabOrder(chkKeyNames, cboSoundfont);
    setTabOrder(cboSoundfont, cmdSoundfont);
    setTabOrder(cmdSoundfont, Command1);
    Check1->setFocus();
}

void frmSettings::createNamingRows()
{
    const auto row = [this](const QString &name, const QString &caption, int top) {
        auto *label = new QLabel(caption, clientArea());
        label->setObjectName(QStringLiteral("lbl") + name);
        label->setFont(formFont());
        label->setGeometry(Twips::toPixels(360, top, 3975, 255));
        auto *box = new QComboBox(clientArea());
        box->setObjectName(QStringLiteral("cbo") + name);
        box->setFont(formFont());
        box->setGeometry(Twips::toPixels(360, top + 270, 3975, 345));
        label->setBuddy(box);
        return std::pair(label, box);
    };
    std::tie(lblNoteNames, cboNoteNames) =
        row(QStringLiteral("NoteNames"), tr("&Note names:"), 1095);
    std::tie(lblOctaves, cboOctaves) = row(QStringLiteral("Octaves"), tr("&Octave numbers:"), 1815);

    cboNoteNames->addItem(
        tr("Automatic (%1)")
            .arg(systemText(NoteNames::forLanguages(NoteNamingOption::systemLanguages()))));
    for (const System system : NoteNames::Systems)
        cboNoteNames->addItem(systemText(system));
    cboOctaves->addItem(QString());
    cboOctaves->addItem(QString());
    connect(cboNoteNames, &QComboBox::currentIndexChanged, this, [this] { cboNoteNames_Click(); });
    cboNoteNames_Click();
}

void frmSettings::createMidiInputRow()
{
    cmdMidiInput = new QPushButton(tr("MIDI &Input…"), clientArea());
    cmdMidiInput->setObjectName(QStringLiteral("cmdMidiInput"));
    cmdMidiInput->setAccessibleDescription(
        tr("Chooses the MIDI keyboards and programs that play the piano"));
    cmdMidiInput->setFont(formFont());
    cmdMidiInput->setGeometry(Twips::toPixels(360, MidiInputTop, 1935, 375));
    cmdMidiInput->setAutoDefault(false);
    connect(cmdMidiInput, &QPushButton::clicked, this,
            [this] { runCommand([this] { cmdMidiInput_Click(); }); });
}

void frmSettings::createKeyNamesRow()
{
    chkKeyNames = new QCheckBox(tr("Names on &every key"), clientArea());
    chkKeyNames->setObjectName(QStringLiteral("chkKeyNames"));
    chkKeyNames->setAccessibleDescription(
        tr("Writes its name on every key of the piano, not only on the C keys"));
    chkKeyNames->setFont(formFont());
    chkKeyNames->setGeometry(Twips::toPixels(360, KeyNamesTop, 3975, 375));
}

void frmSettings::createSoundfontRows()
{
    cboSoundfont = new QComboBox(clientArea());
    cboSoundfont->setObjectName(QStringLiteral("cboSoundfont"));
    cboSoundfont->setFont(formFont());
    cboSoundfont->setGeometry(Twips::toPixels(360, SoundfontTop + 270, 2610, 345));
    lblSoundfont = new QLabel(tr("&Soundfont:"), clientArea());
    lblSoundfont->setObjectName(QStringLiteral("lblSoundfont"));
    lblSoundfont->setFont(formFont());
    lblSoundfont->setGeometry(Twips::toPixels(360, SoundfontTop, 3975, 255));
    lblSoundfont->setBuddy(cboSoundfont);

    cmdSoundfont = new QPushButton(tr("&Choose…"), clientArea());
    cmdSoundfont->setObjectName(QStringLiteral("cmdSoundfont"));
    cmdSoundfont->setAccessibleDescription(tr("Chooses a soundfont file for the piano"));
    cmdSoundfont->setFont(formFont());
    cmdSoundfont->setGeometry(Twips::toPixels(3060, SoundfontTop + 255, 1275, 375));
    cmdSoundfont->setAutoDefault(false);
    connect(cmdSoundfont, &QPushButton::clicked, this,
            [this] { runCommand([this] { cmdSoundfont_Click(); }); });

    lblSoundfontNote = new QLabel(clientArea());
    lblSoundfontNote->setObjectName(QStringLiteral("lblSoundfontNote"));
    lblSoundfontNote->setFont(formFont());
    lblSoundfontNote->setWordWrap(true);
    lblSoundfontNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSoundfontNote->setGeometry(Twips::toPixels(360, SoundfontTop + 690, 3975, 510));
}

int frmSettings::soundfontIndex(const QString &path)
{
    // The standard one is listed first, as itself: its path is its tool tip.
    const QString real = QFileInfo(path).canonicalFilePath();
    for (int i = 0; i < cboSoundfont->count(); ++i) {
        const QString listed = i == 0 ? cboSoundfont->itemData(0, Qt::ToolTipRole).toString()
                                      : cboSoundfont->itemData(i).toString();
        if (listed == path || (!real.isEmpty() && QFileInfo(listed).canonicalFilePath() == real))
            return i;
    }
    cboSoundfont->addItem(QFileInfo(path).fileName(), path);
    const int added = cboSoundfont->count() - 1;
    cboSoundfont->setItemData(added, path, Qt::ToolTipRole);
    return added;
}

void frmSettings::listSoundfonts()
{
    // The standard one first, then those installed, then the one chosen before if it is
    // neither; each by its file's name, with its path as its tool tip.
    const QString standard = SoundfontOption::playedFor({});
    cboSoundfont->addItem(tr("Standard: %1").arg(QFileInfo(standard).fileName()), QString());
    cboSoundfont->setItemData(0, standard, Qt::ToolTipRole);
    const QString realStandard = QFileInfo(standard).canonicalFilePath();
    for (const QString &path : SoundfontFile::installed()) {
        if (path != realStandard)
            soundfontIndex(path);
    }
    const QString stored = SoundfontOption::stored();
    cboSoundfont->setCurrentIndex(stored.isEmpty() ? 0 : soundfontIndex(stored));

    const QString environment = SoundfontOption::fromEnvironment();
    if (!environment.isEmpty()) {
        // The environment's soundfont plays whatever is chosen here.
        cboSoundfont->setEnabled(false);
        cmdSoundfont->setEnabled(false);
        lblSoundfontNote->setText(
            tr("SOLVARIO_SOUNDFONT chooses the soundfont: %1").arg(environment));
    }
}

bool frmSettings::chooseSoundfontFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    switch (SoundfontFile::check(path)) {
    case SoundfontTrouble::NoFile:
        lblSoundfontNote->setText(tr("%1 is not there; the soundfont stays as it was.").arg(name));
        return false;
    case SoundfontTrouble::NotASoundfont:
        lblSoundfontNote->setText(
            tr("%1 is not a soundfont (.sf2 or .sf3); the soundfont stays as it was.").arg(name));
        return false;
    case SoundfontTrouble::None:
        break;
    }
    lblSoundfontNote->clear();
    cboSoundfont->setCurrentIndex(soundfontIndex(path));
    return true;
}

void frmSettings::cmdSoundfont_Click()
{
    const QString current = SoundfontOption::playedFor(cboSoundfont->currentData().toString());
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Choose a Soundfont"), QFileInfo(current).path(), tr("Soundfonts (*.sf2 *.sf3)"));
    if (!path.isEmpty())
        chooseSoundfontFile(path);
}

void frmSettings::cmdMidiInput_Click()
{
    frmMidiInput::open(m_midi);
}

NoteNamingOption::Choice frmSettings::chosen() const
{
    return {NoteNamingOption::systemAt(cboNoteNames->currentIndex()),
            cboOctaves->currentIndex() == 1 ? Octaves::Scientific : Octaves::AsTaught};
}

void frmSettings::cboNoteNames_Click()
{
    // The texts that name middle C follow the system chosen, before anything is applied.
    const System system = NoteNamingOption::naming(chosen()).system;
    Check1->setText(
        tr("Show \"Middle %1\" on the piano keyboard.").arg(NoteNames::letters(system).first()));
    // Where the system's learners number octaves as scientific pitch does (English, German),
    // the second choice says it is the same, rather than reading as the first does.
    const QString taught = middleC(system, Octaves::AsTaught);
    const QString scientific = middleC(system, Octaves::Scientific);
    cboOctaves->setItemText(0, tr("As taught: middle C is %1").arg(taught));
    cboOctaves->setItemText(1, taught == scientific
                                   ? tr("Scientific: the same, middle C is %1").arg(scientific)
                                   : tr("Scientific: middle C is %1").arg(scientific));
}

void frmSettings::Form_Load()
{
    Check1->setChecked(MiddleCOption::checkedAtDialogLoad());
    const NoteNamingOption::Choice shown = m_namingInUse.value_or(NoteNamingOption::stored());
    cboNoteNames->setCurrentIndex(NoteNamingOption::listIndex(shown.system));
    cboOctaves->setCurrentIndex(shown.octaves == Octaves::Scientific ? 1 : 0);
    chkKeyNames->setChecked(KeyNamesOption::stored());
    listSoundfonts();
}

void frmSettings::Command1_Click()
{
    MiddleCOption::applyAndStore(m_keyboard, Check1->isChecked());
    const NoteNamingOption::Choice choice = chosen();
    if (m_applyNaming)
        m_applyNaming(choice);
    NoteNamingOption::store(choice);
    const bool everyKey = chkKeyNames->isChecked();
    if (m_applyKeyNames)
        m_applyKeyNames(everyKey);
    KeyNamesOption::store(everyKey);
    if (cboSoundfont->isEnabled())
        SoundfontOption::applyAndStore(m_sound, cboSoundfont->currentData().toString());
    unload();
}
