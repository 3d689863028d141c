#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the main window's button pictures, the program icon and the About pictures, and writes
them as XPM files beside this script: new, about, help, quit, clear, roll, versus_pc,
versus_human, dicewood (32 x 32) and about_dice. The button pictures and the window icon are
also drawn at twice the size (new@2x and so on, dicewood@2x at 64 x 64) for screens of pixel
ratio 2, from the same drawings. The two drag cursors in ../cursors get their @2x pictures here
too, enlarged from the hand-drawn 32 x 32 ones with the Scale2x rule (diagonal edges stay
smooth, no 2 x 2 blocks). It also writes the program icon for the desktop: dicewood-48.png,
dicewood-128.png, dicewood-256.png and, from the same drawing at 256 x 256, dicewood.svg. The
board's stone, mask and dice pictures in the same folder are not made here.

The XPM files are plain text and can be edited by hand; rerun this script only to start over
from the drawings below. Usage: python3 make_window_pictures.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# One character per colour in the XPM files.
PALETTE = {
    ' ': 'None',
    'k': '#000000', 'w': '#FFFFFF', 'g': '#808080', 's': '#C0C0C0', 'd': '#404040',
    'a': '#00FFFF', 'f': '#FF00FF', 'm': '#800000', 'b': '#0000FF', 'n': '#000080',
    'y': '#FFFF00', 'o': '#C08000', 'r': '#E00000', 'e': '#008000', 'p': '#FFC0C0',
    'l': '#80C0FF', 't': '#F0D0A0',
}


class Canvas:
    """A picture of width x height logical pixels, each drawn as scale x scale pixels. The
    drawing methods take logical coordinates; at scale 1 they set single pixels."""

    def __init__(self, width, height, fill=' ', scale=1):
        self.s = scale
        self.w, self.h = width * scale, height * scale
        self.px = [[fill] * self.w for _ in range(self.h)]

    def put(self, x, y, c):
        """One pixel of the enlarged picture."""
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def set(self, x, y, c):
        """One logical pixel."""
        for dy in range(self.s):
            for dx in range(self.s):
                self.put(x * self.s + dx, y * self.s + dy, c)

    def rect(self, x1, y1, x2, y2, fill, outline=None):
        """Covers x1..x2-1 and y1..y2-1, outlined one logical pixel wide."""
        s = self.s
        for y in range(y1 * s, y2 * s):
            for x in range(x1 * s, x2 * s):
                edge = x < (x1 + 1) * s or x >= (x2 - 1) * s or y < (y1 + 1) * s or y >= (y2 - 1) * s
                self.put(x, y, outline if (edge and outline) else fill)

    def ellipse(self, x1, y1, x2, y2, fill, outline=None):
        """The ellipse inscribed in the box x1..x2-1, y1..y2-1, its outline one logical pixel
        wide."""
        s = self.s
        x1, y1, x2, y2 = x1 * s, y1 * s, x2 * s, y2 * s
        cx, cy = (x1 + x2 - 1) / 2, (y1 + y2 - 1) / 2
        rx, ry = (x2 - x1) / 2, (y2 - y1) / 2
        inside = lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0
        steps = [(d * dx, d * dy) for d in range(1, s + 1)
                 for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
        for y in range(y1, y2):
            for x in range(x1, x2):
                if inside(x, y):
                    edge = outline and not all(inside(x + dx, y + dy) for dx, dy in steps)
                    self.put(x, y, outline if edge else fill)

    def polygon(self, points, fill):
        s = self.s
        points = [(x * s, y * s) for x, y in points]
        ys = [p[1] for p in points]
        for y in range(min(ys), max(ys) + 1):
            xs = []
            for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
                if y1 != y2 and min(y1, y2) <= y + 0.5 < max(y1, y2):
                    xs.append(x1 + (y + 0.5 - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(round(a), round(b)):
                    self.put(x, y, fill)

    def line(self, x1, y1, x2, y2, c):
        """A line one logical pixel wide through the logical pixels (x1, y1) and (x2, y2)."""
        s = self.s
        x1, y1, x2, y2 = x1 * s, y1 * s, x2 * s, y2 * s
        steps = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(steps + 1):
            x = round(x1 + (x2 - x1) * i / steps)
            y = round(y1 + (y2 - y1) * i / steps)
            for dy in range(s):
                for dx in range(s):
                    self.put(x + dx, y + dy, c)

    def glyph(self, x, y, rows, c):
        """A letter drawn as pixels ('#'), enlarged by Scale2x at scale 2."""
        if self.s == 2:
            rows = scale2x(rows, '#', '.')
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch == '#':
                    self.put(x * self.s + dx, y * self.s + dy, c)

    def write(self, name):
        write_xpm(os.path.join(HERE, name + '.xpm'), name, self.w, self.h, self.px, PALETTE)

    def write_png(self, name):
        """Writes the picture as an 8-bit RGBA PNG, 'None' transparent."""
        def rgba(c):
            v = PALETTE[c]
            return b'\0\0\0\0' if v == 'None' else bytes.fromhex(v[1:]) + b'\xff'

        def chunk(kind, data):
            return (struct.pack('>I', len(data)) + kind + data +
                    struct.pack('>I', zlib.crc32(kind + data)))

        rows = b''.join(b'\0' + b''.join(rgba(c) for c in row) for row in self.px)
        header = struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0)
        with open(os.path.join(HERE, name + '.png'), 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                    chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


class SvgCanvas:
    """The shapes of Canvas as SVG elements, in the same pixel coordinates."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.shapes = []

    @staticmethod
    def _paint(fill, outline):
        stroke = f'stroke="{PALETTE[outline]}" stroke-width="1"' if outline else 'stroke="none"'
        return f'fill="{PALETTE[fill]}" ' + stroke

    def rect(self, x1, y1, x2, y2, fill, outline=None):
        # The outline lies inside the box, as in the pixel picture.
        inset = 0.5 if outline else 0
        self.shapes.append(f'<rect x="{x1 + inset}" y="{y1 + inset}" '
                           f'width="{x2 - x1 - 2 * inset}" height="{y2 - y1 - 2 * inset}" '
                           f'{self._paint(fill, outline)}/>')

    def ellipse(self, x1, y1, x2, y2, fill, outline=None):
        inset = 0.5 if outline else 0
        self.shapes.append(f'<ellipse cx="{(x1 + x2) / 2}" cy="{(y1 + y2) / 2}" '
                           f'rx="{(x2 - x1) / 2 - inset}" ry="{(y2 - y1) / 2 - inset}" '
                           f'{self._paint(fill, outline)}/>')

    def polygon(self, points, fill):
        coords = ' '.join(f'{x},{y}' for x, y in points)
        self.shapes.append(f'<polygon points="{coords}" {self._paint(fill, None)}/>')

    def write(self, name):
        lines = ['<?xml version="1.0" encoding="UTF-8"?>',
                 '<!-- SPDX-License-Identifier: MIT -->',
                 f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                 f'viewBox="0 0 {self.w} {self.h}">']
        lines += ['  ' + shape for shape in self.shapes]
        lines.append('</svg>')
        with open(os.path.join(HERE, name + '.svg'), 'w') as f:
            f.write('\n'.join(lines) + '\n')


def write_xpm(path, name, width, height, px, palette):
    used = sorted({c for row in px for c in row})
    var = name.replace('-', '_').replace('@', '_') + '_xpm'
    lines = ['/* XPM */', f'static const char *{var}[] = {{', f'"{width} {height} {len(used)} 1",']
    lines += [f'"{c} c {palette[c]}",' for c in used]
    lines += [f'"{"".join(row)}",' for row in px]
    lines[-1] = lines[-1].rstrip(',')
    lines.append('};')
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')


def scale2x(rows, *_):
    """Scale2x (EPX): each pixel becomes four, taking a neighbour's colour where two
    neighbours agree across a corner, so diagonal edges stay smooth."""
    h, w = len(rows), len(rows[0])
    at = lambda x, y: rows[min(max(y, 0), h - 1)][min(max(x, 0), w - 1)]
    out = [[''] * (2 * w) for _ in range(2 * h)]
    for y in range(h):
        for x in range(w):
            p, a, b, c, d = at(x, y), at(x, y - 1), at(x + 1, y), at(x - 1, y), at(x, y + 1)
            e0 = a if c == a and c != d and a != b else p
            e1 = b if a == b and a != c and b != d else p
            e2 = c if d == c and d != b and c != a else p
            e3 = d if b == d and b != a and d != c else p
            out[2 * y][2 * x], out[2 * y][2 * x + 1] = e0, e1
            out[2 * y + 1][2 * x], out[2 * y + 1][2 * x + 1] = e2, e3
    return [''.join(row) for row in out]


def cursor_2x(name):
    """The @2x picture of a cursor in ../cursors, from its 32 x 32 picture."""
    folder = os.path.join(HERE, '..', 'cursors')
    with open(os.path.join(folder, name + '.xpm')) as f:
        strings = [line.split('"')[1] for line in f if line.strip().startswith('"')]
    width, height, colours, _ = (int(v) for v in strings[0].split())
    palette = {entry[0]: entry[4:] for entry in strings[1:1 + colours]}
    rows = scale2x(strings[1 + colours:1 + colours + height])
    write_xpm(os.path.join(folder, name + '@2x.xpm'), name + '@2x', 2 * width, 2 * height,
              [list(row) for row in rows], palette)


def die(c, x, y, size, pips):
    """A die face with the given pips (1 to 6) in a size x size box."""
    c.rect(x, y, x + size, y + size, 'w', 'k')
    q = size / 4
    spots = {1: [(2, 2)], 2: [(1, 1), (3, 3)], 3: [(1, 1), (2, 2), (3, 3)],
             4: [(1, 1), (3, 1), (1, 3), (3, 3)], 5: [(1, 1), (3, 1), (2, 2), (1, 3), (3, 3)],
             6: [(1, 1), (3, 1), (1, 2), (3, 2), (1, 3), (3, 3)]}[pips]
    r = max(1, round(size / 10))
    for sx, sy in spots:
        px, py = round(x + sx * q - 0.5), round(y + sy * q - 0.5)
        if r == 1:
            c.rect(px, py, px + 2, py + 2, 'k')
        else:
            c.ellipse(px - r + 1, py - r + 1, px + r + 1, py + r + 1, 'k')


def stone(c, x, y, size, face, rim):
    h = size * 32 // 38
    c.ellipse(x, y + size - h, x + size, y + size, rim)
    c.ellipse(x, y, x + size, y + h, face)


def button_new(scale=1, suffix=''):
    c = Canvas(14, 14, scale=scale)
    c.polygon([(2, 0), (9, 0), (12, 3), (12, 14), (2, 14)], 'k')
    c.polygon([(3, 1), (9, 1), (11, 3), (11, 13), (3, 13)], 'w')
    c.line(9, 1, 9, 3, 'k')
    c.line(9, 3, 11, 3, 'k')
    stone(c, 4, 6, 7, 'f', 'm')
    c.write('new' + suffix)


def button_about(scale=1, suffix=''):
    c = Canvas(14, 14, scale=scale)
    c.ellipse(0, 0, 14, 14, 'b', 'n')
    c.glyph(5, 2, ['.##.', '.##.', '....', '###.', '.##.', '.##.', '.##.', '.##.', '####'], 'w')
    c.write('about' + suffix)


def button_help(scale=1, suffix=''):
    c = Canvas(14, 14, scale=scale)
    c.ellipse(0, 0, 14, 14, 'e', 'k')
    c.glyph(3, 2, ['.####.', '##..##', '....##', '...##.', '..##..', '..##..', '......',
                   '..##..', '..##..'], 'w')
    c.write('help' + suffix)


def button_quit(scale=1, suffix=''):
    c = Canvas(14, 14, scale=scale)
    c.rect(1, 0, 10, 14, 'o', 'k')
    c.polygon([(1, 0), (6, 2), (6, 14), (1, 13)], 'm')
    c.set(5, 8, 'y')
    c.polygon([(8, 5), (11, 5), (11, 3), (14, 7), (11, 11), (11, 9), (8, 9)], 'r')
    c.write('quit' + suffix)


def button_clear(scale=1, suffix=''):
    c = Canvas(14, 14, scale=scale)
    c.rect(0, 3, 14, 11, 'p', 'k')
    c.rect(0, 3, 5, 11, 'b', 'k')
    c.line(1, 12, 13, 12, 'g')
    c.write('clear' + suffix)


def button_roll(scale=1, suffix=''):
    c = Canvas(14, 14, scale=scale)
    die(c, 0, 0, 14, 5)
    c.write('roll' + suffix)


def versus_pc(scale=1, suffix=''):
    c = Canvas(18, 18, scale=scale)
    c.rect(1, 1, 17, 13, 's', 'k')
    c.rect(3, 3, 15, 11, 'b')
    c.rect(7, 13, 11, 15, 'g')
    c.rect(3, 15, 15, 17, 's', 'k')
    c.line(5, 5, 8, 5, 'l')
    c.write('versus_pc' + suffix)


def versus_human(scale=1, suffix=''):
    c = Canvas(18, 18, scale=scale)
    c.ellipse(5, 0, 13, 8, 't', 'k')
    c.ellipse(1, 9, 17, 25, 'r', 'k')
    c.write('versus_human' + suffix)


def program_icon(size, name):
    c = Canvas(size, size, 'a')
    draw_program_icon(c)
    c.write(name)


def draw_program_icon(c):
    """The icon on a canvas of any size; 32 x 32 is the size it was drawn for."""
    size = c.w
    u = size / 32
    s = lambda v: round(v * u)
    c.rect(0, 0, size, size, 'a', 'k')
    c.polygon([(s(2), s(1)), (s(12), s(1)), (s(7), s(22))], 'g')
    c.polygon([(s(12), s(1)), (s(22), s(1)), (s(17), s(22))], 's')
    stone(c, s(2), s(17), s(14), 'f', 'm')
    stone(c, s(13), s(20), s(11), 'b', 'n')
    die(c, s(21), s(3), s(10), 3)
    die(c, s(22), s(15), s(8), 5)


def desktop_icons():
    """The icon at the sizes the desktop's icon theme asks for, and as SVG."""
    for size in (48, 128, 256):
        c = Canvas(size, size, 'a')
        draw_program_icon(c)
        c.write_png(f'dicewood-{size}')
    svg = SvgCanvas(256, 256)
    draw_program_icon(svg)
    svg.write('dicewood')


def about_image():
    c = Canvas(33, 33, ' ')
    die(c, 1, 1, 19, 6)
    die(c, 13, 13, 19, 2)
    c.write('about_dice')


if __name__ == '__main__':
    for scale, suffix in ((1, ''), (2, '@2x')):
        button_new(scale, suffix)
        button_about(scale, suffix)
        button_help(scale, suffix)
        button_quit(scale, suffix)
        button_clear(scale, suffix)
        button_roll(scale, suffix)
        versus_pc(scale, suffix)
        versus_human(scale, suffix)
    cursor_2x('OPENHAND')
    cursor_2x('GRABHAND')
    program_icon(32, 'dicewood')
    program_icon(64, 'dicewood@2x')
    about_image()
    desktop_icons()
