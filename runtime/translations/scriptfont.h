// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The face that draws a language's own characters, for the languages whose script the
/// program's fonts lack. Japanese is drawn in IPAexGothic (fonts-ipaexfont-gothic) and Chinese in
/// WenQuanYi Micro Hei (fonts-wqy-microhei): TrueType faces that FreeType reads where the file
/// is mapped. Left to itself, fontconfig gives both languages Noto Sans CJK, a collection of
/// 65,535-glyph CFF faces for each of which FreeType builds some 1 MB of tables in the heap.
/// Neither face has a bold: Qt thickens the regular's outlines, which Qt 6.4 does not do for
/// the glyphs it caches at a device pixel ratio of 2, so there a bold word reads as regular.
namespace ScriptFont {

/// The family that draws `language`'s characters ("IPAexGothic" for "ja", "WenQuanYi Micro Hei"
/// for "zh_CN"); empty where the program's own fonts draw them.
QString familyFor(const QString &language);

/// Makes `familyFor(language)` the first family asked, where the fonts named lack a character,
/// for each of `families`, the application's font and the generic sans-serif the help's pages
/// ask for. Nothing where the language names no family; where the family is not installed,
/// fontconfig's choice draws those characters as before. Call it before the first window shows.
void install(const QString &language, const QStringList &families = {});

} // namespace ScriptFont
