// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one key COUNT times over, with the values 1 to COUNT.
//   settingswriter APP SECTION KEY COUNT
#include "runtime/settingsstore/settingsstore.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const int count = args[4].toInt();
    for (int i = 1; i <= count; ++i) {
        if (!SaveSetting(args[1], args[2], args[3], QString::number(i)))
            return 1;
    }
    return 0;
}
