#!/usr/bin/env python3
"""Regenerates Anvilheart's sounds, music loop and content/sounds/sounds.json.

    python3 tools/sound/generate_sounds.py            # everything
    python3 tools/sound/generate_sounds.py --only Coin_Cling Bling
    python3 tools/sound/generate_sounds.py --no-music # skip the (slow) music loop

Needs Python 3 and sox (with Vorbis for the music). The game only reads the
written files. Output: 16-bit PCM WAV at 22050 Hz for effects and ambience, an
Ogg Vorbis loop for the music.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import synth as s  # noqa: E402
import sounds  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")
SOUND_DIR = os.path.join(CONTENT, "sounds")
MUSIC_DIR = os.path.join(CONTENT, "music")
MANIFEST = os.path.join(SOUND_DIR, "sounds.json")

PEAK = 0.7          # level handed to sox before finishing
FINAL_GAIN_DB = -1.5  # every file ends with its peak at this level


def sox(*args):
    subprocess.run(["sox", "-R", *[str(a) for a in args]], check=True)


def as_channels(sig, channels):
    stereo = isinstance(sig, tuple)
    if channels == 1 and stereo:
        left, right = sig
        return s.array("d", ((a + b) / 2 for a, b in zip(left, right)))
    if channels == 2 and not stereo:
        return sig, s.array("d", sig)
    return sig


def level(sig, channels, peak):
    if channels == 1:
        return s.normalize(s.remove_dc(sig), peak)
    left, right = s.remove_dc(sig[0]), s.remove_dc(sig[1])
    n = min(len(left), len(right))
    left, right = left[:n], right[:n]
    p = max(s.peak(left), s.peak(right))
    return (s.scale(left, peak / p), s.scale(right, peak / p)) if p > 0 else (left, right)


def finish_one_shot(raw_path, out_path, reverb):
    effects = []
    if reverb:
        effects += ["pad", 0, 1.6, "reverb", reverb, 50, 80, 100, 10]
    # trim the silent tail and take off any offset; then level and fade both ends so nothing clicks
    effects += ["reverse", "silence", 1, 0.01, "0.02%", "reverse", "highpass", 20]
    trimmed = raw_path[:-4] + "_trimmed.wav"
    sox(raw_path, "-b", 16, "-e", "signed-integer", trimmed, *effects)
    sox(trimmed, "-b", 16, "-e", "signed-integer", out_path, "gain", "-n", FINAL_GAIN_DB, "fade", "t", 0.003, 0, 0.04)


def write_loop(sig, channels, out_path):
    """Loops keep their exact length and are not faded: their ends meet seamlessly."""
    peak = 10 ** (FINAL_GAIN_DB / 20)
    s.write_wav(out_path, level(sig, channels, peak), channels)


def build(entry, work):
    name, stem, recipe, channels, reverb, volume, loop, mixer = entry
    sig = as_channels(recipe(), channels)
    out_path = os.path.join(SOUND_DIR, f"{stem}.wav")
    if loop:
        write_loop(sig, channels, out_path)
    else:
        raw = os.path.join(work, f"{stem}_raw.wav")
        s.write_wav(raw, level(sig, channels, PEAK), channels)
        finish_one_shot(raw, out_path, reverb)
    return out_path


def manifest_entry(path, volume, loop, mixer):
    return {"files": [os.path.relpath(path, CONTENT).replace(os.sep, "/")], "volume": volume, "loop": loop,
            "mixer": mixer}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--only", nargs="*", help="regenerate only these sound groups")
    ap.add_argument("--no-music", action="store_true", help="leave the music loop as it is")
    args = ap.parse_args()
    if shutil.which("sox") is None:
        sys.exit("generate_sounds: sox is needed (apt-get install sox libsox-fmt-all)")
    os.makedirs(SOUND_DIR, exist_ok=True)
    os.makedirs(MUSIC_DIR, exist_ok=True)
    wanted = set(args.only or [])
    known = {e[0] for e in sounds.SOUNDS} | {"BGM_Shop"}
    unknown = wanted - known
    if unknown:
        sys.exit(f"generate_sounds: no such sound group: {', '.join(sorted(unknown))}")
    with tempfile.TemporaryDirectory() as work:
        for entry in sounds.SOUNDS:
            if wanted and entry[0] not in wanted:
                continue
            path = build(entry, work)
            print(f"{entry[0]}: {os.path.relpath(path, ROOT)}")
        if not args.no_music and (not wanted or "BGM_Shop" in wanted):
            import music  # noqa: E402
            path = music.build(MUSIC_DIR, work, sox)
            print(f"BGM_Shop: {os.path.relpath(path, ROOT)}")
    # the manifest always describes every group from the recipe table
    groups = {}
    for name, stem, _, _, _, volume, loop, mixer in sounds.SOUNDS:
        groups[name] = manifest_entry(os.path.join(SOUND_DIR, f"{stem}.wav"), volume, loop, mixer)
    groups["BGM_Shop"] = manifest_entry(os.path.join(MUSIC_DIR, "shop_theme.ogg"), 0.6, True, "BGM")
    missing = [g for g in groups.values() if not os.path.exists(os.path.join(CONTENT, g["files"][0]))]
    if missing:
        sys.exit(f"generate_sounds: not generated yet: {', '.join(g['files'][0] for g in missing)}")
    groups = {k: groups[k] for k in sorted(groups)}
    manifest = {
        "about": "Sound groups the game plays by name. files: one is chosen at random per play, relative to "
                 "content/. volume: the group's default volume 0..1. loop: the sound repeats until stopped. mixer: "
                 "the mixer group whose volume applies (BGM: music and ambience, SFX: effects).",
        "mixer": {"master": "MasterVol", "groups": {"BGM": "BGMVol", "SFX": "SFXVol"}},
        "groups": groups,
    }
    with open(MANIFEST, "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
