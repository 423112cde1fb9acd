/*
 * Creates the main window and publishes it through one global pointer.
 */
#include "app/Module1.h"

#include "app/frmMain.h"

frmMain *Module1::gMainForm = nullptr;

void Module1::Main()
{
    gMainForm = new frmMain;
    gMainForm->showModeless();
}
