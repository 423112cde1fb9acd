// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/savingnotice.h"

#include "appinfo/applicationinfo.h"

#include <QDir>

namespace {

// The file as its owner knows it: under "~" when it is in the home folder.
QString shown(const QString &path)
{
    const QString home = QDir::homePath();
    if (!home.isEmpty() && home != u'/' && path.startsWith(home + u'/'))
        return u'~' + QDir::toNativeSeparators(path.mid(home.size()));
    return QDir::toNativeSeparators(path);
}

} // namespace

QList<Notice> SavingNotice::notices(SettingsSaving::Trouble trouble, const QString &path,
                                    const QString &reason)
{
    using Trouble = SettingsSaving::Trouble;
    QString text;
    // There is no default case, so a new Trouble needs its own line here or its notice would have
    // an empty text.
    switch (trouble) {
    // The empty list is what update passes to the bar when nothing stops saves.
    case Trouble::None:
        return {};
    case Trouble::ReadOnly:
        text = tr("Settings not saved: the settings file is read-only. Make it writable.");
        break;
    case Trouble::NotAFile:
        text = tr("Settings not saved: something else is in the settings file's place. Move it "
                  "away.");
        break;
    case Trouble::Folder:
        text = tr("Settings not saved: the settings folder cannot be written. Make it writable.");
        break;
    case Trouble::Other:
        text = tr("Settings not saved: the settings file cannot be written. Check the disk.");
        break;
    }
    // One arg call fills all three places together, so a "%1" that happens to stand in the path or
    // the reason is not taken for a place to fill.
    const QString details =
        tr("%1: %2. What you change stays in use, and is saved as soon as the file can be "
           "written: at your next change, or when %3 closes.")
            .arg(shown(path), reason, ApplicationInfo::title());
    return {Notice{text, details}};
}

void SavingNotice::attach(NoticeBar *bar)
{
    const SettingsSaving &saving = SettingsSaving::instance();
    // Reads the trouble afresh at each call, so the same lambda serves the signal and the first
    // showing.
    const auto update = [bar, &saving] {
        bar->setNotices(QStringLiteral("settings"),
                        notices(saving.trouble(), saving.path(), saving.reason()));
    };
    // With the bar as context, the connection ends when the bar is destroyed and the lambda cannot
    // use a dangling pointer.
    QObject::connect(&saving, &SettingsSaving::troubleChanged, bar, update);
    // Shows trouble that arose before this call, for which no signal will come any more.
    update();
}
