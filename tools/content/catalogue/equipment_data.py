"""Design tables of the weapons and armour the workstation makes.

Each kind has a ladder of (smith level, rarity) steps and a noun for each step; the
generator names a piece after the metal (or wood) of its recipe and the step's noun, and
builds the recipe from the kind's recipe pattern. Identifiers are handed out in table order,
starting at 101, kind after kind.
"""

P, C, U, R, E, L = "Poor", "Common", "Uncommon", "Rare", "Epic", "Legendary"

# key, list, EquipType, Type column, recipe pattern, ladder, nouns (the last step is named)
KINDS = [
    ("sword", "weapon", "Weapon_Sword", "Sword", "sword",
     [(1, P), (2, C), (3, P), (5, C), (7, U), (9, P), (11, C), (14, R), (17, U), (21, E), (24, C), (28, R), (33, E), (38, L)],
     ["shortsword", "arming sword", "broadsword", "shortsword", "knight's sword", "arming sword", "longsword",
      "sabre", "broadsword", "runeblade", "longsword", "falchion", "greatsword", "Dawnbreaker"]),
    ("axe", "weapon", "Weapon_Axe", "Axe", "axe",
     [(1, P), (2, C), (4, P), (6, C), (8, U), (10, P), (12, C), (15, R), (19, U), (23, E), (27, C), (32, R), (37, L)],
     ["hatchet", "axe", "hatchet", "axe", "bearded axe", "axe", "battleaxe", "war axe", "axe", "reaver",
      "battleaxe", "cleaver", "Worldsplitter"]),
    ("club", "weapon", "Weapon_Club", "Club", "club",
     [(1, P), (2, C), (4, P), (6, C), (8, U), (10, P), (13, C), (16, R), (20, U), (25, E), (31, R), (38, L)],
     ["cudgel", "studded club", "club", "mace", "flanged mace", "mace", "mace", "morningstar", "mace",
      "morningstar", "flail", "Thunderclap"]),
    ("hammer", "weapon", "Weapon_Hammer", "Hammer", "hammer",
     [(1, P), (3, C), (5, P), (7, C), (9, U), (11, P), (14, C), (17, R), (21, U), (26, E), (32, R), (39, L)],
     ["mallet", "warhammer", "hammer", "warhammer", "warhammer", "maul", "hammer", "crusher", "warhammer",
      "maul", "earthshaker", "Mountainheart"]),
    ("dagger", "weapon", "Weapon_Dagger", "Dagger", "dagger",
     [(1, P), (2, C), (4, P), (6, C), (8, U), (10, P), (13, C), (16, R), (20, U), (25, E), (31, R), (38, L)],
     ["knife", "dagger", "knife", "dagger", "stiletto", "dagger", "dagger", "kris", "dirk", "fang",
      "stiletto", "Whisper"]),
    ("bow", "weapon", "Weapon_Bow", "Bow", "bow",
     [(1, P), (2, C), (3, P), (5, C), (7, U), (9, P), (11, C), (14, R), (17, U), (21, E), (24, C), (28, R), (33, E), (38, L)],
     ["shortbow", "banded bow", "longbow", "banded bow", "ranger's bow", "hunting bow", "banded longbow",
      "recurve", "warbow", "shadowstring bow", "banded bow", "recurve", "siege bow", "Skypiercer"]),
    ("gun", "weapon", "Weapon_Gun", "Gun", "gun",
     [(1, P), (2, C), (4, P), (6, C), (8, U), (10, P), (13, C), (16, R), (20, U), (25, E), (31, R), (38, L)],
     ["hand cannon", "blunderbuss", "matchlock", "musket", "dragoon pistol", "pistol", "musket",
      "arquebus", "carbine", "thunderlock", "long rifle", "Dragonroar"]),
    ("polearm", "weapon", "Weapon_Polearm", "Polearm", "polearm",
     [(1, P), (2, C), (3, P), (5, C), (7, U), (9, P), (11, C), (14, R), (16, P), (19, C), (22, U), (26, E), (31, R), (37, L)],
     ["spear", "pike", "partisan", "spear", "glaive", "spear", "halberd", "glaive", "pike", "halberd",
      "lance", "voulge", "halberd", "Heavenspike"]),
    ("staff", "weapon", "Weapon_Staff", "Staff", "staff",
     [(1, P), (2, C), (4, P), (6, U), (8, C), (10, P), (13, C), (16, R), (20, U), (24, E), (28, C), (33, R), (39, L)],
     ["staff", "crook", "quarterstaff", "wand", "focus", "staff", "sceptre", "orb staff", "wand", "sceptre",
      "spire", "spellstaff", "Starfall"]),
    ("chest", "armor", "Armor_Chest", "Chest", "chest",
     [(1, P), (2, C), (3, P), (5, C), (7, U), (9, P), (11, C), (13, U), (15, R), (18, P), (21, E), (25, C), (29, R), (34, E), (39, L)],
     ["jerkin", "breastplate", "brigandine", "mail shirt", "hauberk", "breastplate", "cuirass", "hauberk",
      "plate harness", "breastplate", "plate harness", "cuirass", "hauberk", "full plate", "Aegis of Dawn"]),
    ("belt", "armor", "Armor_Belt", "Belt", "belt",
     [(1, P), (2, C), (4, P), (6, U), (7, C), (9, P), (11, C), (13, U), (15, R), (18, P), (21, E), (25, C), (29, R), (34, E), (39, L)],
     ["belt", "buckled belt", "belt", "girdle", "buckled belt", "belt", "buckled belt", "girdle", "war belt",
      "belt", "girdle", "war belt", "girdle", "war girdle", "Titan's Girdle"]),
    ("boots", "armor", "Armor_Boots", "Boots", "boots",
     [(1, P), (2, C), (3, P), (5, C), (7, U), (9, P), (11, C), (13, U), (15, R), (18, P), (21, E), (25, C), (29, R), (34, E), (39, L)],
     ["boots", "greaves", "sabatons", "boots", "greaves", "boots", "sabatons", "greaves", "sabatons",
      "boots", "greaves", "sabatons", "greaves", "sabatons", "Windstriders"]),
    ("bracers", "armor", "Armor_Bracers", "Bracers", "bracers",
     [(1, P), (2, C), (3, P), (5, C), (7, U), (9, P), (11, C), (13, U), (15, R), (18, P), (21, E), (25, C), (29, R), (34, E), (39, L)],
     ["bracers", "vambraces", "armguards", "bracers", "vambraces", "bracers", "vambraces", "armguards",
      "vambraces", "bracers", "armguards", "vambraces", "armguards", "vambraces", "Bands of the Colossus"]),
    ("gloves", "armor", "Armor_Gloves", "Gloves", "gloves",
     [(1, P), (2, C), (3, P), (5, C), (6, U), (7, P), (9, C), (10, P), (12, U), (15, R), (18, C), (21, E), (26, R), (32, E), (38, L)],
     ["gloves", "gauntlets", "mitts", "gauntlets", "gloves", "mitts", "gauntlets", "gloves", "grips",
      "gauntlets", "gloves", "gauntlets", "grips", "gauntlets", "Hands of the Forge"]),
    ("shield", "armor", "Armor_Shield", "Shield", "shield",
     [(1, P), (2, C), (3, P), (5, C), (7, U), (9, P), (11, C), (13, R), (15, P), (17, U), (21, E), (25, C), (29, R), (34, E), (39, L)],
     ["buckler", "round shield", "kite shield", "buckler", "heater shield", "round shield", "kite shield",
      "tower shield", "buckler", "heater shield", "tower shield", "kite shield", "tower shield", "bulwark",
      "Wall of Ages"]),
]

# Level-1 pieces are beaten straight from vendor goods: (material, amount) lines.
FIRST_RECIPES = {
    "sword": [("copper ingot", 2), ("leather straps", 1)],
    "axe": [("copper ingot", 1), ("oak wood", 1)],
    "club": [("oak wood", 2), ("leather straps", 1)],
    "hammer": [("copper ingot", 1), ("oak wood", 1)],
    "dagger": [("copper ingot", 1), ("leather straps", 1)],
    "bow": [("oak wood", 1), ("hemp cord", 1)],
    "gun": [("copper ingot", 1), ("oak wood", 1), ("black powder", 1)],
    "polearm": [("copper ingot", 1), ("oak wood", 2)],
    "staff": [("oak wood", 1), ("quartz", 1)],
    "chest": [("rawhide", 2), ("linen", 1)],
    "belt": [("rawhide", 1), ("leather straps", 1)],
    "boots": [("rawhide", 2), ("leather straps", 1)],
    "bracers": [("leather", 1), ("leather straps", 1)],
    "gloves": [("rawhide", 1), ("linen", 1)],
    "shield": [("oak wood", 2), ("leather straps", 1)],
}
# What names a level-1 piece: the material tint of its first line.
FIRST_NAMES = {"club": "oak", "bow": "oak", "staff": "oak", "chest": "rawhide", "belt": "rawhide",
               "boots": "rawhide", "bracers": "leather", "gloves": "rawhide", "shield": "oak"}

# Rarity accents, cycled through by step: the drop that lifts a piece above Common.
ACCENTS = {
    "blade": {U: ["dwarven whetstone", "venom sac", "obsidian shard"], R: ["sapphire", "basilisk eye", "griffin talon"],
              E: ["ruby", "wyvern heart"], L: ["diamond", "dragon scale"]},
    "heavy": {U: ["obsidian shard", "lodestone", "dwarven whetstone"], R: ["troll blood", "griffin talon", "basilisk eye"],
              E: ["wyvern heart", "manticore hide"], L: ["dragon scale"]},
    "bow": {U: ["amber", "silk"], R: ["griffin feather", "spider silk"], E: ["shadowsilk"], L: ["phoenix feather"]},
    "gun": {U: ["fire salt"], R: ["fire essence", "griffin talon"], E: ["wyvern heart"], L: ["starlight essence"]},
    "staff": {U: ["mana shard", "amethyst", "ghost dust"], R: ["emerald", "frost essence"], E: ["ruby", "shadowsilk"],
              L: ["starlight essence"]},
    "body": {U: ["bear pelt", "silk"], R: ["wyvern leather", "troll blood"], E: ["manticore hide"], L: ["dragon hide"]},
    "belt": {U: ["amber", "bear pelt"], R: ["basilisk eye", "wyvern leather"], E: ["manticore hide"], L: ["dragon hide"]},
    "boots": {U: ["bear pelt", "ghost dust"], R: ["wyvern leather", "frost essence"], E: ["manticore hide"], L: ["dragon scale"]},
    "bracers": {U: ["lodestone", "amethyst"], R: ["griffin talon", "emerald"], E: ["ruby"], L: ["diamond"]},
    "gloves": {U: ["silk", "venom sac"], R: ["spider silk", "sapphire"], E: ["shadowsilk"], L: ["celestial silk"]},
    "shield": {U: ["lodestone", "obsidian shard"], R: ["troll blood", "sapphire"], E: ["wyvern heart"], L: ["dragon scale"]},
}

# Stats: weapon damage or armour value per level, by kind; bonus stats in the order a kind favours.
WEAPON_POWER = {"sword": 1.0, "axe": 1.1, "club": 1.0, "hammer": 1.2, "dagger": 0.8, "bow": 0.95,
                "gun": 1.25, "polearm": 1.15, "staff": 0.75}
ARMOR_POWER = {"chest": 1.5, "belt": 0.5, "boots": 0.8, "bracers": 0.6, "gloves": 0.6, "shield": 1.3}
BONUSES = {
    "sword": ["strength", "increaseHP", "dexterity", "charisma"],
    "axe": ["strength", "increaseHP", "charisma", "dexterity"],
    "club": ["strength", "increaseHP", "dexterity", "charisma"],
    "hammer": ["strength", "increaseHP", "charisma", "dexterity"],
    "dagger": ["dexterity", "strength", "charisma", "increaseHP"],
    "bow": ["dexterity", "strength", "increaseHP", "charisma"],
    "gun": ["dexterity", "charisma", "strength", "increaseHP"],
    "polearm": ["strength", "dexterity", "increaseHP", "charisma"],
    "staff": ["increaseMP", "charisma", "increaseHP", "dexterity"],
    "chest": ["increaseHP", "strength", "charisma", "increaseMP"],
    "belt": ["increaseHP", "strength", "dexterity", "increaseMP"],
    "boots": ["dexterity", "increaseHP", "strength", "charisma"],
    "bracers": ["strength", "dexterity", "increaseHP", "increaseMP"],
    "gloves": ["dexterity", "strength", "charisma", "increaseMP"],
    "shield": ["increaseHP", "strength", "charisma", "increaseMP"],
}

# English lines of the legendary pieces, by name.
LEGEND_TEXT = {
    "Dawnbreaker": "A sword that glows like sunrise. Its first owner cut a night-long siege short with it.",
    "Worldsplitter": "They say this axe split a mountain pass in a single blow.",
    "Thunderclap": "Every swing of this mace booms like a summer storm.",
    "Mountainheart": "A hammer with the patience of stone and the fury of an avalanche.",
    "Whisper": "A dagger so quiet that its victims only hear it afterwards.",
    "Skypiercer": "An arrow from this bow has never been seen to land.",
    "Dragonroar": "A rifle that answers every shot with a dragon's roar.",
    "Heavenspike": "A spear tipped with a shard of a falling star.",
    "Starfall": "A staff that calls down the night sky on its wielder's foes.",
    "Aegis of Dawn": "Breastplate of a forgotten order, still warm with the first light of morning.",
    "Titan's Girdle": "A girdle cut for a giant and somehow a perfect fit.",
    "Windstriders": "Boots so light that their wearer leaves no tracks, even in snow.",
    "Bands of the Colossus": "Bracers that lend their wearer the strength of a walking statue.",
    "Hands of the Forge": "Gauntlets that never burn. Master smiths pass them to their best apprentice.",
    "Wall of Ages": "A shield that has outlasted every army that marched against it.",
}
