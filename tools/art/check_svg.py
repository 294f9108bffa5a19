#!/usr/bin/env python3
"""Checks that every SVG under content/ stays inside what the run-time rasteriser draws.

Allowed: svg, g, defs, rect, circle, ellipse, line, polyline, polygon, path,
linearGradient, radialGradient and stop, with geometry, transform,
fill/stroke/opacity and gradient attributes. Also checked: the file parses, it
has a viewBox and a size, every url(#id) points at a gradient defined in the
same file, and gradients in bounding-box units give their coordinates as
percentages (a bare number there is read as pixels by the rasteriser).
Also checks content/art/art.json: every file it names exists.
Prints each problem with its file; exits non-zero when there is any.
"""

import json
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))
NS = "{http://www.w3.org/2000/svg}"

SHAPES = {"rect", "circle", "ellipse", "line", "polyline", "polygon", "path"}
ELEMENTS = SHAPES | {"svg", "g", "defs", "linearGradient", "radialGradient", "stop"}
PAINT = {"fill", "stroke", "opacity", "fill-opacity", "stroke-opacity", "stroke-width", "stroke-linecap",
         "stroke-linejoin", "stroke-dasharray", "fill-rule", "transform", "id"}
ATTRS = {
    "svg": {"width", "height", "viewBox"},
    "g": PAINT,
    "defs": set(),
    "rect": PAINT | {"x", "y", "width", "height", "rx", "ry"},
    "circle": PAINT | {"cx", "cy", "r"},
    "ellipse": PAINT | {"cx", "cy", "rx", "ry"},
    "line": PAINT | {"x1", "y1", "x2", "y2"},
    "polyline": PAINT | {"points"},
    "polygon": PAINT | {"points"},
    "path": PAINT | {"d"},
    "linearGradient": {"id", "x1", "y1", "x2", "y2", "gradientUnits", "gradientTransform"},
    "radialGradient": {"id", "cx", "cy", "r", "fx", "fy", "gradientUnits", "gradientTransform"},
    "stop": {"offset", "stop-color", "stop-opacity"},
}
URL = re.compile(r"url\(#([^)]+)\)")


def check_file(path):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return [f"does not parse: {e}"]
    if root.tag != NS + "svg":
        return ["root element is not svg"]
    for key in ("width", "height", "viewBox"):
        if key not in root.attrib:
            problems.append(f"svg has no {key}")
    gradients = set()
    refs = set()
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in ELEMENTS:
            problems.append(f"element <{tag}> is not drawn by the rasteriser")
            continue
        for attr, value in el.attrib.items():
            if attr not in ATTRS[tag]:
                problems.append(f"<{tag}> attribute {attr!r} is not allowed")
            refs.update(URL.findall(value))
        if tag in ("linearGradient", "radialGradient"):
            gradients.add(el.attrib.get("id"))
            if el.attrib.get("gradientUnits") != "userSpaceOnUse":
                for attr in ("x1", "y1", "x2", "y2", "cx", "cy", "r"):
                    v = el.attrib.get(attr)
                    if v is not None and not v.endswith("%"):
                        problems.append(f"gradient {el.attrib.get('id')}: {attr}={v!r} must be a percentage")
    for ref in sorted(refs - gradients):
        problems.append(f"url(#{ref}) has no gradient")
    return problems


def check_manifest():
    path = os.path.join(CONTENT, "art", "art.json")
    problems = []
    try:
        with open(path, encoding="utf-8") as f:
            manifest = json.load(f)
    except (OSError, ValueError) as e:
        return [f"art/art.json: cannot read: {e}"]

    def walk(node):
        if isinstance(node, dict):
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)
        elif isinstance(node, str) and node.endswith(".svg"):
            if not os.path.exists(os.path.join(CONTENT, node)):
                problems.append(f"art/art.json: names missing file {node}")
    walk(manifest)
    return problems


def main():
    total = 0
    problems = []
    for folder in ("art", "icons"):
        for dirpath, _, files in os.walk(os.path.join(CONTENT, folder)):
            for name in sorted(files):
                if name.endswith(".svg"):
                    total += 1
                    path = os.path.join(dirpath, name)
                    for p in check_file(path):
                        problems.append(f"{os.path.relpath(path, CONTENT)}: {p}")
    problems += check_manifest()
    for p in problems:
        print(p, file=sys.stderr)
    print(f"{total} SVG files checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
