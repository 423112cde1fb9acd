// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/helpviewer/helpcollection.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QStandardPaths>

namespace {

// Supplies a writable copy of a help collection in the user's cache, leaving the original
// untouched. An existing copy is reused unless the original is newer; otherwise the file is copied
// and its documentation registered again by resolved path. Failures return an empty path and a
// translated message through `error`, which must not be null.
class Words
{
    Q_DECLARE_TR_FUNCTIONS(HelpCollection)
};

QString copyFolder(const QString &original)
{
    // The folder name is 16 hex digits of the path's hash, so collections of the same name in
    // different folders get separate copies.
    const QByteArray hash =
        QCryptographicHash::hash(original.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("help/") + QString::fromLatin1(hash));
}

QString cannotRead(const QString &file, const QString &why)
{
    return Words::tr("The help file %1 cannot be shown: %2")
        .arg(QDir::toNativeSeparators(file), why);
}

bool makeCopy(const QString &original, const QString &copy, QString *error)
{
    QHelpEngineCore source(original);
    source.setReadOnly(true);
    if (!source.setupData() || source.registeredDocumentations().isEmpty()) {
        *error = cannotRead(original, Words::tr("it is not a help collection."));
        return false;
    }
    QDir().mkpath(QFileInfo(copy).path());
    // QFile::copy() doesn't overwrite, so an outdated copy has to go first.
    QFile::remove(copy);
    if (!QFile::copy(original, copy)) {
        *error = cannotRead(original, Words::tr("no copy could be made in %1.")
                                          .arg(QDir::toNativeSeparators(QFileInfo(copy).path())));
        return false;
    }
    // The copy takes over the original's permissions, which may be read-only, but registering
    // writes to it.
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    // The copy names the documentation by the original's place.
    QHelpEngineCore target(copy);
    target.setupData();
    for (const QString &name : source.registeredDocumentations()) {
        const QString documentation = source.documentationFileName(name);
        // A name that is already registered is refused, so the old entry is removed before the new
        // path goes in.
        target.unregisterDocumentation(name);
        if (!target.registerDocumentation(documentation)) {
            // A half-registered copy left here would look up to date at the next call and be used.
            QFile::remove(copy);
            *error = cannotRead(original, Words::tr("its part %1 is missing or damaged.")
                                              .arg(QDir::toNativeSeparators(documentation)));
            return false;
        }
    }
    return true;
}

} // namespace

QString HelpCollection::workingCopy(const QString &file, QString *error)
{
    const QFileInfo info(file);
    if (!info.exists()) {
        *error = cannotRead(file, Words::tr("there is no such file."));
        return {};
    }
    if (!info.isFile() || !info.isReadable()) {
        *error = cannotRead(file, Words::tr("it cannot be read."));
        return {};
    }
    // With symbolic links resolved, the different paths to one file share a single copy.
    const QString original = info.canonicalFilePath();
    const QString copy = QDir(copyFolder(original)).filePath(info.fileName());
    const QFileInfo copyInfo(copy);
    if (copyInfo.exists() && copyInfo.lastModified() >= info.lastModified())
        return copy;
    return makeCopy(original, copy, error) ? copy : QString();
}
