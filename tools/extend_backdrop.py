#!/usr/bin/env python3
"""Makes a scene background tall enough for a 4:3 screen.

The design view is 19.2 x 10.8 units and the camera keeps all of it in sight, so a 4:3 tablet
sees 19.2 x 14.4 units: a background drawn 10.8 units tall would leave bars above and below.
This adds a band above the picture in the colour of its top edge (the sky) and one below in
the colour of its bottom edge (the ground), each a sixth of the picture's height, so that the
picture keeps its centre and its drawing and is 14.4 units tall.

    tools/extend_backdrop.py assets/art/<family>/<name>_bg.svg ...

A file that is already extended (its root carries data-backdrop="extended") is left alone.
"""
import collections
import re
import struct
import subprocess
import sys
import zlib


def png_rows(data):
    """Decodes the 8-bit RGB(A), non-interlaced PNG rsvg-convert writes: a list of rows of pixels."""
    pos, chunks = 8, []
    width = height = 0
    bpp = 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "expected 8-bit RGB or RGBA"
            bpp = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride, rows, previous = width * bpp, [], bytearray(width * bpp)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(width)])
        previous = line
    return rows


def edge_colours(path):
    png = subprocess.run(["rsvg-convert", "-w", "320", path], check=True, capture_output=True).stdout
    rows = png_rows(png)
    top = collections.Counter(rows[0]).most_common(1)[0][0]
    bottom = collections.Counter(rows[-1]).most_common(1)[0][0]
    return "#%02x%02x%02x" % top, "#%02x%02x%02x" % bottom


def extend(path):
    svg = open(path).read()
    root = re.search(r"<svg\b[^>]*>", svg)
    tag = root.group(0)
    if "data-backdrop" in tag:
        return False
    vx, vy, vw, vh = (float(v) for v in re.search(r'viewBox="([^"]+)"', tag).group(1).split())
    height = float(re.search(r'\bheight="([\d.]+)"', tag).group(1))
    band = vh / 6
    top, bottom = edge_colours(path)
    new_tag = re.sub(r'viewBox="[^"]+"', 'viewBox="%g %g %g %g"' % (vx, vy - band, vw, vh + 2 * band), tag)
    new_tag = re.sub(r'\bheight="[\d.]+"', 'height="%g"' % (height * (vh + 2 * band) / vh), new_tag, count=1)
    new_tag = new_tag[:-1] + ' data-backdrop="extended">'
    # Both bands go first, behind the picture, reaching 2 units into it so no seam shows.
    bands = ('\n  <!-- bands for taller screens: the sky goes on up, the ground on down -->\n'
             '  <rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>\n'
             '  <rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' %
             (vx, vy - band, vw, band + 2, top, vx, vy + vh - 2, vw, band + 2, bottom))
    # After the root's own leading comment, if it has one, so the file still starts by saying what it is.
    end = root.end()
    comment = re.match(r"\s*<!--.*?-->", svg[end:], re.S)
    if comment:
        end += comment.end()
    open(path, "w").write(svg[:root.start()] + new_tag + svg[root.end():end] + bands + svg[end:])
    return True


if __name__ == "__main__":
    for name in sys.argv[1:]:
        print(("extended " if extend(name) else "already extended ") + name)
