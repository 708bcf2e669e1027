"""Chiptune voices for the game's sounds: band-limited pulse, triangle, sine and noise at 11025 Hz."""
import zlib

import numpy as np

SR = 11025  # the mixer's rate: everything is made here so nothing is resampled
TOP = 4800.0  # highest partial we allow; the rate carries up to 5512 Hz
FADE_FROM = 4000.0  # partials fade out between here and TOP so a sweep never pops a harmonic in

NOTE_STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


def noteFrequency(name):
    """Frequency of a note such as 'c5', 'f#3' or 'bb4' (a4 = 440 Hz), or of a plain number in Hz."""
    try:
        return float(name)
    except ValueError:
        pass
    letter, rest = name[:1].lower(), name[1:]
    if letter not in NOTE_STEPS:
        raise ValueError(f"'{name}' is not a note")
    semis = NOTE_STEPS[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if not rest.isdigit():
        raise ValueError(f"'{name}' has no octave")
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def partials(wave, duty):
    """Harmonic numbers with their cosine and sine amplitudes for one period of the wave."""
    if wave == "sine":
        return [(1, 0.0, 1.0)]
    if wave == "triangle":
        return [(k, 0.0, 8 / np.pi**2 * (-1) ** ((k - 1) // 2) / k**2) for k in range(1, 40, 2)]
    if wave == "saw":
        return [(k, 0.0, 2 / np.pi * (-1) ** (k + 1) / k) for k in range(1, 120)]
    if wave == "pulse":
        # A pulse of width duty, centred on zero; the DC term is left out.
        out = []
        for k in range(1, 120):
            a = 2 * np.sin(2 * np.pi * k * duty) / (k * np.pi)
            b = 2 * (1 - np.cos(2 * np.pi * k * duty)) / (k * np.pi)
            out.append((k, a, b))
        return out
    raise ValueError("unknown wave " + wave)


def taper(freq, top):
    """Gain of a partial at freq Hz: 1 well below top, falling smoothly to 0 at top."""
    start = top * FADE_FROM / TOP
    u = np.clip((freq - start) / (top - start), 0.0, 1.0)
    return 0.5 * (1 + np.cos(np.pi * u))


def oscillator(wave, freq, duty=0.5, cutoff=TOP):
    """Samples of a wave following the instantaneous frequencies in freq, with no partial above cutoff."""
    freq = np.asarray(freq, dtype=float)
    top = min(cutoff, TOP)
    phase = 2 * np.pi * np.cumsum(freq) / SR
    out = np.zeros(len(freq))
    low = float(freq.min()) if len(freq) else 1.0
    for k, a, b in partials(wave, duty):
        if k * low >= top:
            break
        gain = taper(k * freq, top)
        out += gain * (a * np.cos(k * phase) + b * np.sin(k * phase))
    return out


def lowpass(x, cutoff, taps=63):
    """Windowed-sinc low-pass with no delay (symmetric taps, 'same' alignment)."""
    n = np.arange(taps) - (taps - 1) / 2
    h = np.sinc(2 * cutoff / SR * n) * np.hamming(taps)
    h /= h.sum()
    return np.convolve(x, h, mode="same")


def seededNoise(count, seedText, hold=1):
    """White noise from a seed made of text, each value held for `hold` samples (a coarser, lower hiss)."""
    rng = np.random.default_rng(zlib.crc32(seedText.encode()))
    values = rng.uniform(-1.0, 1.0, count // max(hold, 1) + 2)
    return np.repeat(values, max(hold, 1))[:count]


def noise(count, seedText, rate=SR, cutoff=TOP, highpass=0.0):
    """Band-limited noise: new values `rate` times a second, nothing above cutoff, optionally thinned below highpass."""
    x = seededNoise(count, seedText, int(round(SR / max(min(rate, SR), 1.0))))
    x = lowpass(x, min(cutoff, TOP))
    if highpass > 0:
        x = x - lowpass(x, highpass)
    return x / max(np.abs(x).max(), 1e-9)


def envelope(gateSamples, attack, decay, sustain, release):
    """Attack, decay towards sustain while the gate is open, then a cosine release that ends exactly at zero."""
    attack = max(attack, 0.002)  # even a hard hit needs a couple of milliseconds or it clicks
    release = max(release, 0.004)
    total = gateSamples + int(round(release * SR))
    t = np.arange(total) / SR
    env = np.clip(t / attack, 0.0, 1.0)
    if decay > 0:
        env *= sustain + (1 - sustain) * np.exp(-np.maximum(t - attack, 0.0) / decay)
    u = np.clip((t - gateSamples / SR) / release, 0.0, 1.0)
    return env * 0.5 * (1 + np.cos(np.pi * u))


def vibratoCurve(count, rate, depth, delay):
    """Frequency multiplier for a vibrato of depth semitones that eases in after delay seconds."""
    t = np.arange(count) / SR
    ease = np.clip((t - delay) / 0.15, 0.0, 1.0) if delay > 0 else np.ones(count)
    return 2.0 ** (depth * ease * np.sin(2 * np.pi * rate * t) / 12.0)


def pan(mono, position):
    """Constant-power pan of a mono signal; position -1 is left, +1 right."""
    angle = (position + 1) * np.pi / 4
    return np.stack([mono * np.cos(angle), mono * np.sin(angle)], axis=1) * np.sqrt(2)
