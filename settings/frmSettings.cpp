#include "settings/frmSettings.h"

#include "runtime/forms/formfont.h"
#include "runtime/forms/twips.h"
#include "settings/middlecoption.h"

#include <QCheckBox>
#include <QPushButton>

frmSettings::frmSettings(HostedControl &keyboard)
    : Form(QStringLiteral("frmSettings")), m_keyboard(keyboard)
{
    setWindowTitle(QStringLiteral("Settings"));
    setAccessibleRole(Role::Dialog);
    setDesignClientSize(5055, 1920);
    // Every opening makes a new dialog, so a closed one has no further use.
    connect(this, &Form::unloaded, this, &QObject::deleteLater);
}

void frmSettings::createControls()
{
    Check1 =
        new QCheckBox(QStringLiteral("Show \"Middle C\" on the piano keyboard."), clientArea());
    Check1->setObjectName(QStringLiteral("Check1"));
    // The forms' font, for which the dialog is laid out, as the About box has it: in the
    // desktop's font from 10 pt up the text would run past the box.
    Check1->setFont(formFont());
    Check1->setGeometry(Twips::toPixels(360, 600, 3975, 375));

    Command1 = new QPushButton(QStringLiteral("OK"), clientArea());
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(formFont());
    Command1->setGeometry(Twips::toPixels(3480, 1320, 1335, 375));
    // Neither Enter nor Escape presses it.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    connect(Command1, &QPushButton::clicked, this,
            [this] { runCommand([this] { Command1_Click(); }); });

    setTabOrder(Check1, Command1);
    Check1->setFocus();
}

void frmSettings::Form_Load()
{
    Check1->setChecked(MiddleCOption::checkedAtDialogLoad());
}

void frmSettings::Command1_Click()
{
    MiddleCOption::applyAndStore(m_keyboard, Check1->isChecked());
    unload();
}
