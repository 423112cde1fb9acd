// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/midisourcestext.h"

#include <QRegularExpression>
#include <QStringList>

namespace MidiSourcesText {

// Turns a set of MIDI sources into one line of text and back. Encoding escapes the colons and
// blanks inside names, so the separators added here are the only bare ones and read can split on
// them: client "A B" with port "1:2" becomes A%20B:1%3A2.
QString write(const std::set<MidiSourceId> &sources)
{
    QStringList pieces;
    for (const MidiSourceId &source : sources)
        pieces << QString::fromLatin1(source.client.toPercentEncoding() + ':' +
                                      source.port.toPercentEncoding());
    return pieces.join(u' ');
}

std::set<MidiSourceId> read(const QString &text)
{
    std::set<MidiSourceId> sources;
    // Blanks of any kind: the file may have been edited by hand.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &piece : text.split(blanks, Qt::SkipEmptyParts)) {
        const QStringList halves = piece.split(u':');
        // A piece must have exactly one colon: "a:b:c" gives three halves and is dropped, while
        // ":" gives two empty names and is kept.
        if (halves.size() != 2)
            continue;
        sources.insert({QByteArray::fromPercentEncoding(halves[0].toLatin1()),
                        QByteArray::fromPercentEncoding(halves[1].toLatin1())});
    }
    return sources;
}

} // namespace MidiSourcesText
