#!/usr/bin/env python3
"""Checks every file of content/sounds/sounds.json by analysis, since nobody can listen here.

For each group: the files exist and are 16-bit PCM WAV at 22050 or 44100 Hz (or
Ogg Vorbis for music, checked through sox), and per channel the duration, the
peak (must stay below full scale), the DC offset (mean), and the ends: a one-shot
must start and end near silence, a loop's last sample must lead smoothly into
its first. Prints one line per file; exits non-zero naming every problem.
"""

import json
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import synth  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")


def db(v):
    return 20 * math.log10(v) if v > 0 else -math.inf


def analyse(path):
    if path.endswith(".ogg"):
        with tempfile.TemporaryDirectory() as work:
            wav = os.path.join(work, "decoded.wav")
            subprocess.run(["sox", path, "-b", "16", wav], check=True)
            return analyse_wav(wav, True)
    return analyse_wav(path, False)


def analyse_wav(path, decoded):
    import wave
    with wave.open(path, "rb") as w:
        rate, ch, width = w.getframerate(), w.getnchannels(), w.getsampwidth()
        comp = w.getcomptype()
    sig, _ = synth.read_wav(path)
    chans = [sig] if ch == 1 else list(sig)
    frames = len(chans[0])
    info = {"rate": rate, "channels": ch, "bits": 8 * width, "pcm": comp == "NONE", "seconds": frames / rate,
            "peak": max(synth.peak(c) for c in chans), "dc": max(abs(sum(c) / len(c)) for c in chans),
            "start": max(abs(c[0]) for c in chans), "end": max(abs(c[-1]) for c in chans),
            "seam": max(abs(c[-1] - c[0]) for c in chans),
            "step": max(sum(abs(c[i] - c[i - 1]) for i in range(1, len(c))) / (len(c) - 1) for c in chans),
            "decoded": decoded}
    return info


def main():
    with open(os.path.join(CONTENT, "sounds", "sounds.json"), encoding="utf-8") as f:
        manifest = json.load(f)
    problems = []
    total = 0
    for name, g in manifest["groups"].items():
        if g.get("mixer") not in manifest["mixer"]["groups"]:
            problems.append(f"{name}: unknown mixer group {g.get('mixer')!r}")
        if not 0 < g.get("volume", -1) <= 1:
            problems.append(f"{name}: volume {g.get('volume')!r} outside 0..1")
        for rel in g["files"]:
            path = os.path.join(CONTENT, rel)
            if not os.path.exists(path):
                problems.append(f"{name}: missing file {rel}")
                continue
            size = os.path.getsize(path)
            total += size
            a = analyse(path)
            print(f"{name:58s} {rel:38s} {a['channels']}ch {a['rate']}Hz {a['seconds']:6.2f}s "
                  f"peak {db(a['peak']):6.1f}dB dc {a['dc']:.5f} ends {a['start']:.3f}/{a['end']:.3f} "
                  f"seam {a['seam']:.4f} {size // 1024}KB")
            if a["bits"] != 16 or not a["pcm"]:
                problems.append(f"{name}: {rel} is not 16-bit PCM")
            if a["rate"] not in (22050, 44100):
                problems.append(f"{name}: {rel} has rate {a['rate']}")
            if a["peak"] >= 0.999:
                problems.append(f"{name}: {rel} reaches full scale (clipping)")
            if a["dc"] > 0.002:
                problems.append(f"{name}: {rel} has a DC offset of {a['dc']:.4f}")
            if g["loop"]:
                # the jump across the seam must look like an ordinary step of the signal
                if a["seam"] > max(0.02, 12 * a["step"]):
                    problems.append(f"{name}: {rel} jumps by {a['seam']:.3f} where the loop wraps")
            else:
                if a["start"] > 0.01 or a["end"] > 0.01:
                    problems.append(f"{name}: {rel} does not start and end near silence")
                if a["seconds"] > 6:
                    problems.append(f"{name}: {rel} is long for a one-shot ({a['seconds']:.1f}s)")
    print(f"total {total // 1024} KB in {len(manifest['groups'])} groups")
    for p in problems:
        print("PROBLEM", p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
