"""The shop's music: a lute-and-recorder dance in D dorian, 3/4 at 120 beats a
minute, 32 bars (48 s) that loop seamlessly: the last bar turns on A back into
the first bar's D minor, and every note ringing past the end (and its echo) is
folded back onto the start.
"""

import os
import random

import synth as s
from sounds import note

BEAT = 0.5
BAR = 3 * BEAT
BARS = 32
LOOP = BARS * BAR

CHORDS = {
    "Dm": ("D3", ["A3", "D4", "F4"]),
    "C": ("C3", ["G3", "C4", "E4"]),
    "Am": ("A2", ["E3", "A3", "C4"]),
    "F": ("F2", ["C3", "F3", "A3"]),
    "G": ("G2", ["D3", "G3", "B3"]),
    "A": ("A2", ["E3", "A3", "C#4"]),
}

PROGRESSION = (["Dm", "C", "Dm", "Am", "F", "C", "Dm", "Am"] +
               ["Dm", "C", "Dm", "Am", "F", "C", "Am", "Dm"] +
               ["F", "C", "Dm", "Am", "G", "F", "G", "A"] +
               ["Dm", "C", "Dm", "Am", "F", "C", "Dm", "A"])

PHRASE_A = [
    [("A4", 1), ("D5", 1), ("E5", 1)],
    [("F5", 1), ("E5", 0.5), ("D5", 0.5), ("C5", 1)],
    [("D5", 1.5), ("E5", 0.5), ("F5", 1)],
    [("E5", 2), ("A4", 1)],
    [("F5", 1), ("G5", 1), ("A5", 1)],
    [("G5", 1), ("F5", 0.5), ("E5", 0.5), ("C5", 1)],
    [("D5", 1), ("F5", 1), ("E5", 0.5), ("D5", 0.5)],
    [("E5", 3)],
]
PHRASE_B = PHRASE_A[:6] + [[("E5", 1), ("C5", 1), ("B4", 1)], [("D5", 3)]]
PHRASE_C = [
    [("C5", 1), ("F5", 1), ("A5", 1)],
    [("G5", 1.5), ("F5", 0.5), ("E5", 1)],
    [("F5", 1), ("D5", 1), ("A4", 1)],
    [("C5", 1), ("B4", 0.5), ("A4", 0.5), ("E5", 1)],
    [("B4", 1), ("D5", 1), ("G5", 1)],
    [("A5", 1.5), ("G5", 0.5), ("F5", 1)],
    [("G5", 1), ("D5", 1), ("B4", 1)],
    [("E5", 2), ("A4", 1)],
]
PHRASE_D = PHRASE_A[:6] + [[("D5", 1), ("F5", 1), ("E5", 1)], [("E5", 1), ("C#5", 1), ("E5", 1)]]
MELODY = PHRASE_A + PHRASE_B + PHRASE_C + PHRASE_D


def render():
    rng = random.Random(2026)
    total = LOOP + 3.0
    left, right = s.zeros(total), s.zeros(total)

    def put(sig, at, gain, position):
        l_, r_ = s.pan(sig, position)
        s.add(left, l_, at, gain)
        s.add(right, r_, at, gain)

    # drone of the hurdy-gurdy kind: D and A, soft and steady across the whole loop
    for n, g in (("D3", 0.05), ("A3", 0.035)):
        d = s.lowpass(s.tone(note(n), LOOP + 1.0, "saw", vibrato=0.002, vib_rate=4.5), 700)
        d = s.crossfade_loop(d, LOOP, 1.0)
        s.add(left, d, 0, g)
        s.add(right, d, 0, g)
    for bar, chord in enumerate(PROGRESSION):
        t0 = bar * BAR
        bass, tones = CHORDS[chord]
        phrase = bar // 8
        # lute: bass on one, strummed chord on two and three; running eighths in the third phrase
        put(s.pluck(note(bass), 1.6, 0.4, rng), t0, 0.55, -0.25)
        if phrase == 2:
            pattern = [tones[0], tones[1], tones[2], tones[1], tones[2], tones[1]]
            for k, n in enumerate(pattern):
                put(s.pluck(note(n), 0.9, 0.5, rng), t0 + k * BEAT / 2, 0.3, -0.3)
        else:
            for beat in (1, 2):
                for k, n in enumerate(tones):
                    put(s.pluck(note(n), 0.9, 0.5, rng), t0 + beat * BEAT + k * 0.018, 0.22, -0.3)
        # frame drum: a soft pulse in the first phrase, a dance step after
        thump = s.thump(0.35, 110, 65, 0.12)
        tap = s.noise_burst(0.08, 1600, 1.0, rng, 0.018)
        put(thump, t0, 0.35 if phrase else 0.2, 0.1)
        if phrase:
            put(tap, t0 + 1.5 * BEAT, 0.18, 0.15)
            put(tap, t0 + 2 * BEAT, 0.22, 0.15)
        # melody: plucked harp in the first phrase, a recorder for the rest
        t = t0
        for n, beats in MELODY[bar]:
            d = beats * BEAT
            if phrase == 0:
                put(s.pluck(note(n), d + 0.8, 0.7, rng), t, 0.3, 0.3)
            else:
                put(s.flute(note(n), d * 0.96, 0.05, rng), t, 0.26, 0.3)
            t += d
    return left, right


def build(music_dir, work, sox):
    left, right = render()
    dry = os.path.join(work, "shop_theme_dry.wav")
    peak = max(s.peak(left), s.peak(right))
    s.write_wav(dry, (s.scale(left, 0.5 / peak), s.scale(right, 0.5 / peak)), 2)
    wet = os.path.join(work, "shop_theme_wet.wav")
    # a room around the band; the reverb's tail goes past the loop and is folded back below
    sox(dry, wet, "reverb", 35, 50, 70, 100, 0, -3)
    (wl, wr), _ = s.read_wav(wet)
    wl, wr = s.wrap_tail(wl, LOOP), s.wrap_tail(wr, LOOP)
    wl, wr = s.remove_dc(wl), s.remove_dc(wr)
    p = max(s.peak(wl), s.peak(wr))
    g = 10 ** (-1.5 / 20) / p
    looped = os.path.join(work, "shop_theme.wav")
    s.write_wav(looped, (s.scale(wl, g), s.scale(wr, g)), 2)
    out = os.path.join(music_dir, "shop_theme.ogg")
    sox(looped, "-C", 4, out)
    return out
