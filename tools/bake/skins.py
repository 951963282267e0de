"""Packs the remotely loaded character skins into the backend's seed storage.

Each skin is one ".ss" package: a GZip stream around the binary record {TextureData, SkeletonData,
SkeletonAtlas, Hash} that the game's skin loader reads (the layout is the one of `FilesCompressor` in
src/game/startup/skins). A package carries one texture, so every picture its skeleton names, from whichever
sheet, is packed into one sheet of the skin's own. Storage/Android/SkinsMeta lists every package with the same
stamp, so a stored copy stays current until the character's art changes."""

from __future__ import annotations

import gzip
import hashlib
import json
import pathlib
import re
import struct
import subprocess

# The skins, each named after the skeleton it wears.
SKINS = (
    *(
        f"employee_{name}"
        for name in (
            "alejandro", "billy", "courtney", "dita", "gretta", "jane", "kamilla",
            "katherine", "matti", "michel", "monica", "rouse", "tamara",
        )
    ),
    "customer_female",
    "customer_male",
)

# A picture a skeleton names: "sheet:sprite".
PICTURE = re.compile(r'"([a-z0-9_]+):([^"\s]+)"')


class SkinError(Exception):
    pass

CLASS_NAME = "EmployerRigData+SerializedData"
MEMBERS = ("TextureData", "SkeletonData", "SkeletonAtlas", "Hash")
LIBRARY = "Veloria"
ROOT_ID, LIBRARY_ID, TEXTURE_ID, SKELETON_ID, ATLAS_ID = 1, 2, 3, 4, 5


def _string(text: str) -> bytes:
    data = text.encode("utf-8")
    length, prefix = len(data), bytearray()
    while True:
        part = length & 0x7F
        length >>= 7
        prefix.append(part | 0x80 if length else part)
        if not length:
            return bytes(prefix) + data


def record(texture: bytes, skeleton: str, atlas: str, stamp: int) -> bytes:
    """The binary record of one package."""
    out = bytearray()
    out += bytes([0]) + struct.pack("<iiii", ROOT_ID, -1, 1, 0)
    out += bytes([12]) + struct.pack("<i", LIBRARY_ID) + _string(LIBRARY)
    out += bytes([5]) + struct.pack("<i", ROOT_ID) + _string(CLASS_NAME) + struct.pack("<i", len(MEMBERS))
    for member in MEMBERS:
        out += _string(member)
    out += bytes([7, 1, 1, 0, 2, 8]) + struct.pack("<i", LIBRARY_ID)
    out += bytes([9]) + struct.pack("<i", TEXTURE_ID)
    out += bytes([6]) + struct.pack("<i", SKELETON_ID) + _string(skeleton)
    out += bytes([6]) + struct.pack("<i", ATLAS_ID) + _string(atlas)
    out += struct.pack("<i", stamp)
    out += bytes([15]) + struct.pack("<ii", TEXTURE_ID, len(texture)) + bytes([2]) + texture
    out += bytes([11])
    return bytes(out)


def stamp_of(*parts: bytes) -> int:
    """A signed 32-bit stamp that changes with the package's content."""
    digest = hashlib.sha256(b"\0".join(parts)).digest()
    return struct.unpack("<i", digest[:4])[0]


def skin_sheet(name: str, skeleton: str, work: pathlib.Path, atlas_tool: pathlib.Path) -> tuple[bytes, str]:
    """Packs every picture the skeleton names into one page of the skin's own; returns its PNG and atlas."""
    lines = {}
    for sheet, sprite in sorted(set(PICTURE.findall(skeleton))):
        listed = work / "lists" / f"{sheet}.txt"
        if not listed.exists():
            continue
        if sheet not in lines:
            lines[sheet] = {line.split(" ")[1]: line for line in listed.read_text().splitlines() if line}
        if sprite not in lines[sheet]:
            raise SkinError(f"skin {name}: {sheet}:{sprite} is not in its sheet")
    wanted = set(PICTURE.findall(skeleton))
    chosen = sorted(line for sheet, sprites in lines.items() for sprite, line in sprites.items()
                    if (sheet, sprite) in wanted)
    names = [line.split(" ")[1] for line in chosen]
    if len(names) != len(set(names)):
        raise SkinError(f"skin {name}: two sheets hold pictures of one name")
    out = work / "skins"
    out.mkdir(parents=True, exist_ok=True)
    sheet_name = f"skin_{name}"
    listing = "".join(line + "\n" for line in chosen)
    list_path, atlas_path = out / f"{sheet_name}.txt", out / f"{sheet_name}.atlas"
    page = out / f"{sheet_name}_0.png"
    if not (list_path.exists() and list_path.read_text() == listing and atlas_path.exists() and page.exists()):
        list_path.write_text(listing)
        result = subprocess.run([str(atlas_tool), sheet_name, str(list_path), str(out), "--trim"],
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise SkinError(f"skin {name}: {result.stderr.strip()}")
    if (out / f"{sheet_name}_1.png").exists():
        raise SkinError(f"skin {name}: its pictures take more than one page")
    return page.read_bytes(), atlas_path.read_text(encoding="utf-8")


def bake_skins(content: pathlib.Path, work: pathlib.Path, atlas_tool: pathlib.Path) -> int:
    """Writes every package and the meta into OUT/backend/storage/Android; returns how many changed."""
    out = content / "backend" / "storage" / "Android"
    out.mkdir(parents=True, exist_ok=True)
    meta, written = [], 0
    for name in SKINS:
        skeleton = (content / "skeletons" / f"{name}.skel.json").read_text(encoding="utf-8")
        try:
            texture, atlas = skin_sheet(name, skeleton, work, atlas_tool)
        except (SkinError, OSError) as error:
            raise OSError(str(error)) from error
        stamp = stamp_of(texture, skeleton.encode(), atlas.encode())
        package = gzip.compress(record(texture, skeleton, atlas, stamp), compresslevel=1, mtime=0)
        target = out / f"{name}.ss"
        if not target.exists() or target.read_bytes() != package:
            temporary = target.with_suffix(".tmp")
            temporary.write_bytes(package)
            temporary.replace(target)
            written += 1
        meta.append({"Name": name, "Hash": stamp})
    text = json.dumps({"IncludedMeta": meta}, indent=1)
    meta_path = out / "SkinsMeta"
    if not meta_path.exists() or meta_path.read_text() != text:
        temporary = meta_path.with_suffix(".tmp")
        temporary.write_text(text)
        temporary.replace(meta_path)
    return written
