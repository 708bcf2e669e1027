#!/usr/bin/env python3
"""The content build's loudness meter and balance rules, on small signals whose figures are known."""
import os
import sys
import unittest

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import content_audio_balance as balance  # noqa: E402
import content_audio_effects as effects  # noqa: E402
import content_audio_loudness as loudness  # noqa: E402

SR = 11025


def sine(hz, seconds, level=1.0):
    return level * np.sin(2 * np.pi * hz * np.arange(int(seconds * SR)) / SR)


class Meter(unittest.TestCase):
    def test_k_weighting_at_48_khz_is_the_published_filter(self):
        (shelfB, shelfA), (highB, highA) = loudness.kWeightingStages(48000)
        np.testing.assert_allclose(shelfB, [1.53512485958697, -2.69169618940638, 1.19839281085285], atol=1e-9)
        np.testing.assert_allclose(shelfA, [1.0, -1.69065929318241, 0.73248077421585], atol=1e-9)
        np.testing.assert_allclose(highB, [1.0, -2.0, 1.0])
        np.testing.assert_allclose(highA, [1.0, -1.99004745483398, 0.99007225036621], atol=1e-9)

    def test_known_signals_read_their_loudness(self):
        one = sine(997, 4.0)
        quiet = sine(997, 4.0, 0.1)  # -20 dB
        cases = [
            ("full-scale 997 Hz in one channel", np.stack([one, 0 * one], 1), -3.01),
            ("the same in both channels", np.stack([one, one], 1), 0.0),
            ("silence after the tune is gated out", np.stack([np.r_[quiet, 0 * quiet]] * 2, 1), -20.0),
            ("a part 30 dB quieter is gated out",
             np.stack([np.r_[quiet, quiet * 0.0316]] * 2, 1), -20.0),
        ]
        for what, frames, expected in cases:
            with self.subTest(what):
                # blocks across the step from loud to quiet count a little of each
                self.assertAlmostEqual(loudness.integratedLoudness(frames, looping=False), expected, delta=0.2)

    def test_an_effect_is_its_loudest_100_ms_on_both_speakers(self):
        cases = [
            ("a long tone", np.r_[sine(997, 0.5, 0.1), sine(997, 0.5)], 0.0),
            ("a 50 ms tone: half a window of silence", sine(997, 0.05), -3.0),
        ]
        for what, mono, expected in cases:
            with self.subTest(what):
                self.assertAlmostEqual(loudness.shortLoudness(mono), expected, delta=0.15)

    def test_share_above_300_hz(self):
        self.assertAlmostEqual(loudness.shareAbove(sine(100, 1.0) + sine(1000, 1.0)), 0.5, delta=0.01)
        self.assertLess(loudness.shareAbove(sine(200, 1.0)), 0.01)

    def test_a_tone_reads_in_its_own_band(self):
        tone = sine(1000, 0.3) * np.hanning(int(0.3 * SR))  # faded, so its ends do not splash
        bands = loudness.effectBands(tone)
        self.assertAlmostEqual(bands[1], -3.0, delta=0.3)  # 800-1600 Hz: a full-scale sine's mean square
        self.assertTrue(all(bands[[0, 2, 3]] < -40))


class Rules(unittest.TestCase):
    def test_a_note_where_the_synthesiser_fades_is_lost(self):
        cases = [("a7,d8,a7", ["note d8"]), ("a7,b7,a7", [])]
        for notes, expected in cases:
            with self.subTest(notes):
                text = f"effect run\n  sine len=0.02 decay=0.06 sustain=0 release=0.06 repeat=3 every=0.05 notes={notes}\n"
                layers = effects.parseEffects(text)["run"]
                found = balance.pingProblems("run", effects.renderEffect(layers, "run"), layers)
                self.assertEqual([p.split(": ")[1].split(" at")[0] for p in found], expected)

    def test_loudness_rules_name_the_file_and_its_figure(self):
        levels = {"pickup": -14.0, "rotate": -14.0, "drop": -14.0, "error": -14.0, "stageend": -11.0,
                  "menu": -14.0, "select": -14.0}
        self.assertEqual(balance.loudnessProblems({n: {"loudness": v} for n, v in levels.items()}), [])
        cases = [
            ("drop", -17.0, "drop.wav -17.0"),
            ("error", -13.0, "error.wav: loudness"),
            ("stageend", -12.5, "stageend.wav: loudness -12.5"),
            ("select", -11.5, "select.wav -11.5"),
        ]
        for name, level, expected in cases:
            with self.subTest(name):
                figures = {n: {"loudness": level if n == name else v} for n, v in levels.items()}
                problems = balance.loudnessProblems(figures)
                self.assertEqual(len(problems), 1)
                self.assertIn(expected, problems[0])


if __name__ == "__main__":
    unittest.main()
