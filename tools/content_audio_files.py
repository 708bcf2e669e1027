"""Writes sounds as 16-bit WAV, tunes as Ogg Vorbis, and checks what the game will hear."""
import os
import subprocess
import tempfile
import wave

import numpy as np

import content_audio_synth as synth

OGG_QUALITY = "4"  # about 3 dB less coding noise above 2 kHz than quality 2, for a quarter more bytes
OGG_SERIAL = "20240525"  # a fixed stream serial keeps the Ogg files identical from build to build
EFFECT_PEAK = 0.5  # -6 dBFS, the most an effect is raised to: a few together with the music stay unclipped
MUSIC_PEAK = 0.6  # about -4.4 dBFS before encoding, the most a tune is raised to; the encoder adds a little
SEAM_LIMIT = 0.06  # about -24 dBFS: a step this large from the last frame to the first clicks
EDGE_LIMIT = 0.002  # an effect must start and end this close to silence, or it clicks
BAND_TOP = 5000.0  # Hz: above this the mixer's rate has no room; content there would alias
BAND_LIMIT_DB = -45.0  # what little lies above BAND_TOP must be this far below the whole


def toPcm(x):
    """Float samples in -1..1 to 16-bit integers."""
    return np.clip(np.round(np.asarray(x) * 32767), -32768, 32767).astype("<i2")


def writeWav(path, samples, channels=1):
    """A 16-bit WAV at the mixer's rate; samples are frames x channels, or mono."""
    with wave.open(path, "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(synth.SR)
        out.writeframes(toPcm(samples).tobytes())


def readWav(path):
    """Frames of a 16-bit WAV as floats, shape (frames, channels)."""
    with wave.open(path, "rb") as src:
        data = np.frombuffer(src.readframes(src.getnframes()), dtype="<i2")
        return data.reshape(-1, src.getnchannels()) / 32767.0


def encodeOgg(path, stereo):
    """Encodes stereo float frames to Ogg Vorbis at path."""
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "tune.wav")
        writeWav(source, stereo, channels=2)
        subprocess.run(["oggenc", "--quiet", "-q", OGG_QUALITY, "--serial", OGG_SERIAL,
                        "-o", path, source], check=True)


def decodeOgg(path):
    """Decodes an Ogg Vorbis file with oggdec to float frames (frames, channels)."""
    with tempfile.TemporaryDirectory() as work:
        target = os.path.join(work, "tune.wav")
        subprocess.run(["oggdec", "--quiet", "-o", target, path], check=True)
        return readWav(target)


def energyAboveBand(mono):
    """Share of the signal's energy above BAND_TOP, in dB."""
    power = np.abs(np.fft.rfft(mono)) ** 2
    above = power[np.fft.rfftfreq(len(mono), 1.0 / synth.SR) > BAND_TOP].sum()
    return 10 * np.log10(above / max(power.sum(), 1e-20) + 1e-20)


def bandProblems(name, mono):
    """A reason when the signal carries too much above what 11025 Hz can hold, or []."""
    level = energyAboveBand(mono)
    return [f"{name}: {level:.1f} dB of its energy above {BAND_TOP:.0f} Hz"] if level > BAND_LIMIT_DB else []


def effectProblems(name, samples):
    """Reasons an effect would click or clip in the game, or [] when it is fine."""
    problems = bandProblems(name, samples)
    peak = np.abs(samples).max()
    if peak > EFFECT_PEAK * 1.01:
        problems.append(f"{name}: peak {peak:.3f} above headroom {EFFECT_PEAK}")
    if abs(samples[0]) > EDGE_LIMIT or abs(samples[-1]) > EDGE_LIMIT:
        problems.append(f"{name}: starts or ends away from silence ({samples[0]:.4f}, {samples[-1]:.4f})")
    return problems


def seamJump(frames):
    """Largest step between the last frame and the first, over the channels."""
    return float(np.abs(frames[0] - frames[-1]).max())


def tuneProblems(name, frames, expectedFrames):
    """Reasons a decoded tune would not loop cleanly or would clip, or [] when it is fine."""
    problems = bandProblems(name, frames.mean(axis=1))
    seconds = len(frames) / synth.SR
    if not 30 <= seconds <= 90:
        problems.append(f"{name}: {seconds:.1f} s long, not 30 to 90 s")
    if len(frames) != expectedFrames:
        problems.append(f"{name}: decodes to {len(frames)} frames, rendered {expectedFrames}")
    jump = seamJump(frames)
    if jump > SEAM_LIMIT:
        problems.append(f"{name}: loop seam jumps {jump:.4f}, more than {SEAM_LIMIT}")
    if np.abs(frames).max() >= 0.999:
        problems.append(f"{name}: decoded tune clips")
    return problems
