// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill/item.h"

std::optional<Question> Item::note() const
{
    if (kind != Kind::Note)
        return std::nullopt;
    return Question{parts[0], Question::Accidental(parts[1]), StaffLayout::Clef(parts[2])};
}

namespace ItemText {

QString kind(Item::Kind kind)
{
    switch (kind) {
    case Item::Kind::Note:
        break;
    }
    return QStringLiteral("note");
}

bool kindFrom(const QString &text, Item::Kind &kind)
{
    for (const auto candidate : {Item::Kind::Note}) {
        if (text == ItemText::kind(candidate)) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

} // namespace ItemText
