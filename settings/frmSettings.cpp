#include "settings/frmSettings.h"

#include "runtime/forms/formfont.h"
#include "runtime/forms/twips.h"
#include "settings/frmMidiInput.h"
#include "settings/middlecoption.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// The dialog as first laid out, with the check box alone; each further row comes below it,
// where OK was, and pushes OK (and the dialog's foot) down by a row.
constexpr int ClientWidth = 5055, ClientHeight = 1920;
constexpr int FirstRowTop = 1320, RowHeight = 600;
constexpr int OkLeft = 3480, OkWidth = 1335, ControlHeight = 375;

} // namespace

frmSettings::frmSettings(HostedControl &keyboard, MidiInput *midi)
    : Form(QStringLiteral("frmSettings")), m_keyboard(keyboard), m_midi(midi)
{
    setWindowTitle(tr("Settings"));
    setAccessibleRole(Role::Dialog);
    setDesignClientSize(ClientWidth, ClientHeight);
    // Every opening makes a new dialog, so a closed one has no further use.
    connect(this, &Form::unloaded, this, &QObject::deleteLater);
}

void frmSettings::createControls()
{
    Check1 = new QCheckBox(tr("Show \"Middle C\" on the piano keyboard."), clientArea());
    Check1->setObjectName(QStringLiteral("Check1"));
    // The forms' font, for which the dialog is laid out, as the About box has it: in the
    // desktop's font from 10 pt up the text would run past the box.
    Check1->setFont(formFont());
    Check1->setGeometry(Twips::toPixels(360, 600, 3975, 375));

    m_rows = 0;
    createMidiInputRow();
    createOk();
    Check1->setFocus();
}

int frmSettings::addRow()
{
    const int top = FirstRowTop + m_rows * RowHeight;
    ++m_rows;
    return top;
}

void frmSettings::createMidiInputRow()
{
    const int top = addRow();
    cmdMidiInput = new QPushButton(tr("MIDI &Input…"), clientArea());
    cmdMidiInput->setObjectName(QStringLiteral("cmdMidiInput"));
    cmdMidiInput->setAccessibleDescription(tr("Chooses the MIDI keyboards and programs that play "
                                              "the piano"));
    cmdMidiInput->setFont(formFont());
    cmdMidiInput->setGeometry(Twips::toPixels(360, top, OkWidth + 600, ControlHeight));
    cmdMidiInput->setAutoDefault(false);
    connect(cmdMidiInput, &QPushButton::clicked, this,
            [this] { runCommand([this] { cmdMidiInput_Click(); }); });
}

void frmSettings::createOk()
{
    const int top = FirstRowTop + m_rows * RowHeight;
    setDesignClientSize(ClientWidth, ClientHeight + m_rows * RowHeight);
    Command1 = new QPushButton(tr("OK"), clientArea());
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(formFont());
    Command1->setGeometry(Twips::toPixels(OkLeft, top, OkWidth, ControlHeight));
    // Neither Enter nor Escape presses it.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    connect(Command1, &QPushButton::clicked, this,
            [this] { runCommand([this] { Command1_Click(); }); });

    // The check box first, OK last, the rows in between in their order.
    QWidget *previous = Check1;
    for (QWidget *row : {static_cast<QWidget *>(cmdMidiInput), static_cast<QWidget *>(Command1)}) {
        setTabOrder(previous, row);
        previous = row;
    }
}

void frmSettings::Form_Load()
{
    Check1->setChecked(MiddleCOption::checkedAtDialogLoad());
}

void frmSettings::cmdMidiInput_Click()
{
    frmMidiInput::open(m_midi);
}

void frmSettings::Command1_Click()
{
    MiddleCOption::applyAndStore(m_keyboard, Check1->isChecked());
    unload();
}
