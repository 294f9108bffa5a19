"""The eight camera stations of the shop, one 1280 x 720 background each.

Stations in camera order: 0 home (the street with both counters), 1 furnace,
2 grinding wheel, 3 chopping block, 4 anvil, 5 enchanting table, 6 treasure
roulette corner, 7 workstation. Backgrounds hold only what never moves; the
props they are meant to carry are listed per station with their place in
station pixels (PLACEMENTS) so the scene can put each prop where the painting
expects it.
"""

import math

from svgkit import PAL, fmt, mix, shade, wobble, rounded_blob, rrect_path, glow, soft_shadow, star_points, rng_for
import scenery as sc
from scenery import W, H, FLOOR_Y, FOOTING_Y, INK
import props as pr

STATIONS = ["home", "furnace", "grinding", "chopping", "anvil", "enchanting", "roulette", "workstation"]

# The furniture painted into each background, by the box it fills in station pixels: the scene
# keeps the boxes so that nothing laid over a room (the HUD's buttons) hides its furniture.
PIECES = {name: [] for name in STATIONS}


def piece(station, name, x, y, w, h):
    """Notes one painted piece of furniture and returns its box for the drawing."""
    PIECES[station].append({"name": name, "x": x, "y": y, "width": w, "height": h})
    return x, y, w, h


# -- 0: the street ----------------------------------------------------------------

def awning(svg, x, y, w, rng):
    """Striped cloth awning over a counter window, scalloped along its hem."""
    stripes = 8
    sw = w / stripes
    for i in range(stripes):
        col = PAL["cloth_red"] if i % 2 == 0 else "#f1e3c4"
        x0 = x + i * sw
        svg.path(f"M{fmt(x0 + 6)} {fmt(y)}H{fmt(x0 + sw + 6)}L{fmt(x0 + sw)} {fmt(y + 46)}"
                 f"Q{fmt(x0 + sw / 2)} {fmt(y + 64)} {fmt(x0)} {fmt(y + 46)}Z", fill=col, stroke=INK,
                 stroke_width=2.5, stroke_linejoin="round")
    svg.rect(x - 4, y - 8, w + 14, 12, rx=4, fill=PAL["wood_dark"], stroke=INK, stroke_width=3)
    g = svg.lin("awningshade", [(0, "#000000", 0.25), (1, "#000000", 0)])
    svg.rect(x + 4, y + 4, w, 16, fill=g)


def counter_window(svg, x, y, w, h, rng, goods):
    """A wide shop window glowing with the forge-lit room behind, goods on the back wall."""
    g = svg.lin("shopglow", [(0, "#8a3f1c"), (0.45, "#d8772e"), (1, "#ffc46a")])
    svg.rect(x, y, w, h, fill=g)
    # back wall shelf with goods as warm silhouettes
    svg.rect(x, y + h * 0.56, w, 8, fill="#6b2f14")
    dark = "#6b2f14"
    for i, kind in enumerate(goods):
        gx = x + (i + 0.5) * w / len(goods)
        if kind == "sword":
            svg.poly([(gx - 5, y + h * 0.53), (gx - 5, y + 30), (gx, y + 14), (gx + 5, y + 30), (gx + 5, y + h * 0.53)],
                     fill=dark, opacity=0.85)
            svg.rect(gx - 16, y + h * 0.4, 32, 6, fill=dark, opacity=0.85)
        elif kind == "shield":
            svg.path(f"M{fmt(gx - 24)} {fmt(y + 24)}H{fmt(gx + 24)}V{fmt(y + 52)}Q{fmt(gx + 24)} {fmt(y + 76)} {fmt(gx)} "
                     f"{fmt(y + 86)}Q{fmt(gx - 24)} {fmt(y + 76)} {fmt(gx - 24)} {fmt(y + 52)}Z", fill=dark, opacity=0.85)
        elif kind == "helmet":
            svg.path(f"M{fmt(gx - 22)} {fmt(y + h * 0.55)}V{fmt(y + 60)}Q{fmt(gx)} {fmt(y + 26)} {fmt(gx + 22)} "
                     f"{fmt(y + 60)}V{fmt(y + h * 0.55)}Z", fill=dark, opacity=0.85)
        elif kind == "axe":
            svg.rect(gx - 3, y + 20, 6, h * 0.53 - 20, fill=dark, opacity=0.85)
            svg.path(f"M{fmt(gx)} {fmt(y + 24)}Q{fmt(gx - 30)} {fmt(y + 20)} {fmt(gx - 28)} {fmt(y + 46)}"
                     f"Q{fmt(gx - 30)} {fmt(y + 70)} {fmt(gx)} {fmt(y + 60)}Z", fill=dark, opacity=0.85)
    # the counter's own display: a few pieces lying on the board inside
    svg.rect(x, y + h - 18, w, 18, fill="#7a3a18", opacity=0.8)
    # frame
    sc.beam(svg, x - 16, y - 16, w + 32, 18, rng, PAL["wood"])
    sc.beam(svg, x - 16, y - 16, 18, h + 16, rng, PAL["wood"])
    sc.beam(svg, x + w - 2, y - 16, 18, h + 16, rng, PAL["wood"])
    svg.line(x + w / 2, y + 2, x + w / 2, y + h, stroke=PAL["wood_dark"], stroke_width=6)


def counter_board(svg, x, y, w, rng):
    """The counter the customer stands at: a heavy plank over a boarded front."""
    for i in range(int(w / 40)):
        bx = x + 14 + i * 40
        c = rng.choice([PAL["wood"], PAL["wood_mid"], shade(PAL["wood"], -0.08)])
        svg.rect(bx, y + 20, 40, 96, fill=c, stroke=INK, stroke_width=2.5)
        svg.line(bx + 5, y + 26, bx + 5, y + 110, stroke=shade(c, 0.2), stroke_width=2)
    sc.beam(svg, x, y, w, 22, rng, PAL["wood_light"])
    # a coin tray and a ledger on the board
    svg.ellipse(x + 60, y - 2, 26, 7, fill=PAL["bronze_dark"], stroke=INK, stroke_width=2.5)
    for i in range(3):
        svg.ellipse(x + 52 + i * 8, y - 5 - i * 2, 8, 3, fill=PAL["gold"], stroke=PAL["gold_dark"], stroke_width=1)


def house(svg, x, y, w, h, rng, side):
    """A neighbour's timber house in the blue evening light."""
    wall = mix(PAL["plaster"], PAL["night_mid"], 0.72)
    svg.rect(x, y, w, h, fill=wall, stroke=INK, stroke_width=3)
    dark = mix(PAL["wood"], PAL["night"], 0.6)
    # the corner post that would run down the view's edge is left off: the wall runs out of view
    for bx in ((x + w - 50,) if side == "left" else (x + 30,)):
        sc.beam(svg, bx, y, 18, h, rng, dark)
    sc.beam(svg, x, y + h * 0.45, w, 16, rng, dark)
    win_x = x + w / 2 - 30
    svg.rect(win_x, y + h * 0.18, 60, 70, fill=PAL["fire_hi"], stroke=INK, stroke_width=3)
    svg.line(win_x + 30, y + h * 0.18, win_x + 30, y + h * 0.18 + 70, stroke=dark, stroke_width=5)
    svg.line(win_x, y + h * 0.18 + 35, win_x + 60, y + h * 0.18 + 35, stroke=dark, stroke_width=5)
    glow(svg, win_x + 30, y + h * 0.18 + 35, 90, PAL["glow"], 0.3, "houseglow")
    # roof slope running off the edge of the view
    if side == "left":
        svg.poly([(x - 40, y + 10), (x + w + 30, y + 10), (x + w - 10, y - 70), (x - 40, y - 70)], fill="#3c2a3a",
                 stroke=INK, stroke_width=3)
    else:
        svg.poly([(x - 30, y + 10), (x + w + 40, y + 10), (x + w + 40, y - 70), (x + 10, y - 70)], fill="#3c2a3a",
                 stroke=INK, stroke_width=3)


def street(svg, rng, y):
    svg.rect(0, y, W, H - y, fill="#3b4466")
    # flagstone pavement along the shop front
    svg.rect(0, y, W, 28, fill="#59607e")
    for px in range(0, W, 70):
        svg.line(px + rng.uniform(-5, 5), y, px + rng.uniform(-5, 5), y + 28, stroke="#2c3350", stroke_width=2.5)
    svg.line(0, y + 28, W, y + 28, stroke="#232a45", stroke_width=4)
    # cobbles
    row_h = 24
    yy = y + 32
    r = 0
    while yy < H:
        cx = -rng.uniform(0, 30)
        while cx < W + 20:
            cw = rng.uniform(34, 52)
            col = rng.choice(["#4f5878", "#56607f", "#48506f", "#5c6584"])
            svg.path(rrect_path(cx + 2, yy + 2, cw - 4, row_h - 4, 8), fill=col, stroke="#262c47", stroke_width=2)
            svg.line(cx + 8, yy + 6, cx + cw - 10, yy + 6, stroke="#7b84a3", stroke_width=1.5, opacity=0.6)
            cx += cw
        yy += row_h + r * 2
        r += 1
    g = svg.lin("streetshade", [(0, "#000000", 0), (1, "#000000", 0.3)])
    svg.rect(0, y, W, H - y, fill=g)


def station_home(svg):
    rng = rng_for("home")
    sc.sky(svg, y1=H)
    sc.stars(svg, rng, 50, 220)
    sc.moon(svg, 1215, 40, 22)
    # far rooftops
    far = [(0, 330)]
    x = 0
    while x < W:
        w = rng.uniform(60, 130)
        top = rng.uniform(170, 240)
        far += [(x, top + 30), (x + w / 2, top), (x + w, top + 30)]
        if rng.random() < 0.4:
            far += [(x + w * 0.7, top + 14), (x + w * 0.7, top - 16), (x + w * 0.8, top - 16), (x + w * 0.8, top + 20)]
        x += w
    far += [(W, 330)]
    svg.poly(far, fill="#1a2350")
    for _ in range(14):
        svg.rect(rng.uniform(10, W - 10), rng.uniform(240, 300), 7, 9, fill=PAL["fire_hi"], opacity=0.7)
    house(svg, -10, 150, 170, 440, rng, "left")
    house(svg, 1120, 150, 170, 440, rng, "right")
    # the shop: stone ground floor, timber-framed upper floor, tiled eave
    sx0, sx1 = 150, 1130
    sc.plaster_wall(svg, sx0, 110, sx1 - sx0, 160, rng)
    for bx in (sx0, 300, 540, 712, 980, sx1 - 28):
        sc.beam(svg, bx, 110, 28, 160, rng, PAL["wood"])
    sc.brace(svg, sx0 + 28, 256, 300, 124, rng, 20)
    sc.brace(svg, 980, 124, sx1 - 28, 256, rng, 20)
    sc.beam(svg, sx0 - 20, 266, sx1 - sx0 + 40, 22, rng, PAL["wood_dark"])
    sc.stone_footing(svg, sx0, 288, sx1 - sx0, 300, rng, rows=5)
    # evening wash over the facade; everything lit from inside is painted after it
    g = svg.lin("dusk", [(0, PAL["night"], 0.55), (1, PAL["night"], 0.25)])
    svg.rect(sx0, 110, sx1 - sx0, 480, fill=g)
    for wx in (420, 860):
        glow(svg, wx, 170, 120, PAL["glow"], 0.35, "upperglow")
        svg.rect(wx - 40, 136, 80, 76, fill=PAL["fire_hi"], stroke=INK, stroke_width=3)
        svg.line(wx, 136, wx, 212, stroke=PAL["wood_dark"], stroke_width=6)
        svg.line(wx - 40, 174, wx + 40, 174, stroke=PAL["wood_dark"], stroke_width=6)
        sc.beam(svg, wx - 50, 212, 100, 12, rng, PAL["wood_mid"], grain=False)
        # flower box
        svg.rect(wx - 46, 228, 92, 20, rx=3, fill=PAL["wood_mid"], stroke=INK, stroke_width=2.5)
        for fx in range(-38, 42, 14):
            svg.circle(wx + fx, 226 + rng.uniform(-3, 3), 8, fill=PAL["leaf"], stroke=INK, stroke_width=1.5)
            svg.circle(wx + fx + 3, 222 + rng.uniform(-3, 3), 4.5, fill=rng.choice(["#e85a70", "#f2c14e", "#f0f0f0"]))
    # eave with tiles
    svg.rect(sx0 - 30, 64, sx1 - sx0 + 60, 48, fill="#5a3040", stroke=INK, stroke_width=3)
    svg.poly([(sx0 - 30, 66), (sx0 + 60, 20), (sx1 - 60, 20), (sx1 + 30, 66)], fill="#4a2634", stroke=INK,
             stroke_width=3)
    for tx in range(sx0 - 30, sx1 + 30, 34):
        svg.path(f"M{tx} 104Q{tx + 17} 122 {tx + 34} 104", fill="#6e3a4c", stroke=INK, stroke_width=2.5)
    # chimney with a thread of smoke from the forge
    svg.rect(900, 0, 70, 40, fill=PAL["brick"], stroke=INK, stroke_width=3)
    for i in range(4):
        svg.circle(935 + i * 12, -4 - i * 2, 14 + i * 3, fill="#8d8fa8", opacity=0.35)
    # two counter windows, the door between them
    counter_window(svg, 200, 330, 330, 150, rng, ["sword", "shield", "helmet", "sword"])
    counter_window(svg, 750, 330, 330, 150, rng, ["axe", "sword", "shield", "helmet"])
    awning(svg, 186, 292, 350, rng)
    awning(svg, 736, 292, 350, rng)
    counter_board(svg, 180, 470, 370, rng)
    counter_board(svg, 730, 470, 370, rng)
    # door
    svg.path("M572 590V360Q640 300 708 360V590Z", fill=PAL["wood_dark"], stroke=INK, stroke_width=4)
    svg.path("M584 588V366Q640 318 696 366V588Z", fill=PAL["wood"], stroke=INK, stroke_width=3)
    for dx in (612, 640, 668):
        svg.line(dx, 336 if dx == 640 else 346, dx, 586, stroke=PAL["wood_dark"], stroke_width=3)
    for dy in (400, 520):
        svg.rect(586, dy, 108, 10, fill=PAL["iron_dark"], stroke=INK, stroke_width=2)
    svg.circle(676, 470, 9, fill="none", stroke=PAL["iron"], stroke_width=4)
    glow(svg, 640, 560, 90, PAL["glow"], 0.25, "doorglow")
    # the hanging sign: an anvil under a hammer, on two chains from the beam
    for hx in (672, 768):
        svg.line(hx, 150, hx, 214, stroke=INK, stroke_width=3)
    svg.rect(658, 142, 124, 10, rx=3, fill=PAL["iron_dark"], stroke=INK, stroke_width=2)
    svg.path(rrect_path(650, 212, 140, 64, 10), fill=PAL["wood_light"], stroke=INK, stroke_width=4)
    svg.path("M678 244h82l-10 8h-12l8 12h-44l8-12h-12z", fill=PAL["iron_dark"], stroke=INK, stroke_width=2.5,
             stroke_linejoin="round")
    svg.rect(700, 226, 44, 12, rx=2, fill=PAL["iron"], stroke=INK, stroke_width=2.5)
    svg.rect(718, 222, 6, 22, fill=PAL["wood_mid"], stroke=INK, stroke_width=2)
    # wall lanterns beside the door
    for lx in (560, 720):
        svg.line(lx, 330, lx + (14 if lx > 640 else -14), 330, stroke=INK, stroke_width=5)
        sc.lantern(svg, lx + (14 if lx > 640 else -14), 330, rng)
    # stone step and the street
    svg.rect(560, 584, 160, 12, fill=PAL["stone_b"], stroke=INK, stroke_width=2.5)
    street(svg, rng, 590)
    for gx in (365, 915):
        glow(svg, gx, 620, 260, PAL["glow"], 0.22, "streetglow")
    # a street lamp on the left corner
    svg.rect(96, 300, 10, 300, fill="#2c2e3a", stroke=INK, stroke_width=2.5)
    svg.rect(88, 590, 26, 12, fill="#2c2e3a", stroke=INK, stroke_width=2)
    sc.lantern(svg, 101, 270, rng)


def winter_overlay(svg):
    """Snow for the winter season, drawn over the street station."""
    rng = rng_for("winter")
    snow = "#f4f7ff"
    # snow caps on eave, awnings, counters, sills and the neighbours' roofs
    def cap(x, y, w, t=10):
        d = f"M{fmt(x)} {fmt(y)}"
        n = max(2, int(w / 30))
        for i in range(n):
            x0 = x + w * i / n
            x1 = x + w * (i + 1) / n
            d += f"Q{fmt((x0 + x1) / 2)} {fmt(y - t - rng.uniform(0, 5))} {fmt(x1)} {fmt(y)}"
        d += f"Q{fmt(x + w - 6)} {fmt(y + t * 0.8)} {fmt(x + w / 2)} {fmt(y + t * 0.5)}Q{fmt(x + 6)} {fmt(y + t * 0.8)} " \
             f"{fmt(x)} {fmt(y)}Z"
        svg.path(d, fill=snow, stroke="#b8c4e0", stroke_width=2)
    cap(206, 22, 868, 12)
    cap(182, 290, 356, 12)
    cap(732, 290, 356, 12)
    cap(180, 472, 370, 8)
    cap(730, 472, 370, 8)
    cap(-40, 82, 210, 14)
    cap(1120, 82, 200, 14)
    cap(650, 214, 140, 8)
    for wx in (420, 860):
        cap(wx - 50, 213, 100, 7)
    # snow along the street
    svg.path("M0 600 Q160 588 320 600 T640 598 T960 600 T1280 596 V720 H0 Z", fill=snow, opacity=0.55)
    svg.path("M0 640 Q200 630 400 644 T800 640 T1280 642 V720 H0 Z", fill=snow, opacity=0.35)
    for _ in range(120):
        svg.circle(rng.uniform(0, W), rng.uniform(0, H), rng.choice([1.5, 2, 2.5, 3.2]), fill="#ffffff",
                   opacity=round(rng.uniform(0.5, 0.95), 2))


# -- 1: the furnace ---------------------------------------------------------------

def station_furnace(svg):
    rng = rng_for("furnace")
    sc.interior(svg, rng, "furnace", window=(1010, 140, 150, 100), light=(560, 430), light_color=PAL["fire"],
                light_r=760, light_strength=0.45, posts=(250, 930), style="forge")
    # hood and chimney
    svg.poly([(420, 0), (700, 0), (700, 60), (780, 190), (340, 190), (420, 60)], fill=PAL["stone_c"], stroke=INK,
             stroke_width=4, stroke_linejoin="round")
    for yy in (30, 80, 130):
        svg.line(400, yy + 20, 720, yy + 20, stroke=PAL["mortar"], stroke_width=2.5)
    sc.beam(svg, 330, 184, 460, 22, rng, PAL["wood_dark"])
    # furnace body: brick dome with a stone base
    g = svg.lin("brick", [(0, PAL["brick_c"]), (0.5, PAL["brick_b"]), (1, PAL["brick_c"])], x2=1, y2=0)
    svg.path("M350 600 V330 Q350 206 560 206 Q770 206 770 330 V600 Z", fill=g, stroke=INK, stroke_width=4)
    for row in range(12):
        yy = 230 + row * 30
        off = 0 if row % 2 else 22
        for bx in range(350 + off, 770, 44):
            half = 0
            if yy < 330:
                t = (330 - yy) / 124
                half = 210 * (1 - math.sqrt(max(0, 1 - t * t)))
            if 350 + half < bx < 770 - half:
                svg.line(bx, yy, bx, yy + 30, stroke=PAL["brick_c"], stroke_width=2)
        if yy > 216:
            t = max(0, (330 - yy) / 124)
            half = 210 * (1 - math.sqrt(max(0, 1 - t * t))) if yy < 330 else 0
            svg.line(352 + half, yy, 768 - half, yy, stroke="#6e3020", stroke_width=2.5)
    # mouth: dark inside, ember light at the bottom
    gm = svg.lin("mouth", [(0, "#1a0d08"), (0.6, "#4a1a0c"), (1, PAL["fire_deep"])])
    svg.path("M440 530 V400 Q440 330 560 330 Q680 330 680 400 V530 Z", fill=gm, stroke=INK, stroke_width=5)
    svg.path("M440 400 Q440 330 560 330 Q680 330 680 400", fill="none", stroke=PAL["stone_b"], stroke_width=14)
    svg.path("M440 400 Q440 330 560 330 Q680 330 680 400", fill="none", stroke=INK, stroke_width=3)
    glow(svg, 560, 520, 200, PAL["fire"], 0.55, "mouthglow")
    # coal bed
    sc.coal_pile(svg, 452, 532, 216, rng)
    # stone base and ledge under the mouth
    sc.stone_footing(svg, 340, 530, 440, 70, rng, rows=2)
    sc.beam(svg, 420, 522, 280, 16, rng, PAL["stone_dark"], grain=False)
    # the bellows' air pipe into the furnace side
    svg.rect(770, 515, 70, 18, fill=PAL["iron_dark"], stroke=INK, stroke_width=3)
    svg.rect(764, 509, 14, 30, rx=3, fill=PAL["iron"], stroke=INK, stroke_width=2.5)
    # hanging tools, coal bin, quench barrel and the mould's stone slab
    for i, kind in enumerate(["tongs", "tongs", "hammer"]):
        sc.hanging_tool(svg, kind, 120 + i * 50, 270, rng, 0.9)
    bx, by, bw, bh = piece("furnace", "coal_bin", 30, 560, 170, 60)
    sc.coal_pile(svg, bx + 10, by + 40, bw - 20, rng)
    svg.rect(bx, by + 30, bw, 30, fill=PAL["wood_dark"], stroke=INK, stroke_width=3)
    bx, by, bw, bh = piece("furnace", "quench_barrel", 1060, 470, 120, 140)
    sc.barrel(svg, bx + bw / 2, by + bh, 110, 130, rng, water=True)
    svg.rect(150, 590, 230, 40, fill=PAL["stone_b"], stroke=INK, stroke_width=3)
    svg.line(156, 596, 374, 596, stroke="#b8af9f", stroke_width=2.5)
    for sx in (175, 355):
        svg.rect(sx - 12, 630, 24, 50, fill=PAL["stone_c"], stroke=INK, stroke_width=3)
    soft_shadow(svg, 560, 610, 260, 16, 0.3)
    # bellows stand sits on the floor right of the furnace
    soft_shadow(svg, 960, 602, 130, 10, 0.35)


# -- 2: the grinding wheel --------------------------------------------------------

def station_grinding(svg):
    rng = rng_for("grinding")
    sc.interior(svg, rng, "grinding", window=(160, 130, 170, 110), light=(640, 300), light_r=800,
                light_strength=0.25, posts=(420, 1000), style="shed")
    # shelf of blades waiting to be sharpened
    sx, sy, sw, sh = piece("grinding", "blade_shelf", 870, 228, 290, 112)
    sc.shelf(svg, sx, sy + 92, sw, rng)
    for i in range(5):
        bx = sx + 25 + i * 58
        top = sy + 92
        svg.poly([(bx - 5, top), (bx - 5, top - 80), (bx, top - 92), (bx + 5, top - 80), (bx + 5, top)],
                 fill=PAL["steel"], stroke=INK, stroke_width=2.5)
        svg.rect(bx - 14, top - 22, 28, 7, fill=PAL["bronze"], stroke=INK, stroke_width=2)
    # a cart wheel waiting for its new rim and spare spokes: this is a wheel-wright's shed
    wx, wy, ww, wh = piece("grinding", "cart_wheel", 160, 300, 180, 180)
    cx, cy, r = wx + ww / 2, wy + wh / 2, ww / 2
    svg.circle(cx, cy, r, fill="none", stroke=INK, stroke_width=20)
    svg.circle(cx, cy, r, fill="none", stroke=PAL["wood_mid"], stroke_width=14)
    svg.circle(cx, cy, r - 4, fill="none", stroke=PAL["iron_dark"], stroke_width=3)
    for k in range(10):
        a = math.radians(k * 36)
        svg.line(cx + math.cos(a) * 18, cy + math.sin(a) * 18, cx + math.cos(a) * (r - 8), cy + math.sin(a) * (r - 8),
                 stroke=INK, stroke_width=8, stroke_linecap="round")
        svg.line(cx + math.cos(a) * 18, cy + math.sin(a) * 18, cx + math.cos(a) * (r - 8), cy + math.sin(a) * (r - 8),
                 stroke=PAL["wood_light"], stroke_width=4, stroke_linecap="round")
    svg.circle(cx, cy, 22, fill=PAL["wood"], stroke=INK, stroke_width=3)
    svg.circle(cx, cy, 8, fill=PAL["iron_dark"], stroke=INK, stroke_width=2)
    for k in range(3):
        svg.rect(120 + k * 16, 500 - k * 4, 10, 60 + k * 4, rx=3, fill=PAL["wood_light"], stroke=INK, stroke_width=2)
    # wooden frame: two A-legs behind the wheel, axle cross-beam
    for lx in (470, 810):
        svg.poly([(lx - 40, 640), (lx - 12, 360), (lx + 12, 360), (lx + 40, 640)], fill=PAL["wood_mid"], stroke=INK,
                 stroke_width=4, stroke_linejoin="round")
        svg.line(lx - 6, 372, lx - 26, 630, stroke=PAL["wood_hi"], stroke_width=2.5)
        svg.circle(lx, 380, 14, fill=PAL["iron_dark"], stroke=INK, stroke_width=3)
    sc.beam(svg, 440, 560, 400, 26, rng, PAL["wood"])
    # water trough under the wheel
    svg.path("M500 560 L520 620 H760 L780 560 Z", fill=PAL["wood"], stroke=INK, stroke_width=4)
    svg.ellipse(640, 562, 138, 10, fill="#3a6a8a", stroke=INK, stroke_width=2.5)
    svg.ellipse(600, 561, 40, 3, fill="#9fd0e8", opacity=0.6)
    # the treadle
    svg.poly([(380, 660), (700, 640), (704, 652), (384, 674)], fill=PAL["wood_light"], stroke=INK, stroke_width=3)
    svg.line(690, 644, 720, 470, stroke=PAL["iron_dark"], stroke_width=6, stroke_linecap="round")
    # tool rest where the blade meets the wheel
    svg.rect(788, 430, 70, 14, rx=3, fill=PAL["iron"], stroke=INK, stroke_width=3)
    soft_shadow(svg, 640, 660, 250, 14, 0.35)
    # a whetstone and oil flask on a stool
    tx, ty, tw, th = piece("grinding", "stool", 1000, 470, 140, 142)
    svg.rect(tx, ty + 30, tw, 18, rx=4, fill=PAL["wood_light"], stroke=INK, stroke_width=3)
    for lx in (tx + 16, tx + tw - 20):
        svg.rect(lx - 6, ty + 48, 12, th - 48, fill=PAL["wood_mid"], stroke=INK, stroke_width=3)
    svg.rect(tx + 20, ty + 12, 70, 18, rx=4, fill="#7a8594", stroke=INK, stroke_width=3)
    sc.jar(svg, tx + 115, ty + 30, 40, "#c7a24a", rng)


# -- 3: the chopping block --------------------------------------------------------

def station_chopping(svg):
    rng = rng_for("chopping")
    sc.interior(svg, rng, "chopping", window=None, light=(640, 420), light_r=760,
                light_strength=0.22, posts=(380, 1190), style="woodstore")
    # the yard door ajar on the left, evening blue beyond
    dx, dy0, dw, dh = piece("chopping", "yard_door", 110, 104, 250, 476)
    svg.rect(dx, 120, 180, 440, fill=PAL["night"], stroke=INK, stroke_width=4)
    svg.poly([(dx, 560), (dx, 380), (dx + 180, 420), (dx + 180, 560)], fill=PAL["night_mid"])
    svg.poly([(dx + 16, 500), (dx + 70, 470), (dx + 130, 490), (dx + 180, 470), (dx + 180, 560), (dx + 16, 560)],
             fill="#24365a")
    sc.stars(svg, rng, 8, 300, dx + 10, dx + 170)
    svg.poly([(dx + 40, 500), (dx + 70, 380), (dx + 100, 500)], fill="#18244a")
    svg.poly([(dx + 110, 490), (dx + 135, 410), (dx + 160, 490)], fill="#18244a")
    svg.poly([(dx + 180, 120), (dx + 250, 100), (dx + 250, 580), (dx + 180, 560)], fill=PAL["wood"], stroke=INK,
             stroke_width=4)
    for hy in (180, 460):
        svg.poly([(dx + 182, hy), (dx + 248, hy - 10), (dx + 248, hy + 4), (dx + 182, hy + 14)], fill=PAL["iron_dark"],
                 stroke=INK, stroke_width=2)
    sc.beam(svg, dx - 16, 104, 212, 20, rng, PAL["wood_dark"])
    # stacked firewood and a chopped pile
    wx, wy, ww, wh = piece("chopping", "woodpile", 860, 300, 310, 260)
    sc.woodpile(svg, wx, wy + wh, ww, 6, rng, 23)
    for i in range(7):
        x = 380 + rng.uniform(-20, 60)
        y = 640 + rng.uniform(-10, 30)
        svg.open(f"rotate({fmt(rng.uniform(-30, 30))} {fmt(x)} {fmt(y)})")
        svg.rect(x - 30, y - 9, 60, 18, rx=3, fill="#d9a86a", stroke=INK, stroke_width=2.5)
        svg.rect(x - 30, y - 9, 60, 6, rx=2, fill=PAL["wood"])
        svg.close()
    # the chopping block: a wide stump with an axe-scarred top
    soft_shadow(svg, 640, 628, 170, 14, 0.4)
    svg.path("M500 470 V600 Q640 640 780 600 V470 Z", fill=PAL["wood"], stroke=INK, stroke_width=4)
    for bx in (520, 560, 610, 680, 730, 760):
        svg.path(f"M{bx} 482 Q{bx + 4} 550 {bx - 2} 612", fill="none", stroke=shade(PAL["wood"], -0.3), stroke_width=3)
    for rx in (490, 790):
        svg.path(f"M{rx} 590 Q{rx + (-30 if rx < 640 else 30)} 620 {rx + (-44 if rx < 640 else 44)} 626", fill="none",
                 stroke=INK, stroke_width=10, stroke_linecap="round")
        svg.path(f"M{rx} 590 Q{rx + (-30 if rx < 640 else 30)} 620 {rx + (-44 if rx < 640 else 44)} 626", fill="none",
                 stroke=PAL["wood"], stroke_width=6, stroke_linecap="round")
    svg.ellipse(640, 470, 140, 26, fill="#d8ac72", stroke=INK, stroke_width=4)
    for rr in (100, 66, 32):
        svg.ellipse(640, 470, rr, rr * 0.18, fill="none", stroke="#b07b44", stroke_width=2)
    for sx, sy in ((590, 462), (680, 476), (640, 480)):
        svg.line(sx - 16, sy, sx + 16, sy - 3, stroke="#8a5a2e", stroke_width=3, stroke_linecap="round")
    # a saw and a coil of rope on the wall
    sc.hanging_tool(svg, "saw", 520, 240, rng, 1.0)
    svg.circle(660, 300, 30, fill="none", stroke="#b08a52", stroke_width=9)
    svg.circle(660, 300, 30, fill="none", stroke=INK, stroke_width=2)
    svg.circle(660, 300, 20, fill="none", stroke="#b08a52", stroke_width=6)


# -- 4: the anvil -----------------------------------------------------------------

def anvil_shape(svg, cx, top):
    """The big anvil whose working face is at y = top, centred on cx."""
    g = svg.lin("anvil", [(0, "#6a737e"), (0.5, "#4e5660"), (1, "#363c44")])
    d = (f"M{cx - 200} {top}H{cx + 130}Q{cx + 160} {top} {cx + 172} {top + 14}L{cx + 150} {top + 26}"
         f"Q{cx + 120} {top + 34} {cx + 100} {top + 46}L{cx + 70} {top + 96}H{cx + 110}V{top + 130}"
         f"H{cx - 150}V{top + 96}H{cx - 110}L{cx - 130} {top + 46}Q{cx - 180} {top + 40} {cx - 230} {top + 14}"
         f"Q{cx - 224} {top} {cx - 200} {top}Z")
    svg.path(d, fill=g, stroke=INK, stroke_width=5, stroke_linejoin="round")
    svg.rect(cx - 196, top - 6, 324, 14, rx=4, fill=PAL["iron_hi"], stroke=INK, stroke_width=3.5)
    svg.line(cx - 186, top - 1, cx + 116, top - 1, stroke="#ffffff", stroke_width=3, opacity=0.6, stroke_linecap="round")
    svg.rect(cx + 60, top - 4, 12, 8, fill=INK)


def station_anvil(svg):
    rng = rng_for("anvil")
    # the hammering room: brick walls blackened above by years of hot iron, a cobbled floor
    sc.interior(svg, rng, "anvil", window=(150, 110, 160, 110), light=(640, 440), light_color=PAL["fire_mid"],
                light_r=700, light_strength=0.3, posts=(400, 880), style="brick")
    # the tool rack hangs on the left wall, clear of the shape buttons laid over the right half
    rx, ry, rw, rh = piece("anvil", "tool_rack", 100, 262, 290, 124)
    sc.beam(svg, rx, ry, rw, 16, rng, PAL["wood_mid"], grain=False)
    for i, kind in enumerate(["hammer", "tongs", "hammer", "horseshoe", "pliers", "horseshoe"]):
        sc.hanging_tool(svg, kind, rx + 25 + i * 48, ry + 16, rng, 0.8)
    # a shelf of finished blades high on the right wall, above where the shape buttons stand and
    # right of the hint line
    sx, sy, sw, sh = piece("anvil", "blade_shelf", 1024, 104, 176, 66)
    sc.shelf(svg, sx, sy + sh - 14, sw, rng)
    for i in range(3):
        bx = sx + 34 + i * 54
        svg.path(f"M{bx - 24} {sy + sh - 14}Q{bx} {sy + 2} {bx + 24} {sy + sh - 14}Z", fill=PAL["steel"], stroke=INK,
                 stroke_width=2.5)
    # a leather apron on a peg by the window
    svg.circle(360, 130, 5, fill=PAL["wood_dark"], stroke=INK, stroke_width=2)
    svg.path("M344 136 H376 L392 180 V238 Q360 252 328 238 V180 Z", fill="#7a4424", stroke=INK, stroke_width=3,
             stroke_linejoin="round")
    svg.path("M344 136 Q360 156 376 136", fill="none", stroke=INK, stroke_width=2.5)
    # the stump and the anvil
    soft_shadow(svg, 640, 646, 230, 14, 0.4)
    svg.path("M520 520 V636 Q640 660 760 636 V520 Z", fill=PAL["wood"], stroke=INK, stroke_width=4)
    for bx in (540, 590, 690, 740):
        svg.path(f"M{bx} 530 Q{bx + 4} 590 {bx - 2} 644", fill="none", stroke=shade(PAL["wood"], -0.3), stroke_width=3)
    svg.ellipse(640, 520, 122, 18, fill="#c99a62", stroke=INK, stroke_width=3.5)
    anvil_shape(svg, 650, 392)
    # quench bucket and a brazier glow at the side
    bx, by, bw, bh = piece("anvil", "quench_barrel", 70, 500, 130, 112)
    sc.barrel(svg, bx + bw / 2, by + bh, 120, 110, rng, water=True)
    glow(svg, 300, 620, 160, PAL["fire"], 0.35, "brazier")
    svg.path("M240 560 H360 L340 640 H260 Z", fill=PAL["iron_dark"], stroke=INK, stroke_width=4)
    sc.coal_pile(svg, 250, 566, 100, rng)
    for i in range(6):
        svg.circle(262 + i * 16, 556 - (i % 2) * 6, 4, fill=PAL["fire_mid"])


# -- 5: the enchanting table ------------------------------------------------------

def candle(svg, x, base, h, rng):
    svg.rect(x - 9, base - h, 18, h, rx=3, fill="#f3e6c8", stroke=INK, stroke_width=2.5)
    svg.path(f"M{x - 9} {base - h + 6}q4 8 8 0q3 10 10 -2", fill="none", stroke="#ded0b0", stroke_width=3)
    svg.line(x, base - h, x, base - h - 6, stroke=INK, stroke_width=2)
    svg.ellipse(x, base, 18, 5, fill=PAL["bronze"], stroke=INK, stroke_width=2)


def rune_glyph(svg, x, y, kind):
    """One of the smithy's own rune marks: a diamond, a ring, a fork or a bar sign."""
    col = dict(fill="none", stroke="#6e58b8", stroke_width=4, opacity=0.6, stroke_linecap="round",
               stroke_linejoin="round")
    k = kind % 4
    if k == 0:
        svg.poly([(x, y - 16), (x + 11, y), (x, y + 16), (x - 11, y)], **col)
        svg.line(x, y - 6, x, y + 6, **col)
    elif k == 1:
        svg.circle(x, y - 4, 9, **col)
        svg.polyline([(x - 10, y + 16), (x, y + 5), (x + 10, y + 16)], **col)
    elif k == 2:
        svg.polyline([(x - 10, y - 14), (x, y - 2), (x + 10, y - 14)], **col)
        svg.line(x, y - 2, x, y + 16, **col)
        svg.line(x - 7, y + 8, x + 7, y + 8, **col)
    else:
        svg.polyline([(x - 9, y - 14), (x + 9, y - 14), (x - 9, y + 2), (x + 9, y + 16)], **col)


ENCHANT_CANDLES = [(430, 430, 60), (476, 430, 40), (850, 430, 70), (808, 430, 46)]


def station_enchanting(svg):
    rng = rng_for("enchanting")
    sc.interior(svg, rng, "enchanting", window=(570, 150, 140, 90), light=(640, 420), light_color="#a98cff",
                light_r=720, light_strength=0.25, posts=(300, 980), style="study")
    # the study is lit by its candles alone: the room falls dark away from the table
    dim = svg.rad("studydim", [(0, "#0c0818", 0), (0.55, "#0c0818", 0.2), (1, "#0c0818", 0.6)],
                  cx=640, cy=400, r=760, user=True)
    svg.rect(0, 0, W, H, fill=dim)
    # bookshelf on the left
    kx, ky, kw, kh = piece("enchanting", "bookshelf", 104, 120, 200, 440)
    svg.rect(kx, ky, kw, kh, fill=PAL["wood_dark"], stroke=INK, stroke_width=4)
    for sy in (200, 300, 400, 500):
        sc.beam(svg, kx + 6, sy, kw - 12, 12, rng, PAL["wood_mid"], grain=False)
        x = kx + 14
        while x < kx + kw - 20:
            bw = rng.uniform(12, 22)
            bh = rng.uniform(50, 74)
            svg.rect(x, sy - bh, bw, bh, fill=rng.choice([PAL["cloth_red"], PAL["cloth_blue"], PAL["cloth_green"],
                                                         PAL["cloth_purple"], PAL["cloth_mustard"]]),
                     stroke=INK, stroke_width=2)
            svg.line(x + 2, sy - bh + 10, x + bw - 2, sy - bh + 10, stroke=PAL["gold"], stroke_width=2)
            x += bw + 1
    # potion shelf on the right
    px, py, pw, ph = piece("enchanting", "potion_shelf", 950, 150, 220, 224)
    sc.shelf(svg, px, py + 70, pw, rng)
    sc.shelf(svg, px, py + 180, pw, rng)
    for i, col in enumerate(["#5fd4a8", "#e05a8a", "#7fb3ff", "#f2c14e", "#a872e0", "#60c0e0"]):
        sc.jar(svg, px + 30 + (i % 3) * 70, py + (70 if i < 3 else 180), 44 + (i * 7) % 18, col, rng)
    # the table, clothed in deep purple with gold trim
    soft_shadow(svg, 640, 650, 300, 14, 0.4)
    for lx in (400, 880):
        svg.rect(lx - 14, 440, 28, 200, fill=PAL["wood_dark"], stroke=INK, stroke_width=3)
    svg.path("M360 420 H920 L940 560 Q640 590 340 560 Z", fill="#4a2c6e", stroke=INK, stroke_width=4)
    svg.path("M344 548 Q640 578 936 548", fill="none", stroke=PAL["gold"], stroke_width=6)
    for tx in range(360, 930, 36):
        svg.poly([(tx, 556 + 10 * math.sin((tx - 360) / 900 * math.pi)),
                  (tx + 10, 574 + 10 * math.sin((tx - 360) / 900 * math.pi)),
                  (tx + 20, 556 + 10 * math.sin((tx - 360) / 900 * math.pi))], fill=PAL["gold"], stroke=INK,
                 stroke_width=1.5)
    svg.rect(356, 410, 568, 20, rx=5, fill=PAL["wood_mid"], stroke=INK, stroke_width=3.5)
    # candles (flames are props), an open book, a scroll and a crystal
    for x, base, h in ENCHANT_CANDLES:
        candle(svg, x, base, h, rng)
    svg.path("M560 418 Q600 396 640 412 Q680 396 720 418 L716 428 Q680 412 640 424 Q600 412 564 428 Z",
             fill=PAL["parchment"], stroke=INK, stroke_width=2.5)
    svg.path("M380 404 H520 V414 H380 Z", fill="none")
    svg.rect(660, 380, 74, 22, rx=10, fill=PAL["parchment"], stroke=INK, stroke_width=2.5)
    svg.circle(660, 391, 11, fill=PAL["parchment_shade"], stroke=INK, stroke_width=2.5)
    svg.circle(734, 391, 11, fill=PAL["parchment_shade"], stroke=INK, stroke_width=2.5)
    svg.circle(700, 400, 7, fill=PAL["cloth_red"], stroke=INK, stroke_width=2)
    g = svg.rad("crystal", [(0, "#e8f8ff"), (0.6, PAL["magic"]), (1, PAL["magic_deep"])], cx=0.35, cy=0.35)
    svg.circle(560, 370, 30, fill=g, stroke=INK, stroke_width=3)
    svg.path("M534 402 H586 L578 414 H542 Z", fill=PAL["gold"], stroke=INK, stroke_width=2.5)
    glow(svg, 560, 370, 80, PAL["magic"], 0.3, "crystalglow")
    # hanging herbs and runes painted on the wall
    for hx in (380, 440, 860, 920):
        svg.line(hx, 70, hx, 120, stroke=INK, stroke_width=2)
        for j in range(5):
            svg.ellipse(hx + rng.uniform(-10, 10), 124 + j * 10, 6, 12, fill=PAL["leaf_dark"], stroke=INK,
                        stroke_width=1.5)
    for i, rx in enumerate((420, 520, 760, 860)):
        rune_glyph(svg, rx + 14, 285, i)


# -- 6: the roulette corner -------------------------------------------------------

SHIELD_CENTRE = (640, 310)


def station_roulette(svg):
    rng = rng_for("roulette")
    # the treasure room is a strongroom: rubble walls under stone arches, a flagged floor, and the
    # gold of the hoard catching the light of two wall torches
    sc.interior(svg, rng, "roulette", window=None, light=(640, 320), light_color=PAL["gold_hi"], light_r=600,
                light_strength=0.3, posts=(260, 1020), style="vault")
    for tx in (160, 1120):
        glow(svg, tx, 214, 120, PAL["fire_hi"], 0.5, f"torchglow{tx}")
        svg.rect(tx - 14, 228, 28, 10, rx=3, fill=PAL["iron_dark"], stroke=INK, stroke_width=2.5)
        svg.line(tx, 238, tx, 262, stroke=PAL["iron_dark"], stroke_width=6, stroke_linecap="round")
        svg.poly([(tx - 10, 228), (tx + 10, 228), (tx + 6, 206), (tx - 6, 206)], fill=PAL["wood_mid"], stroke=INK,
                 stroke_width=2.5)
        svg.path(f"M{tx - 9} 206 Q{tx - 12} 186 {tx} 170 Q{tx + 12} 186 {tx + 9} 206 Z", fill=PAL["fire"],
                 stroke=INK, stroke_width=2)
        svg.path(f"M{tx - 4} 204 Q{tx - 5} 192 {tx} 184 Q{tx + 5} 192 {tx + 4} 204 Z", fill=PAL["fire_hi"])
    # an iron-bound door to the vault's inner room, in the right arch below the torch, clear of
    # the arrow laid over the room's edge
    x0, x1 = 1066, 1186
    mid = (x0 + x1) / 2
    svg.path(f"M{x0} 560 V410 Q{x0} 350 {mid} 350 Q{x1} 350 {x1} 410 V560 Z", fill=PAL["wood_dark"], stroke=INK,
             stroke_width=4)
    for dx in (x0 + 30, mid, x1 - 30):
        svg.line(dx, 362 if dx == mid else 370, dx, 556, stroke=shade(PAL["wood_dark"], -0.3), stroke_width=3)
    for dy in (402, 500):
        svg.rect(x0 + 2, dy, x1 - x0 - 4, 12, fill=PAL["iron_dark"], stroke=INK, stroke_width=2)
    svg.circle(x0 + 18, 456, 8, fill=PAL["iron"], stroke=INK, stroke_width=2.5)
    # banners either side of the shield
    for bx, col in ((340, PAL["cloth_red"]), (870, PAL["cloth_blue"])):
        svg.rect(bx - 6, 80, 82, 12, rx=4, fill=PAL["wood_dark"], stroke=INK, stroke_width=2.5)
        svg.path(f"M{bx} 92 H{bx + 70} V300 L{bx + 35} 270 L{bx} 300 Z", fill=col, stroke=INK, stroke_width=3.5)
        svg.poly(star_points(bx + 35, 170, 22, 9), fill=PAL["gold"], stroke=INK, stroke_width=2)
    # the mounting plate the shield turns on
    cx, cy = SHIELD_CENTRE
    svg.circle(cx, cy, 218, fill=PAL["wood_dark"], stroke=INK, stroke_width=4)
    svg.circle(cx, cy, 208, fill="none", stroke=PAL["wood_mid"], stroke_width=4)
    for a in range(0, 360, 45):
        x = cx + math.cos(math.radians(a)) * 212
        y = cy + math.sin(math.radians(a)) * 212
        svg.circle(x, y, 5, fill=PAL["iron"], stroke=INK, stroke_width=1.5)
    # a throwing line painted on the floor and a low table for the dagger
    piece("roulette", "dagger_table", 860, 526, 220, 86)
    svg.rect(860, 540, 220, 16, rx=4, fill=PAL["wood_light"], stroke=INK, stroke_width=3)
    for lx in (880, 1060):
        svg.rect(lx - 8, 556, 16, 56, fill=PAL["wood_mid"], stroke=INK, stroke_width=3)
    svg.rect(900, 526, 140, 14, rx=4, fill="#6a2a3a", stroke=INK, stroke_width=2.5)
    # treasure heaped in the corners
    piece("roulette", "chests", 60, 520, 180, 140)
    pr.chest_shape(svg, 90, 520, 150, 96, PAL["wood_mid"], PAL["iron_dark"])
    pr.chest_shape(svg, 60, 590, 120, 70, "#8a5fb0", PAL["silver"])
    piece("roulette", "coins_spilt", 188, 630, 120, 28)
    for i in range(9):
        svg.ellipse(200 + i * 12, 652 - (i % 3) * 6, 10, 4, fill=PAL["gold"], stroke=PAL["gold_dark"], stroke_width=1.5)
    cx, cy, cw, ch = piece("roulette", "coin_stack", 722, 612, 40, 44)
    for i in range(6):
        svg.ellipse(cx + 18 + (i % 2) * 4, cy + ch - 6 - i * 6, 14, 4.5, fill=PAL["gold"], stroke=PAL["gold_dark"],
                    stroke_width=1.5)


# -- 7: the workstation -----------------------------------------------------------

def station_workstation(svg):
    rng = rng_for("workstation")
    sc.interior(svg, rng, "workstation", window=(1000, 140, 160, 100), light=(640, 300), light_color="#fff0c4",
                light_r=900, light_strength=0.45, posts=(240, 880), style="workshop")
    # pegboard with tool outlines
    svg.rect(300, 110, 520, 240, fill=PAL["wood_mid"], stroke=INK, stroke_width=4)
    for py in range(126, 340, 24):
        for px in range(316, 810, 24):
            svg.circle(px, py, 2.5, fill=PAL["wood_dark"])
    for i, kind in enumerate(["saw", "hammer", "tongs", "pliers", "hammer", "horseshoe"]):
        sc.hanging_tool(svg, kind, 350 + i * 84, 136, rng, 1.25 if kind != "saw" else 1.05)
    # a leather apron on a peg and planks leaning by the window
    svg.circle(1100, 270, 5, fill=PAL["wood_dark"], stroke=INK, stroke_width=2)
    svg.path("M1080 276 H1120 L1140 330 V420 Q1100 436 1060 420 V330 Z", fill="#7a4424", stroke=INK,
             stroke_width=3.5, stroke_linejoin="round")
    svg.path("M1080 276 Q1100 300 1120 276", fill="none", stroke=INK, stroke_width=3)
    svg.rect(1078, 350, 44, 30, rx=4, fill="#8e5430", stroke=INK, stroke_width=2.5)
    lx, ly, lw, lh = piece("workstation", "planks", 100, 240, 118, 322)
    for i in range(3):
        x = lx + i * 22
        svg.poly([(x, ly + lh - 2), (x + 20, ly + lh - 2), (x + 58, ly + 10 + i * 20), (x + 40, ly + 8 + i * 20)],
                 fill=[PAL["wood_light"], PAL["wood_mid"], PAL["wood_hi"]][i], stroke=INK, stroke_width=3)
    # lamps hang over the whole workshop: the brightest room of the shop
    for lx, drop in ((640, 60), (190, 70), (955, 52)):
        svg.line(lx, 0, lx, drop + 10, stroke=INK, stroke_width=3)
        sc.lantern(svg, lx, drop, rng)
    # curls of shavings swept under the bench
    for _ in range(14):
        x, y = rng.choice([rng.uniform(330, 570), rng.uniform(700, 880)]), rng.uniform(596, 626)
        svg.path(f"M{fmt(x)} {fmt(y)}q8 -10 16 0q-8 8 -14 2", fill="none", stroke=PAL["wood_hi"], stroke_width=3,
                 stroke_linecap="round")
    # the workbench
    soft_shadow(svg, 640, 654, 360, 16, 0.4)
    for lx in (290, 990):
        svg.rect(lx - 18, 450, 36, 196, fill=PAL["wood_dark"], stroke=INK, stroke_width=3.5)
    sc.beam(svg, 290, 590, 700, 20, rng, PAL["wood"])
    svg.rect(250, 420, 780, 44, rx=4, fill=PAL["wood_light"], stroke=INK, stroke_width=4)
    svg.line(258, 428, 1022, 428, stroke=PAL["wood_hi"], stroke_width=3)
    for gx in (400, 560, 760, 900):
        svg.line(gx, 440, gx + 60, 442, stroke=PAL["wood_mid"], stroke_width=2)
    # a vise on the left end
    svg.rect(270, 370, 70, 52, rx=4, fill=PAL["iron"], stroke=INK, stroke_width=3.5)
    svg.rect(260, 360, 34, 30, rx=3, fill=PAL["iron_dark"], stroke=INK, stroke_width=3)
    svg.line(232, 396, 300, 396, stroke=INK, stroke_width=7, stroke_linecap="round")
    svg.line(232, 396, 300, 396, stroke=PAL["iron_hi"], stroke_width=3, stroke_linecap="round")
    # work on the bench: a half-fitted sword, a leather roll of tools, rivets
    svg.poly([(460, 410), (720, 404), (748, 410), (720, 416)], fill=PAL["steel"], stroke=INK, stroke_width=2.5)
    svg.rect(430, 396, 10, 30, rx=2, fill=PAL["gold"], stroke=INK, stroke_width=2)
    svg.rect(800, 398, 150, 20, rx=8, fill="#8a4f2c", stroke=INK, stroke_width=2.5)
    for i in range(5):
        svg.rect(812 + i * 26, 386, 8, 16, rx=2, fill=PAL["wood_hi"] if i % 2 else PAL["iron"], stroke=INK,
                 stroke_width=1.5)
    for i in range(6):
        svg.circle(600 + i * 14, 424 + (i % 2) * 3, 3, fill=PAL["iron_dark"])
    # crates of stock under the bench
    for i, (cx0, cy0) in enumerate(((360, 540), (720, 540))):
        piece("workstation", f"crate_{i + 1}", cx0, cy0, 120, 86)
        svg.rect(cx0, cy0, 120, 86, fill=PAL["wood_mid"], stroke=INK, stroke_width=3.5)
        svg.line(cx0, cy0, cx0 + 120, cy0 + 86, stroke=PAL["wood"], stroke_width=8)
        svg.rect(cx0, cy0, 120, 86, fill="none", stroke=PAL["wood_dark"], stroke_width=8)
        svg.rect(cx0, cy0, 120, 86, fill="none", stroke=INK, stroke_width=3)


DRAW = {
    "home": station_home, "furnace": station_furnace, "grinding": station_grinding, "chopping": station_chopping,
    "anvil": station_anvil, "enchanting": station_enchanting, "roulette": station_roulette,
    "workstation": station_workstation,
}


def placement(prop, x, y, rotation=0, visible=True, role=None, **extra):
    """A prop whose pivot sits at station pixel (x, y) with the given rotation (degrees, clockwise)."""
    d = {"prop": prop, "x": x, "y": y, "rotation": rotation, "visible": visible}
    if role:
        d["role"] = role
    d.update(extra)
    return d


PLACEMENTS = {
    "home": [],
    "furnace": [
        placement("furnace_fire", 560, 530, role="fireImage: scale follows the heat (0 = out, 1 = full)"),
        placement("furnace_crucible", 560, 390, role="pot button: tap to pour"),
        placement("furnace_molten_metal", 560, 468, visible=False,
                  role="liquid: rises to y 452 while molten", molten_y=452),
        placement("furnace_bellows_open", 870, 524, role="bellows button; swap to furnace_bellows_pressed on blow",
                  pressed="furnace_bellows_pressed"),
        placement("furnace_mould_empty", 265, 551, role="ingot mould on the slab"),
        placement("furnace_mould_filled", 265, 551, visible=False, role="meltedIron: poured metal, tap to take"),
        placement("hint_arrow", 560, 300, visible=False, role="buttonSign over the pot"),
    ],
    "grinding": [
        placement("grinding_wheel", 640, 380, role="grind: turns about its centre while started"),
    ],
    "chopping": [
        placement("chopping_log", 640, 478, visible=False, role="log on the block"),
        placement("chopping_log_half_left", 634, 478, visible=False, role="logHalf_1, falls to the left"),
        placement("chopping_log_half_right", 646, 478, visible=False, role="logHalf_2, falls to the right"),
        placement("chopping_axe", 850, 362, rotation=15, visible=False,
                  role="axe: raised when struck, swings anticlockwise about its grip to impact",
                  impact_rotation=-70, miss_rotation=-45),
        placement("chopping_axe_resting", 722, 460, role="axeResting: bitten into the block beside the log between strikes"),
    ],
    "anvil": [
        placement("anvil_hot_ingot", 600, 392, visible=False, role="hitIron on the anvil face"),
        placement("anvil_hammer", 761, 342, rotation=35, visible=False,
                  role="hammer: shown raised, rotates down to impact_rotation", impact_rotation=0),
    ] + [placement(f"anvil_formed_{k}_{shape}", 600, 340, visible=False, role=f"formedObj[{k}]: the finished {shape}")
         for k, shape in enumerate(["blade", "hilt", "plate", "rod", "head", "rings"])],
    "enchanting": [placement("enchant_candle_flame", x, base - h - 4, role="candle flame")
                   for x, base, h in ENCHANT_CANDLES] + [
        placement("enchant_rune_circle", 640, 470, role="rune circle on the table cloth; lit while enchanting",
                  lit="enchant_rune_circle_lit"),
    ],
    "roulette": [
        placement("roulette_shield", SHIELD_CENTRE[0], SHIELD_CENTRE[1],
                  role="roullete_Shield: spins; chest zones in shield_zones"),
        placement("roulette_dagger", 970, 520, rotation=0, visible=False, role="roullete_Dagger rest"),
        placement("roulette_start_coin", 742, 590, visible=False, role="startButton"),
    ],
    "workstation": [],
}

ANCHORS = {
    "home": {
        "walk_lane_y": 690,
        "spawn_left_x": -120, "spawn_right_x": 1400,
        "counter_left": [365, 690], "counter_right": [915, 690],
        "customer_button_left": [365, 336], "customer_button_right": [915, 336],
        "door": [640, 590],
    },
    "furnace": {"heat_bar": [1140, 300]},
    "grinding": {"spark_origin": [790, 430]},
    "chopping": {"chip_origin": [640, 470]},
    "anvil": {"spark_origin": [600, 392]},
    "enchanting": {"effect_origin": [640, 470]},
    "roulette": {},
    "workstation": {},
}
