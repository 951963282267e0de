#!/usr/bin/env python3
"""Bakes the game's art and fonts into a build's content folder, redoing only what changed.

    bake.py --content OUT --work WORK --atlas-tool PATH [--jobs N]

Art: content/art/export.py writes each sheet's SVG files and manifest into WORK/svg; each SVG is rasterised with
rsvg-convert into WORK/png (in parallel, skipped when the SVG's hash is unchanged), and veloria-atlas packs a sheet
into OUT/art/<sheet>.atlas and its pages whenever its list of pictures changed. content/art/export_skeletons.py writes
the skeletons, which are copied into OUT/skeletons when their text changed. Fonts are copied into OUT/fonts.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import glob
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import time

from skins import bake_skins

ROOT = pathlib.Path(__file__).resolve().parents[2]
EXPORT = ROOT / "content" / "art" / "export.py"
EXPORT_SKELETONS = ROOT / "content" / "art" / "export_skeletons.py"

# The fonts the game's text uses, from Debian's font packages.
FONTS = [
    "truetype/quicksand/Quicksand-*.ttf",
    "truetype/comfortaa/Comfortaa-*.ttf",
    "truetype/tlwg/Loma.ttf",
    "truetype/tlwg/Loma-Bold.ttf",
    "truetype/wqy/wqy-microhei.ttc",
    "truetype/dejavu/DejaVuSans.ttf",
    "truetype/dejavu/DejaVuSans-Bold.ttf",
]
FONT_ROOT = pathlib.Path("/usr/share/fonts")


# Sheets whose pictures are only ever placed by their pivots (world sprites and skeleton parts), so their
# transparent margins can go. Walls are cut by fractions of their width and interface pictures fill rectangles.
TRIMMED_SHEETS = ("world_decor", "world_street", "equipment_", "people_", "effects")


class BakeError(Exception):
    pass


def file_hash(*parts: bytes) -> str:
    digest = hashlib.sha256()
    for part in parts:
        digest.update(part)
        digest.update(b"\0")
    return digest.hexdigest()


def load_json(path: pathlib.Path) -> dict:
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def save_json(path: pathlib.Path, data: dict) -> None:
    temporary = path.with_suffix(".tmp")
    temporary.write_text(json.dumps(data, indent=1, sort_keys=True))
    temporary.replace(path)


def rasterise(svg: pathlib.Path, png: pathlib.Path, width: int, height: int) -> None:
    png.parent.mkdir(parents=True, exist_ok=True)
    temporary = png.with_suffix(".tmp.png")
    result = subprocess.run(
        ["rsvg-convert", "--width", str(width), "--height", str(height), "--output", str(temporary), str(svg)],
        capture_output=True,
        text=True,
    )
    if result.returncode != 0:
        raise BakeError(f"{svg}: rsvg-convert failed: {result.stderr.strip()}")
    temporary.replace(png)


def bake_art(content: pathlib.Path, work: pathlib.Path, atlas_tool: pathlib.Path, jobs: int) -> tuple[int, int]:
    svg_root, png_root, lists = work / "svg", work / "png", work / "lists"
    result = subprocess.run([sys.executable, str(EXPORT), str(svg_root)], capture_output=True, text=True)
    if result.returncode != 0:
        raise BakeError(f"art export failed:\n{result.stderr.strip() or result.stdout.strip()}")

    cache_path = work / "hashes.json"
    cache = load_json(cache_path)
    new_cache: dict[str, str] = {}
    jobs_to_run = []
    sheets = []
    for manifest_path in sorted(svg_root.glob("*/manifest.json")):
        manifest = json.loads(manifest_path.read_text())
        sheet = manifest["sheet"]
        lines = []
        for sprite in manifest["sprites"]:
            name = sprite["name"]
            if any(c.isspace() or c == "=" for c in name):
                raise BakeError(f"sheets/{sheet}.py: sprite name {name!r} may not contain spaces or '='")
            svg = svg_root / sheet / f"{name}.svg"
            png = png_root / sheet / f"{name}.png"
            width, height = int(sprite["width"]), int(sprite["height"])
            key = f"{sheet}:{name}"
            digest = file_hash(svg.read_bytes(), f"{width}x{height}".encode())
            new_cache[key] = digest
            if cache.get(key) != digest or not png.exists():
                jobs_to_run.append((svg, png, width, height))
            pivot = sprite.get("pivot", [0.5, 0.5])
            line = f"sprite {name} {png} {width} {height} {pivot[0]} {pivot[1]}"
            if sprite.get("border"):
                line += " " + " ".join(str(int(b)) for b in sprite["border"])
            lines.append(line + f" # {digest}")
        sheets.append((sheet, lines))

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(rasterise, *job) for job in jobs_to_run]
        errors = [str(f.exception()) for f in futures if f.exception()]
    if errors:
        # Keep the hashes of what did succeed, so the next bake redoes only the failures.
        failed = {f"{job[0].parent.name}:{job[0].stem}" for job, f in zip(jobs_to_run, futures) if f.exception()}
        save_json(cache_path, {k: v for k, v in new_cache.items() if k not in failed and cache.get(k) is not None})
        raise BakeError("\n".join(errors))
    save_json(cache_path, new_cache)

    art_out = content / "art"
    art_out.mkdir(parents=True, exist_ok=True)
    lists.mkdir(parents=True, exist_ok=True)
    # A new packer packs differently, so its own bytes are part of every sheet's stamp.
    packer = file_hash(atlas_tool.read_bytes())
    to_pack = []
    for sheet, lines in sheets:
        # The packer reads only what precedes each line's '#', so the hashes make the list change with the art.
        stamp = file_hash(packer.encode(), "\n".join(lines).encode())
        stamp_path = lists / f"{sheet}.stamp"
        atlas = art_out / f"{sheet}.atlas"
        if atlas.exists() and stamp_path.exists() and stamp_path.read_text() == stamp:
            continue
        remove_atlas(atlas)
        list_path = lists / f"{sheet}.txt"
        list_path.write_text("".join(line.split(" # ")[0] + "\n" for line in lines))
        to_pack.append((sheet, list_path, stamp_path, stamp))

    def pack(sheet, list_path, stamp_path, stamp) -> None:
        command = [str(atlas_tool), sheet, str(list_path), str(art_out)]
        if sheet.startswith(TRIMMED_SHEETS):
            command.append("--trim")
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            raise BakeError(result.stderr.strip())
        stamp_path.write_text(stamp)

    # Sheets pack independently, so they pack side by side.
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(pack, *job) for job in to_pack]
        errors = [str(f.exception()) for f in futures if f.exception()]
    if errors:
        raise BakeError("\n".join(errors))
    packed = len(to_pack)
    current = {sheet for sheet, _ in sheets}
    for atlas in art_out.glob("*.atlas"):
        if atlas.stem not in current:
            remove_atlas(atlas)
    return len(jobs_to_run), packed


def remove_atlas(atlas: pathlib.Path) -> None:
    """Deletes an atlas and the pages and tiles it names."""
    if not atlas.exists():
        return
    for word in atlas.read_text().split():
        if word.startswith("file="):
            (atlas.parent / word[len("file="):]).unlink(missing_ok=True)
    atlas.unlink()


def bake_skeletons(content: pathlib.Path, work: pathlib.Path) -> int:
    """Writes every skeleton into OUT/skeletons, touching only files whose text changed and removing old ones."""
    staging, out = work / "skeletons", content / "skeletons"
    # The sheets' manifests are already written, so the export checks sprite names against them.
    result = subprocess.run(
        [sys.executable, str(EXPORT_SKELETONS), str(staging), "--sprites", str(work / "svg")],
        capture_output=True,
        text=True,
    )
    if result.returncode != 0:
        raise BakeError(f"skeleton export failed:\n{result.stderr.strip() or result.stdout.strip()}")
    out.mkdir(parents=True, exist_ok=True)
    # The export lists one skeleton a line, "name: ..."; files in staging from removed skeletons are not current.
    current = {line.split(":", 1)[0] + ".skel.json" for line in result.stdout.splitlines() if ":" in line}
    copied = 0
    for name in sorted(current):
        source, target = staging / name, out / name
        text = source.read_bytes()
        if target.exists() and target.read_bytes() == text:
            continue
        temporary = target.with_suffix(".tmp")
        temporary.write_bytes(text)
        temporary.replace(target)
        copied += 1
    for stale in out.glob("*.skel.json"):
        if stale.name not in current:
            stale.unlink()
    return copied


# The intro clip's cast: baked pictures, in the order the intro tool takes them.
INTRO_CAST = ["loading/background", "logo/logo", "portraits/femaleeuro", "portraits/femaleafro", "portraits/maleeuro"]


def bake_intro(content: pathlib.Path, work: pathlib.Path, intro_tool: pathlib.Path) -> int:
    """Composes OUT/video/intro.ogv from the rasterised pictures, when they or the tool changed."""
    pictures = [work / "png" / f"{name}.png" for name in INTRO_CAST]
    missing = [str(p) for p in pictures if not p.exists()]
    if missing:
        raise BakeError(f"the intro needs pictures that were not drawn: {', '.join(missing)}")
    stamp = file_hash(intro_tool.read_bytes(), *(p.read_bytes() for p in pictures))
    out = content / "video" / "intro.ogv"
    stamp_path = work / "intro.stamp"
    if out.exists() and stamp_path.exists() and stamp_path.read_text() == stamp:
        return 0
    out.parent.mkdir(parents=True, exist_ok=True)
    result = subprocess.run([str(intro_tool), str(out), *map(str, pictures)], capture_output=True, text=True)
    if result.returncode != 0:
        raise BakeError(f"intro: {result.stderr.strip()}")
    stamp_path.write_text(stamp)
    return 1


def copy_fonts(content: pathlib.Path) -> int:
    out = content / "fonts"
    out.mkdir(parents=True, exist_ok=True)
    copied = 0
    for pattern in FONTS:
        matches = glob.glob(str(FONT_ROOT / pattern))
        if not matches:
            raise BakeError(f"font {FONT_ROOT / pattern} is missing: install the packages in scripts/packages.txt")
        for source in map(pathlib.Path, matches):
            target = out / source.name
            if target.exists() and target.stat().st_size == source.stat().st_size and target.stat().st_mtime >= source.stat().st_mtime:
                continue
            shutil.copy2(source, target)
            copied += 1
    return copied


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=pathlib.Path, required=True, help="the build's content folder")
    parser.add_argument("--work", type=pathlib.Path, required=True, help="intermediate files and the hash cache")
    parser.add_argument("--atlas-tool", type=pathlib.Path, required=True)
    parser.add_argument("--intro-tool", type=pathlib.Path, help="veloria-intro; without it no intro is made")
    parser.add_argument("--jobs", type=int, default=min(3, os.cpu_count() or 1))
    args = parser.parse_args()
    start = time.monotonic()
    args.work.mkdir(parents=True, exist_ok=True)
    try:
        rasterised, packed = bake_art(args.content, args.work, args.atlas_tool, args.jobs)
        skeletons = bake_skeletons(args.content, args.work)
        fonts = copy_fonts(args.content)
        skins = bake_skins(args.content, args.work, args.atlas_tool)
        intro = bake_intro(args.content, args.work, args.intro_tool) if args.intro_tool else 0
    except (BakeError, OSError) as error:
        print(f"bake: {error}", file=sys.stderr)
        return 1
    print(f"bake: {rasterised} pictures drawn, {packed} sheets packed, {skeletons} skeletons written, {fonts} fonts copied, "
          f"{skins} skins packed, {intro} intro made in {time.monotonic() - start:.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
