// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sound/soundfontfile.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

SoundfontTrouble SoundfontFile::check(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return SoundfontTrouble::NoFile;
    // A RIFF file of the form "sfbk", as SF2 and its compressed kin SF3 both are.
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "sfbk")
        return SoundfontTrouble::NotASoundfont;
    return SoundfontTrouble::None;
}

QStringList SoundfontFile::installed(const QStringList &folders)
{
    QStringList found;
    for (const QString &folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList(
            {QStringLiteral("*.sf2"), QStringLiteral("*.sf3")}, QDir::Files | QDir::Readable);
        for (const QFileInfo &file : files) {
            // default-GM.sf2 and its like are alternatives' links to one of the others: each
            // file once, by its real path.
            const QString path = file.canonicalFilePath();
            if (!path.isEmpty() && !found.contains(path) && check(path) == SoundfontTrouble::None)
                found << path;
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(found.begin(), found.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName()) < 0;
    });
    return found;
}
