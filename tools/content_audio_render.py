"""Plays a parsed tune into stereo samples; a looping tune wraps every tail round to its start."""
import numpy as np

import content_audio_effects as effects
import content_audio_score as scores
import content_audio_synth as synth

TAIL_SECONDS = 2.0  # room after the last note of a tune that does not loop


def noteSamples(voice, event, seconds, kit):
    """One note (or chord, or drum hit) of a voice, mono, including its release."""
    if voice["wave"] == "kit":
        hits = [kit[name] for name in event.pitches]
        out = np.zeros(max(len(h) for h in hits))
        for hit in hits:
            out[:len(hit)] += hit
        return out * voice["vol"] * event.velocity
    layer = dict(effects.DEFAULTS, wave=voice["wave"], len=seconds)
    for key in ("duty", "attack", "decay", "sustain", "release", "cutoff", "vibrato"):
        layer[key] = voice[key]
    out = None
    for pitch in event.pitches:
        freq = synth.noteFrequency(pitch)
        tone = effects.renderTone(layer, freq, freq, pitch)
        out = tone if out is None else out + tone
    return out * voice["vol"] * event.velocity


def place(buffer, start, samples, wrap):
    """Adds samples into buffer at start; wrapping past the end back to the beginning."""
    if wrap:
        index = (start + np.arange(len(samples))) % len(buffer)
        np.add.at(buffer, index, samples)
    else:
        buffer[start:start + len(samples)] += samples


def renderVoice(score, voice, events, total, kit):
    """One voice's notes into a mono buffer of total samples."""
    stepSamples = score.stepSeconds() * synth.SR
    buffer = np.zeros(total)
    for index, event in enumerate(events):
        following = events[index + 1].start if index + 1 < len(events) else None
        tied = following == event.start + event.length
        gate = 1.0 if tied and voice["gate"] >= 1 else voice["gate"]
        seconds = event.length * score.stepSeconds() * gate
        place(buffer, int(round(event.start * stepSamples)), noteSamples(voice, event, seconds, kit), score.loop)
    return buffer


def echoOf(mono, voice, score):
    """Repeats of a voice, each delay later and feedback softer; looping tunes wrap them too."""
    steps, feedback = voice["echo"][:2]
    delay = int(round(steps * score.stepSeconds() * synth.SR))
    out = np.zeros_like(mono)
    for n in range(1, 5):
        shifted = np.roll(mono, delay * n) if score.loop else np.concatenate([np.zeros(delay * n), mono])[:len(mono)]
        out += shifted * feedback**n
    return out


def renderScore(score, kit):
    """The whole tune as stereo float samples (frames x 2), before scaling."""
    events, steps = scores.tuneEvents(score)
    length = int(round(steps * score.stepSeconds() * synth.SR))
    total = length if score.loop else length + int(TAIL_SECONDS * synth.SR)
    mix = np.zeros((total, 2))
    for name, voice in score.voices.items():
        mono = renderVoice(score, voice, events[name], total, kit)
        mix += synth.pan(mono, voice["pan"])
        if voice["echo"]:
            mix += synth.pan(echoOf(mono, voice, score), -voice["pan"])
    if not score.loop:
        # Trim the silent tail, keeping a few milliseconds of true silence at the end.
        loud = np.nonzero(np.abs(mix).max(axis=1) > 1e-4)[0]
        mix = mix[:loud[-1] + 1 + 64] if len(loud) else mix
    return mix, length
