#!/usr/bin/env python3
"""Poses a skeleton file at a time and draws it, to watch animations before the game does.

    skeleton.py SKELETON --sprites DIR [--skin NAME ...] [--animation NAME] [--frames N] [--out DIR]
                [--strip] [--gif] [--track-bones BONE ...] [--speed UNITS_PER_S --direction DX,DY]

DIR holds the exported sheets (DIR/<sheet>/<sprite>.svg and manifest.json). Each frame is written as SVG and PNG;
--strip joins them into one picture and --gif into an animated GIF. --track-bones prints, for each bone, how far its
world position moves while the skeleton also travels at the given speed and direction: a planted foot shows as a run
of frames whose positions stay put.
"""

from __future__ import annotations

import argparse
import json
import math
import pathlib
import re
import subprocess

PIXELS_PER_UNIT = 40


# ---- reading the file -------------------------------------------------------------------------------------------


def bezier_progress(curve, u: float) -> float:
    """The eased progress of a key's curve at linear progress u in [0, 1]."""
    if curve == "stepped":
        return 0.0
    if curve in (None, "linear"):
        return u
    cx1, cy1, cx2, cy2 = curve

    def at(p1, p2, s):
        return 3 * (1 - s) ** 2 * s * p1 + 3 * (1 - s) * s * s * p2 + s**3

    lo, hi = 0.0, 1.0
    for _ in range(40):  # Bx is monotonic on [0, 1]
        mid = (lo + hi) / 2
        if at(cx1, cx2, mid) < u:
            lo = mid
        else:
            hi = mid
    return at(cy1, cy2, (lo + hi) / 2)


def sample(keys, time: float, fields):
    """The interpolated values of a timeline at a time, per the format's rules."""
    if time <= keys[0]["time"]:
        return [keys[0][f] for f in fields]
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= time < b["time"]:
            u = (time - a["time"]) / (b["time"] - a["time"])
            e = bezier_progress(a.get("curve", "linear"), u)
            return [a[f] + (b[f] - a[f]) * e for f in fields]
    return [keys[-1][f] for f in fields]


def step(keys, time: float, field: str, default):
    value = default
    for k in keys:
        if k["time"] <= time:
            value = k[field]
    return value


def colour_at(keys, time: float) -> str:
    def channels(c):
        return [int(c[i : i + 2], 16) for i in range(0, 8, 2)]

    if time <= keys[0]["time"]:
        return keys[0]["color"]
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= time < b["time"]:
            e = bezier_progress(a.get("curve", "linear"), (time - a["time"]) / (b["time"] - a["time"]))
            mixed = [round(p + (q - p) * e) for p, q in zip(channels(a["color"]), channels(b["color"]))]
            return "".join(f"{max(0, min(255, v)):02X}" for v in mixed)
    return keys[-1]["color"]


def matmul(m, n):
    a, b, c, d, e, f = m  # x' = a x + c y + e ; y' = b x + d y + f
    a2, b2, c2, d2, e2, f2 = n
    return (
        a * a2 + c * b2,
        b * a2 + d * b2,
        a * c2 + c * d2,
        b * c2 + d * d2,
        a * e2 + c * f2 + e,
        b * e2 + d * f2 + f,
    )


def local_matrix(x, y, rotation, sx, sy):
    r = math.radians(rotation)
    cos, sin = math.cos(r), math.sin(r)
    return (cos * sx, sin * sx, -sin * sy, cos * sy, x, y)


class Posed:
    """A skeleton posed by one animation at one time."""

    def __init__(self, data: dict, animation: str | None, time: float, skins: list[str], placement=(1, 0, 0, 1, 0, 0)):
        self.data = data
        anim = data["animations"].get(animation, {}) if animation else {}
        duration = anim.get("duration", 0)
        t = time % duration if duration > 0 else 0.0
        self.world = {}
        for bone in data["bones"]:
            name = bone["name"]
            tl = anim.get("bones", {}).get(name, {})
            rotation = bone.get("rotation", 0) + (sample(tl["rotate"], t, ["value"])[0] if "rotate" in tl else 0)
            dx, dy = sample(tl["translate"], t, ["x", "y"]) if "translate" in tl else (0, 0)
            kx, ky = sample(tl["scale"], t, ["x", "y"]) if "scale" in tl else (1, 1)
            m = local_matrix(
                bone.get("x", 0) + dx,
                bone.get("y", 0) + dy,
                rotation,
                bone.get("scaleX", 1) * kx,
                bone.get("scaleY", 1) * ky,
            )
            parent = self.world[bone["parent"]] if "parent" in bone else placement
            self.world[name] = matmul(parent, m)
        slots = {s["name"]: s for s in data["slots"]}
        order = step(anim.get("drawOrder", []), t, "order", None) or [s["name"] for s in data["slots"]]
        self.drawn = []
        for name in order:
            slot = slots[name]
            st = anim.get("slots", {}).get(name, {})
            attachment = (
                step(st["attachment"], t, "name", slot.get("attachment"))
                if "attachment" in st
                else slot.get("attachment")
            )
            colour = colour_at(st["color"], t) if "color" in st else slot.get("color", "FFFFFFFF")
            if not attachment:
                continue
            entry = None
            for skin in [*reversed(skins), "default"]:
                entry = data["skins"].get(skin, {}).get(name, {}).get(attachment)
                if entry:
                    break
            if entry:
                self.drawn.append((name, slot["bone"], entry, colour))

    def bone_position(self, bone: str) -> tuple[float, float]:
        m = self.world[bone]
        return m[4], m[5]


# ---- drawing ----------------------------------------------------------------------------------------------------


class SpriteStore:
    def __init__(self, root: pathlib.Path):
        self.root = root
        self._manifests = {}
        self._bodies = {}

    def info(self, ref: str) -> dict:
        sheet, name = ref.split(":", 1)
        if sheet not in self._manifests:
            manifest = json.loads((self.root / sheet / "manifest.json").read_text())
            self._manifests[sheet] = {s["name"]: s for s in manifest["sprites"]}
        if name not in self._manifests[sheet]:
            raise SystemExit(f"sprite {ref!r} is not in the sheet {sheet!r}")
        return self._manifests[sheet][name]

    def body(self, ref: str) -> tuple[str, str]:
        """(defs, shapes) of a sprite, its ids made unique."""
        if ref not in self._bodies:
            sheet, name = ref.split(":", 1)
            text = (self.root / sheet / f"{name}.svg").read_text()
            prefix = "s%d_" % len(self._bodies)
            text = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
            text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)
            defs = re.search(r"<defs>(.*?)</defs>", text, re.S)
            inner = re.search(r"</defs>(.*)</svg>", text, re.S) or re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
            self._bodies[ref] = (defs.group(1) if defs else "", inner.group(1))
        return self._bodies[ref]



def attachment_place(entry: dict, sprites: SpriteStore) -> tuple[tuple, tuple[float, float], tuple[float, float]]:
    """An attachment's matrix on its bone, and its sprite's size and pivot."""
    info = sprites.info(entry["sprite"])
    attach = local_matrix(
        entry.get("x", 0),
        entry.get("y", 0),
        entry.get("rotation", 0),
        entry.get("scaleX", 1),
        entry.get("scaleY", 1),
    )
    return attach, (info["width"], info["height"]), tuple(info["pivot"])

def render(
    posed: Posed,
    sprites: SpriteStore,
    width: int,
    height: int,
    origin,
    zoom: float = 1.0,
    background: str | None = None,
    extra: str = "",
) -> str:
    view = (zoom * PIXELS_PER_UNIT, 0, 0, -zoom * PIXELS_PER_UNIT, origin[0], origin[1])
    defs, body = [], []
    for slot, bone, entry, colour in posed.drawn:
        attach, (sw, sh), (px, py) = attachment_place(entry, sprites)
        to_bone = (
            1 / PIXELS_PER_UNIT,
            0,
            0,
            -1 / PIXELS_PER_UNIT,
            -px * sw / PIXELS_PER_UNIT,
            py * sh / PIXELS_PER_UNIT,
        )
        m = matmul(view, matmul(posed.world[bone], matmul(attach, to_bone)))
        d, shapes = sprites.body(entry["sprite"])
        defs.append(d)
        alpha = int(colour[6:8], 16) / 255
        tint = colour[:6].upper() != "FFFFFF"
        filt = ""
        if tint:
            r, g, b = (int(colour[i : i + 2], 16) / 255 for i in (0, 2, 4))
            fid = f"tint{len(defs)}"
            defs.append(
                f'<filter id="{fid}"><feColorMatrix type="matrix" values="{r} 0 0 0 0 0 {g} 0 0 0 0 0 {b} 0 0 0 0 0 1 0"/></filter>'
            )
            filt = f' filter="url(#{fid})"'
        opacity = f' opacity="{alpha:.3f}"' if alpha < 1 else ""
        body.append(f'<g transform="matrix({",".join(f"{v:.5f}" for v in m)})"{opacity}{filt}>{shapes}</g>')
    back = f'<rect width="{width}" height="{height}" fill="{background}"/>' if background else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"><defs>{"".join(dict.fromkeys(defs))}</defs>'
        f'{back}{extra}{"".join(body)}</svg>'
    )


def bounds(posed: Posed, sprites: SpriteStore) -> tuple[float, float, float, float]:
    """World-space box of everything drawn."""
    xs, ys = [], []
    for slot, bone, entry, colour in posed.drawn:
        attach, (sw, sh), (px, py) = attachment_place(entry, sprites)
        m = matmul(posed.world[bone], attach)
        for cx, cy in ((0, 0), (sw, 0), (0, sh), (sw, sh)):
            x, y = (cx - px * sw) / PIXELS_PER_UNIT, (py * sh - cy) / PIXELS_PER_UNIT
            xs.append(m[0] * x + m[2] * y + m[4])
            ys.append(m[1] * x + m[3] * y + m[5])
    return (min(xs), min(ys), max(xs), max(ys)) if xs else (0, 0, 0, 0)


def to_png(svg_path: pathlib.Path) -> pathlib.Path:
    png = svg_path.with_suffix(".png")
    subprocess.run(["rsvg-convert", str(svg_path), "-o", str(png)], check=True)
    return png


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("skeleton", type=pathlib.Path)
    parser.add_argument("--sprites", type=pathlib.Path, required=True)
    parser.add_argument("--skin", action="append", default=[])
    parser.add_argument("--animation")
    parser.add_argument("--frames", type=int, default=1)
    parser.add_argument("--zoom", type=float, default=2.0)
    parser.add_argument("--mirror", action="store_true", help="X scale -1, as the game shows the other diagonal")
    parser.add_argument("--out", type=pathlib.Path, default=pathlib.Path("preview-out"))
    parser.add_argument("--strip", action="store_true")
    parser.add_argument("--gif", action="store_true")
    parser.add_argument("--track-bones", nargs="*", default=[])
    parser.add_argument("--speed", type=float, default=0.0, help="world units per second the skeleton travels")
    parser.add_argument("--direction", default="0,0", help="unit direction of travel, x,y")
    args = parser.parse_args()

    data = json.loads(args.skeleton.read_text())
    sprites = SpriteStore(args.sprites)
    anim = data["animations"].get(args.animation, {}) if args.animation else {}
    duration = anim.get("duration", 0)
    times = [duration * i / args.frames for i in range(args.frames)] if duration > 0 else [0.0]
    placement = (-1, 0, 0, 1, 0, 0) if args.mirror else (1, 0, 0, 1, 0, 0)
    poses = [Posed(data, args.animation, t, args.skin, placement) for t in times]
    boxes = [bounds(p, sprites) for p in poses]
    x0, y0 = min(b[0] for b in boxes) - 0.3, min(b[1] for b in boxes) - 0.3
    x1, y1 = max(b[2] for b in boxes) + 0.3, max(b[3] for b in boxes) + 0.3
    scale = args.zoom * PIXELS_PER_UNIT
    width, height = math.ceil((x1 - x0) * scale), math.ceil((y1 - y0) * scale)
    origin = (-x0 * scale, y1 * scale)
    args.out.mkdir(parents=True, exist_ok=True)
    stem = args.skeleton.name.split(".")[0] + (f"_{args.animation}" if args.animation else "")
    ground = f'<ellipse cx="{origin[0]:.1f}" cy="{origin[1]:.1f}" rx="{0.9 * scale:.1f}" ry="{0.3 * scale:.1f}" fill="#6A3570" opacity="0.18"/>'
    pngs = []
    for i, posed in enumerate(poses):
        path = args.out / f"{stem}_{i:02d}.svg"
        path.write_text(render(posed, sprites, width, height, origin, args.zoom, "#FFF3E6", ground))
        pngs.append(str(to_png(path)))
    if args.strip and len(pngs) > 1:
        subprocess.run(["convert", *pngs, "+append", str(args.out / f"{stem}_strip.png")], check=True)
    if args.gif and len(pngs) > 1:
        delay = max(2, round(100 * duration / len(pngs)))
        subprocess.run(
            ["convert", "-delay", str(delay), "-loop", "0", *pngs, str(args.out / f"{stem}.gif")], check=True
        )
    if args.track_bones:
        dx, dy = (float(v) for v in args.direction.split(","))
        for bone in args.track_bones:
            track = []
            for t, posed in zip(times, poses):
                x, y = posed.bone_position(bone)
                track.append((x + dx * args.speed * t, y + dy * args.speed * t))
            print(bone, " ".join(f"({x * PIXELS_PER_UNIT:.1f},{y * PIXELS_PER_UNIT:.1f})" for x, y in track), "px")
    print(f"{len(pngs)} frames in {args.out}")


if __name__ == "__main__":
    main()
