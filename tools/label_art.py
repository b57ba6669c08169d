#!/usr/bin/env python3
"""Writes the short labels of the grown-ups' cards as SVG sprites (assets/art/shell/label_*.svg).

The art holds no text elements (every browser and rsvg must draw a sprite alike), so the labels
are drawn here from a small round stroke alphabet in the digits' hand: capitals on a 4 x 6 grid,
drawn with the ink colour. Run it after changing a label, and give a new label its row in
assets/art/README.md.

    tools/label_art.py [FOLDER]
"""
import os
import re
import sys

# Capitals on a 4 x 6 grid, y down; the advance is the glyph's width and a gap.
GLYPHS = {
    "A": (4, "M0 6 L2 0 L4 6 M0.8 3.8 H3.2"),
    "B": (4, "M0 0 V6 H2.7 Q4 6 4 4.5 Q4 3 2.5 3 H0 M0 0 H2.4 Q3.7 0 3.7 1.5 Q3.7 3 2.5 3"),
    "C": (4, "M4 1 Q3.4 0 2.1 0 Q0 0 0 3 Q0 6 2.1 6 Q3.4 6 4 5"),
    "D": (4, "M0 0 V6 H1.7 Q4 6 4 3 Q4 0 1.7 0 Z"),
    "E": (3.6, "M3.6 0 H0 V6 H3.6 M0 3 H3"),
    "F": (3.6, "M3.6 0 H0 V6 M0 3 H3"),
    "G": (4, "M4 1 Q3.4 0 2.1 0 Q0 0 0 3 Q0 6 2.1 6 Q4 6 4 4.2 V3.4 H2.3"),
    "H": (4, "M0 0 V6 M4 0 V6 M0 3 H4"),
    "I": (0, "M0 0 V6"),
    "K": (4, "M0 0 V6 M4 0 L0 3.8 M1.4 2.7 L4 6"),
    "L": (3.6, "M0 0 V6 H3.6"),
    "M": (4.6, "M0 6 V0 L2.3 4 L4.6 0 V6"),
    "N": (4, "M0 6 V0 L4 6 V0"),
    "O": (4.4, "M2.2 0 Q0 0 0 3 Q0 6 2.2 6 Q4.4 6 4.4 3 Q4.4 0 2.2 0 Z"),
    "P": (4, "M0 6 V0 H2.5 Q4 0 4 1.6 Q4 3.2 2.5 3.2 H0"),
    "R": (4, "M0 6 V0 H2.5 Q4 0 4 1.6 Q4 3.2 2.5 3.2 H0 M2.2 3.2 L4 6"),
    "S": (4, "M3.8 0.9 Q3.3 0 2 0 Q0.2 0 0.2 1.5 Q0.2 2.8 2 3 Q4 3.2 4 4.6 Q4 6 2 6 Q0.6 6 0 5.1"),
    "T": (4.4, "M0 0 H4.4 M2.2 0 V6"),
    "U": (4, "M0 0 V4 Q0 6 2 6 Q4 6 4 4 V0"),
    "V": (4.4, "M0 0 L2.2 6 L4.4 0"),
    "W": (5.6, "M0 0 L1.3 6 L2.8 2 L4.3 6 L5.6 0"),
    "Y": (4.4, "M0 0 L2.2 3.2 L4.4 0 M2.2 3.2 V6"),
    "'": (0, "M0 0 V1.6"),
    "-": (2.4, "M0 3.3 H2.4"),
    " ": (1.6, ""),
}
GAP = 1.7  # between glyphs, grid units
UNIT = 6  # pixels per grid unit: a capital 36 px tall
STROKE = 6.5
MARGIN = 6

LABELS = {
    "grownups": "FOR GROWN-UPS",
    "sounds": "SOUNDS",
    "music": "MUSIC",
    "volume": "VOLUME",
    "play_time": "PLAY TIME",
    "minutes": "MIN",
    "off": "OFF",
    "makers_page": "MAKERS' PAGE",
    "no_adverts": "NO ADVERTS IN THIS BUILD",
    "demo_adverts": "DEMO ADVERTS ONLY",
}


def glyph_path(letter, x):
    width, d = GLYPHS[letter]
    out = []
    # Shift every x coordinate by x and scale all by UNIT; H takes x, V takes y.
    tokens = re.findall(r"[A-Za-z]|-?[0-9.]+", d)
    command, pair = None, 0
    for token in tokens:
        if token[0].isalpha():
            command, pair = token, 0
            out.append(token)
            continue
        value = float(token)
        if command == "H":
            is_x = True
        elif command == "V":
            is_x = False
        else:
            is_x = pair % 2 == 0
            pair += 1
        value = (value + x if is_x else value) * UNIT + MARGIN
        out.append(f"{value:g}")
    return " ".join(out), width


def label_svg(name, text):
    x, parts = 0.0, []
    for letter in text:
        d, width = glyph_path(letter, x)
        if d:
            parts.append(d)
        x += width + GAP
    x -= GAP
    w = round(x * UNIT + 2 * MARGIN)
    h = round(6 * UNIT + 2 * MARGIN)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
        f'data-atlas-page="menu">\n'
        f'  <!-- the label "{text}" of the grown-ups\' cards, drawn by tools/label_art.py -->\n'
        f'  <g fill="none" stroke="#3b2a20" stroke-width="{STROKE}" stroke-linejoin="round" '
        f'stroke-linecap="round">\n'
        f'    <path d="{" ".join(parts)}"/>\n'
        f"  </g>\n</svg>\n"
    ), w, h


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "art", "shell")
    for name, text in LABELS.items():
        svg, w, h = label_svg(name, text)
        with open(os.path.join(folder, f"label_{name}.svg"), "w") as f:
            f.write(svg)
        print(f"| `label_{name}` | {w / 100:g} x {h / 100:g} | the label \"{text}\" of the grown-ups' cards |")


if __name__ == "__main__":
    main()
