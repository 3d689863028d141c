#!/usr/bin/env python3
"""Draws the main window's button pictures, the program icon and the About pictures, and writes
them as XPM files beside this script: new, about, help, quit, clear, roll, versus_pc,
versus_human, dicewood (32 x 32) and about_dice. It also writes the program icon for the
desktop: dicewood-48.png, dicewood-128.png, dicewood-256.png and, from the same drawing at
256 x 256, dicewood.svg. The board's stone, mask and dice pictures in the same folder are not
made here.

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
    def __init__(self, width, height, fill=' '):
        self.w, self.h = width, height
        self.px = [[fill] * width for _ in range(height)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x1, y1, x2, y2, fill, outline=None):
        """Covers x1..x2-1 and y1..y2-1, outlined one pixel wide."""
        for y in range(y1, y2):
            for x in range(x1, x2):
                edge = x in (x1, x2 - 1) or y in (y1, y2 - 1)
                self.set(x, y, outline if (edge and outline) else fill)

    def ellipse(self, x1, y1, x2, y2, fill, outline=None):
        """The ellipse inscribed in the box x1..x2-1, y1..y2-1."""
        cx, cy = (x1 + x2 - 1) / 2, (y1 + y2 - 1) / 2
        rx, ry = (x2 - x1) / 2, (y2 - y1) / 2
        inside = lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0
        for y in range(y1, y2):
            for x in range(x1, x2):
                if inside(x, y):
                    edge = outline and not all(
                        inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                    self.set(x, y, outline if edge else fill)

    def polygon(self, points, fill):
        ys = [p[1] for p in points]
        for y in range(min(ys), max(ys) + 1):
            xs = []
            for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
                if y1 != y2 and min(y1, y2) <= y + 0.5 < max(y1, y2):
                    xs.append(x1 + (y + 0.5 - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(round(a), round(b)):
                    self.set(x, y, fill)

    def line(self, x1, y1, x2, y2, c):
        steps = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(steps + 1):
            self.set(round(x1 + (x2 - x1) * i / steps), round(y1 + (y2 - y1) * i / steps), c)

    def glyph(self, x, y, rows, c):
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch == '#':
                    self.set(x + dx, y + dy, c)

    def write(self, name):
        used = sorted({c for row in self.px for c in row})
        var = name.replace('-', '_') + '_xpm'
        lines = ['/* XPM */', f'static const char *{var}[] = {{',
                 f'"{self.w} {self.h} {len(used)} 1",']
        lines += [f'"{c} c {PALETTE[c]}",' for c in used]
        lines += [f'"{"".join(row)}",' for row in self.px]
        lines[-1] = lines[-1].rstrip(',')
        lines.append('};')
        with open(os.path.join(HERE, name + '.xpm'), 'w') as f:
            f.write('\n'.join(lines) + '\n')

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


def button_new():
    c = Canvas(14, 14)
    c.polygon([(2, 0), (9, 0), (12, 3), (12, 14), (2, 14)], 'k')
    c.polygon([(3, 1), (9, 1), (11, 3), (11, 13), (3, 13)], 'w')
    c.line(9, 1, 9, 3, 'k')
    c.line(9, 3, 11, 3, 'k')
    stone(c, 4, 6, 7, 'f', 'm')
    c.write('new')


def button_about():
    c = Canvas(14, 14)
    c.ellipse(0, 0, 14, 14, 'b', 'n')
    c.glyph(5, 2, ['.##.', '.##.', '....', '###.', '.##.', '.##.', '.##.', '.##.', '####'], 'w')
    c.write('about')


def button_help():
    c = Canvas(14, 14)
    c.ellipse(0, 0, 14, 14, 'e', 'k')
    c.glyph(3, 2, ['.####.', '##..##', '....##', '...##.', '..##..', '..##..', '......',
                   '..##..', '..##..'], 'w')
    c.write('help')


def button_quit():
    c = Canvas(14, 14)
    c.rect(1, 0, 10, 14, 'o', 'k')
    c.polygon([(1, 0), (6, 2), (6, 14), (1, 13)], 'm')
    c.set(5, 8, 'y')
    c.polygon([(8, 5), (11, 5), (11, 3), (14, 7), (11, 11), (11, 9), (8, 9)], 'r')
    c.write('quit')


def button_clear():
    c = Canvas(14, 14)
    c.rect(0, 3, 14, 11, 'p', 'k')
    c.rect(0, 3, 5, 11, 'b', 'k')
    c.line(1, 12, 13, 12, 'g')
    c.write('clear')


def button_roll():
    c = Canvas(14, 14)
    die(c, 0, 0, 14, 5)
    c.write('roll')


def versus_pc():
    c = Canvas(18, 18)
    c.rect(1, 1, 17, 13, 's', 'k')
    c.rect(3, 3, 15, 11, 'b')
    c.rect(7, 13, 11, 15, 'g')
    c.rect(3, 15, 15, 17, 's', 'k')
    c.line(5, 5, 8, 5, 'l')
    c.write('versus_pc')


def versus_human():
    c = Canvas(18, 18)
    c.ellipse(5, 0, 13, 8, 't', 'k')
    c.ellipse(1, 9, 17, 25, 'r', 'k')
    c.write('versus_human')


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
    button_new()
    button_about()
    button_help()
    button_quit()
    button_clear()
    button_roll()
    versus_pc()
    versus_human()
    program_icon(32, 'dicewood')
    about_image()
    desktop_icons()
