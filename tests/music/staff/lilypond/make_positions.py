#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes positions.tsv, the table the engraver's positions are checked against, from what
LilyPond prints for the same notes: each notehead's line or space and side, each accidental's
kind, note and column, each key signature sign's place, and the distance LilyPond keeps between
equal notes. Run by hand where LilyPond is installed (Debian's lilypond package):

    tests/music/staff/lilypond/make_positions.py

LilyPond is never run by the tests; they read the table this writes beside it.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))

# (name, clef, key as sharps > 0 or flats < 0, notes in LilyPond's words)
CASES = [
    ("treble ledger lines and spaces", "treble", 0,
     "c d e f g a b c' d' e' f' g' a' b' c'' d'' e'' f'' g'' a'' b'' c''' d''' e''' f''' g''' a'''"),
    ("bass ledger lines and spaces", "bass", 0,
     "e,, f,, g,, a,, b,, c, d, e, f, g, a, b, c d e f g a b c' d' e' f' g' a' b' c''"),
    ("against the signature in G", "treble", 1, "f' fis' f'' c'' fis''"),
    ("against the signature in F", "treble", -1, "b' bes' b e'' bes"),
    ("against the signature in E flat", "treble", -3, "e' ees' a' aes' b' bes'"),
    ("against the signature in D, bass", "bass", 2, "c cis f fis f, c'"),
    ("against the signature in B flat, bass", "bass", -2, "e ees b, bes, ees'"),
    ("signs outside a key", "treble", 0, "cis' des' fis'' ges'' aes' gis'"),
    ("chords", "treble", 0,
     "<c' e' g'> <f' g'> <c' d' e'> <cis' e' a'> <cis' fis' a'> <c' ees' ges'> <d' f' a' c''>"),
    ("chords with stacked signs", "treble", 0,
     "<cis' dis'> <bes ees' ges'> <fis' a' cis'' e''> <des' f' aes' c''> <cis' ees' fis'>"),
    ("chords in a key", "treble", 2, "<d' fis' a'> <c' e' g'> <f' g'> <cis'' d''>"),
    ("bass chords", "bass", -3, "<c e g> <fis, a, cis> <ees g bes> <d e>"),
    ("eight equal notes", "treble", 0, "c' d' e' f' g' a' b' c''"),
]
for sharps in range(1, 6):
    for clef in ("treble", "bass"):
        CASES.append((f"{sharps} sharps, {clef}", clef, sharps, "c''" if clef == "treble" else "c"))
        CASES.append((f"{sharps} flats, {clef}", clef, -sharps, "c''" if clef == "treble" else "c"))

KEYS = {0: "c", 1: "g", 2: "d", 3: "a", 4: "e", 5: "b", -1: "f", -2: "bes", -3: "ees",
        -4: "aes", -5: "des"}

LY = r"""\version "2.24.1"
\paper { indent = 0 ragged-right = ##t }
{
  \cadenzaOn \omit Staff.TimeSignature \omit Stem \omit Staff.BarLine
  %% Every note read against the key signature alone, as the drill's notes are.
  \accidentalStyle forget
  \override NoteHead.output-attributes = #(lambda (grob)
    (let ((p (ly:event-property (event-cause grob) 'pitch)))
      (list (cons 'class (format #f "notehead ~a ~a" (ly:pitch-steps p)
                                  (ly:pitch-alteration p))))))
  \override Accidental.output-attributes = #(lambda (grob)
    (list (cons 'class (format #f "accidental ~a" (ly:grob-property grob 'alteration)))))
  \override Staff.KeySignature.output-attributes = #'((class . "keysig"))
  \override Staff.StaffSymbol.output-attributes = #'((class . "staff"))
  \key %s \major \clef %s
  %s
}
"""

SVG = "{http://www.w3.org/2000/svg}"
TRANSLATE = re.compile(r'translate\(([-\d.]+), ([-\d.]+)\)')


def svg_for(clef, key, notes):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "case.ly")
        with open(source, "w") as out:
            out.write(LY % (KEYS[key], clef, notes))
        subprocess.run(["lilypond", "-dbackend=svg", "-dno-point-and-click", "-s",
                        "-o", os.path.join(folder, "case"), source], check=True)
        with open(os.path.join(folder, "case.svg")) as svg:
            return svg.read()


def alteration(text):
    return Fraction(text) * 2  # in semitones: 1 sharp, -1 flat, 0 natural


def rows_for(name, clef, key, notes):
    svg = svg_for(clef, key, notes)
    def moves(group):
        """The origin of each glyph in a group, in the order drawn."""
        found = []
        for element in group.iter():
            match = TRANSLATE.search(element.get("transform", ""))
            if match:
                found.append((float(match.group(1)), float(match.group(2))))
        return found

    heads, signs, keysig, lines = [], [], [], []
    for group in ElementTree.fromstring(svg).iter(SVG + "g"):
        parts = group.get("class", "").split()
        if not parts:
            continue
        if parts[0] == "staff":
            lines = sorted(y for _, y in moves(group))
        elif parts[0] == "notehead":
            x, y = moves(group)[0]
            heads.append((x, y, int(parts[1]), alteration(parts[2])))
        elif parts[0] == "accidental":
            x, y = moves(group)[0]
            signs.append((x, y, alteration(parts[1])))
        elif parts[0] == "keysig":
            keysig = moves(group)
    bottom = lines[-1]  # the bottom line's y; y grows downwards, a staff space is 1

    def position(y):
        return round(2 * (bottom - y))

    # Columns: heads within a notehead and a half of the one before stand in one column.
    heads.sort()
    columns = []
    for head in heads:
        if columns and head[0] - columns[-1][-1][0] < 1.5:
            columns[-1].append(head)
        else:
            columns.append([head])
    rows = []
    sign = "+" if key > 0 else "-"
    for i, (x, y) in enumerate(sorted(keysig)):
        rows.append((name, clef, key, -1, "keysig", 0, 1 if key > 0 else -1, position(y), i,
                     0.0))
    lefts = [min(h[0] for h in column) for column in columns]
    for c, column in enumerate(columns):
        left = lefts[c]
        for x, y, steps, alter in sorted(column, key=lambda h: h[2]):
            rows.append((name, clef, key, c, "head", steps, int(alter), position(y),
                         0 if x - left < 0.5 else 1, round(x - left, 3)))
        if c:
            rows.append((name, clef, key, c, "advance", 0, 0, 0, 0,
                         round(left - lefts[c - 1], 3)))
        # The column's signs: those between it and the column before, ranked from the notes.
        mine = [s for s in signs if s[0] < left and (c == 0 or s[0] > lefts[c - 1] + 0.5)]
        ranks = sorted({round(s[0], 1) for s in mine}, reverse=True)
        for x, y, alter in mine:
            found = [h for h in column if abs(h[1] - y) < 1e-3]
            if not found:
                sys.exit(f"{name}: a sign at ({x}, {y}) has no note in column {c}")
            note = found[0]
            rows.append((name, clef, key, c, "sign", note[2], int(alter), position(y),
                         ranks.index(round(x, 1)), round(x - left, 3)))
    return rows


def main():
    out_path = os.path.join(HERE, "positions.tsv")
    with open(out_path, "w") as out:
        out.write("# Made by make_positions.py from LilyPond %s's SVG output; staff spaces.\n"
                  % subprocess.run(["lilypond", "--version"], capture_output=True,
                                   text=True).stdout.split()[2])
        out.write("# case\tclef\tkey\tcolumn\tkind\tstep\talteration\tposition\trank\tx\n")
        for case in CASES:
            for row in rows_for(*case):
                out.write("\t".join(str(v) for v in row) + "\n")
    print("wrote", out_path)


if __name__ == "__main__":
    sys.exit(main())
