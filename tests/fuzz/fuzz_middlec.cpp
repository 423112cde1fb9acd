// SPDX-License-Identifier: GPL-3.0-or-later
// The middle-C option is read from a file anyone can edit, at start-up and by the settings
// dialog. Whatever it holds, both readers answer, and they disagree only where their rules do:
// a text that is no number is off at start-up and checked in the dialog; a number the dialog
// rounds to zero may still be on at start-up, never the other way round.
#include "settings/settingtext.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const bool atStartup = SettingText::middleCAtStartup(text);
    const bool atDialog = SettingText::middleCAtDialog(text);
    if (!SettingText::toNumber(text)) {
        if (atStartup || !atDialog)
            std::abort();
    } else if (atDialog && !atStartup) {
        std::abort();
    }
    return 0;
}
