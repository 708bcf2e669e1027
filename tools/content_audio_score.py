"""Reads a tune written as text: tempo, voices, parts of step-grid note lines, and the order of parts."""
import re
from dataclasses import dataclass, field

import content_audio_synth as synth

VOICE_DEFAULTS = {
    "duty": 0.5, "vol": 0.3, "attack": 0.005, "decay": 0.0, "sustain": 1.0, "release": 0.05,
    "cutoff": synth.TOP, "vibrato": None, "pan": 0.0, "gate": 0.9, "echo": None,
}
COMMENT = re.compile(r"(^|\s)#.*")  # a comment starts with '#' after a space; f#4 is a note
VOICE_WAVES = ("pulse", "triangle", "sine", "saw", "kit")
ACCENTS = {"^": 1.3, "_": 0.55}  # a louder and a softer touch, written after a note


@dataclass
class Event:
    start: int  # grid step from the start of the tune
    length: int  # grid steps the note is held
    pitches: list  # note names, or kit sound names for the drums
    velocity: float = 1.0


@dataclass
class Score:
    name: str
    tempo: float = 120.0  # beats per minute
    steps: int = 4  # grid steps per beat
    bar: int = 16  # grid steps per bar
    key: str = ""
    loop: bool = True
    voices: dict = field(default_factory=dict)  # name -> settings (with 'wave')
    parts: dict = field(default_factory=dict)  # name -> {voice -> list of tokens}
    order: list = field(default_factory=list)

    def stepSeconds(self):
        return 60.0 / self.tempo / self.steps


def parseVoice(words, where):
    """'voice NAME WAVE key=value...' into a settings dictionary."""
    if len(words) < 3 or words[2] not in VOICE_WAVES:
        raise ValueError(f"{where}: expected 'voice NAME WAVE settings'")
    voice = dict(VOICE_DEFAULTS, wave=words[2])
    for word in words[3:]:
        key, sep, value = word.partition("=")
        if not sep or key not in VOICE_DEFAULTS:
            raise ValueError(f"{where}: bad voice setting '{word}'")
        if key in ("vibrato", "echo"):
            voice[key] = tuple(float(v) for v in value.split(":"))
        else:
            voice[key] = float(value)
    return voice


def startPart(score, words, where):
    """'part NAME', or 'part NAME from EARLIER' (a copy whose voices may be rewritten); returns it and the copied voices."""
    if len(words) == 3 and words[1] == "from" and words[2] in score.parts:
        part = {voice: list(tokens) for voice, tokens in score.parts[words[2]].items()}
        inherited = set(part)
    elif len(words) == 1:
        part, inherited = {}, set()
    else:
        raise ValueError(f"{where}: expected 'part NAME' or 'part NAME from EARLIER'")
    score.parts[words[0]] = part
    return part, inherited


def parseScore(text, name):
    """The whole tune file; errors name the file and line."""
    score = Score(name)
    part, inherited = None, set()
    for number, raw in enumerate(text.splitlines(), 1):
        line = COMMENT.sub("", raw).strip()
        if not line:
            continue
        where = f"{name}:{number}"
        head, _, rest = line.partition(" ")
        if head.endswith(":") and part is not None:
            voice = head[:-1]
            if voice not in score.voices:
                raise ValueError(f"{where}: unknown voice '{voice}'")
            if voice in inherited:
                # A part copied from another replaces a voice as soon as it writes one of its own.
                inherited.discard(voice)
                part[voice] = []
            part.setdefault(voice, []).extend(expandGroups(rest.split(), where))
        elif head in ("tempo", "steps", "bar"):
            setattr(score, head, float(rest) if head == "tempo" else int(rest))
        elif head == "key":
            score.key = rest
        elif head == "loop":
            score.loop = rest == "yes"
        elif head == "voice":
            score.voices[line.split()[1]] = parseVoice(line.split(), where)
        elif head == "part":
            part, inherited = startPart(score, rest.split(), where)
        elif head == "order":
            score.order = rest.split()
        else:
            raise ValueError(f"{where}: cannot read '{line}'")
    for partName in score.order:
        if partName not in score.parts:
            raise ValueError(f"{name}: order names unknown part '{partName}'")
    return score


def expandGroups(tokens, where):
    """Writes out repeats: '[ c4 e4 ]*3' plays the bracketed notes three times ('*N' optional)."""
    out, stack = [], []
    for token in tokens:
        if token.startswith("[") and len(token) > 1:
            stack.append([])
            token = token[1:]
        elif token == "[":
            stack.append([])
            continue
        closing = token.startswith("]")
        if not closing:
            (stack[-1] if stack else out).append(token)
            continue
        if not stack:
            raise ValueError(f"{where}: ']' without '['")
        group = stack.pop()
        times = int(token[2:]) if token.startswith("]*") else 1
        (stack[-1] if stack else out).extend(group * times)
    if stack:
        raise ValueError(f"{where}: '[' never closed")
    return out


def splitToken(token):
    """'c5+e5^:3' -> (['c5', 'e5'], 1.3, 3)."""
    body, _, count = token.partition(":")
    velocity = 1.0
    while body and body[-1] in ACCENTS and body not in (".", "-"):
        velocity *= ACCENTS[body[-1]]
        body = body[:-1]
    return body, velocity, int(count) if count else 1


def voiceEvents(tokens, bar, where):
    """Notes of one voice line in one part, and its length in steps; '|' must fall on a bar line."""
    events, position = [], 0
    for token in tokens:
        if token == "|":
            if position % bar:
                raise ValueError(f"{where}: bar line at step {position}, not a multiple of {bar}")
            continue
        body, velocity, count = splitToken(token)
        if body == "-":
            if not events:
                raise ValueError(f"{where}: '-' with no note before it")
            events[-1].length += count
        elif body not in (".", "r"):
            events.append(Event(position, count, body.split("+"), velocity))
        position += count
    return events, position


def partEvents(score, partName):
    """Every voice's notes in one part, and the part's length, which all voices must agree on."""
    result, length = {}, None
    for voice, tokens in score.parts[partName].items():
        where = f"{score.name} part {partName} voice {voice}"
        events, steps = voiceEvents(tokens, score.bar, where)
        if steps % score.bar or (length is not None and steps != length):
            raise ValueError(f"{where}: {steps} steps, other voices or the bar disagree")
        length = steps
        result[voice] = events
    return result, length or 0


def tuneEvents(score):
    """Notes of the whole tune per voice, with starts counted from the first step, and its length."""
    allEvents = {voice: [] for voice in score.voices}
    offset = 0
    for partName in score.order:
        events, length = partEvents(score, partName)
        for voice, notes in events.items():
            for note in notes:
                allEvents[voice].append(Event(note.start + offset, note.length, note.pitches, note.velocity))
        offset += length
    return allEvents, offset
