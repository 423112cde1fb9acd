#include "settings/middlecoption.h"

#include "controls/controlcalls.h"
#include "help/applicationinfo.h"
#include "runtime/settingsstore/settingsstore.h"
#include "settings/settingtext.h"

namespace {

QString stored(const QString &defaultText)
{
    return GetSetting(ApplicationInfo::title(), QStringLiteral("Startup"),
                      QStringLiteral("middle_c"), defaultText);
}

} // namespace

void MiddleCOption::applyAtStartup(HostedControl &keyboard)
{
    if (SettingText::middleCAtStartup(stored(QStringLiteral("0"))))
        KeyboardCalls::showMiddleC(keyboard);
    else
        KeyboardCalls::hideMiddleC(keyboard);
}

bool MiddleCOption::checkedAtDialogLoad()
{
    return SettingText::middleCAtDialog(stored(QStringLiteral("1")));
}

void MiddleCOption::applyAndStore(HostedControl &keyboard, bool marked)
{
    if (marked)
        KeyboardCalls::showMiddleC(keyboard);
    else
        KeyboardCalls::hideMiddleC(keyboard);
    SaveSetting(ApplicationInfo::title(), QStringLiteral("Startup"), QStringLiteral("middle_c"),
                marked ? QStringLiteral("1") : QStringLiteral("0"));
}
