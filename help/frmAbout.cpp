// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/frmAbout.h"

#include "appinfo/applicationinfo.h"
#include "runtime/forms/formfont.h"
#include "runtime/forms/formline.h"
#include "runtime/forms/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

namespace {

const QColor Black(0, 0, 0);
const QColor LightGray(192, 192, 192);
const QColor Gray(128, 128, 128);
const QColor White(255, 255, 255);

constexpr int IconBorderPixels = 2;

// Black text, as the box was drawn, where the window is light; on a dark theme black would
// vanish into the background, so the theme's own text colour stays.
void setTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    if (palette.color(QPalette::Window).lightnessF() < 0.5)
        return;
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

} // namespace

frmAbout::frmAbout() : Form(QStringLiteral("frmAbout"))
{
    setWindowTitle(tr("About %1").arg(ApplicationInfo::title()));
    setAccessibleRole(Role::Dialog);
    setProperty("Tag", QStringLiteral("About Solvario"));
    // A fixed dialog frame: a title bar with a close box, nothing to minimize or resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setDesignClientSize(5865, 2325);
}

frmAbout &frmAbout::defaultInstance()
{
    static frmAbout *instance = new frmAbout;
    return *instance;
}

QLabel *frmAbout::label(const QString &name, int left, int top, int width, int height,
                        const QString &caption, const QString &tag)
{
    auto *control = new QLabel(caption, clientArea());
    control->setObjectName(name);
    control->setProperty("Tag", tag);
    control->setFont(formFont());
    control->setTextFormat(Qt::PlainText);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    control->setGeometry(Twips::toPixels(left, top, width, height));
    return control;
}

void frmAbout::createControls()
{
    // Created bottom first: a later control is drawn over an earlier one.
    lblVersion = label(QStringLiteral("lblVersion"), 1050, 780, 4092, 225,
                       QStringLiteral("Version"), QStringLiteral("Version"));
    Line1[0] = new FormLine(240, 1560, 5657, 1560, White, 2, clientArea());
    Line1[0]->setObjectName(QStringLiteral("Line1_0"));
    Line1[1] = new FormLine(225, 1560, 5657, 1560, Gray, 1, clientArea());
    Line1[1]->setObjectName(QStringLiteral("Line1_1"));
    lblTitle = label(QStringLiteral("lblTitle"), 1050, 240, 4092, 480,
                     QStringLiteral("Application Title"), QStringLiteral("Application Title"));
    setTextColour(lblTitle, Black);
    lblDescription =
        label(QStringLiteral("lblDescription"), 1050, 1125, 4095, 330,
              tr("Play the piano keyboard with your mouse."), QStringLiteral("App Description"));
    setTextColour(lblDescription, Black);
    lblLicence = label(QStringLiteral("lblLicence"), 240, 1860, 3900, 225,
                       tr("Licence: GNU GPL, version 3 or later"), QStringLiteral("Licence"));

    cmdOK = new QPushButton(tr("OK"), clientArea());
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setProperty("Tag", QStringLiteral("OK"));
    cmdOK->setFont(formFont());
    cmdOK->setGeometry(Twips::toPixels(4245, 1800, 1467, 345));
    // Taller where the language's script needs taller lines (Chinese, Japanese).
    cmdOK->resize(cmdOK->width(), std::max(cmdOK->height(), cmdOK->sizeHint().height()));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    // The default and the cancel button: Enter and Esc press it wherever the focus is.
    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(key, cmdOK), &QShortcut::activated, cmdOK, &QPushButton::click);

    // The icon sizes the box to itself plus its sunken border.
    picIcon = new QLabel(clientArea());
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAccessibleName(tr("Application icon"));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(IconBorderPixels);
    picIcon->setAutoFillBackground(true);
    QPalette palette = picIcon->palette();
    palette.setColor(QPalette::Window, LightGray);
    picIcon->setPalette(palette);
    const QPixmap icon(QStringLiteral(":/resources/about.ico"));
    picIcon->setPixmap(icon);
    picIcon->setAlignment(Qt::AlignCenter);
    const QPoint place = Twips::toPixels(240, 240, 0, 0).topLeft();
    const int border = IconBorderPixels;
    picIcon->setGeometry(QRect(place, icon.size().grownBy({border, border, border, border})));

    cmdOK->setFocus();
    setFixedSize(Twips::toPixels(0, 0, 5865, 2325).size());
}

void frmAbout::Form_Load()
{
    lblVersion->setText(tr("Version %1").arg(ApplicationInfo::versionText()));
    lblTitle->setText(ApplicationInfo::title());
}

void frmAbout::cmdOK_Click()
{
    unload();
}
