#!/usr/bin/env python3
"""Writes staves.svg: the same notes on the treble and the bass staff, with ledger lines and an
octave sign."""

SP = 12  # distance between staff lines
LETTERS = "CDEFGAB"


def step(name):  # diatonic step from C0
    return int(name[1:]) * 7 + LETTERS.index(name[0])


out = ['<svg xmlns="http://www.w3.org/2000/svg" width="780" height="420"'
       ' font-family="Liberation Sans, sans-serif">',
       '<rect width="100%" height="100%" fill="white"/>']


def staff(top, clef_glyph, clef_dy, bottom_line, notes, title):
    left, right = 20, 760
    out.append(f'<text x="{left}" y="{top - 40}" font-size="15" font-weight="bold">{title}</text>')
    for i in range(5):
        y = top + i * SP
        out.append(f'<line x1="{left}" y1="{y}" x2="{right}" y2="{y}" stroke="black" stroke-width="1.2"/>')
    out.append(f'<text x="{left + 4}" y="{top + clef_dy}" font-family="Noto Music" font-size="48">'
               f'{clef_glyph}</text>')
    base = step(bottom_line)
    for i, (note, shown, sign, caption) in enumerate(notes):
        x = 110 + i * 70
        s = step(shown) - base  # steps above the bottom line
        y = top + 4 * SP - s * SP / 2
        # ledger lines below and above
        for ls in range(-2, s - 1, -2):
            ly = top + 4 * SP - ls * SP / 2
            out.append(f'<line x1="{x - 13}" y1="{ly}" x2="{x + 13}" y2="{ly}" stroke="black" stroke-width="1.2"/>')
        for ls in range(10, s + 1, 2):
            ly = top + 4 * SP - ls * SP / 2
            out.append(f'<line x1="{x - 13}" y1="{ly}" x2="{x + 13}" y2="{ly}" stroke="black" stroke-width="1.2"/>')
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="7.5" ry="5.5" transform="rotate(-20 {x} {y})"/>')
        if sign:
            sy = min(y, top) - 16 if s > 4 else max(y, top + 4 * SP) + 24
            out.append(f'<text x="{x}" y="{sy}" font-size="14" font-style="italic"'
                       f' font-weight="bold" text-anchor="middle">{sign}</text>')
        out.append(f'<text x="{x}" y="{top + 4 * SP + 76}" font-size="13" text-anchor="middle">'
                   f'{caption}</text>')


staff(70, "\U0001D11E", 36, "E4",
      [("C4", "C4", "", "C4 (60)"), ("E4", "E4", "", "E4"), ("G4", "G4", "", "G4"),
       ("B4", "B4", "", "B4"), ("D5", "D5", "", "D5"), ("F5", "F5", "", "F5"),
       ("A5", "A5", "", "A5"), ("C6", "C6", "", "C6"), ("C7", "C6", "8", "C7"),
       ("C8", "C6", "15", "C8 (108)")],
      "Treble staff: middle C sits on one ledger line below")
staff(265, "\U0001D122", 12, "G2",
      [("C4", "C4", "", "C4 (60)"), ("A3", "A3", "", "A3"), ("F3", "F3", "", "F3"),
       ("D3", "D3", "", "D3"), ("B2", "B2", "", "B2"), ("G2", "G2", "", "G2"),
       ("E2", "E2", "", "E2"), ("C2", "C2", "", "C2"), ("C1", "C2", "8", "C1"),
       ("A0", "A1", "8", "A0 (21)")],
      "Bass staff: middle C sits on one ledger line above")
out.append("</svg>")
open("staves.svg", "w").write("\n".join(out) + "\n")
