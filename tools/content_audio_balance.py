"""How loud each sound is made, the rules that keep the sounds balanced in the mix, and the table of what they measure."""
import numpy as np

import content_audio_loudness as loudness
import content_audio_synth as synth

TUNE_LOUDNESS = -17.0  # LUFS, integrated: game1 and game2 alternate between rooms, so they must match
TUNE_SPREAD = 1.0  # LU either side of TUNE_LOUDNESS
TUNE_PEAK_DB = -4.0  # decoded peak: room for the effects on top of the music

# Each effect's loudest 100 ms, in LUFS. The frequent puzzle sounds (pickup, rotate, drop) sit
# together; a refusal is no louder than a pickup; the fanfare stands over them all.
EFFECT_LOUDNESS = {
    "rotate": -14.0, "drop": -15.0, "pickup": -14.0, "error": -14.5, "menu": -14.0,
    "select": -14.0, "bridge": -15.0, "stageend": -11.0, "elf": -12.5,
}
# (kind, effects, dB): 'within' keeps the effects' loudness in a span of dB; 'over' and 'under'
# keep the first at least dB louder or quieter than the second (0 dB: no quieter, no louder).
LOUDNESS_RULES = [
    ("within", ("pickup", "rotate", "drop"), 2.0),
    ("under", ("error", "pickup"), 0.0),
    ("over", ("stageend", "pickup"), 2.0),
    ("within", ("menu", "select"), 2.0),
]
# Least share of an effect's energy above SPLIT_HZ: a small speaker plays little below it.
SPLIT_HZ = 300.0
SHARE_ABOVE = {"drop": 0.5, "error": 0.4}
# An effect that must be heard over the tunes it plays on: by this many dB in some band above
# 400 Hz, against every one of those tunes at its busy moments.
OVER_TUNES = {"drop": (("game1", "game2"), 6.0), "bridge": (("stage",), 6.0)}
PING_SPREAD = 6.0  # dB: each note of a run of notes against the notes either side of it
PING_WINDOW = 0.025  # seconds after a note starts in which its level is read


def gainTo(target, measured, samples, peak):
    """The gain that brings a sound to target loudness, lowered if its peak would pass peak."""
    gain = 10 ** ((target - measured) / 20)
    return min(gain, peak / max(np.abs(samples).max(), 1e-9))


def effectFigures(name, mono):
    """What the table and the rules read from an effect."""
    return {"file": name + ".wav", "loudness": loudness.shortLoudness(mono), "peak": loudness.peakDb(mono),
            "share": loudness.shareAbove(mono, SPLIT_HZ), "bands": loudness.effectBands(mono)}


def tuneFigures(name, frames):
    """What the table and the rules read from a decoded tune."""
    return {"file": name + ".ogg", "loudness": loudness.integratedLoudness(frames), "peak": loudness.peakDb(frames),
            "share": loudness.shareAbove(frames, SPLIT_HZ), "bands": loudness.tuneBands(frames)}


def tuneProblems(figures):
    """Reasons the tunes are out of balance, each naming the file and the figure."""
    problems = []
    for tune in figures.values():
        if abs(tune["loudness"] - TUNE_LOUDNESS) > TUNE_SPREAD:
            problems.append(f"{tune['file']}: loudness {tune['loudness']:.1f} LUFS, not within "
                            f"{TUNE_SPREAD:.0f} LU of {TUNE_LOUDNESS:.0f}")
        if tune["peak"] > TUNE_PEAK_DB:
            problems.append(f"{tune['file']}: peak {tune['peak']:.1f} dBFS, above {TUNE_PEAK_DB:.0f}")
    return problems


def loudnessProblems(effects):
    """Reasons the effects' loudness breaks one of LOUDNESS_RULES."""
    problems = []
    for kind, names, db in LOUDNESS_RULES:
        levels = {name: effects[name]["loudness"] for name in names}
        if kind == "within" and max(levels.values()) - min(levels.values()) > db:
            shown = ", ".join(f"{name}.wav {level:.1f}" for name, level in levels.items())
            problems.append(f"loudness {shown} LUFS: more than {db:.0f} dB apart")
        first, second = names[0], names[-1]
        sign = {"over": 1, "under": -1}.get(kind, 0)
        if sign and sign * (levels[first] - levels[second]) < db:
            problems.append(f"{first}.wav: loudness {levels[first]:.1f} LUFS, not {db:.0f} dB or more "
                            f"{kind} {second}.wav at {levels[second]:.1f}")
    return problems


def bandMargins(effect, tunes, tuneNames):
    """dB by which an effect stands over the loudest of tuneNames, in each band."""
    return effect["bands"] - np.max([tunes[name]["bands"] for name in tuneNames], axis=0)


def spectrumProblems(effects, tunes):
    """Reasons an effect lies too low in the spectrum or under its tunes."""
    problems = []
    for name, least in SHARE_ABOVE.items():
        share = effects[name]["share"]
        if share < least:
            problems.append(f"{name}.wav: {share:.0%} of its energy above {SPLIT_HZ:.0f} Hz, "
                            f"needs {least:.0%}")
    for name, (tuneNames, db) in OVER_TUNES.items():
        best = bandMargins(effects[name], tunes, tuneNames).max()
        if best < db:
            problems.append(f"{name}.wav: {best:+.1f} dB over {', '.join(tuneNames)} in its best band "
                            f"above 400 Hz, needs {db:+.0f}")
    return problems


def runs(layers):
    """The runs of notes of an effect: (start seconds, frequency) of each note, per layer."""
    found = []
    for layer in layers:
        if layer["notes"] and layer["repeat"] > 1:
            notes = [layer["notes"][i % len(layer["notes"])] for i in range(layer["repeat"])]
            found.append([(layer["at"] + i * layer["every"], synth.noteFrequency(note), note)
                          for i, note in enumerate(notes)])
    return found


def pingProblems(name, mono, layers):
    """Reasons a note in a run of notes is lost: more than PING_SPREAD under a note beside it."""
    problems = []
    for run in runs(layers):
        levels = [loudness.pingLevel(mono, int(round(at * synth.SR)), PING_WINDOW, hz) for at, hz, _ in run]
        for i, (at, _, note) in enumerate(run):
            under = max(levels[j] - levels[i] for j in (i - 1, i + 1) if 0 <= j < len(run))
            if under > PING_SPREAD:
                problems.append(f"{name}.wav: note {note} at {at:.3f} s is {under:.1f} dB under a note beside it")
    return problems


def table(rows, tunes):
    """The figures as a text table: file, loudness, peak, share above SPLIT_HZ, and for an effect
    that must stand over tunes, its best band's margin."""
    lines = [f"{'file':<13}{'loudness':>10}{'peak':>8}{'>300 Hz':>9}  over tunes",
             f"{'':<13}{'LUFS':>10}{'dBFS':>8}{'':>9}  (best band > 400 Hz)"]
    for row in rows:
        name = row["file"].split(".")[0]
        over = ""
        if row["file"].endswith(".wav") and name in OVER_TUNES:
            tuneNames = OVER_TUNES[name][0]
            margins = bandMargins(row, tunes, tuneNames)
            band = loudness.BANDS[int(np.argmax(margins))]
            over = f"{margins.max():+.1f} dB at {band[0]:.0f}-{band[1]:.0f} Hz over {'+'.join(tuneNames)}"
        lines.append(f"{row['file']:<13}{row['loudness']:>10.1f}{row['peak']:>8.1f}{row['share']:>9.0%}  {over}".rstrip())
    return "\n".join(lines)
