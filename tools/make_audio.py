#!/usr/bin/env python3
"""Builds the game's sound effects (sounds/*.wav) and tunes (music/*.ogg) from content/audio into RUNDIR."""
import os
import sys

import content_audio_balance as balance
import content_audio_effects as effects
import content_audio_files as files
import content_audio_loudness as loudness
import content_audio_render as render
import content_audio_score as scores

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = os.path.join(ROOT, "content", "audio")
EFFECT_NAMES = ["rotate", "drop", "pickup", "error", "menu", "select", "bridge", "stageend", "elf"]
TUNE_NAMES = ["title", "game1", "game2", "oldman", "stage"]


def readText(name):
    with open(os.path.join(SOURCES, name), encoding="utf-8") as source:
        return source.read()


def loadKit():
    """The drum sounds the tunes' kit voices play, each scaled to full level."""
    kit = effects.parseEffects(readText("kit.txt"), "kit.txt")
    return {name: effects.normalise(effects.renderEffect(layers, name), 1.0) for name, layers in kit.items()}


def describedEffects():
    """The layers of every effect of effects.txt, by name."""
    described = effects.parseEffects(readText("effects.txt"), "effects.txt")
    missing = [name for name in EFFECT_NAMES if name not in described]
    if missing:
        raise ValueError("effects.txt lacks " + ", ".join(missing))
    return described


def renderEffects(described=None):
    """Every effect, mono, at its loudness (never over the effect headroom), by name."""
    described = described or describedEffects()
    out = {}
    for name in EFFECT_NAMES:
        raw = effects.renderEffect(described[name], name)
        target = balance.EFFECT_LOUDNESS[name]
        out[name] = raw * balance.gainTo(target, loudness.shortLoudness(raw), raw, files.EFFECT_PEAK)
    return out


def renderTune(name, kit):
    """One tune as stereo frames at the tunes' loudness (never over the music peak), and its loop length."""
    score = scores.parseScore(readText(name + ".score"), name + ".score")
    mix, length = render.renderScore(score, kit)
    measured = loudness.integratedLoudness(mix, score.loop)
    return mix * balance.gainTo(balance.TUNE_LOUDNESS, measured, mix, files.MUSIC_PEAK), length


def buildTunes(runDir, problems):
    """Writes every tune and checks what the game will decode; their figures by name."""
    kit = loadKit()
    figures = {}
    for name in TUNE_NAMES:
        mix, length = renderTune(name, kit)
        path = os.path.join(runDir, "music", name + ".ogg")
        files.encodeOgg(path, mix)
        decoded = files.decodeOgg(path)
        problems += files.tuneProblems(name, decoded, length)
        figures[name] = balance.tuneFigures(name, decoded)
    return figures


def buildEffects(runDir, problems):
    """Writes every effect and checks what the game will load; their figures by name."""
    described = describedEffects()
    figures = {}
    for name, samples in renderEffects(described).items():
        path = os.path.join(runDir, "sounds", name + ".wav")
        files.writeWav(path, samples)
        played = files.readWav(path)[:, 0]
        problems += files.effectProblems(name, played)
        problems += balance.pingProblems(name, played, described[name])
        figures[name] = balance.effectFigures(name, played)
    return figures


def main(runDir):
    problems = []
    os.makedirs(os.path.join(runDir, "sounds"), exist_ok=True)
    os.makedirs(os.path.join(runDir, "music"), exist_ok=True)
    tunes = buildTunes(runDir, problems)
    sounds = buildEffects(runDir, problems)
    problems += balance.tuneProblems(tunes) + balance.loudnessProblems(sounds)
    problems += balance.spectrumProblems(sounds, tunes)
    print(balance.table(list(sounds.values()) + list(tunes.values()), tunes))
    for problem in problems:
        print("make_audio: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_audio.py RUNDIR")
    sys.exit(main(sys.argv[1]))
