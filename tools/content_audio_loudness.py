"""Measures sound as a listener hears it: loudness (ITU-R BS.1770, K-weighted at 11025 Hz), peak, band levels."""
import numpy as np

import content_audio_synth as synth

# The K-weighting's two stages as analog prototypes (corner, gain, Q). The bilinear transform of
# these, pre-warped at each corner, gives the standard's published 48 kHz coefficients; the same
# design at the mixer's rate gives the filter for our files.
SHELF_HZ, SHELF_DB, SHELF_Q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
SHELF_MID = 0.4996667741545416  # the shelf's mid-band gain as a power of its high gain
HIGHPASS_HZ, HIGHPASS_Q = 38.13547087602444, 0.5003270373238773
OFFSET = -0.691  # the standard's constant: a 1 kHz sine at full scale in one channel reads -3.01
BLOCK, STEP = 0.4, 0.1  # gating blocks of 400 ms, a new one every 100 ms
ABSOLUTE_GATE, RELATIVE_GATE = -70.0, -10.0
SHORT = 0.1  # the window of an effect's loudness: its loudest 100 ms
SPEAKERS = 2
TAIL = 0.5  # seconds of silence after an effect, so the filter's ringing is counted
# Octave bands above 400 Hz: what the small speaker of a laptop or a handheld still plays.
BANDS = [(400.0, 800.0), (800.0, 1600.0), (1600.0, 3200.0), (3200.0, synth.SR / 2)]
BUSY_PERCENTILE = 75  # a tune's 'busy moments': the level it reaches or passes a quarter of the time


def kWeightingStages(rate):
    """The shelf and the high-pass as (b, a) biquad coefficients for a sample rate."""
    k = np.tan(np.pi * SHELF_HZ / rate)
    high = 10 ** (SHELF_DB / 20)
    mid = high**SHELF_MID
    a0 = 1 + k / SHELF_Q + k * k
    shelf = ([(high + mid * k / SHELF_Q + k * k) / a0, 2 * (k * k - high) / a0,
              (high - mid * k / SHELF_Q + k * k) / a0],
             [1.0, 2 * (k * k - 1) / a0, (1 - k / SHELF_Q + k * k) / a0])
    k = np.tan(np.pi * HIGHPASS_HZ / rate)
    a0 = 1 + k / HIGHPASS_Q + k * k
    highpass = ([1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / HIGHPASS_Q + k * k) / a0])
    return [shelf, highpass]


def kResponse(count, rate=synth.SR):
    """The K-weighting's complex response at the bins of a real FFT of count samples."""
    z = np.exp(-2j * np.pi * np.fft.rfftfreq(count))  # z^-1 on the unit circle
    response = np.ones(len(z), dtype=complex)
    for b, a in kWeightingStages(rate):
        response *= (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)
    return response


def kWeighted(frames, looping):
    """Frames (samples x channels) through the K-weighting. The filter is applied on the FFT: a tune
    loops, so its end rings on into its start (exactly the circular filter); an effect is followed
    by silence long enough for the ringing to die away."""
    if not looping:
        frames = np.concatenate([frames, np.zeros((int(TAIL * synth.SR), frames.shape[1]))])
    spectrum = np.fft.rfft(frames, axis=0) * kResponse(len(frames))[:, None]
    return np.fft.irfft(spectrum, n=len(frames), axis=0)


def toLoudness(meanSquares):
    """Summed mean squares of the channels to LUFS."""
    return OFFSET + 10 * np.log10(np.maximum(meanSquares, 1e-20))


def windowSums(power, length, step=1, looping=False):
    """Sums of power (samples x channels) over windows of length samples, every step samples."""
    if looping:
        power = np.concatenate([power, power[:length]])
    total = np.concatenate([np.zeros((1, power.shape[1])), np.cumsum(power, axis=0)])
    starts = np.arange(0, max(len(power) - length, 0) + 1, step)
    return total[starts + length] - total[starts]


def integratedLoudness(frames, looping=True):
    """Gated loudness of a whole tune (frames x channels) in LUFS, blocks wrapping round its loop."""
    weighted = kWeighted(frames, looping)
    length, step = int(round(BLOCK * synth.SR)), int(round(STEP * synth.SR))
    count = len(frames) // step if looping else (len(frames) - length) // step + 1
    blocks = windowSums(weighted**2, length, step, looping)[:count] / length
    summed = blocks.sum(axis=1)
    kept = summed[toLoudness(summed) > ABSOLUTE_GATE]
    if not len(kept):
        return -70.0
    kept = kept[toLoudness(kept) > toLoudness(kept.mean()) + RELATIVE_GATE]
    return float(toLoudness(kept.mean()))


def shortLoudness(mono):
    """An effect's loudness: its loudest 100 ms (a shorter effect counts as followed by silence).
    The mixer plays a mono effect on both speakers, so it counts twice, like a tune's two channels."""
    weighted = kWeighted(np.asarray(mono, dtype=float)[:, None], looping=False)
    length = int(round(SHORT * synth.SR))
    return float(toLoudness(SPEAKERS * (windowSums(weighted**2, length) / length).max()))


def peakDb(samples):
    """Largest sample magnitude in dBFS."""
    return float(20 * np.log10(max(np.abs(samples).max(), 1e-9)))


def shareAbove(samples, hz=300.0):
    """Share of the signal's energy (unweighted, all channels) above hz, 0 to 1."""
    frames = np.asarray(samples, dtype=float).reshape(len(samples), -1)
    power = (np.abs(np.fft.rfft(frames, axis=0)) ** 2).sum(axis=1)
    return float(power[np.fft.rfftfreq(len(frames), 1.0 / synth.SR) > hz].sum() / max(power.sum(), 1e-20))


def bandPowers(mono, looping):
    """Mean square in each band of BANDS over 100 ms Hann windows every 25 ms: windows x bands."""
    length, step = int(round(SHORT * synth.SR)), int(round(SHORT * synth.SR / 4))
    padded = np.concatenate([mono, mono[:length]]) if looping else np.concatenate(
        [np.zeros(length), mono, np.zeros(length)])
    starts = np.arange(0, len(padded) - length + 1, step)
    window = np.hanning(length)
    spectra = np.abs(np.fft.rfft(padded[starts[:, None] + np.arange(length)] * window, axis=1)) ** 2
    freqs = np.fft.rfftfreq(length, 1.0 / synth.SR)
    # Two-sided energy over the window's energy: a full-scale sine inside a band reads 0.5.
    scale = 2.0 / (length * (window**2).sum())
    return np.stack([spectra[:, (freqs >= lo) & (freqs < hi)].sum(axis=1) * scale for lo, hi in BANDS], axis=1)


def effectBands(mono):
    """An effect's level in each band (dB): its loudest 100 ms there; it plays on both speakers alike."""
    return 10 * np.log10(np.maximum(bandPowers(np.asarray(mono, dtype=float), False).max(axis=0), 1e-20))


def tuneBands(frames):
    """A tune's level in each band (dB) at its busy moments, per speaker (the channels' mean)."""
    power = (bandPowers(frames[:, 0], True) + bandPowers(frames[:, 1], True)) / 2
    return 10 * np.log10(np.maximum(np.percentile(power, BUSY_PERCENTILE, axis=0), 1e-20))


def pingLevel(mono, start, seconds, hz):
    """Level (dB) of a note of hz Hz in the seconds after sample start: the spectrum's peak near hz."""
    piece = mono[start:start + int(round(seconds * synth.SR))]
    spectrum = np.abs(np.fft.rfft(piece * np.hanning(len(piece)), 8192))
    freqs = np.fft.rfftfreq(8192, 1.0 / synth.SR)
    near = (freqs > hz * 0.97) & (freqs < hz * 1.03)
    return float(20 * np.log10(max(spectrum[near].max(), 1e-12)))
