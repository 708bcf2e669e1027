"""Reads sound descriptions (layers of swept tones and noise) and renders them to mono samples."""
import re
import zlib

import numpy as np

import content_audio_synth as synth

COMMENT = re.compile(r"(^|\s)#.*")  # a comment starts with '#' after a space; f#4 is a note
WAVES = ("pulse", "triangle", "sine", "saw", "noise")
DEFAULTS = {
    "at": 0.0, "len": 0.1, "freq": "440", "to": None, "duty": 0.5, "vol": 1.0,
    "attack": 0.002, "decay": 0.0, "sustain": 1.0, "release": 0.01, "cutoff": synth.TOP,
    "highpass": 0.0, "rate": synth.SR, "vibrato": None, "repeat": 1, "every": 0.0,
    "step": 0.0, "fade": 1.0, "notes": None, "jitter": 0.0,
}
NUMBERS = {"at", "len", "duty", "vol", "attack", "decay", "sustain", "release", "cutoff",
           "highpass", "rate", "every", "step", "fade", "jitter"}


def parseLayer(line, where):
    """One layer line: a wave name followed by key=value settings."""
    words = line.split()
    if words[0] not in WAVES:
        raise ValueError(f"{where}: unknown wave '{words[0]}'")
    layer = dict(DEFAULTS, wave=words[0])
    for word in words[1:]:
        key, sep, value = word.partition("=")
        if not sep or key not in DEFAULTS:
            raise ValueError(f"{where}: bad setting '{word}'")
        if key in NUMBERS:
            value = float(value)
        elif key == "repeat":
            value = int(value)
        elif key == "notes":
            value = value.split(",")
        elif key == "vibrato":
            value = tuple(float(v) for v in value.split(":"))
        layer[key] = value
    return layer


def parseEffects(text, origin="effects"):
    """A file of 'effect NAME' headers, each followed by indented layer lines; '#' starts a comment."""
    effects = {}
    current = None
    for number, raw in enumerate(text.splitlines(), 1):
        line = COMMENT.sub("", raw).rstrip()
        if not line.strip():
            continue
        where = f"{origin}:{number}"
        if not raw[0].isspace():
            head = line.split()
            if len(head) != 2 or head[0] != "effect":
                raise ValueError(f"{where}: expected 'effect NAME'")
            current = effects.setdefault(head[1], [])
        elif current is None:
            raise ValueError(f"{where}: layer before any effect")
        else:
            current.append(parseLayer(line.strip(), where))
    return effects


def renderTone(layer, freqStart, freqEnd, seedText):
    """One hit of a layer: a tone or a noise burst under its envelope."""
    gate = int(round(layer["len"] * synth.SR))
    env = synth.envelope(gate, layer["attack"], layer["decay"], layer["sustain"], layer["release"])
    count = len(env)
    if layer["wave"] == "noise":
        body = synth.noise(count, seedText, layer["rate"], layer["cutoff"], layer["highpass"])
    else:
        # An exponential glide from freqStart to freqEnd over the gate, then held.
        u = np.clip(np.arange(count) / max(gate, 1), 0.0, 1.0)
        freq = freqStart * (freqEnd / freqStart) ** u
        if layer["vibrato"]:
            rate, depth = layer["vibrato"][:2]
            delay = layer["vibrato"][2] if len(layer["vibrato"]) > 2 else 0.0
            freq = freq * synth.vibratoCurve(count, rate, depth, delay)
        body = synth.oscillator(layer["wave"], freq, layer["duty"], layer["cutoff"])
    return body * env


def renderLayer(layer, seedText):
    """All repeats of a layer as (start sample, samples) pieces."""
    rng = np.random.default_rng(zlib.crc32(seedText.encode()))
    pieces = []
    for i in range(layer["repeat"]):
        base = layer["notes"][i % len(layer["notes"])] if layer["notes"] else layer["freq"]
        shift = layer["step"] * i + (rng.uniform(-1, 1) * layer["jitter"] if layer["jitter"] else 0.0)
        ratio = 2.0 ** (shift / 12.0)
        start = synth.noteFrequency(base) * ratio
        end = synth.noteFrequency(layer["to"]) * ratio if layer["to"] else start
        samples = renderTone(layer, start, end, f"{seedText}/{i}") * layer["vol"] * layer["fade"] ** i
        pieces.append((int(round((layer["at"] + i * layer["every"]) * synth.SR)), samples))
    return pieces


def renderEffect(layers, name):
    """Mixes every layer of an effect into one mono signal, unscaled."""
    pieces = []
    for index, layer in enumerate(layers):
        pieces += renderLayer(layer, f"{name}/{index}")
    total = max(start + len(samples) for start, samples in pieces)
    out = np.zeros(total)
    for start, samples in pieces:
        out[start:start + len(samples)] += samples
    return out


def normalise(x, peak):
    """Scales a signal so its largest magnitude is peak."""
    return x * (peak / max(np.abs(x).max(), 1e-9))
