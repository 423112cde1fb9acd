#!/usr/bin/env python3
"""Writes keymap.svg: the computer keys that play the piano, by their place on a US keyboard."""

NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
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


def name(note):
    return f"{NAMES[note % 12]}{note // 12 - 1}"


out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{13.5 * KEY + 40}" height="{4 * KEY + TOP + 60}"'
       ' font-family="Liberation Sans, sans-serif">',
       '<rect width="100%" height="100%" fill="white"/>',
       '<text x="20" y="26" font-size="17" font-weight="bold">Lower two rows: C3 to B3'
       ' \u2003 Upper two rows: C4 to E5</text>']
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
        out.append(f'<text x="{x + 7}" y="{y + 19}" font-size="16" fill="{ink if note else "#777777"}"'
                   f'>{key.replace("&", "&amp;").replace("<", "&lt;")}</text>')
        if note is not None:
            label = name(note)
            if note == 60:
                label += "*"
            out.append(f'<text x="{x + (KEY - GAP) / 2}" y="{y + 39}" font-size="13"'
                       f' text-anchor="middle" font-weight="bold" fill="{ink}">{label}</text>')
y = TOP + 4 * KEY + 22
out.append(f'<text x="20" y="{y}" font-size="14">Light keys play white piano keys, dark keys play'
           ' black piano keys. * marks middle C (C4, MIDI 60).</text>')
out.append(f'<text x="20" y="{y + 22}" font-size="14">Page Down and Page Up move both rows down or'
           ' up by an octave.</text>')
out.append("</svg>")
open("keymap.svg", "w").write("\n".join(out) + "\n")
