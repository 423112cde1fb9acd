#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the help's key map: the computer keys that play the piano, by their place on a US
keyboard, with the notes named as each help's readers learn them. keymap.svg here is the
English one; ../LANGUAGE/images/keymap.svg each translation's.

The names come from the table of every key in every naming system that the program's own
naming is tested against (tests/music/pitch/notenames.tsv), so the picture names each note as
the program does."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "..", "..", "tests", "music", "pitch", "notenames.tsv")
COLUMNS = ["en", "de", "fr", "it", "es", "pt"]  # the table's naming systems, in its order

# The words around the keys; {low}…{middle} are note names with their octaves.
WORDS = {
    "en": ("Lower two rows: {low} to {lowtop} \u2003 Upper two rows: {middle} to {top}",
           "Light keys play white piano keys, dark keys play black piano keys. * marks middle C"
           " ({middle}, MIDI 60).",
           "Page Down and Page Up move both rows down or up by an octave."),
    "de": ("Untere zwei Reihen: {low} bis {lowtop} \u2003 Obere zwei Reihen: {middle} bis {top}",
           "Helle Tasten spielen weiße Klaviertasten, dunkle schwarze. * markiert das mittlere C"
           " ({middle}, MIDI 60).",
           "Bild ab und Bild auf verschieben beide Reihen um eine Oktave."),
    "fr": ("Deux rangées du bas\u00a0: {low} à {lowtop} \u2003 Deux rangées du haut\u00a0: {middle}"
           " à {top}",
           "Touches claires\u00a0: touches blanches du piano\u00a0; foncées\u00a0: noires."
           " * marque le do central ({middle}, MIDI 60).",
           "Page suivante et Page précédente décalent les deux rangées d'une octave."),
    "it": ("Due file in basso: da {low} a {lowtop} \u2003 Due file in alto: da {middle} a {top}",
           "I tasti chiari suonano i tasti bianchi, quelli scuri i tasti neri. * indica il do"
           " centrale ({middle}, MIDI 60).",
           "Pag giù e Pag su spostano entrambe le file di un'ottava in basso o in alto."),
    "es": ("Dos filas de abajo: de {low} a {lowtop} \u2003 Dos filas de arriba: de {middle} a {top}",
           "Las teclas claras tocan teclas blancas; las oscuras, teclas negras. * marca el do"
           " central ({middle}, MIDI 60).",
           "Av Pág y Re Pág bajan o suben ambas filas una octava."),
    "pt": ("Duas fileiras de baixo: de {low} a {lowtop} \u2003 Duas fileiras de cima: de {middle}"
           " a {top}",
           "Teclas claras tocam teclas brancas do piano; as escuras, teclas pretas. * marca o dó"
           " central ({middle}, MIDI 60).",
           "Page Down e Page Up descem ou sobem as duas fileiras uma oitava."),
    "nl": ("Onderste twee rijen: {low} tot {lowtop} \u2003 Bovenste twee rijen: {middle} tot {top}",
           "Lichte toetsen spelen witte pianotoetsen, donkere zwarte. * markeert de centrale C"
           " ({middle}, MIDI 60).",
           "Page Down en Page Up verschuiven beide rijen een octaaf omlaag of omhoog."),
    "pl": ("Dwa dolne rzędy: od {low} do {lowtop} \u2003 Dwa górne rzędy: od {middle} do {top}",
           "Jasne klawisze grają białe klawisze fortepianu, ciemne – czarne. * oznacza środkowe C"
           " ({middle}, MIDI 60).",
           "Page Down i Page Up przesuwają oba rzędy o oktawę w dół lub w górę."),
    "ru": ("Два нижних ряда: {low} – {lowtop} \u2003 Два верхних ряда: {middle} – {top}",
           "Светлые клавиши — белые клавиши фортепиано, тёмные — чёрные. * — до первой октавы"
           " ({middle}, MIDI 60).",
           "Page Down и Page Up сдвигают оба ряда на октаву вниз или вверх."),
    "ja": ("下の 2 列: {low}～{lowtop} \u2003 上の 2 列: {middle}～{top}",
           "明るいキーはピアノの白鍵、暗いキーは黒鍵を弾きます。* は中央のド ({middle}、MIDI 60)。",
           "Page Down と Page Up で両方の列が 1 オクターブ下または上に移ります。"),
    "zh_CN": ("下面两排：{low} 到 {lowtop} \u2003 上面两排：{middle} 到 {top}",
              "浅色按键弹钢琴的白键，深色按键弹黑键。* 表示中央 C（{middle}，MIDI 60）。",
              "Page Down 和 Page Up 把两排按键整体降低或升高一个八度。"),
}

# Languages whose learners' names are made from a column of the table: Dutch writes German's
# letters with B for H; Polish is German's; Japanese sings fixed do in katakana, numbered as in
# English; Russian sings do re mi in Cyrillic, its octaves marked as its lessons mark them
# (the small octave bare, the one-line octave with ¹, …); Chinese reads the English letters.
KATAKANA = dict(zip("CDEFGAB", ["ド", "レ", "ミ", "ファ", "ソ", "ラ", "シ"]))
CYRILLIC = dict(zip(["Do", "Ré", "Mi", "Fa", "Sol", "La", "Si"],
                    ["до", "ре", "ми", "фа", "соль", "ля", "си"]))
MARKS = {2: "", 3: "¹", 4: "²", 5: "³"}  # French octave number -> Russian octave mark


def derived(language, names):
    if language == "nl":
        name = names["de"]
        return "B" + name[1:] if name.startswith("H") else name
    if language == "pl":
        return names["de"]
    if language == "ja":
        name = names["en"]
        return KATAKANA[name[0]] + name[1:]
    if language == "ru":
        french = names["fr"]  # "Do#3"
        name = french.rstrip("0123456789-")
        octave = int(french[len(name):])
        return CYRILLIC[name.rstrip("#")] + name[len(name.rstrip("#")):] + MARKS[octave]
    return names["en"]

ROWS = [  # (row offset in key widths, keys)
    (0.0, "1234567890-="),
    (0.5, "QWERTYUIOP[]"),
    (0.75, "ASDFGHJKL;'"),
    (1.25, "ZXCVBNM,./"),
]
PLAYS = {}
for i, key in enumerate("ZSXDCVGBHNJM"):
    PLAYS[key] = 48 + i  # C3..B3
for i, key in enumerate("Q2W3ER5T6Y7UI9O0P"):
    PLAYS[key] = 60 + i  # C4..E5

KEY, GAP, TOP = 52, 6, 40


def read_names():
    """MIDI number -> {language: written name with its octave}, a black key by its sharp."""
    names = {}
    with open(TABLE, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            names[int(cells[0])] = {
                language: cell.split(" ")[0].split("/")[0] + cell.split(" ")[1]
                for language, cell in zip(COLUMNS, cells[1:])}
    return names


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;")


def keymap(language, names):
    name = lambda note: (names[note][language] if language in COLUMNS
                         else derived(language, names[note]))
    title, legend, octaves = WORDS[language]
    words = {"low": name(48), "lowtop": name(59), "middle": name(60), "top": name(76)}
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{13.5 * KEY + 40}"'
           f' height="{4 * KEY + TOP + 60}" font-family="Liberation Sans, sans-serif">',
           '<rect width="100%" height="100%" fill="white"/>',
           f'<text x="20" y="26" font-size="17" font-weight="bold">{escape(title.format(**words))}'
           '</text>']
    for r, (offset, keys) in enumerate(ROWS):
        for c, key in enumerate(keys):
            x = 20 + (offset + c) * KEY
            y = TOP + r * KEY
            note = PLAYS.get(key)
            black = note is not None and note % 12 in (1, 3, 6, 8, 10)
            fill = "#d9d9d9" if note is None else ("#333333" if black else "#fffbe6")
            ink = "white" if black else "black"
            stroke = "#999999" if note is None else "black"
            out.append(f'<rect x="{x}" y="{y}" width="{KEY - GAP}" height="{KEY - GAP}" rx="6"'
                       f' fill="{fill}" stroke="{stroke}" stroke-width="1.5"/>')
            out.append(f'<text x="{x + 7}" y="{y + 19}" font-size="16"'
                       f' fill="{ink if note else "#777777"}">{escape(key)}</text>')
            if note is not None:
                label = name(note) + ("*" if note == 60 else "")
                out.append(f'<text x="{x + (KEY - GAP) / 2}" y="{y + 39}" font-size="13"'
                           f' text-anchor="middle" font-weight="bold" fill="{ink}">'
                           f'{escape(label)}</text>')
    y = TOP + 4 * KEY + 22
    out.append(f'<text x="20" y="{y}" font-size="14">{escape(legend.format(**words))}</text>')
    out.append(f'<text x="20" y="{y + 22}" font-size="14">{escape(octaves)}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    names = read_names()
    for language in WORDS:
        folder = HERE if language == "en" else os.path.join(HERE, "..", language, "images")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "keymap.svg"), "w", encoding="utf-8") as svg:
            svg.write(keymap(language, names))


if __name__ == "__main__":
    main()
