// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The help collection that the viewer works on. The installed collection lies in a folder the
/// user cannot write, and Qt Help keeps its full-text index beside the collection; so the
/// viewer reads the user's own copy in the cache folder, made again when the original changes.
namespace HelpCollection {

/// Checks that `file` is a readable help collection and returns the path of its working copy;
/// on failure returns an empty string and sets `error` to a message for the user.
QString workingCopy(const QString &file, QString *error);

} // namespace HelpCollection
