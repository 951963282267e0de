#!/usr/bin/env python3
"""Bakes the game's music, sound effects and voices into Ogg Vorbis files.

    audio.py SRC_DIR OUT_DIR [-j JOBS]

Sources below SRC_DIR, by folder:

    music/*.abc     tunes that loop: ABC -> MIDI -> WAV, with the release tail of the last bar folded onto
                    the first, so the clip loops without a gap or a click
    effects/*.abc   one-shot effects written as notes
    effects/*.sox   one-shot noises written as layered sox recipes (format below)
    voices/*.voice  short wordless voices written as syllables (format below)

Each becomes OUT_DIR/audio/<file name without extension>.ogg, so names must be unique across folders.
Effects and voices are trimmed of leading and trailing silence and given short fades; everything is then
brought to one loudness per folder, never above a peak of -1 dBFS.

The bake is incremental: a hash of the source, this script and the sound font is kept beside the outputs, and
a clip whose hash did not change is left alone. Outputs whose source was removed are deleted.

A .sox recipe holds one layer per line, mixed together. A layer is what follows `sox -n out.wav` (a `synth`
and its effects), optionally prefixed by `@SECONDS` to start it later:

    # coin-like ping: a sine with a quick fall, and a soft click on top
    synth 0.25 sine 1760 fade q 0.002 0.25 0.22
    @0.01 synth 0.01 pinknoise gain -18

A line `length SECONDS` gives the clip that exact length instead of trimming its end: for a tick that loops,
the silence after it sets the pace.

A .voice file starts with `voice male` or `voice female` and then lists syllables, one a line:

    VOWEL PITCH_FROM PITCH_TO SECONDS [growl=0..100] [breath=0..1] [gain=DB] [gap=SECONDS]

VOWEL is one of a e i o u (open vowels) or m (a closed-mouth hum). The pitch glides from PITCH_FROM to
PITCH_TO (Hz). `growl` rolls the voice like an angry "rr" (percent depth), `breath` mixes in air (1 is a pure
whisper or sigh), `gap` is the pause before the syllable (negative overlaps it with the one before).
"""

from __future__ import annotations

import argparse
import array
import concurrent.futures
import dataclasses
import hashlib
import math
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile

SOUND_FONT = pathlib.Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RATE = 44100
PEAK_CEILING_DB = -1.0

# Loudness targets: music sits under everything; effects and voices are measured on their loudest 200 ms,
# so that a short click and a long chime come out equally loud.
MUSIC_RMS_DB = -20.0
EFFECT_RMS_DB = -15.0
VOICE_RMS_DB = -17.0
LOUDNESS_WINDOW_S = 0.2
OGG_QUALITY = {"music": "4", "effect": "5", "voice": "4"}

# Formants of an adult male voice (Hz); a female voice scales them up.
FORMANTS = {
    "a": (730, 1090, 2440),
    "e": (530, 1840, 2480),
    "i": (300, 2200, 2900),
    "o": (570, 840, 2410),
    "u": (320, 800, 2240),
    "m": (260, 1100, 2300),
}
FORMANT_BANDWIDTHS_HZ = (90, 120, 170)
FORMANT_GAINS_DB = (0, -6, -14)
FEMALE_FORMANT_SCALE = 1.17


class BakeError(Exception):
    def __init__(self, source: pathlib.Path, message: str):
        super().__init__(f"{source}: {message}")


@dataclasses.dataclass(frozen=True)
class Clip:
    name: str
    kind: str  # music, effect or voice
    source: pathlib.Path


def find_clips(src: pathlib.Path) -> list[Clip]:
    layout = [("music", "*.abc", "music"), ("effects", "*.abc", "effect"), ("effects", "*.sox", "effect"),
              ("voices", "*.voice", "voice")]
    clips: dict[str, Clip] = {}
    for folder, pattern, kind in layout:
        for path in sorted((src / folder).glob(pattern)):
            if path.stem in clips:
                raise BakeError(path, f"the name {path.stem!r} is also used by {clips[path.stem].source}")
            clips[path.stem] = Clip(path.stem, kind, path)
    return list(clips.values())


def recipe_hash(clip: Clip) -> str:
    digest = hashlib.sha256()
    digest.update(pathlib.Path(__file__).read_bytes())
    font = SOUND_FONT.stat() if SOUND_FONT.exists() else None
    digest.update(f"{clip.kind}|{SOUND_FONT}|{font.st_size if font else 0}".encode())
    digest.update(clip.source.read_bytes())
    return digest.hexdigest()


def run(clip: Clip, args: list[str]) -> str:
    try:
        done = subprocess.run(args, capture_output=True, text=True, check=False)
    except FileNotFoundError:
        raise BakeError(clip.source, f"{args[0]} is not installed (see scripts/packages.txt)") from None
    output = (done.stdout + done.stderr).strip()
    if done.returncode != 0:
        raise BakeError(clip.source, f"{args[0]} failed: {output or 'exit code ' + str(done.returncode)}")
    return output


# --- measuring ------------------------------------------------------------------------------------------


@dataclasses.dataclass
class Levels:
    peak_db: float
    rms_db: float
    window_rms_db: float
    seconds: float


def loudest_window_db(clip: Clip, wav: pathlib.Path) -> float:
    """RMS of the loudest stretch of LOUDNESS_WINDOW_S (the whole clip when shorter), in dBFS.
    Worked out here: sox's own windowed figure is wrong for windows this long."""
    raw = subprocess.run(["sox", str(wav), "-t", "f32", "-c", "1", "-"], capture_output=True, check=False).stdout
    samples = array.array("f")
    samples.frombytes(raw[:len(raw) // 4 * 4])
    window = max(1, min(len(samples), round(LOUDNESS_WINDOW_S * RATE)))
    squares = [0.0]
    for value in samples:
        squares.append(squares[-1] + value * value)
    loudest = max((squares[i + window] - squares[i] for i in range(0, len(samples) - window + 1, 64)), default=0.0)
    return 10 * math.log10(loudest / window) if loudest > 0 else -math.inf


def measure(clip: Clip, wav: pathlib.Path) -> Levels:
    text = run(clip, ["sox", str(wav), "-n", "stats"])

    def field(name: str) -> float:
        match = re.search(rf"^{re.escape(name)}\s+(-?[\d.]+|-inf)", text, re.MULTILINE)
        if not match or match.group(1) == "-inf":
            raise BakeError(clip.source, "the clip is silent")
        return float(match.group(1))

    window = loudest_window_db(clip, wav) if clip.kind != "music" else field("RMS lev dB")
    return Levels(field("Pk lev dB"), field("RMS lev dB"), window, field("Length s"))


# --- rendering notes ------------------------------------------------------------------------------------


def render_abc(clip: Clip, tmp: pathlib.Path) -> tuple[pathlib.Path, pathlib.Path]:
    midi, wav = tmp / "notes.mid", tmp / "notes.wav"
    output = run(clip, ["abc2midi", str(clip.source), "-o", str(midi), "-silent"])
    problems = [line for line in output.splitlines() if re.match(r"(Error|Warning)", line)]
    if problems or not midi.exists():
        raise BakeError(clip.source, "abc2midi: " + ("; ".join(problems) or "no MIDI written"))
    # -C0: chorus modulates with its own clock, which would not line up across the loop point.
    run(clip, ["fluidsynth", "-ni", "-q", "-C0", "-R1", "-g", "0.5", "-r", str(RATE), "-O", "float", "-T", "wav",
               "-F", str(wav), str(SOUND_FONT), str(midi)])
    if not wav.exists() or wav.stat().st_size < 100:
        raise BakeError(clip.source, "fluidsynth wrote no audio")
    return midi, wav


def read_vlq(data: bytes, pos: int) -> tuple[int, int]:
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, pos


def loop_samples(clip: Clip, midi: pathlib.Path) -> int:
    """The length of the tune in samples, whole bars, from the MIDI file's tempo, metre and last event."""
    data = midi.read_bytes()
    division = struct.unpack(">H", data[12:14])[0]
    tempos, bar_ticks, end_tick, pos = set(), division * 4, 0, 14
    while pos + 8 <= len(data):
        length = struct.unpack(">I", data[pos + 4:pos + 8])[0]
        track, tick, running, q = data[pos + 8:pos + 8 + length], 0, 0, 0
        while q < len(track):
            delta, q = read_vlq(track, q)
            tick += delta
            status = track[q]
            if status == 0xFF:
                kind = track[q + 1]
                size, body = read_vlq(track, q + 2)
                if kind == 0x51:
                    tempos.add(int.from_bytes(track[body:body + 3], "big"))
                elif kind == 0x58:
                    bar_ticks = track[body] * division * 4 // (2 ** track[body + 1])
                q = body + size
            elif status in (0xF0, 0xF7):
                size, body = read_vlq(track, q + 1)
                q = body + size
            else:
                if status & 0x80:
                    running, q = status, q + 1
                q += 1 if running & 0xF0 in (0xC0, 0xD0) else 2
        end_tick = max(end_tick, tick)
        pos += 8 + length
    if len(tempos) != 1:
        raise BakeError(clip.source, "a looping tune needs exactly one tempo (Q:) for its whole length")
    bars = round(end_tick / bar_ticks)
    if bars < 1:
        raise BakeError(clip.source, "the tune is shorter than a bar")
    micros_per_quarter = tempos.pop()
    return round(bars * bar_ticks / division * micros_per_quarter * RATE / 1_000_000)


def fold_loop(clip: Clip, wav: pathlib.Path, samples: int, tmp: pathlib.Path) -> pathlib.Path:
    """Mixes what rings on past the end of the tune onto its start: playing the result in a loop sounds
    exactly like the tune played over and over."""
    head, tail, out = tmp / "head.wav", tmp / "tail.wav", tmp / "loop.wav"
    run(clip, ["sox", str(wav), str(head), "trim", "0", f"{samples}s"])
    run(clip, ["sox", str(wav), str(tail), "trim", f"{samples}s"])
    if measure_samples(clip, head) < samples:
        raise BakeError(clip.source, "the rendered tune is shorter than its bars")
    if measure_samples(clip, tail) >= samples:
        raise BakeError(clip.source, "the release tail is longer than the tune itself")
    run(clip, ["sox", "-m", "-v", "1", str(head), "-v", "1", str(tail), str(out)])
    return out


def measure_samples(clip: Clip, wav: pathlib.Path) -> int:
    return int(run(clip, ["soxi", "-s", str(wav)]).split()[-1])


# --- rendering recipes ----------------------------------------------------------------------------------


def recipe_length(clip: Clip) -> float | None:
    """The fixed length a .sox recipe asks for, if any."""
    if clip.source.suffix != ".sox":
        return None
    for number, line in enumerate(clip.source.read_text().splitlines(), start=1):
        words = line.split("#", 1)[0].split()
        if words and words[0] == "length":
            try:
                seconds = float(words[1]) if len(words) == 2 else 0.0
            except ValueError:
                seconds = 0.0
            if not 0.005 <= seconds <= 10:
                raise BakeError(clip.source, f"line {number}: write `length SECONDS`, 0.005 to 10")
            return seconds
    return None


def render_sox(clip: Clip, tmp: pathlib.Path) -> pathlib.Path:
    layers = []
    for number, line in enumerate(clip.source.read_text().splitlines(), start=1):
        line = line.split("#", 1)[0].strip()
        if not line or line.split()[0] == "length":
            continue
        words = line.split()
        delay = 0.0
        if words[0].startswith("@"):
            try:
                delay = float(words.pop(0)[1:])
            except ValueError:
                raise BakeError(clip.source, f"line {number}: the start time must be a number of seconds") from None
        layer = tmp / f"layer{len(layers)}.wav"
        try:
            run(clip, ["sox", "-r", str(RATE), "-c", "1", "-n", "-b", "32", "-e", "float", str(layer), *words,
                       "pad", str(delay)])
        except BakeError as error:
            raise BakeError(clip.source, f"line {number}: {str(error).split(': ', 1)[1]}") from None
        layers.append(layer)
    if not layers:
        raise BakeError(clip.source, "the recipe has no layers")
    return mix(clip, layers, tmp / "recipe.wav")


def mix(clip: Clip, layers: list[pathlib.Path], out: pathlib.Path) -> pathlib.Path:
    if len(layers) == 1:
        shutil.copy(layers[0], out)
        return out
    args = ["sox", "-m"]
    for layer in layers:
        args += ["-v", "1", str(layer)]
    run(clip, [*args, "-b", "32", "-e", "float", str(out)])
    return out


@dataclasses.dataclass
class Syllable:
    vowel: str
    pitch_from: float
    pitch_to: float
    seconds: float
    growl: float = 0.0
    breath: float = 0.0
    gain: float = 0.0
    gap: float = 0.04


def parse_voice(clip: Clip) -> tuple[str, list[Syllable]]:
    sex, syllables = None, []
    for number, line in enumerate(clip.source.read_text().splitlines(), start=1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        where = f"line {number}"
        if words[0] == "voice":
            if len(words) != 2 or words[1] not in ("male", "female"):
                raise BakeError(clip.source, f"{where}: write `voice male` or `voice female`")
            sex = words[1]
            continue
        if len(words) < 4 or words[0] not in FORMANTS:
            raise BakeError(clip.source, f"{where}: expected VOWEL PITCH_FROM PITCH_TO SECONDS, VOWEL one of "
                            + " ".join(FORMANTS))
        try:
            syllable = Syllable(words[0], float(words[1]), float(words[2]), float(words[3]))
            for option in words[4:]:
                key, _, value = option.partition("=")
                if key not in ("growl", "breath", "gain", "gap"):
                    raise BakeError(clip.source, f"{where}: unknown option {key!r}")
                setattr(syllable, key, float(value))
        except ValueError:
            raise BakeError(clip.source, f"{where}: pitches, times and options must be numbers") from None
        if not (40 <= syllable.pitch_from <= 1200 and 40 <= syllable.pitch_to <= 1200 and 0.03 <= syllable.seconds
                <= 3):
            raise BakeError(clip.source, f"{where}: pitch must be 40..1200 Hz and length 0.03..3 s")
        syllables.append(syllable)
    if sex is None:
        raise BakeError(clip.source, "the file must say `voice male` or `voice female`")
    if not syllables:
        raise BakeError(clip.source, "the voice has no syllables")
    return sex, syllables


def render_voice(clip: Clip, tmp: pathlib.Path) -> pathlib.Path:
    sex, syllables = parse_voice(clip)
    scale = FEMALE_FORMANT_SCALE if sex == "female" else 1.0
    float_wav = ["-r", str(RATE), "-c", "1", "-b", "32", "-e", "float"]
    placed, start = [], 0.0
    for index, syllable in enumerate(syllables):
        start = max(0.0, start + (syllable.gap if index else 0.0))
        stem = tmp / f"syllable{index}"
        length = f"{syllable.seconds:.4f}"
        # A sawtooth has the rich harmonics of vocal folds; pink noise stands in for breath.
        sources = []
        if syllable.breath < 1:
            sources.append((f"{stem}_voiced.wav", ["synth", length, "sawtooth",
                                                    f"{syllable.pitch_from:g}-{syllable.pitch_to:g}",
                                                    "gain", f"{20 * log10(1 - syllable.breath):.2f}"]))
        if syllable.breath > 0:
            sources.append((f"{stem}_breath.wav", ["synth", length, "pinknoise", "gain",
                                                    f"{20 * log10(syllable.breath) - 6:.2f}"]))
        rendered = []
        for path, args in sources:
            run(clip, ["sox", "-r", str(RATE), "-c", "1", "-n", *float_wav, path, *args])
            rendered.append(pathlib.Path(path))
        excitation = mix(clip, rendered, pathlib.Path(f"{stem}_source.wav"))
        # Parallel formant filters shape the buzz into a vowel.
        bands = []
        for number, (formant, width, gain) in enumerate(
                zip(FORMANTS[syllable.vowel], FORMANT_BANDWIDTHS_HZ, FORMANT_GAINS_DB)):
            band = pathlib.Path(f"{stem}_f{number}.wav")
            if syllable.vowel == "m" and number > 0:
                gain -= 12  # a closed mouth lets little through above the first formant
            run(clip, ["sox", str(excitation), *float_wav, str(band), "bandpass", f"{formant * scale:.0f}",
                       f"{width * scale:.0f}h", "gain", str(gain)])
            bands.append(band)
        shaped = mix(clip, bands, pathlib.Path(f"{stem}_shaped.wav"))
        effects = ["highpass", "70", "lowpass", "5000"]  # the top of a raw sawtooth only buzzes
        if syllable.growl > 0:
            effects += ["tremolo", "27", f"{min(syllable.growl, 100):g}"]
        attack, release = min(0.04, syllable.seconds / 3), min(0.12, syllable.seconds / 2)
        effects += ["fade", "h", f"{attack:.4f}", length, f"{release:.4f}", "gain", f"{syllable.gain:g}",
                    "pad", f"{start:.4f}"]
        final = pathlib.Path(f"{stem}.wav")
        run(clip, ["sox", str(shaped), *float_wav, str(final), *effects])
        placed.append(final)
        start += syllable.seconds
    voice = mix(clip, placed, tmp / "dry.wav")
    # A little room around the voice, as if heard across the salon rather than inside the ear.
    out = tmp / "voice.wav"
    run(clip, ["sox", str(voice), *float_wav, str(out), "pad", "0", "0.3", "reverb", "18", "50", "35"])
    return out


def log10(value: float) -> float:
    return math.log10(max(value, 1e-6))


# --- finishing ------------------------------------------------------------------------------------------


def trim_and_fade(clip: Clip, wav: pathlib.Path, tmp: pathlib.Path) -> tuple[pathlib.Path, pathlib.Path]:
    """Returns the finished clip and the sound alone (both ends trimmed), which is what loudness is
    measured on: the rest after a looping tick is not part of how loud it is."""
    sound = tmp / "sound.wav"
    silence = ["silence", "1", "0.0005", "-62d"]
    run(clip, ["sox", str(wav), "-c", "1", "-b", "32", "-e", "float", str(sound), "remix", "-", *silence,
               "reverse", *silence, "reverse"])
    out = sound
    if fixed := recipe_length(clip):
        out = tmp / "fixed.wav"
        run(clip, ["sox", str(wav), "-c", "1", "-b", "32", "-e", "float", str(out), "remix", "-", *silence,
                   "pad", "0", f"{fixed}", "trim", "0", f"{round(fixed * RATE)}s"])
    seconds = measure_samples(clip, out) / RATE
    if seconds <= 0:
        raise BakeError(clip.source, "the clip is silent")
    faded = tmp / "faded.wav"
    fade_in, fade_out = min(0.002, seconds / 10), min(0.03, seconds / 4)
    run(clip, ["sox", str(out), str(faded), "fade", "q", f"{fade_in:.4f}", f"{seconds:.5f}", f"{fade_out:.4f}"])
    return faded, sound


def gain(clip: Clip, wav: pathlib.Path, out: pathlib.Path, db: float, *effects: str) -> pathlib.Path:
    run(clip, ["sox", str(wav), "-b", "32", "-e", "float", str(out), "gain", f"{db:.2f}", *effects])
    return out


# Above -14 dB the limiter gives back a little over a third of each decibel, so a bell's first strike no
# longer decides how loud all of it can be.
LIMITER = ["compand", "0.001,0.08", "4:-80,-80,-14,-14,-1,-6", "0", "-90", "0.001"]


def match_loudness(clip: Clip, wav: pathlib.Path, sound: pathlib.Path, tmp: pathlib.Path) -> pathlib.Path:
    levels = measure(clip, sound)
    if clip.kind == "music":
        return gain(clip, wav, tmp / "level.wav", min(MUSIC_RMS_DB - levels.rms_db, PEAK_CEILING_DB - levels.peak_db))
    target = EFFECT_RMS_DB if clip.kind == "effect" else VOICE_RMS_DB

    def loudness_gain(levels: Levels) -> float:
        return target - levels.window_rms_db

    if loudness_gain(levels) > PEAK_CEILING_DB - levels.peak_db + 1:
        # Too peaky to reach the target unlimited: limit at full scale, then measure again.
        limited = gain(clip, wav, tmp / "limited.wav", PEAK_CEILING_DB - levels.peak_db, *LIMITER)
        limited_sound = gain(clip, sound, tmp / "limited_sound.wav", PEAK_CEILING_DB - levels.peak_db, *LIMITER)
        wav, levels = limited, measure(clip, limited_sound)
    return gain(clip, wav, tmp / "level.wav", min(loudness_gain(levels), PEAK_CEILING_DB - levels.peak_db))


def bake_clip(clip: Clip, out_dir: pathlib.Path, cache_dir: pathlib.Path) -> bool:
    """Bakes one clip unless its hash is unchanged. Returns whether it was redone."""
    digest = recipe_hash(clip)
    target, stamp = out_dir / f"{clip.name}.ogg", cache_dir / f"{clip.name}.sha256"
    if target.exists() and stamp.exists() and stamp.read_text() == digest:
        return False
    with tempfile.TemporaryDirectory(prefix=f"bake-{clip.name}-") as tmp_name:
        tmp = pathlib.Path(tmp_name)
        if clip.source.suffix == ".abc":
            midi, wav = render_abc(clip, tmp)
            if clip.kind == "music":
                wav = fold_loop(clip, wav, loop_samples(clip, midi), tmp)
        elif clip.source.suffix == ".sox":
            wav = render_sox(clip, tmp)
        else:
            wav = render_voice(clip, tmp)
        sound = wav
        if clip.kind != "music":
            wav, sound = trim_and_fade(clip, wav, tmp)
        wav = match_loudness(clip, wav, sound, tmp)
        encoded = tmp / "clip.ogg"
        run(clip, ["oggenc", "-Q", "-q", OGG_QUALITY[clip.kind], "-o", str(encoded), str(wav)])
        stamp.unlink(missing_ok=True)
        os.replace(encoded, target)
    stamp.write_text(digest)
    return True


def remove_stale(clips: list[Clip], out_dir: pathlib.Path, cache_dir: pathlib.Path) -> None:
    names = {clip.name for clip in clips}
    for path in list(out_dir.glob("*.ogg")) + list(cache_dir.glob("*.sha256")):
        if path.stem not in names:
            path.unlink()


def main() -> int:
    parser = argparse.ArgumentParser(description="Bakes music, effects and voices into Ogg Vorbis.")
    parser.add_argument("src", type=pathlib.Path)
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("-j", "--jobs", type=int, default=min(3, os.cpu_count() or 1))
    args = parser.parse_args()
    out_dir, cache_dir = args.out / "audio", args.out / ".audio-hashes"
    out_dir.mkdir(parents=True, exist_ok=True)
    cache_dir.mkdir(parents=True, exist_ok=True)
    try:
        clips = find_clips(args.src)
        if any(clip.source.suffix == ".abc" for clip in clips) and not SOUND_FONT.exists():
            raise BakeError(SOUND_FONT, "the General MIDI sound font is missing (package fluid-soundfont-gm)")
        remove_stale(clips, out_dir, cache_dir)
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            futures = [pool.submit(bake_clip, clip, out_dir, cache_dir) for clip in clips]
            redone = sum(future.result() for future in futures)
    except BakeError as error:
        print(f"audio bake failed: {error}", file=sys.stderr)
        return 1
    print(f"audio: {redone} of {len(clips)} clips baked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
