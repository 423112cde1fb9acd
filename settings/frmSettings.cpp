#include "settings/frmSettings.h"

#include "runtime/forms/formfont.h"
#include "runtime/forms/twips.h"
#include "settings/frmMidiInput.h"
#include "settings/middlecoption.h"
#include "settings/notenamingoption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using NoteNames::Octaves;
using NoteNames::System;

namespace {

// How a naming system shows in the list: its language and the first names it gives.
QString systemText(System system)
{
    const QStringList letters = NoteNames::letters(system);
    // Letters differ only at the last key; fixed do is known by its first three.
    const QString sample =
        system == System::English || system == System::German
            ? letters.mid(0, 3).join(u' ') + QStringLiteral(" … ") + letters.last()
            : letters.mid(0, 3).join(u' ');
    switch (system) {
    case System::English:
        return frmSettings::tr("English: %1").arg(sample);
    case System::German:
        return frmSettings::tr("German: %1").arg(sample);
    case System::French:
        return frmSettings::tr("French: %1").arg(sample);
    case System::Italian:
        return frmSettings::tr("Italian: %1").arg(sample);
    case System::Spanish:
        return frmSettings::tr("Spanish: %1").arg(sample);
    case System::Portuguese:
        return frmSettings::tr("Portuguese: %1").arg(sample);
    }
    return {};
}

// The dialog as first laid out, 1920 twips high with OK at 1320; each row below the check box
// pushes OK and the dialog's foot down by its height.
constexpr int NamingRows = 1440, MidiInputRow = 600;
constexpr int MidiInputTop = 1095 + NamingRows + 45;

QString middleC(System system, Octaves octaves)
{
    return NoteNames::writtenWithOctave(60, NoteNames::Accidental::Natural, {system, octaves});
}

} // namespace

frmSettings::frmSettings(HostedControl &keyboard, ApplyNaming applyNaming, MidiInput *midi)
    : Form(QStringLiteral("frmSettings")), m_keyboard(keyboard),
      m_applyNaming(std::move(applyNaming)), m_midi(midi)
{
    setWindowTitle(tr("Settings"));
    setAccessibleRole(Role::Dialog);
    // As laid out first, grown by the two rows that name the notes and the MIDI Input row.
    setDesignClientSize(5055, 1920 + NamingRows + MidiInputRow);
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

    Command1 = new QPushButton(tr("OK"), clientArea());
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(formFont());
    Command1->setGeometry(Twips::toPixels(3480, 1320 + NamingRows + MidiInputRow, 1335, 375));
    // Neither Enter nor Escape presses it.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    connect(Command1, &QPushButton::clicked, this,
            [this] { runCommand([this] { Command1_Click(); }); });

    setTabOrder(Check1, cboNoteNames);
    setTabOrder(cboNoteNames, cboOctaves);
    setTabOrder(cboOctaves, cmdMidiInput);
    setTabOrder(cmdMidiInput, Command1);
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
    cboOctaves->setItemText(
        0, tr("As taught: middle C is %1").arg(middleC(system, Octaves::AsTaught)));
    cboOctaves->setItemText(
        1, tr("Scientific: middle C is %1").arg(middleC(system, Octaves::Scientific)));
}

void frmSettings::Form_Load()
{
    Check1->setChecked(MiddleCOption::checkedAtDialogLoad());
    const NoteNamingOption::Choice shown = m_namingInUse.value_or(NoteNamingOption::stored());
    cboNoteNames->setCurrentIndex(NoteNamingOption::listIndex(shown.system));
    cboOctaves->setCurrentIndex(shown.octaves == Octaves::Scientific ? 1 : 0);
}

void frmSettings::Command1_Click()
{
    MiddleCOption::applyAndStore(m_keyboard, Check1->isChecked());
    const NoteNamingOption::Choice choice = chosen();
    if (m_applyNaming)
        m_applyNaming(choice);
    NoteNamingOption::store(choice);
    unload();
}
