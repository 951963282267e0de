"""Building a skeleton file: bones, slots, skins, events and animations, written as JSON."""

from __future__ import annotations

import json
from dataclasses import dataclass, field

EASE = [0.42, 0.0, 0.58, 1.0]  # ease in and out
EASE_OUT = [0.2, 0.6, 0.35, 1.0]
SPRING = [0.3, 1.4, 0.6, 1.0]  # soft overshoot
LINEAR = "linear"
STEPPED = "stepped"


def _r(v: float) -> float:
    return round(v, 4)


@dataclass
class Bone:
    name: str
    parent: str | None = None
    x: float = 0.0
    y: float = 0.0
    rotation: float = 0.0
    length: float = 0.0
    scale_x: float = 1.0
    scale_y: float = 1.0

    def to_json(self) -> dict:
        out = {"name": self.name}
        if self.parent:
            out["parent"] = self.parent
        for key in ("x", "y", "rotation", "length"):
            if getattr(self, key):
                out[key] = _r(getattr(self, key))
        for key, value in (("scaleX", self.scale_x), ("scaleY", self.scale_y)):
            if value != 1:
                out[key] = _r(value)
        return out


@dataclass
class Slot:
    name: str
    bone: str
    attachment: str | None = None
    color: str = "FFFFFFFF"

    def to_json(self) -> dict:
        out = {"name": self.name, "bone": self.bone}
        if self.attachment:
            out["attachment"] = self.attachment
        if self.color != "FFFFFFFF":
            out["color"] = self.color
        return out


@dataclass
class Animation:
    """Keys of one animation. Times are seconds; bone values are offsets from the setup pose, as the file has them."""

    duration: float
    bones: dict = field(default_factory=dict)
    slots: dict = field(default_factory=dict)
    draw_order: list = field(default_factory=list)
    events: list = field(default_factory=list)

    def key(self, bone: str, timeline: str, time: float, curve=EASE, **values) -> "Animation":
        keys = self.bones.setdefault(bone, {}).setdefault(timeline, [])
        entry = {"time": _r(time), **{k: _r(v) for k, v in values.items()}}
        if curve != LINEAR:
            entry["curve"] = curve
        keys.append(entry)
        keys.sort(key=lambda k: k["time"])
        return self

    def rotate(self, bone: str, keys, curve=EASE) -> "Animation":
        for time, value in keys:
            self.key(bone, "rotate", time, curve, value=value)
        return self

    def translate(self, bone: str, keys, curve=EASE) -> "Animation":
        for time, x, y in keys:
            self.key(bone, "translate", time, curve, x=x, y=y)
        return self

    def scale(self, bone: str, keys, curve=EASE) -> "Animation":
        for time, x, y in keys:
            self.key(bone, "scale", time, curve, x=x, y=y)
        return self

    def attachment(self, slot: str, time: float, name: str | None) -> "Animation":
        keys = self.slots.setdefault(slot, {}).setdefault("attachment", [])
        keys[:] = [k for k in keys if k["time"] != _r(time)] + [{"time": _r(time), "name": name}]
        keys.sort(key=lambda k: k["time"])
        return self

    def color(self, slot: str, keys, curve=EASE) -> "Animation":
        timeline = self.slots.setdefault(slot, {}).setdefault("color", [])
        for time, rgba in keys:
            entry = {"time": _r(time), "color": rgba}
            if curve != LINEAR:
                entry["curve"] = curve
            timeline.append(entry)
        timeline.sort(key=lambda k: k["time"])
        return self

    def order(self, time: float, slots: list[str] | None) -> "Animation":
        self.draw_order.append({"time": _r(time), "order": slots})
        return self

    def event(self, time: float, name: str, **payload) -> "Animation":
        self.events.append({"time": _r(time), "name": name, **payload})
        self.events.sort(key=lambda e: e["time"])
        return self

    def to_json(self) -> dict:
        out = {"duration": _r(self.duration)}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        if self.draw_order:
            out["drawOrder"] = self.draw_order
        if self.events:
            out["events"] = self.events
        return out


@dataclass
class Skeleton:
    name: str
    bones: list[Bone] = field(default_factory=list)
    slots: list[Slot] = field(default_factory=list)
    skins: dict = field(default_factory=lambda: {"default": {}})
    events: dict = field(default_factory=dict)
    animations: dict[str, Animation] = field(default_factory=dict)
    required_animations: tuple[str, ...] = ()  # names the game plays, checked on export
    required_skins: tuple[str, ...] = ()

    def bone(
        self, name: str, parent: str | None = None, x=0.0, y=0.0, rotation=0.0, length=0.0, scale_x=1.0, scale_y=1.0
    ) -> Bone:
        if parent is not None and not any(b.name == parent for b in self.bones):
            raise ValueError(f"{self.name}: bone {name!r} names the unknown parent {parent!r}")
        b = Bone(name, parent, x, y, rotation, length, scale_x, scale_y)
        self.bones.append(b)
        return b

    def slot(self, name: str, bone: str, attachment: str | None = None, color: str = "FFFFFFFF") -> Slot:
        s = Slot(name, bone, attachment, color)
        self.slots.append(s)
        return s

    def attach(
        self, skin: str, slot: str, attachment: str, sprite: str, x=0.0, y=0.0, rotation=0.0, scale=1.0, scale_x=1.0
    ) -> None:
        if not any(s.name == slot for s in self.slots):
            raise ValueError(f"{self.name}: skin {skin!r} fills the unknown slot {slot!r}")
        entry = {"sprite": sprite}
        for key, value, default in (("x", x, 0), ("y", y, 0), ("rotation", rotation, 0)):
            if value != default:
                entry[key] = _r(value)
        if scale != 1 or scale_x != 1:
            entry["scaleX"] = _r(scale * scale_x)
            entry["scaleY"] = _r(scale)
        self.skins.setdefault(skin, {}).setdefault(slot, {})[attachment] = entry

    def animation(self, name: str, duration: float) -> Animation:
        if name in self.animations:
            raise ValueError(f"{self.name}: animation {name!r} is defined twice")
        a = Animation(duration)
        self.animations[name] = a
        return a

    def bone_named(self, name: str) -> Bone:
        return next(b for b in self.bones if b.name == name)

    def to_json(self) -> dict:
        return {
            "format": "veloria-skeleton",
            "version": 1,
            "name": self.name,
            "bones": [b.to_json() for b in self.bones],
            "slots": [s.to_json() for s in self.slots],
            "skins": self.skins,
            "events": self.events,
            "animations": {name: a.to_json() for name, a in self.animations.items()},
        }

    def text(self) -> str:
        return json.dumps(self.to_json(), indent=1)


def problems(sk: Skeleton, sprite_names: set[str]) -> list[str]:
    """What would make the file wrong for the runtime: unknown names, unsorted keys, bad curves or draw orders."""
    out = [f"the game plays {name}, which is missing" for name in sk.required_animations if name not in sk.animations]
    out += [f"the game shows the skin {name}, which is missing" for name in sk.required_skins if name not in sk.skins]
    bones = {b.name for b in sk.bones}
    slots = [s.name for s in sk.slots]
    for s in sk.slots:
        if s.bone not in bones:
            out.append(f"slot {s.name} hangs on the unknown bone {s.bone}")
    for skin, by_slot in sk.skins.items():
        for slot, entries in by_slot.items():
            if slot not in slots:
                out.append(f"skin {skin} fills the unknown slot {slot}")
            for attachment, entry in entries.items():
                if entry["sprite"] not in sprite_names:
                    out.append(f"skin {skin}, slot {slot}, attachment {attachment}: no sprite {entry['sprite']}")
    for name, anim in sk.animations.items():
        for bone, timelines in anim.bones.items():
            if bone not in bones:
                out.append(f"{name}: unknown bone {bone}")
            for timeline, keys in timelines.items():
                times = [k["time"] for k in keys]
                if times != sorted(times) or len(set(times)) != len(times):
                    out.append(f"{name}: {bone}.{timeline} keys are not in strictly increasing time")
                for k in keys:
                    c = k.get("curve", LINEAR)
                    if isinstance(c, list) and not (0 <= c[0] <= 1 and 0 <= c[2] <= 1):
                        out.append(f"{name}: {bone}.{timeline} has a curve whose x leaves [0, 1]")
                    if k["time"] > anim.duration + 1e-6:
                        out.append(f"{name}: {bone}.{timeline} has a key after the end")
        for slot in anim.slots:
            if slot not in slots:
                out.append(f"{name}: unknown slot {slot}")
        for key in anim.draw_order:
            if key["order"] is not None and sorted(key["order"]) != sorted(slots):
                out.append(f"{name}: a draw order at {key['time']} does not list every slot once")
        for event in anim.events:
            if event["name"] not in sk.events:
                out.append(f"{name}: undeclared event {event['name']}")
    return out
