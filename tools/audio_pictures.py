#!/usr/bin/env python3
"""Draws each sound effect's waveform and each tune's spectrogram (with its loop seam) as PNG into OUTDIR."""
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

import content_audio_files as files
import content_audio_synth as synth
import make_audio

BACK, GRID, WAVE, TEXT, SEAM = (16, 18, 32), (48, 52, 80), (120, 220, 160), (230, 230, 230), (255, 90, 90)


def waveStrip(draw, samples, box, colour=WAVE):
    """Min/max of the samples per pixel column inside box (left, top, right, bottom), full scale = box height."""
    left, top, right, bottom = box
    middle, half = (top + bottom) / 2, (bottom - top) / 2
    if len(samples) < 4 * (right - left):
        # Few samples per column: join them with lines so the shape of each cycle shows.
        scale = (right - left) / len(samples)
        draw.line([(left + i * scale, middle - v * half) for i, v in enumerate(samples)], fill=colour)
        draw.line([(left, middle), (right, middle)], fill=GRID)
        return
    columns = np.array_split(samples, right - left)
    for x, column in enumerate(columns):
        if len(column):
            draw.line([(left + x, middle - column.max() * half), (left + x, middle - column.min() * half)], fill=colour)
    draw.line([(left, middle), (right, middle)], fill=GRID)


def effectPicture(name, samples):
    """Waveform of one effect with 0.1 s grid lines, its length and its peak level."""
    width, height = 800, 200
    image = Image.new("RGB", (width, height), BACK)
    draw = ImageDraw.Draw(image)
    seconds = len(samples) / synth.SR
    for tenth in np.arange(0, seconds, 0.1):
        x = tenth / seconds * width
        draw.line([(x, 20), (x, height)], fill=GRID)
    waveStrip(draw, samples, (0, 20, width, height))
    peak = 20 * np.log10(max(np.abs(samples).max(), 1e-9))
    draw.text((4, 4), f"{name}.wav  {seconds:.3f} s  peak {peak:.1f} dBFS  (grid 0.1 s)", fill=TEXT)
    return image


def spectrogram(mono, window=512, hop=512):
    """Magnitudes in dB, one column per hop, low frequencies at the bottom."""
    frames = len(mono) // hop
    taper = np.hanning(window)
    padded = np.concatenate([mono, mono[:window]])  # the tune loops, so its end wraps into its start
    spectra = [np.abs(np.fft.rfft(padded[i * hop:i * hop + window] * taper)) for i in range(frames)]
    db = 20 * np.log10(np.array(spectra).T + 1e-6)
    return db[::-1]


def heat(db, floor=-60.0):
    """dB values to colours: dark blue for quiet, through magenta and orange, to pale yellow."""
    u = np.clip((db - db.max() - floor) / -floor, 0.0, 1.0)
    red = np.clip(u * 2.0, 0, 1)
    green = np.clip(u * 2.0 - 0.8, 0, 1)
    blue = np.clip(0.35 + u * 1.2 - np.clip(u * 2.0 - 1.0, 0, 1) * 1.3, 0, 1)
    return (np.stack([red, green, blue], axis=2) * 255).astype(np.uint8)


def tunePicture(name, stereo):
    """Spectrogram (0 to 5.5 kHz), the waveform below it, and the samples either side of the loop seam."""
    mono = stereo.mean(axis=1)
    colours = heat(spectrogram(mono))
    spectrumHeight, stripHeight, seamWidth = colours.shape[0], 120, 360
    width = colours.shape[1] + seamWidth
    image = Image.new("RGB", (width, spectrumHeight + stripHeight + 20), BACK)
    image.paste(Image.fromarray(colours), (0, 20))
    draw = ImageDraw.Draw(image)
    for khz in range(1, 6):
        y = 20 + spectrumHeight * (1 - khz * 1000 / (synth.SR / 2))
        draw.text((2, y - 10), f"{khz} kHz", fill=TEXT)
    top = 20 + spectrumHeight
    waveStrip(draw, mono, (0, top, colours.shape[1], top + stripHeight))
    # The seam: the last 90 and the first 90 samples, joined as the looping player joins them.
    joined = np.concatenate([stereo[-90:, 0], stereo[:90, 0]])
    left = colours.shape[1] + 10
    points = [(left + i * 2, 20 + spectrumHeight / 2 - v * spectrumHeight / 2) for i, v in enumerate(joined)]
    draw.line(points, fill=WAVE)
    draw.line([(left + 180, 20), (left + 180, 20 + spectrumHeight)], fill=SEAM)
    seconds = len(stereo) / synth.SR
    draw.text((4, 4), f"{name}.ogg  {seconds:.1f} s  seam jump {files.seamJump(stereo):.4f}"
              f"  (right: last and first 90 samples, left channel)", fill=TEXT)
    return image


def main(outDir, runDir=None):
    """Effects come from the sources; tunes from RUNDIR's Ogg files when given (what the game hears)."""
    os.makedirs(outDir, exist_ok=True)
    for name, samples in make_audio.renderEffects().items():
        effectPicture(name, samples).save(os.path.join(outDir, f"effect_{name}.png"))
    kit = make_audio.loadKit()
    for name in make_audio.TUNE_NAMES:
        if runDir:
            stereo = files.decodeOgg(os.path.join(runDir, "music", name + ".ogg"))
        else:
            stereo = make_audio.renderTune(name, kit)[0]
        tunePicture(name, stereo).save(os.path.join(outDir, f"tune_{name}.png"))


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: audio_pictures.py OUTDIR [RUNDIR]")
    main(*sys.argv[1:])
