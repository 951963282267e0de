"""Letter outlines read from a TrueType font, so that lettering in art (the logo) is paths, not text: the baker has no
game font. Reads simple and composite glyphs of the 'glyf' table through a format-4 character map."""

from __future__ import annotations

import functools
import pathlib
import struct
from dataclasses import dataclass


@dataclass(frozen=True)
class Glyph:
    """One letter: its outline as SVG path data in font units (y up) and how far the pen moves after it."""

    path: str
    advance: int


class Font:
    """A TrueType font file opened for its outlines."""

    def __init__(self, file: pathlib.Path | str):
        self._data = pathlib.Path(file).read_bytes()
        count = struct.unpack_from(">H", self._data, 4)[0]
        self._tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack_from(">4sIII", self._data, 12 + 16 * i)
            self._tables[tag.decode("latin-1")] = (offset, length)
        head = self._table("head")
        self.units_per_em = struct.unpack_from(">H", self._data, head + 18)[0]
        self._long_loca = struct.unpack_from(">h", self._data, head + 50)[0] == 1
        self._glyph_count = struct.unpack_from(">H", self._data, self._table("maxp") + 4)[0]
        self._metric_count = struct.unpack_from(">H", self._data, self._table("hhea") + 34)[0]
        self._cmap = self._read_cmap()

    def _table(self, tag: str) -> int:
        if tag not in self._tables:
            raise ValueError(f"font has no '{tag}' table")
        return self._tables[tag][0]

    def _read_cmap(self) -> dict[int, int]:
        base = self._table("cmap")
        count = struct.unpack_from(">H", self._data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self._data, base + 4 + 8 * i)
            sub = base + offset
            if struct.unpack_from(">H", self._data, sub)[0] == 4 and (platform, encoding) in ((3, 1), (0, 3), (0, 4)):
                return self._read_format4(sub)
        raise ValueError("font has no Unicode format-4 character map")

    def _read_format4(self, sub: int) -> dict[int, int]:
        segments = struct.unpack_from(">H", self._data, sub + 6)[0] // 2
        ends = struct.unpack_from(f">{segments}H", self._data, sub + 14)
        starts = struct.unpack_from(f">{segments}H", self._data, sub + 16 + 2 * segments)
        deltas = struct.unpack_from(f">{segments}h", self._data, sub + 16 + 4 * segments)
        range_base = sub + 16 + 6 * segments
        offsets = struct.unpack_from(f">{segments}H", self._data, range_base)
        table = {}
        for i in range(segments):
            for code in range(starts[i], ends[i] + 1):
                if code == 0xFFFF:
                    continue
                if offsets[i] == 0:
                    glyph = (code + deltas[i]) & 0xFFFF
                else:
                    at = range_base + 2 * i + offsets[i] + 2 * (code - starts[i])
                    glyph = struct.unpack_from(">H", self._data, at)[0]
                    glyph = (glyph + deltas[i]) & 0xFFFF if glyph else 0
                table[code] = glyph
        return table

    def _glyph_range(self, index: int) -> tuple[int, int]:
        loca = self._table("loca")
        if self._long_loca:
            start, end = struct.unpack_from(">II", self._data, loca + 4 * index)
        else:
            start, end = (2 * v for v in struct.unpack_from(">HH", self._data, loca + 2 * index))
        return self._table("glyf") + start, end - start

    def _advance(self, index: int) -> int:
        hmtx = self._table("hmtx")
        return struct.unpack_from(">H", self._data, hmtx + 4 * min(index, self._metric_count - 1))[0]

    def _contours(self, index: int) -> list[list[tuple[float, float, bool]]]:
        """The glyph's contours as lists of (x, y, on-curve) points."""
        at, length = self._glyph_range(index)
        if length == 0:
            return []
        contour_count = struct.unpack_from(">h", self._data, at)[0]
        if contour_count < 0:
            return self._composite(at + 10)
        ends = struct.unpack_from(f">{contour_count}H", self._data, at + 10)
        point_count = ends[-1] + 1
        cursor = at + 10 + 2 * contour_count
        instructions = struct.unpack_from(">H", self._data, cursor)[0]
        cursor += 2 + instructions
        flags = []
        while len(flags) < point_count:
            flag = self._data[cursor]
            cursor += 1
            repeat = 0
            if flag & 8:
                repeat = self._data[cursor]
                cursor += 1
            flags += [flag] * (repeat + 1)
        xs, cursor = self._coordinates(flags, cursor, 2, 16)
        ys, cursor = self._coordinates(flags, cursor, 4, 32)
        contours, start = [], 0
        for end in ends:
            contours.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(start, end + 1)])
            start = end + 1
        return contours

    def _coordinates(self, flags, cursor, short_bit, same_bit):
        values, value = [], 0
        for flag in flags:
            if flag & short_bit:
                delta = self._data[cursor]
                cursor += 1
                value += delta if flag & same_bit else -delta
            elif not flag & same_bit:
                value += struct.unpack_from(">h", self._data, cursor)[0]
                cursor += 2
            values.append(value)
        return values, cursor

    def _composite(self, cursor: int):
        contours = []
        while True:
            flags, index = struct.unpack_from(">HH", self._data, cursor)
            cursor += 4
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", self._data, cursor)
                cursor += 4
            else:
                dx, dy = struct.unpack_from(">bb", self._data, cursor)
                cursor += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack_from(">h", self._data, cursor)[0] / 16384
                cursor += 2
            elif flags & 0x40:
                a, d = (v / 16384 for v in struct.unpack_from(">hh", self._data, cursor))
                cursor += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384 for v in struct.unpack_from(">hhhh", self._data, cursor))
                cursor += 8
            for contour in self._contours(index):
                contours.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return contours

    @functools.lru_cache(maxsize=None)
    def glyph(self, char: str) -> Glyph:
        index = self._cmap.get(ord(char), 0)
        if index >= self._glyph_count:
            index = 0
        return Glyph(_contours_to_path(self._contours(index)), self._advance(index))


def _contours_to_path(contours) -> str:
    """Quadratic TrueType contours as SVG path data; two off-curve points imply an on-curve point between them."""
    out = []
    for contour in contours:
        if not contour:
            continue
        points = list(contour)
        if not points[0][2]:
            if points[-1][2]:
                points = points[-1:] + points[:-1]
            else:
                mid = ((points[0][0] + points[-1][0]) / 2, (points[0][1] + points[-1][1]) / 2, True)
                points = [mid] + points
        x0, y0, _ = points[0]
        out.append(f"M{x0:g},{y0:g}")
        control = None
        for x, y, on in points[1:] + [points[0]]:
            if on:
                out.append(f"Q{control[0]:g},{control[1]:g} {x:g},{y:g}" if control else f"L{x:g},{y:g}")
                control = None
            elif control:
                mx, my = (control[0] + x) / 2, (control[1] + y) / 2
                out.append(f"Q{control[0]:g},{control[1]:g} {mx:g},{my:g}")
                control = (x, y)
            else:
                control = (x, y)
        out.append("Z")
    return "".join(out)


def text_path(font: Font, text: str, size: float, tracking: float = 0.0) -> tuple[str, float]:
    """The outline of a line of text as one SVG path group (baseline at y 0, y down) and its width in pixels."""
    scale = size / font.units_per_em
    pen, parts = 0.0, []
    for char in text:
        glyph = font.glyph(char)
        if glyph.path:
            parts.append(f'<path transform="translate({pen:.2f},0) scale({scale:.5f},{-scale:.5f})" d="{glyph.path}"/>')
        pen += glyph.advance * scale + tracking
    return "".join(parts), pen - tracking
