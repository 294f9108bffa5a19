#!/usr/bin/env python3
"""Builds Anvilheart's item catalogue from the design tables beside this script.

Writes, relative to the content directory:
  catalogue/armor.json, weapons.json, materials.json, monsters.json, mercenaries.json,
  quests.json  - the six catalogue lists, in the order the game reads them
  lang/en/items.json                                - English name and description texts
  Item_Materials.xml                                - the material price sheet

Run it from anywhere: python3 tools/content/catalogue/generate_catalogue.py
It also checks the design rules that keep the economy playable and stops on any breach.
"""

import json
import math
import os
import re
import sys
from xml.sax.saxutils import quoteattr

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))
from catalogue_data import (AREAS, CLASSES, DROPS, HAMMERING, MATERIALS, MERCENARY_NAMES, METALS,  # noqa: E402
                            QUESTS, SHAPES, SHAPE_TEXT)
from equipment_data import (ACCENTS, ARMOR_POWER, BONUSES, FIRST_NAMES, FIRST_RECIPES, KINDS,  # noqa: E402
                            LEGEND_TEXT, WEAPON_POWER)
from english import ADJECTIVE_MATERIALS, piece_of, sentence, with_articles  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
CONTENT = os.path.join(ROOT, "content")
RARITIES = ["Poor", "Common", "Uncommon", "Rare", "Epic", "Legendary"]
ORDER_MARKUP = 1.3

SMALL_WORDS = {"of", "the", "a", "an", "in", "into", "to"}


def title(text):
    words = text.split(" ")
    out = []
    for i, word in enumerate(words):
        if i > 0 and word in SMALL_WORDS:
            out.append(word)
        else:
            out.append(word[:1].upper() + word[1:])
    return " ".join(out)


def slug(text):
    return re.sub(r"[^a-z0-9]+", "_", text.lower()).strip("_")


def explanation_key(item_name):
    return item_name + ".explanation"


# ------------------------------------------------------------------ materials
class Catalogue:
    def __init__(self):
        self.materials = []      # entries in list order
        self.by_name = {}        # itemName -> entry
        self.texts = {}          # localization key -> English text
        self.value = {}          # itemName -> nominal value in bronze
        self.part_of = {}        # (metal, shape) -> part itemName
        self.metal_of = {}       # part or ingot itemName -> metal key

    def add_material(self, id_, name, category, tint, rarity, value, tradable, drop, text,
                     subtype=None):
        entry = {
            "ID": id_,
            "sort": "Material",
            "smithLevel": 0,
            "itemName": name,
            "explanation": explanation_key(name),
            "icon": "icons/items/%s.svg" % slug(name),
            "category": category,
            "tint": tint,
            "Quality": rarity,
            "Type": "Material",
            "Subtype": subtype or title(category),
            "isSellable": category not in ("ingot", "part", "rune"),
            "isBuyable": tradable,  # the price list shows what the vendor sells
            "buyValue": value,
            "sellValue": value // 2,
            "isDropable": drop > 0,
            "dropRate": drop,
            "isTradable": tradable,
        }
        self.materials.append(entry)
        self.by_name[name] = entry
        self.value[name] = max(value, 1)
        self.texts[name] = title(name)
        self.texts[explanation_key(name)] = text


def build_materials(cat):
    others = {m[0]: m for m in MATERIALS}
    metal_by_ore = {}
    for key, ore, ingot, rarity, ore_value, ore_text, ingot_text in METALS:
        metal_by_ore[ore] = key
    # Materials below the ingots, in identifier order; ores slot in at 18..26.
    for id_ in sorted(list(others) + [m[1] for m in METALS]):
        if id_ >= 307:
            continue
        if id_ in metal_by_ore:
            key, ore, ingot, rarity, ore_value, ore_text, _ = next(m for m in METALS if m[1] == id_)
            drop = {"Poor": 0.9, "Common": 0.8, "Uncommon": 0.55, "Rare": 0.3, "Epic": 0.12,
                    "Legendary": 0.05}[rarity]
            cat.add_material(ore, key + " ore", "ore", key, rarity, ore_value, key in ("copper", "iron", "silver"),
                             drop, ore_text)
            continue
        cat.add_material(*others[id_])
    # Oak wood, the ingots, the formed parts, then maple and ebony wood, runes and scrolls.
    cat.add_material(*others[307])
    for key, ore, ingot, rarity, ore_value, _, ingot_text in METALS:
        name = key + " ingot"
        cat.add_material(ingot, name, "ingot", key, rarity, ore_value * 2 + 5, ingot == 308, 0.0, ingot_text)
        cat.metal_of[name] = key
    for key, ore, ingot, rarity, ore_value, _, _ in METALS:
        for shape_index, part in sorted(HAMMERING[ingot].items(), key=lambda kv: kv[1]):
            shape = SHAPES[shape_index]
            name = "%s %s" % (key, shape)
            metal_word = "gold" if key == "gold" else key
            cat.add_material(part, name, "part", key, rarity, ore_value * 3 + 10, False, 0.0,
                             with_articles(SHAPE_TEXT[shape].format(m=metal_word)), subtype="Part")
            cat.part_of[(key, shape)] = name
            cat.metal_of[name] = key
    cat.materials.sort(key=lambda e: e["ID"])
    for id_ in (354, 355, 356, 357):
        cat.add_material(*others[id_])
    cat.materials.sort(key=lambda e: e["ID"])


# ------------------------------------------------------------------ equipment
METAL_ORDER = ["copper", "iron", "silver", "cobalt", "mithril", "starmetal", "adamantite", "orichalcum"]
METAL_WORD = {"gold": "gilded"}  # a gold piece is named for its gilding: "gilded kris"
assert set(METAL_WORD.values()) <= ADJECTIVE_MATERIALS, METAL_WORD


def band_metal(level):
    for top, metal in ((3, "copper"), (8, "iron"), (12, "silver"), (17, "cobalt"), (23, "mithril"),
                       (29, "starmetal"), (35, "adamantite")):
        if level <= top:
            return metal
    return "orichalcum"


def wood(level):
    return "oak wood" if level < 10 else "maple wood" if level < 20 else "ebony wood"


def leather(level):
    return "leather" if level < 5 else "hardened leather" if level < 18 else "bear pelt" if level < 30 else "wyvern leather"


def cloth(level):
    return "linen" if level < 5 else "wool cloth" if level < 12 else "felt padding" if level < 20 else "silk" if level < 30 else "spider silk"


def cord(level):
    return "hemp cord" if level < 12 else "silk" if level < 25 else "spider silk"


def gem(level):
    return "quartz" if level < 18 else "mana shard"


SAME_METAL_STANDINS = {"head": ["blade", "plate"], "rod": ["plate"], "rings": ["plate"], "hilt": ["blade"]}


def part(cat, metal, shape):
    """The part of a shape in a metal; a lower metal's when this one cannot take the shape."""
    if (metal, shape) in cat.part_of:
        return cat.part_of[(metal, shape)]
    if shape == "head":
        for standin in SAME_METAL_STANDINS[shape]:
            if (metal, standin) in cat.part_of:
                return cat.part_of[(metal, standin)]
    lower = METAL_ORDER[:METAL_ORDER.index(metal)]
    for other in reversed(lower):
        if (other, shape) in cat.part_of:
            return cat.part_of[(other, shape)]
    for standin in SAME_METAL_STANDINS.get(shape, []):
        if (metal, standin) in cat.part_of:
            return cat.part_of[(metal, standin)]
    raise KeyError((metal, shape))


def recipe(cat, kind, level, rarity, step):
    if level == 1:
        return list(FIRST_RECIPES[kind])
    metal = band_metal(level)
    if metal == "orichalcum" and kind in WEAPON_POWER:
        metal = "adamantite"  # orichalcum only takes plate: weapons keep adamantite edges
    a = 1 if level < 10 else 2 if level < 25 else 3
    plain = rarity == "Poor"
    common = rarity == "Common"
    family = {"sword": "blade", "dagger": "blade", "polearm": "blade", "axe": "heavy", "club": "heavy",
              "hammer": "heavy", "bow": "bow", "gun": "gun", "staff": "staff", "chest": "body",
              "belt": "belt", "boots": "boots", "bracers": "bracers", "gloves": "gloves",
              "shield": "shield"}[kind]
    accents = [] if plain or common else ACCENTS[family][rarity]

    def p(shape, m=None):
        return part(cat, m or metal, shape)

    rod_metal = "gold" if kind in ("staff", "gun") and 13 <= level <= 17 else metal
    blade_metal = "gold" if kind == "dagger" and level == 16 else metal
    patterns = {
        "sword": [(p("blade"), a), (p("hilt"), 1), (leather(level), 1)],
        "axe": [(p("head"), a), (wood(level), 1), ("leather straps", 1)],
        "club": [(p("head"), a), (wood(level), 2), ("leather straps", 1)],
        "hammer": [(p("head"), a), (p("rod"), 1), ("leather straps", 1)],
        "dagger": [(p("blade", blade_metal), 1), (leather(level), 1)] if plain else
                  [(p("blade", blade_metal), 1), (p("hilt"), 1), (leather(level), 1)],
        "bow": [(wood(level), 2 + (level >= 10)), (cord(level), 1), (p("rings"), 1)],
        "gun": [(p("rod", rod_metal), a), (wood(level), 1), ("black powder", 1 + (level >= 10))],
        "polearm": [(p("head") if step % 2 else p("blade"), a), (p("rod"), 1), ("leather straps", 1)],
        "staff": [(wood(level), 2), (gem(level), 1)] if plain else
                 [(wood(level), 2), (p("rod", rod_metal), 1), (gem(level), 1)],
        "chest": [(p("plate"), a + 1), (leather(level), 1)] if plain else
                 [(p("plate"), a + 1), (cloth(level), 1), (leather(level), 1)] if common else
                 [(p("plate"), a + 1), (p("rings"), 1)],
        "belt": [(leather(level), 2), (p("rings"), 1), ("leather straps", 1)],
        "boots": [(leather(level), 2), (p("plate"), 1), (cloth(level), 1)],
        "bracers": [(p("plate"), 1), (leather(level), 1), ("leather straps", 1)],
        "gloves": [(leather(level), 1), (p("rings"), 1), (cloth(level), 1)],
        "shield": [(p("plate"), a), (wood(level), 1), ("pine resin", 1)],
    }
    lines = patterns[kind]
    if kind in ("dagger", "staff", "chest") and (plain or common):
        pass
    elif plain:
        lines = lines[:2]
    if accents:
        taken = {m for m, _ in lines[:2]}
        choices = accents[step % len(accents):] + accents[:step % len(accents)]
        accent = next(a for a in choices if a not in taken)
        lines = lines[:2] + [(accent, 1)]
        if rarity == "Legendary" and level >= 36 and kind in WEAPON_POWER:
            lines = [lines[0], ("orichalcum plate", 1), (accent, 1)]
    return lines


def name_material(cat, lines):
    for name, _ in lines:
        if name in cat.metal_of:
            return cat.metal_of[name]
    for name, _ in lines:
        if name.endswith(" wood"):
            return name[:-5]
    return lines[0][0]


RARITY_LINE = {
    "Poor": "Plain work, but it will do the job.",
    "Common": "Solid, honest work from a careful smith.",
    "Uncommon": "Finely balanced and a pleasure to hold.",
    "Rare": "A rare piece that draws admiring looks wherever it goes.",
    "Epic": "A masterwork that adventurers whisper about in taverns.",
}
# Pieces that are worn rather than held praise their fit instead of their balance.
WORN = {"chest", "belt", "boots", "bracers", "gloves"}
WORN_RARITY_LINE = {"Uncommon": "Finely fitted and a pleasure to wear."}

# The first line of a piece's description: {piece} is the noun with its material ("kris of
# iron", "gilded kris"), {noun} and {mat} the two alone. Articles are chosen afterwards, so
# every pattern writes "a".
KIND_LINE = {
    "sword": "A {piece}.", "axe": "A {noun} with a {mat} head.", "club": "A {piece}.",
    "hammer": "A {noun} with a {mat} head.", "dagger": "A {piece}, easy to hide.",
    "bow": "A {piece}.", "gun": "A {noun} with a {mat} barrel.", "polearm": "A {piece} on a long haft.",
    "staff": "A {piece} that gathers magic.", "chest": "A {piece} for the body.",
    "belt": "A {piece} that carries tools and blades.", "boots": "{piece}.",
    "bracers": "{piece} for the forearms.", "gloves": "{piece}.", "shield": "A {piece}.",
}
# Nouns the kind's line does not fit: a banded bow is wood bound with metal, full plate
# is a suit of armour.
NOUN_LINE = {
    "banded bow": "A bow bound with {mat} bands.",
    "banded longbow": "A longbow bound with {mat} bands.",
    "full plate": "A suit of {mat} full plate that covers its wearer from head to toe.",
}


def first_line(kind, noun, mat):
    pattern = NOUN_LINE.get(noun, KIND_LINE[kind])
    return sentence(with_articles(pattern.format(noun=noun, mat=mat, piece=piece_of(noun, mat))))


def rarity_line(kind, rarity):
    return WORN_RARITY_LINE.get(rarity, RARITY_LINE[rarity]) if kind in WORN else RARITY_LINE[rarity]


def round5(value):
    return int(5 * math.ceil(value / 5.0))


def build_equipment(cat):
    weapons, armour = [], []
    next_id = 101
    for key, list_name, equip, type_label, _, ladder, nouns in KINDS:
        assert len(ladder) == len(nouns), key
        for step, ((level, rarity), noun) in enumerate(zip(ladder, nouns)):
            lines = recipe(cat, key, level, rarity, step)
            mat = FIRST_NAMES.get(key) if level == 1 and key in FIRST_NAMES else name_material(cat, lines)
            legendary = rarity == "Legendary"
            name = noun.lower() if legendary else "%s %s" % (METAL_WORD.get(mat, mat), noun)
            r = RARITIES.index(rarity)
            cost = sum(cat.value[m] * n for m, n in lines)
            rarity_factor = [1.0, 1.1, 1.3, 1.55, 1.85, 2.3][r]
            sell = round5((cost * (1.3 + 0.015 * level) + 10 * level * level) * rarity_factor)
            stats = {"durability": 20 + 5 * level + 10 * r}
            if list_name == "weapon":
                stats["damage"] = round((3 + 2.0 * level) * WEAPON_POWER[key] * (1 + 0.15 * r))
            else:
                stats["armor"] = round((2 + 1.2 * level) * ARMOR_POWER[key] * (1 + 0.15 * r))
            for bonus in BONUSES[key][:max(0, r - 1)]:
                amount = round(1 + level / 3.0 * (1 + 0.2 * r))
                stats[bonus] = amount * 5 if bonus in ("increaseHP", "increaseMP") else amount
            for i, (m, n) in enumerate(lines, start=1):
                stats["material_%d_name" % i] = m
                stats["material_%d_amount" % i] = n
            entry = {
                "ID": next_id,
                "sort": "Weapon" if list_name == "weapon" else "Armor",
                "smithLevel": level,
                "itemName": name,
                "explanation": explanation_key(name),
                "icon": "icons/items/%s.svg" % slug(name),
                "tint": mat,
                "Quality": rarity,
                "EquipType": equip,
                "Type": type_label,
                "Subtype": title(METAL_WORD.get(mat, mat)) if not legendary else "Legendary",
                "itemStats": stats,
                "sellValue": sell,
            }
            text = LEGEND_TEXT[noun] if legendary else \
                first_line(key, noun, METAL_WORD.get(mat, mat)) + " " + rarity_line(key, rarity)
            cat.texts[name] = title(name) if not legendary else noun
            cat.texts[explanation_key(name)] = sentence(text)
            (weapons if list_name == "weapon" else armour).append(entry)
            next_id += 1
    assert next_id - 1 <= 306, next_id
    return weapons, armour


# ------------------------------------------------------------------ records
def build_monsters(cat):
    monsters = []
    for area_index, (area, entries) in enumerate(AREAS):
        for difficulty, (id_, name, text) in enumerate(entries):
            level = 1 + 4 * area_index + 3 * difficulty
            stats = {"damage": 13 * level + 5, "armor": 0}
            for i, (material, amount) in enumerate(DROPS[id_], start=1):
                stats["material_%d_name" % i] = material
                stats["material_%d_amount" % i] = amount
            monsters.append({
                "ID": id_,
                "sort": "Monster",
                "smithLevel": level,
                "itemName": name,
                "explanation": explanation_key(name),
                "icon": "icons/monsters/%s.svg" % slug(name),
                "Quality": ["Common", "Uncommon", "Rare", "Epic", "Legendary"][difficulty],
                "Type": "Monster",
                "Subtype": area,
                "itemStats": stats,
                "sellValue": int(2.5 * level ** 3 + 40 * level + 100),
            })
            cat.texts[name] = title(name)
            cat.texts[explanation_key(name)] = text
    monsters.sort(key=lambda m: m["ID"])
    return monsters


TIER_LINE = ["Fresh from training and cheap to hire.", "A veteran of many campaigns.",
             "A hero whose deeds are sung in every tavern.", "A living legend who names their own price."]
CLASS_WORD = {"WhiteMage": "White Mage", "BlackMage": "Black Mage"}


def build_mercenaries(cat):
    mercenaries = []
    next_id = 1001
    for tier in range(4):
        for class_index, (cls, rate_damage, rate_armor, text) in enumerate(CLASSES):
            level = class_index + 1 + 10 * tier
            name = MERCENARY_NAMES[cls][tier]
            mercenaries.append({
                "ID": next_id,
                "sort": "Mercenary",
                "smithLevel": level,
                "itemName": name,
                "explanation": explanation_key(name),
                "icon": "icons/mercenaries/%s.svg" % slug(cls),
                "Quality": ["Common", "Uncommon", "Rare", "Epic"][tier],
                "Type": "Mercenary",
                "Subtype": CLASS_WORD.get(cls, cls),
                "itemStats": {"damage": round(2 + rate_damage * level), "armor": round(2 + rate_armor * level)},
                "isMercenary": True,
                "mercenaryClass": cls,
            })
            cat.texts[name] = name
            cat.texts[explanation_key(name)] = text + " " + TIER_LINE[tier]
            next_id += 1
    return mercenaries


def build_quests(cat):
    quests = []
    for number, name, rarity, family, english, text in QUESTS:
        quests.append({
            "ID": 2000 + number,
            "sort": "Quest",
            "smithLevel": 0,
            "itemName": name,
            "explanation": explanation_key(name),
            "icon": "icons/quests/%s.svg" % family,
            "Quality": rarity,
            "Type": "Quest",
            "Subtype": title(family),
        })
        cat.texts[name] = english
        cat.texts[explanation_key(name)] = text
    return quests


# ------------------------------------------------------------------ checks
def check(cat, weapons, armour, monsters):
    names = [e["itemName"] for e in cat.materials + weapons + armour + monsters]
    dupes = {n for n in names if names.count(n) > 1}
    assert not dupes, dupes
    obtainable = {m["itemName"] for m in cat.materials if m["isTradable"]}
    for monster in monsters:
        for i in range(1, 6):
            material = monster["itemStats"]["material_%d_name" % i]
            assert material in cat.by_name, (monster["itemName"], material)
            assert cat.by_name[material]["dropRate"] > 0, (monster["itemName"], material)
            obtainable.add(material)
    for key, ore, ingot, *_ in METALS:
        if key + " ore" in obtainable:
            obtainable.add(key + " ingot")
            obtainable.update(n for (m, _), n in cat.part_of.items() if m == key)
    for tree, timber in (("oak tree", "oak wood"), ("maple tree", "maple wood"), ("ebony tree", "ebony wood")):
        if tree in obtainable:
            obtainable.update((timber, "branches"))
    used = set()
    for piece in weapons + armour:
        s = piece["itemStats"]
        lines = [(s["material_%d_name" % i], s["material_%d_amount" % i]) for i in range(1, 4)
                 if "material_%d_name" % i in s]
        for material, _ in lines:
            assert material in obtainable, (piece["itemName"], material)
            used.add(material)
        if piece["smithLevel"] == 1:
            cost = sum(cat.by_name[m]["buyValue"] * n for m, n in lines)
            assert all(cat.by_name[m]["isTradable"] for m, _ in lines), piece["itemName"]
            assert cost < math.floor(ORDER_MARKUP * piece["sellValue"]), (piece["itemName"], cost)
    for kind in {p["EquipType"] for p in weapons + armour}:
        pieces = [p for p in weapons + armour if p["EquipType"] == kind]
        for low in pieces:
            for high in pieces:
                if low["smithLevel"] < high["smithLevel"] and \
                        RARITIES.index(low["Quality"]) <= RARITIES.index(high["Quality"]):
                    assert low["sellValue"] < high["sellValue"], (low["itemName"], high["itemName"])
    unused_parts = [n for n in cat.part_of.values() if n not in used]
    assert not unused_parts, unused_parts


# ------------------------------------------------------------------ output
def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(json.dumps(data, indent=2, ensure_ascii=False))
        out.write("\n")


def write_list(name, file_name, entries):
    write_json(os.path.join(CONTENT, "catalogue", file_name), {"name": name, "items": entries})


def split_money(value):
    return value // 100000, value % 100000 // 1000, value % 1000


def write_price_sheet(cat):
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Material price sheet: buy and sell prices of every material, split into",
             "     gold, silver and bronze (1 gold = 100 silver, 1 silver = 1000 bronze). -->",
             "<Materials>"]
    for m in cat.materials:
        bg, bs, bb = split_money(m["buyValue"])
        sg, ss, sb = split_money(m["sellValue"])
        attrs = [("id", m["ID"]), ("sort", m["category"]), ("name", m["itemName"]),
                 ("explanation", m["explanation"]), ("icon", m["icon"]),
                 ("buy_cost_gold", bg), ("buy_cost_silver", bs), ("buy_cost_bronze", bb),
                 ("sell_cost_gold", sg), ("sell_cost_silver", ss), ("sell_cost_bronze", sb)]
        lines.append("  <Material " + " ".join("%s=%s" % (k, quoteattr(str(v))) for k, v in attrs) + "/>")
    lines.append("</Materials>")
    with open(os.path.join(CONTENT, "Item_Materials.xml"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def main():
    cat = Catalogue()
    build_materials(cat)
    weapons, armour = build_equipment(cat)
    monsters = build_monsters(cat)
    mercenaries = build_mercenaries(cat)
    quests = build_quests(cat)
    check(cat, weapons, armour, monsters)
    write_list("Armor", "armor.json", armour)
    write_list("Weapons", "weapons.json", weapons)
    write_list("Materials", "materials.json", cat.materials)
    write_list("Monsters", "monsters.json", monsters)
    write_list("Mercenaries", "mercenaries.json", mercenaries)
    write_list("Quests", "quests.json", quests)
    write_json(os.path.join(CONTENT, "lang", "en", "items.json"), dict(sorted(cat.texts.items())))
    write_price_sheet(cat)
    print("armor %d, weapons %d, materials %d, monsters %d, mercenaries %d, quests %d, texts %d" % (
        len(armour), len(weapons), len(cat.materials), len(monsters), len(mercenaries), len(quests),
        len(cat.texts)))


if __name__ == "__main__":
    main()
