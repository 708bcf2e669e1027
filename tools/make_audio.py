#!/usr/bin/env python3
"""Builds the game's sound effects (sounds/*.wav) and tunes (music/*.ogg) from content/audio into RUNDIR."""
import os
import sys

import content_audio_effects as effects
import content_audio_files as files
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


def renderEffects():
    """Every effect, mono and scaled to the effect headroom, by name."""
    described = effects.parseEffects(readText("effects.txt"), "effects.txt")
    missing = [name for name in EFFECT_NAMES if name not in described]
    if missing:
        raise ValueError("effects.txt lacks " + ", ".join(missing))
    return {name: effects.normalise(effects.renderEffect(described[name], name), files.EFFECT_PEAK)
            for name in EFFECT_NAMES}


def renderTune(name, kit):
    """One tune as stereo frames scaled to the music level, and its loop length in frames."""
    score = scores.parseScore(readText(name + ".score"), name + ".score")
    mix, length = render.renderScore(score, kit)
    return effects.normalise(mix, files.MUSIC_PEAK), length


def main(runDir):
    problems = []
    os.makedirs(os.path.join(runDir, "sounds"), exist_ok=True)
    os.makedirs(os.path.join(runDir, "music"), exist_ok=True)
    for name, samples in renderEffects().items():
        path = os.path.join(runDir, "sounds", name + ".wav")
        files.writeWav(path, samples)
        problems += files.effectProblems(name, files.readWav(path)[:, 0])
    kit = loadKit()
    for name in TUNE_NAMES:
        mix, length = renderTune(name, kit)
        path = os.path.join(runDir, "music", name + ".ogg")
        files.encodeOgg(path, mix)
        problems += files.tuneProblems(name, files.decodeOgg(path), length)
    for problem in problems:
        print("make_audio: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_audio.py RUNDIR")
    sys.exit(main(sys.argv[1]))
