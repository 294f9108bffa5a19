"""Reusable pieces of the shop's scenery: walls, floors, timber, stone, windows.

Every station view is 1280 x 720. Interior views share one construction so the
strip reads as one building when the camera pans: ceiling beams at the top, a
timber-framed plaster wall, a stone footing from y 400 and a plank floor from
y 560. Each view has half of a timber post at each side edge, so two views
side by side meet in one whole post.
"""

import math

from svgkit import PAL, fmt, mix, shade, wobble, rounded_blob, rrect_path, glow, soft_shadow

W, H = 1280, 720
FLOOR_Y = 560
FOOTING_Y = 400
INK = PAL["ink"]


def sky(svg, top=None, mid=None, low=None, horizon=None, y1=720):
    g = svg.lin("sky", [(0, top or PAL["night_top"]), (0.45, mid or PAL["night"]),
                        (0.8, low or PAL["night_mid"]), (1, horizon or PAL["night_low"])])
    svg.rect(0, 0, W, y1, fill=g)


def stars(svg, rng, n=40, y_max=260, x0=0, x1=W):
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(8, y_max)
        r = rng.choice([1.2, 1.5, 2, 2.5])
        svg.circle(x, y, r, fill="#fff6d8", opacity=round(rng.uniform(0.45, 0.95), 2))


def moon(svg, cx, cy, r):
    glow(svg, cx, cy, r * 3, "#cfd8ff", 0.25, "moonglow")
    svg.circle(cx, cy, r, fill="#f4ecd0")
    svg.circle(cx + r * 0.35, cy - r * 0.2, r * 0.22, fill="#e2d6b0")
    svg.circle(cx - r * 0.3, cy + r * 0.35, r * 0.15, fill="#e2d6b0")


def beam(svg, x, y, w, h, rng, color=None, grain=True):
    """A timber beam with a dark outline, a lit top edge and a few grain strokes."""
    color = color or PAL["wood"]
    pts = wobble([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], rng, 1.2)
    svg.poly(pts, fill=color, stroke=INK, stroke_width=3, stroke_linejoin="round")
    if w >= h:
        svg.line(x + 4, y + 3.5, x + w - 4, y + 3.5, stroke=shade(color, 0.25), stroke_width=2.5,
                 stroke_linecap="round")
        if grain:
            for _ in range(max(1, int(w / 120))):
                gy = y + rng.uniform(h * 0.35, h * 0.85)
                gx = x + rng.uniform(6, max(7, w - 90))
                svg.line(gx, gy, gx + rng.uniform(30, 80), gy + rng.uniform(-1, 1),
                         stroke=shade(color, -0.3), stroke_width=1.8, stroke_linecap="round")
    else:
        svg.line(x + 3.5, y + 4, x + 3.5, y + h - 4, stroke=shade(color, 0.25), stroke_width=2.5,
                 stroke_linecap="round")
        if grain:
            for _ in range(max(1, int(h / 120))):
                gx = x + rng.uniform(w * 0.35, w * 0.85)
                gy = y + rng.uniform(6, max(7, h - 90))
                svg.line(gx, gy, gx + rng.uniform(-1, 1), gy + rng.uniform(30, 80),
                         stroke=shade(color, -0.3), stroke_width=1.8, stroke_linecap="round")


def brace(svg, x1, y1, x2, y2, rng, width=22, color=None):
    color = color or PAL["wood"]
    ang = math.atan2(y2 - y1, x2 - x1)
    nx, ny = -math.sin(ang) * width / 2, math.cos(ang) * width / 2
    pts = wobble([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)], rng, 1)
    svg.poly(pts, fill=color, stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.line(x1 - nx * 0.6, y1 - ny * 0.6, x2 - nx * 0.6, y2 - ny * 0.6, stroke=shade(color, 0.22),
             stroke_width=2, stroke_linecap="round")


def plaster_wall(svg, x, y, w, h, rng, warm=True, base=None):
    base = base or (PAL["plaster"] if warm else mix(PAL["plaster"], PAL["night_mid"], 0.45))
    g = svg.lin("plaster", [(0, shade(base, -0.12)), (0.5, base), (1, shade(base, -0.08))])
    svg.rect(x, y, w, h, fill=g)
    # patches of worn plaster, painted in loose dabs
    for _ in range(int(w * h / 26000)):
        px, py = x + rng.uniform(10, w - 10), y + rng.uniform(10, h - 10)
        svg.ellipse(px, py, rng.uniform(12, 34), rng.uniform(6, 14),
                    fill=shade(base, rng.choice([-0.1, -0.06, 0.06])), opacity=0.55)


def stone_footing(svg, x, y, w, h, rng, base=None, rows=3):
    """Irregular dressed stones with dark mortar gaps."""
    base = base or PAL["stone"]
    svg.rect(x, y, w, h, fill=PAL["mortar"])
    rh = h / rows
    for r in range(rows):
        cx = x - rng.uniform(0, 60)
        while cx < x + w:
            sw = rng.uniform(70, 130)
            c = rng.choice([base, shade(base, 0.08), shade(base, -0.08), shade(base, -0.14)])
            x0, y0 = max(x, cx + 3), y + r * rh + 3
            x1_, y1_ = min(x + w, cx + sw - 3), y + (r + 1) * rh - 3
            if x1_ - x0 > 8:
                p = wobble([(x0, y0), (x1_, y0), (x1_, y1_), (x0, y1_)], rng, 2)
                svg.poly(p, fill=c, stroke=INK, stroke_width=1.5, stroke_linejoin="round")
                svg.line(x0 + 5, y0 + 4, x1_ - 6, y0 + 4, stroke=shade(c, 0.22), stroke_width=2,
                         stroke_linecap="round")
            cx += sw


def plank_floor(svg, y, rng, h=None, light=0.0):
    h = h or (H - y)
    svg.rect(0, y, W, h, fill=PAL["plank_c"])
    rows = 4
    yy = y
    for r in range(rows):
        rh = h / rows * (0.8 + 0.13 * r)
        cx = -rng.uniform(0, 200)
        while cx < W:
            pw = rng.uniform(220, 380)
            c = rng.choice([PAL["plank"], PAL["plank_b"], PAL["plank_c"], shade(PAL["plank"], 0.06)])
            c = shade(c, light) if light else c
            svg.rect(max(0, cx), yy, min(W, cx + pw) - max(0, cx), rh, fill=c, stroke=INK, stroke_width=2)
            svg.line(max(0, cx) + 4, yy + 3, min(W, cx + pw) - 4, yy + 3, stroke=shade(c, 0.18),
                     stroke_width=1.5)
            # nail heads
            for nx in (cx + 10, cx + pw - 10):
                if 0 < nx < W:
                    svg.circle(nx, yy + rh / 2, 2, fill=INK, opacity=0.7)
            cx += pw
        yy += rh
    # the floor falls into shade towards the viewer
    g = svg.lin("floorshade", [(0, "#000000", 0), (1, "#000000", 0.35)])
    svg.rect(0, y, W, h, fill=g)


def stone_wall(svg, x, y, w, h, rng, base=None, rows=6, soot=0.0):
    """Big dressed stones from top to bottom, laid in courses; `soot` darkens the upper courses."""
    stone_footing(svg, x, y, w, h, rng, base=base or PAL["stone_c"], rows=rows)
    if soot:
        g = svg.lin("soot", [(0, "#140c08", soot), (0.7, "#140c08", soot * 0.25), (1, "#140c08", 0)])
        svg.rect(x, y, w, h, fill=g)


def board_wall(svg, x, y, w, h, rng, base, board=(34, 58)):
    """Upright weathered boards with battens over their joints, as a shed is walled."""
    bx = x
    while bx < x + w:
        bw = rng.uniform(*board)
        c = shade(base, rng.choice([-0.1, -0.04, 0.0, 0.05]))
        svg.rect(bx, y, min(bw, x + w - bx), h, fill=c, stroke=INK, stroke_width=2)
        for _ in range(2):
            gx = bx + rng.uniform(6, max(7, bw - 6))
            gy = y + rng.uniform(0, h * 0.6)
            svg.line(gx, gy, gx + rng.uniform(-1.5, 1.5), gy + rng.uniform(40, 110), stroke=shade(c, -0.25),
                     stroke_width=1.6, stroke_linecap="round")
        if rng.random() < 0.35:
            svg.ellipse(bx + bw / 2, y + rng.uniform(20, h - 20), 4, 6, fill=shade(c, -0.35))
        bx += bw
    svg.line(x, y + h * 0.3, x + w, y + h * 0.3, stroke=shade(base, -0.35), stroke_width=3)


def log_wall(svg, x, y, w, h, rng, base):
    """Round logs laid one on another, as a wood store is built; each shows its bark and a lit top."""
    yy = y
    while yy < y + h:
        lh = rng.uniform(30, 38)
        c = shade(base, rng.choice([-0.12, -0.05, 0.0, 0.06]))
        svg.path(rrect_path(x - 10, yy, w + 20, lh, lh / 2), fill=c, stroke=INK, stroke_width=2.5)
        svg.line(x, yy + 5, x + w, yy + 5, stroke=shade(c, 0.22), stroke_width=2.5)
        for _ in range(int(w / 140)):
            gx = x + rng.uniform(0, w - 60)
            svg.line(gx, yy + lh * 0.55, gx + rng.uniform(30, 70), yy + lh * 0.55 + rng.uniform(-2, 2),
                     stroke=shade(c, -0.3), stroke_width=2, stroke_linecap="round")
        yy += lh - 2


def panel_wall(svg, x, y, w, h, rng, paper, wood):
    """Dark wainscot panels below a patterned wallpaper, as a study is dressed."""
    split = y + h * 0.55
    svg.rect(x, y, w, split - y, fill=paper)
    for px in range(int(x) + 20, int(x + w), 60):
        for py in range(int(y) + 22, int(split) - 10, 56):
            off = 30 if (py // 56) % 2 else 0
            svg.poly([(px + off, py - 9), (px + off + 7, py), (px + off, py + 9), (px + off - 7, py)],
                     fill=shade(paper, 0.12))
    svg.rect(x, split, w, y + h - split, fill=wood)
    for px in range(int(x) + 16, int(x + w), 130):
        svg.rect(px, split + 16, 108, y + h - split - 32, rx=4, fill=shade(wood, 0.08), stroke=INK,
                 stroke_width=2.5)
        svg.line(px + 6, split + 22, px + 102, split + 22, stroke=shade(wood, 0.25), stroke_width=2)
    beam(svg, x, split - 8, w, 16, rng, shade(wood, 0.1), grain=False)


def brick_wall(svg, x, y, w, h, rng, base=None, soot=0.0):
    """Red brick laid in courses with pale lime joints, a few bricks burnt darker or chipped, as a
    smithy's hammering room is walled; `soot` darkens the wall towards the ceiling."""
    base = base or PAL["brick"]
    svg.rect(x, y, w, h, fill="#b9a78a")
    bh, bw = 22, 58
    row = 0
    yy = y
    while yy < y + h:
        bx = x - (bw / 2 if row % 2 else 0) - rng.uniform(0, 6)
        while bx < x + w:
            c = shade(base, rng.choice([-0.16, -0.08, -0.03, 0.0, 0.05, 0.1]))
            x0, x1 = max(x, bx + 2), min(x + w, bx + bw - 2)
            y1 = min(y + h, yy + bh - 3)
            if x1 - x0 > 4 and y1 - yy > 4:
                svg.rect(x0, yy + 1, x1 - x0, y1 - yy - 1, fill=c)
                svg.line(x0 + 2, yy + 3, x1 - 2, yy + 3, stroke=shade(c, 0.18), stroke_width=1.5)
                if rng.random() < 0.06:
                    svg.circle(x0 + rng.uniform(4, max(5, x1 - x0 - 4)), yy + bh * 0.6, 2.5, fill=shade(c, -0.3))
            bx += bw
        yy += bh
        row += 1
    if soot:
        g = svg.lin("brickSoot", [(0, "#140c08", soot), (0.55, "#140c08", soot * 0.2), (1, "#140c08", 0)])
        svg.rect(x, y, w, h, fill=g)


def cobble_floor(svg, y, rng, base=None):
    """Rounded cobbles set in grit, for a floor where hot scale falls and hammers are dropped."""
    base = base or PAL["stone_b"]
    h = H - y
    svg.rect(0, y, W, h, fill="#5a4e40")
    rows = 6
    yy = y + 4
    for r in range(rows):
        rh = h / rows * (0.7 + 0.12 * r)
        cx = rng.uniform(-30, 0)
        while cx < W + 20:
            cw = rng.uniform(44, 70) * (0.8 + 0.08 * r)
            c = shade(base, rng.choice([-0.18, -0.1, -0.04, 0.02, 0.08]))
            svg.ellipse(cx + cw / 2, yy + rh / 2, cw / 2 - 3, rh / 2 - 2, fill=c, stroke=INK, stroke_width=1.6)
            svg.ellipse(cx + cw / 2 - cw * 0.08, yy + rh * 0.36, cw * 0.24, rh * 0.12, fill=shade(c, 0.2))
            cx += cw
        yy += rh
    g = svg.lin("floorshade", [(0, "#000000", 0), (1, "#000000", 0.35)])
    svg.rect(0, y, W, h, fill=g)


def rubble_wall(svg, x, y, w, h, rng, base):
    """Rough field stones of many sizes packed in mortar, as a cellar strongroom is built."""
    svg.rect(x, y, w, h, fill="#3e3630")
    yy = y
    while yy < y + h:
        rh = rng.uniform(30, 52)
        cx = x - rng.uniform(0, 40)
        while cx < x + w:
            sw = rng.uniform(40, 96)
            c = shade(base, rng.choice([-0.16, -0.08, 0.0, 0.06, 0.12]))
            cxm, cym = cx + sw / 2, yy + rh / 2
            svg.path(rounded_blob(cxm, cym, sw / 2 - 3, rh / 2 - 3, rng), fill=c, stroke=INK, stroke_width=1.8)
            svg.ellipse(cxm - sw * 0.1, cym - rh * 0.18, sw * 0.22, rh * 0.1, fill=shade(c, 0.18), opacity=0.5)
            cx += sw
        yy += rh - 2
    # the vault is cool and dim away from its torches
    g = svg.lin("vaultShade", [(0, "#0e0a10", 0.45), (0.6, "#0e0a10", 0.15), (1, "#0e0a10", 0.3)])
    svg.rect(x, y, w, h, fill=g)


def flagstone_floor(svg, y, rng, base=None):
    """Big flagstones for a floor that takes hot iron and sparks."""
    base = base or PAL["stone_c"]
    h = H - y
    svg.rect(0, y, W, h, fill=PAL["mortar"])
    rows = 3
    yy = y
    for r in range(rows):
        rh = h / rows * (0.75 + 0.2 * r)
        cx = -rng.uniform(0, 120)
        while cx < W:
            sw = rng.uniform(150, 260)
            c = shade(base, rng.choice([-0.12, -0.05, 0.0, 0.06]))
            x0, x1 = max(0, cx + 3), min(W, cx + sw - 3)
            if x1 - x0 > 8:
                svg.poly(wobble([(x0, yy + 3), (x1, yy + 3), (x1, yy + rh - 3), (x0, yy + rh - 3)], rng, 2),
                         fill=c, stroke=INK, stroke_width=1.8, stroke_linejoin="round")
                svg.line(x0 + 6, yy + 7, x1 - 6, yy + 7, stroke=shade(c, 0.2), stroke_width=2)
            cx += sw
        yy += rh
    g = svg.lin("floorshade", [(0, "#000000", 0), (1, "#000000", 0.35)])
    svg.rect(0, y, W, h, fill=g)


# Each room of the shop is dressed for its work; all share the ceiling, the floor line and the
# half posts at the edges, so the strip still reads as one building.
ROOM_STYLES = ("plaster", "forge", "shed", "woodstore", "workshop", "study", "brick", "vault")


def interior(svg, rng, name, window=None, light=(640, 420), light_color=None, light_r=700,
             light_strength=0.4, posts=(320, 960), style="plaster"):
    """The interior shell of one room in its style; draws in back-to-front order."""
    assert style in ROOM_STYLES, style
    floor_light = 0.0
    if style == "forge":
        stone_wall(svg, 0, 60, W, FLOOR_Y - 60, rng, rows=7, soot=0.55)
    elif style == "shed":
        board_wall(svg, 0, 60, W, FLOOR_Y - 60, rng, "#7d6a56")
    elif style == "woodstore":
        log_wall(svg, 0, 60, W, FLOOR_Y - 60, rng, "#6a4a30")
    elif style == "workshop":
        # whitewashed from the ceiling to the floor, so the lamps light it all
        plaster_wall(svg, 0, 60, W, FLOOR_Y - 60, rng, base="#f7f1e2")
        floor_light = 0.14
    elif style == "study":
        panel_wall(svg, 0, 60, W, FLOOR_Y - 60, rng, "#3b2f5c", "#4a2e24")
    elif style == "brick":
        brick_wall(svg, 0, 60, W, FLOOR_Y - 60, rng, soot=0.45)
    elif style == "vault":
        rubble_wall(svg, 0, 60, W, FLOOR_Y - 60, rng, "#74685a")
    else:
        plaster_wall(svg, 0, 60, W, FOOTING_Y - 60, rng)
    if window:
        night_window(svg, *window, rng)
    if style == "plaster":
        # timber frame: posts, a mid rail and the stone footing
        for px in posts:
            beam(svg, px - 16, 60, 32, FOOTING_Y - 60, rng, PAL["wood"])
        beam(svg, 0, 225, W, 24, rng, PAL["wood_mid"])
        stone_footing(svg, 0, FOOTING_Y, W, FLOOR_Y - FOOTING_Y, rng)
        beam(svg, 0, FOOTING_Y - 12, W, 22, rng, PAL["wood_dark"])
    elif style == "workshop":
        # pale limed posts and a tool rail; a wide skirting board instead of a stone footing
        for px in posts:
            beam(svg, px - 14, 60, 28, FLOOR_Y - 60, rng, PAL["wood_hi"])
        beam(svg, 0, 250, W, 18, rng, PAL["wood_light"])
        beam(svg, 0, FLOOR_Y - 46, W, 40, rng, PAL["wood_light"])
    elif style in ("shed", "woodstore"):
        for px in posts:
            beam(svg, px - 18, 60, 36, FLOOR_Y - 60, rng, PAL["wood_dark"])
    elif style == "brick":
        # brick piers with stone caps and iron tie plates holding the walls to the ceiling beams
        for px in posts:
            svg.rect(px - 26, 60, 52, FLOOR_Y - 60, fill=shade(PAL["brick"], -0.12), stroke=INK, stroke_width=3)
            for yy in range(70, FLOOR_Y, 44):
                svg.line(px - 26, yy, px + 26, yy, stroke="#b9a78a", stroke_width=2)
            svg.rect(px - 32, FLOOR_Y - 40, 64, 32, fill=PAL["stone_b"], stroke=INK, stroke_width=3)
            svg.rect(px - 32, 70, 64, 20, fill=PAL["stone_b"], stroke=INK, stroke_width=3)
        for tx in (500, 780):
            svg.path(f"M{tx - 18} 104 q18 -22 36 0 q-18 22 -36 0 Z", fill="none", stroke=PAL["iron_dark"],
                     stroke_width=6)
            svg.circle(tx, 104, 5, fill=PAL["iron"], stroke=INK, stroke_width=2)
    elif style == "vault":
        # the strongroom's arches: dressed stone springing from squat piers
        for px in posts:
            svg.rect(px - 30, 260, 60, FLOOR_Y - 260, fill=PAL["stone_b"], stroke=INK, stroke_width=3.5)
            for yy in range(300, FLOOR_Y, 60):
                svg.line(px - 30, yy, px + 30, yy, stroke=PAL["mortar"], stroke_width=2.5)
            svg.rect(px - 38, 248, 76, 18, fill=PAL["stone"], stroke=INK, stroke_width=3)
        bounds = [-60] + list(posts) + [W + 60]
        for a, b in zip(bounds, bounds[1:]):
            mx, rx = (a + b) / 2, (b - a) / 2
            for k in range(9):
                t0, t1 = math.pi * k / 9, math.pi * (k + 1) / 9
                outer = [(mx - math.cos(t) * (rx + 4), 258 - math.sin(t) * 200) for t in (t0, t1)]
                inner = [(mx - math.cos(t) * (rx - 34), 258 - math.sin(t) * 166) for t in (t1, t0)]
                svg.poly(outer + inner, fill=shade(PAL["stone_b"], -0.06 if k % 2 else 0.04), stroke=INK,
                         stroke_width=2.5, stroke_linejoin="round")
    # ceiling: a dark plank band and rafter ends
    svg.rect(0, 0, W, 62, fill="#2a1c14" if style == "forge" else PAL["wood_dark"])
    beam(svg, 0, 40, W, 30, rng, PAL["stone_dark"] if style == "forge" else PAL["wood"])
    for rx in range(60, W, 160):
        svg.rect(rx - 14, 0, 28, 42, fill=PAL["wood_mid"], stroke=INK, stroke_width=3)
        svg.line(rx - 9, 4, rx - 9, 38, stroke=PAL["wood_hi"], stroke_width=2)
    if style in ("forge", "vault"):
        flagstone_floor(svg, FLOOR_Y, rng, base=PAL["stone_dark"] if style == "vault" else None)
    elif style == "brick":
        cobble_floor(svg, FLOOR_Y, rng)
    else:
        plank_floor(svg, FLOOR_Y, rng, light=floor_light)
    beam(svg, 0, FLOOR_Y - 8, W, 14, rng, PAL["wood_dark"], grain=False)
    # edge posts: half of a post on each side so neighbouring stations join
    beam(svg, -22, 0, 44, FLOOR_Y, rng, PAL["wood_dark"])
    beam(svg, W - 22, 0, 44, FLOOR_Y, rng, PAL["wood_dark"])
    # warm light of the station's own source over the whole room
    lc = light_color or PAL["glow"]
    g = svg.rad("roomlight", [(0, lc, light_strength), (0.5, lc, light_strength * 0.35), (1, lc, 0)],
                cx=light[0], cy=light[1], r=light_r, user=True)
    svg.rect(0, 0, W, H, fill=g)


def night_window(svg, x, y, w, h, rng):
    """A small-paned window looking out onto the deep blue evening."""
    g = svg.lin("winsky", [(0, PAL["night_top"]), (0.7, PAL["night_mid"]), (1, PAL["dusk"])])
    svg.rect(x, y, w, h, fill=g)
    for _ in range(6):
        svg.circle(x + rng.uniform(8, w - 8), y + rng.uniform(8, h * 0.5), 1.6, fill="#fff6d8", opacity=0.8)
    # far rooftops
    rp = [(x, y + h)]
    cx = x
    while cx < x + w:
        rw = rng.uniform(30, 60)
        top = y + h * rng.uniform(0.55, 0.75)
        rp += [(cx, top + 12), (cx + rw / 2, top), (cx + rw, top + 12)]
        cx += rw
    rp += [(x + w, y + h)]
    svg.poly([(min(max(px, x), x + w), py) for px, py in rp], fill="#18214a")
    svg.rect(x + w * 0.3, y + h * 0.82, 6, 7, fill=PAL["fire_hi"], opacity=0.9)
    svg.rect(x + w * 0.7, y + h * 0.86, 6, 7, fill=PAL["fire_hi"], opacity=0.8)
    # frame and muntins
    fw = 12
    svg.rect(x - fw, y - fw, w + 2 * fw, h + 2 * fw, fill="none", stroke=PAL["wood"], stroke_width=fw * 2)
    svg.rect(x - fw * 2, y - fw * 2, w + 4 * fw, h + 4 * fw, fill="none", stroke=INK, stroke_width=3)
    svg.rect(x, y, w, h, fill="none", stroke=INK, stroke_width=3)
    svg.line(x + w / 2, y, x + w / 2, y + h, stroke=PAL["wood_dark"], stroke_width=7)
    svg.line(x, y + h / 2, x + w, y + h / 2, stroke=PAL["wood_dark"], stroke_width=7)
    # glass sheen
    svg.poly([(x + 8, y + h * 0.4), (x + w * 0.35, y + 8), (x + w * 0.45, y + 8), (x + 8, y + h * 0.55)],
             fill="#ffffff", opacity=0.12)
    # sill
    beam(svg, x - fw * 2 - 8, y + h + fw, w + 4 * fw + 16, 16, rng, PAL["wood_mid"], grain=False)


def shelf(svg, x, y, w, rng):
    beam(svg, x, y, w, 14, rng, PAL["wood_mid"], grain=False)
    for bx in (x + 18, x + w - 30):
        svg.poly([(bx, y + 14), (bx + 12, y + 14), (bx + 12, y + 40)], fill=PAL["wood_dark"], stroke=INK,
                 stroke_width=2)


def jar(svg, x, y, h, color, rng):
    """A little potion bottle or jar standing on (x, y) bottom centre."""
    w = h * 0.7
    svg.path(f"M{fmt(x - w * 0.18)} {fmt(y - h)}h{fmt(w * 0.36)}v{fmt(h * 0.22)}"
             f"q{fmt(w * 0.32)} {fmt(h * 0.08)} {fmt(w * 0.32)} {fmt(h * 0.4)}v{fmt(h * 0.3)}"
             f"q0 {fmt(h * 0.08)} -{fmt(w * 0.08)} {fmt(h * 0.08)}h-{fmt(w * 0.68)}"
             f"q-{fmt(w * 0.08)} 0 -{fmt(w * 0.08)} -{fmt(h * 0.08)}v-{fmt(h * 0.3)}"
             f"q0 -{fmt(h * 0.32)} {fmt(w * 0.32)} -{fmt(h * 0.4)}Z",
             fill=color, stroke=INK, stroke_width=2.5, stroke_linejoin="round")
    svg.rect(x - w * 0.2, y - h - 4, w * 0.4, 6, fill=PAL["wood_light"], stroke=INK, stroke_width=2)
    svg.line(x - w * 0.3, y - h * 0.5, x - w * 0.3, y - h * 0.2, stroke="#ffffff", stroke_width=2.5,
             opacity=0.5, stroke_linecap="round")


def barrel(svg, x, y, w, h, rng, water=False):
    """A barrel standing with its bottom centre at (x, y)."""
    x0 = x - w / 2
    g = svg.lin("barrel", [(0, shade(PAL["wood"], -0.25)), (0.35, PAL["wood_light"]), (1, shade(PAL["wood"], -0.35))],
                x2=1, y2=0)
    svg.path(f"M{fmt(x0 + w * 0.06)} {fmt(y - h)}H{fmt(x0 + w * 0.94)}Q{fmt(x0 + w * 1.06)} {fmt(y - h / 2)} "
             f"{fmt(x0 + w * 0.94)} {fmt(y)}H{fmt(x0 + w * 0.06)}Q{fmt(x0 - w * 0.06)} {fmt(y - h / 2)} "
             f"{fmt(x0 + w * 0.06)} {fmt(y - h)}Z", fill=g, stroke=INK, stroke_width=3)
    for sx in (0.3, 0.55, 0.78):
        svg.line(x0 + w * sx, y - h + 3, x0 + w * sx, y - 3, stroke=shade(PAL["wood"], -0.35), stroke_width=2)
    for hy in (0.18, 0.8):
        svg.path(f"M{fmt(x0 + w * 0.0)} {fmt(y - h * (1 - hy))}Q{fmt(x)} {fmt(y - h * (1 - hy) + 6)} "
                 f"{fmt(x0 + w)} {fmt(y - h * (1 - hy))}", fill="none", stroke=PAL["iron_dark"], stroke_width=7)
    svg.ellipse(x, y - h, w * 0.44, 8, fill="#3a6a8a" if water else PAL["wood_dark"], stroke=INK, stroke_width=2.5)
    if water:
        svg.ellipse(x - w * 0.1, y - h - 1, w * 0.2, 2.5, fill="#9fd0e8", opacity=0.6)


def hanging_tool(svg, kind, x, y, rng, scale=1.0):
    """Tools hung on pegs along the walls: tongs, hammer, saw, horseshoe, pliers."""
    s = scale
    svg.circle(x, y, 4 * s, fill=PAL["wood_dark"], stroke=INK, stroke_width=2)
    if kind == "tongs":
        svg.polyline([(x, y), (x - 10 * s, y + 110 * s)], stroke=PAL["iron_dark"], stroke_width=6 * s,
                     stroke_linecap="round")
        svg.polyline([(x, y), (x + 10 * s, y + 110 * s)], stroke=PAL["iron"], stroke_width=6 * s,
                     stroke_linecap="round")
        svg.circle(x, y + 14 * s, 5 * s, fill=PAL["iron_dark"], stroke=INK, stroke_width=2)
    elif kind == "hammer":
        svg.rect(x - 4 * s, y, 8 * s, 90 * s, fill=PAL["wood_light"], stroke=INK, stroke_width=2.5)
        svg.rect(x - 22 * s, y + 80 * s, 44 * s, 22 * s, rx=3, fill=PAL["iron"], stroke=INK, stroke_width=3)
        svg.line(x - 18 * s, y + 84 * s, x + 18 * s, y + 84 * s, stroke=PAL["iron_hi"], stroke_width=2)
    elif kind == "saw":
        svg.poly([(x - 8 * s, y + 4 * s), (x + 8 * s, y + 4 * s), (x + 16 * s, y + 120 * s), (x - 24 * s, y + 120 * s)],
                 fill=PAL["steel"], stroke=INK, stroke_width=2.5)
        teeth = [(x - 24 * s + i * 5 * s, y + 120 * s + (4 * s if i % 2 else 0)) for i in range(9)]
        svg.polyline(teeth, stroke=INK, stroke_width=2)
        svg.rect(x - 12 * s, y - 8 * s, 24 * s, 30 * s, rx=6, fill=PAL["wood_light"], stroke=INK, stroke_width=2.5)
    elif kind == "horseshoe":
        svg.path(f"M{fmt(x - 16 * s)} {fmt(y + 44 * s)}V{fmt(y + 22 * s)}A{fmt(16 * s)} {fmt(16 * s)} 0 0 1 "
                 f"{fmt(x + 16 * s)} {fmt(y + 22 * s)}V{fmt(y + 44 * s)}", fill="none", stroke=INK, stroke_width=11 * s,
                 stroke_linecap="round")
        svg.path(f"M{fmt(x - 16 * s)} {fmt(y + 44 * s)}V{fmt(y + 22 * s)}A{fmt(16 * s)} {fmt(16 * s)} 0 0 1 "
                 f"{fmt(x + 16 * s)} {fmt(y + 22 * s)}V{fmt(y + 44 * s)}", fill="none", stroke=PAL["iron"],
                 stroke_width=6 * s, stroke_linecap="round")
    elif kind == "pliers":
        svg.polyline([(x - 6 * s, y + 70 * s), (x + 3 * s, y + 20 * s), (x + 2 * s, y)], stroke=PAL["iron_dark"],
                     stroke_width=5 * s, stroke_linecap="round")
        svg.polyline([(x + 6 * s, y + 70 * s), (x - 3 * s, y + 20 * s), (x - 2 * s, y)], stroke=PAL["iron"],
                     stroke_width=5 * s, stroke_linecap="round")


def coal_pile(svg, x, y, w, rng):
    for i in range(int(w / 9)):
        cx = x + rng.uniform(0, w)
        hgt = (1 - abs((cx - x) / w * 2 - 1)) * 34
        cy = y - rng.uniform(0, hgt)
        svg.circle(cx, cy, rng.uniform(6, 11), fill=rng.choice(["#2a2622", "#35302b", "#1f1c19"]), stroke=INK,
                   stroke_width=1.2)
    for i in range(int(w / 30)):
        cx = x + rng.uniform(w * 0.2, w * 0.8)
        svg.circle(cx, y - rng.uniform(6, 24), 2.5, fill="#6b6258", opacity=0.8)


def log_end(svg, cx, cy, r, rng, bark, heart):
    """One split or round log seen end on: its bark, cut face, growth rings and a crack, a little
    turned and shaded so that no two in a pile look alike."""
    squash = rng.uniform(0.86, 1.0)
    turn = rng.uniform(-25, 25)
    svg.open(f"rotate({fmt(turn)} {fmt(cx)} {fmt(cy)})")
    if rng.random() < 0.2:
        # a split half: bark round one side, the flat split face across
        svg.path(f"M{fmt(cx - r)} {fmt(cy)}A{fmt(r)} {fmt(r * squash)} 0 0 0 {fmt(cx + r)} {fmt(cy)}Z",
                 fill=bark, stroke=INK, stroke_width=2.5, stroke_linejoin="round")
        inner = r * 0.78
        svg.path(f"M{fmt(cx - inner)} {fmt(cy)}A{fmt(inner)} {fmt(inner * squash)} 0 0 0 {fmt(cx + inner)} "
                 f"{fmt(cy)}Z", fill=heart)
        for k in (0.5, 0.25):
            svg.path(f"M{fmt(cx - inner * k)} {fmt(cy)}A{fmt(inner * k)} {fmt(inner * k * squash)} 0 0 0 "
                     f"{fmt(cx + inner * k)} {fmt(cy)}", fill="none", stroke=shade(heart, -0.22), stroke_width=1.4)
        svg.line(cx - r, cy, cx + r, cy, stroke=INK, stroke_width=2.5, stroke_linecap="round")
    else:
        svg.ellipse(cx, cy, r, r * squash, fill=bark, stroke=INK, stroke_width=2.5)
        inner = r * rng.uniform(0.7, 0.82)
        svg.ellipse(cx, cy, inner, inner * squash, fill=heart)
        ring = shade(heart, -0.22)
        ox, oy = rng.uniform(-0.2, 0.2) * inner, rng.uniform(-0.2, 0.2) * inner
        for k in range(rng.choice([1, 2, 3])):
            rr = inner * (0.75 - k * 0.22)
            svg.ellipse(cx + ox * (k + 1) / 3, cy + oy * (k + 1) / 3, rr, rr * squash, fill="none", stroke=ring,
                        stroke_width=1.4)
        svg.circle(cx + ox, cy + oy, max(1.5, inner * 0.1), fill=ring)
        if rng.random() < 0.5:
            a = rng.uniform(0, 2 * math.pi)
            svg.line(cx + ox, cy + oy, cx + math.cos(a) * inner * 0.95, cy + math.sin(a) * inner * 0.95 * squash,
                     stroke=shade(heart, -0.4), stroke_width=1.6, stroke_linecap="round")
    svg.close()


def woodpile(svg, x, y, w, rows, rng, r=22):
    """Firewood stacked between two stakes: logs of several sizes and woods, the big ones low,
    each row settled into the gaps of the one below. Fills (x .. x + w) from the floor y up."""
    barks = [PAL["wood_mid"], PAL["wood"], "#7a5a3a", "#5e4028"]
    hearts = ["#d9a86a", "#e0b57a", "#cf9a5c", "#e6c28c", "#c98f55"]
    for sx in (x + 4, x + w - 12):
        svg.rect(sx, y - rows * r * 1.7 - 20, 10, rows * r * 1.7 + 20, rx=3, fill=PAL["wood_dark"], stroke=INK,
                 stroke_width=2.5)
    base_y = y
    for row in range(rows):
        size = r * (1.05 - row * 0.05)
        cx = x + 14 + rng.uniform(0, size * 0.6)
        top = base_y
        while cx + size < x + w - 10:
            rr = size * rng.uniform(0.78, 1.12)
            cy = base_y - rr + rng.uniform(-2, 2)
            top = min(top, cy - rr)
            log_end(svg, cx + rr, cy, rr, rng, rng.choice(barks), rng.choice(hearts))
            cx += rr * 2 - rng.uniform(1, 4)
        base_y -= size * 1.72


def lantern(svg, x, y, rng, lit=True):
    """A hanging iron lantern whose top hook sits at (x, y)."""
    if lit:
        glow(svg, x, y + 50, 160, PAL["fire_hi"], 0.75, "lanternglow")
    svg.line(x, y, x, y + 18, stroke=INK, stroke_width=3)
    svg.poly([(x - 16, y + 28), (x + 16, y + 28), (x, y + 14)], fill=PAL["iron_dark"], stroke=INK, stroke_width=2.5)
    svg.rect(x - 13, y + 28, 26, 40, fill=PAL["fire_hi"] if lit else "#5b6170", stroke=INK, stroke_width=2.5)
    if lit:
        svg.ellipse(x, y + 50, 5, 9, fill=PAL["fire_white"])
    svg.line(x - 4, y + 28, x - 4, y + 68, stroke=INK, stroke_width=2)
    svg.line(x + 4, y + 28, x + 4, y + 68, stroke=INK, stroke_width=2)
    svg.rect(x - 16, y + 66, 32, 7, fill=PAL["iron_dark"], stroke=INK, stroke_width=2.5)
