#!/usr/bin/env python3
"""Regenerates Anvilheart's painted art under content/.

    python3 tools/art/generate.py               # write every SVG, the catalogue's icons and content/art/art.json
    python3 tools/art/generate.py --preview DIR # also write composed station previews (SVG) to DIR

The game reads the written files; this script only runs when a developer
changes the art. Output is deterministic: running it twice changes nothing.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import Svg, fmt  # noqa: E402
import stations as st  # noqa: E402
import props as pr  # noqa: E402
import characters  # noqa: E402
import ui  # noqa: E402
import icons  # noqa: E402
import life  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")


def rel(path):
    return os.path.relpath(path, CONTENT).replace(os.sep, "/")


def write_props(out):
    entries = {}
    for name, (w, h, pivot, draw) in sorted(pr.PROPS.items()):
        svg = Svg(w, h)
        draw(svg)
        path = os.path.join(CONTENT, "art", "props", f"{name}.svg")
        svg.write(path)
        entries[name] = {"file": rel(path), "size": [w, h], "pivot": list(pivot)}
    out["props"] = entries


def compose_station(index, name, with_props):
    svg = Svg(st.W, st.H)
    st.PIECES[name].clear()
    st.DRAW[name](svg)
    if with_props:
        for p in st.PLACEMENTS[name]:
            w, h, pivot, draw = pr.PROPS[p["prop"]]
            svg.open(f"translate({fmt(p['x'])} {fmt(p['y'])}) rotate({fmt(p['rotation'])}) "
                     f"translate({fmt(-pivot[0])} {fmt(-pivot[1])})")
            draw(svg)
            svg.close()
    return svg


def write_stations(out, preview_dir):
    stations = []
    for index, name in enumerate(st.STATIONS):
        svg = compose_station(index, name, False)
        path = os.path.join(CONTENT, "art", "stations", f"station_{index}_{name}.svg")
        svg.write(path)
        entry = {
            "index": index,
            "name": name,
            "background": rel(path),
            "strip_x": index * st.W,
            "props": st.PLACEMENTS[name],
            "anchors": st.ANCHORS[name],
            "pieces": list(st.PIECES[name]),
        }
        stations.append(entry)
        if preview_dir:
            compose_station(index, name, True).write(os.path.join(preview_dir, f"station_{index}_{name}.svg"))
    winter = Svg(st.W, st.H)
    st.winter_overlay(winter)
    wpath = os.path.join(CONTENT, "art", "stations", "station_0_home_winter.svg")
    winter.write(wpath)
    stations[0]["winter_overlay"] = rel(wpath)
    if preview_dir:
        both = compose_station(0, "home", True)
        st.winter_overlay(both)
        both.write(os.path.join(preview_dir, "station_0_home_winter_preview.svg"))
    out["stations"] = stations
    out["shield_zones"] = [{"name": n, "from_deg": a0, "to_deg": a1, "inner_radius": pr.SHIELD_ZONE_INNER,
                            "outer_radius": pr.SHIELD_RADIUS - 22, "grade": i}
                           for i, (n, a0, a1) in enumerate(pr.SHIELD_ZONES)]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--preview", metavar="DIR", help="also write composed previews to DIR")
    args = ap.parse_args()
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
    out = {
        "about": "Painted art of the shop. Paths are relative to content/. Sizes are the art's own pixels at "
                 "the 1280x720 logical screen; x/y of a placed prop is where its pivot sits in the station view; "
                 "rotations are degrees, clockwise.",
        "screen": {"width": st.W, "height": st.H},
    }
    pr.PROPS.update(icons.formed_part_props())
    pr.PROPS.update(life.PROPS)
    write_props(out)
    write_stations(out, args.preview)
    out["characters"] = characters.write_all(CONTENT, rel, args.preview)
    out["ui"] = ui.write_all(CONTENT, rel, args.preview)
    out["icons"], problems = icons.write_all(CONTENT, rel, args.preview)
    with open(os.path.join(CONTENT, "art", "art.json"), "w", encoding="utf-8") as f:
        json.dump(out, f, indent=1)
        f.write("\n")
    for p in problems:
        print(f"generate: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
