#!/usr/bin/env python3
"""Writes content/lang/<code>/items.json for ko, fr, de, es, ru and ja.

The English item texts (content/lang/en/items.json) are the source. Every English key is
matched to a hand-written entry (texts_named, texts_people) or taken apart into word
parts (words): a metal and its ore, ingot or anvil part, or a material and an equipment
noun whose English description follows the kind's pattern and a rarity line. Every
table entry names the English it translates; when the English no longer matches, when a
key has no entry, or when an entry is no longer used, the script stops with a list of
the problems and writes nothing.

    python3 tools/content/lang/generate_item_texts.py          # write the six files
    python3 tools/content/lang/generate_item_texts.py --check  # compare with the files
"""

import argparse
import json
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))

from english import piece_of, sentence, with_articles  # noqa: E402

from grammar import (DE_RELATIVE_DAT, DE_RELATIVE_NOM, ES_ARTICLE, FR_ARTICLE, RU_WHICH_ACC,  # noqa: E402
                     RU_WHICH_NOM, GrammarError, cap, de_adjective, de_compound, de_with_article,
                     es_agree, fr_agree, fr_de, ko_euro, low, ru_forms, ru_plural)
from texts_named import METAL_TEXTS, NAMED  # noqa: E402
from texts_people import (CLASS_LINES, MERCENARIES, ORDINALS, QUALITY_NAMES, QUALITY_UI_KEYS,  # noqa: E402
                          QUEST_LINES, QUEST_NAMES, TIER_LINES)
from words import FORMS, KIND_LINES, MATERIALS, NOUNS, RARITY_LINES  # noqa: E402

LANGUAGES = ["ko", "fr", "de", "es", "ru", "ja"]
EXPLANATION = ".explanation"
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
LANG_DIR = os.path.join(ROOT, "content", "lang")

# Texts that are spelled the same in a language as in English.
SAME_AS_ENGLISH = {
    "fr": {"Manticore", "Quartz", "Rune"},
    "de": {"Amethyst", "Basilisk", "Rune", "Salamander", "Yeti"},
    "es": {"Yeti"},
}


class Problems(Exception):
    pass


# ---------------------------------------------------------------- equipment
def noun_entry(noun, lang):
    entry = NOUNS[noun][lang]
    if isinstance(entry, dict):
        return entry
    if lang in ("fr", "es"):
        return dict(noun=entry[0], g=entry[1], article=entry[2] if len(entry) > 2 else None)
    if lang == "de":
        return dict(noun=entry[0], g=entry[1], hyphen=entry[2])
    if lang == "ru":
        return dict(noun=entry[0], g=entry[1])
    return dict(noun=entry)


def need(entry, field, what):
    if field not in entry:
        raise GrammarError("%s has no %r form" % (what, field))
    return entry[field]


def compose_ko_ja(lang, kind, mat, noun):
    m = MATERIALS[mat][lang]
    n = noun_entry(noun, lang)
    name = ("{M} {N}" if lang == "ko" else "{M}の{N}").format(M=m, N=n["noun"])
    line = n.get("line", KIND_LINES[kind][lang])
    fields = dict(M=m, N=n["noun"])
    if lang == "ko":
        fields["M_ro"] = ko_euro(m)
    return name, line.format(**fields)


def compose_fr(kind, mat, noun):
    m = MATERIALS[mat]["fr"]
    n = noun_entry(noun, "fr")
    g = n["g"]

    def joined(gender, word):  # the material after a noun of that gender, with "en" or "de"
        if "adj" in m:
            return fr_agree(m["adj"], gender)
        return "en " + m["bare"] if word == "en" else fr_de(m["bare"])

    name = n["name"].format(de=joined(g, "de")) if "name" in n else n["noun"] + " " + joined(g, "en")
    fields = dict(Un=FR_ARTICLE[g], name=name, N=n.get("noun"), de_f=joined("f", "de"), de_m=joined("m", "de"))
    line = {
        "axe": "{Un} {N} à tête {de_f}.", "hammer": "{Un} {N} à tête {de_f}.", "gun": "{Un} {N} à canon {de_m}.",
        "dagger": "{Un} {name}, facile à dissimuler.", "polearm": "{Un} {name} à longue hampe.",
        "staff": "{Un} {name} qui canalise la magie.", "chest": "{Un} {name} pour protéger le torse.",
        "belt": "{Un} {name} où suspendre outils et lames.", "bracers": "{Un} {name} pour protéger les avant-bras.",
    }.get(kind, "{Un} {name}.") if "line" not in n else n["line"]
    if "{N}" in line and fields["N"] is None:
        raise GrammarError("French line of %s needs a plain noun" % noun)
    return cap(name), cap(line.format(**fields))


def compose_de(kind, mat, noun):
    m = MATERIALS[mat]["de"]
    n = noun_entry(noun, "de")
    g = n["g"]
    if "name" in n:
        prefix = need(m, "prefix", "German " + mat)
        return n["name"].format(Pre=prefix, pre=low(prefix)), n["line"].format(Pre=prefix, pre=low(prefix))
    if "adj" in m:
        name = cap(de_adjective(m["adj"], g) + " " + n["noun"])
        a_noun_of = de_with_article(g, de_adjective(m["adj"], g) + " " + n["noun"])
    else:
        name = de_compound(m["prefix"], n["noun"], n["hyphen"] or m.get("hyphen", False))
        a_noun_of = de_with_article(g, n["noun"] + " aus " + m["dat"])
    a_noun = de_with_article(g, n["noun"])

    def with_part(part):  # Blatt, Kopf and Lauf are masculine or neuter: dative -em
        return m["adj"] + "em " + part if "adj" in m else "einem " + part + " aus " + m["dat"]

    fields = dict(of=a_noun_of, a=a_noun, rel=DE_RELATIVE_NOM[g], rel_dat=DE_RELATIVE_DAT[g],
                  sammelt="sammeln" if g == "pl" else "sammelt")
    line = {
        "axe": "{a} mit " + with_part("Blatt") + ".", "hammer": "{a} mit " + with_part("Kopf") + ".",
        "gun": "{a} mit " + with_part("Lauf") + ".", "dagger": "{of}, leicht zu verbergen.",
        "polearm": "{of} an einem langen Schaft.", "staff": "{of}, {rel} Magie {sammelt}.",
        "chest": "{of} zum Schutz des Körpers.", "belt": "{of}, an {rel_dat} Werkzeug und Klingen hängen.",
        "bracers": "{of} für die Unterarme.",
    }.get(kind, "{of}.")
    return name, line.format(**fields)


def compose_es(kind, mat, noun):
    m = MATERIALS[mat]["es"]
    n = noun_entry(noun, "es")
    g = n["g"]

    def joined(gender):
        return es_agree(m["adj"], gender) if "adj" in m else "de " + m["bare"]

    name = n["name"].format(de=joined(g)) if "name" in n else n["noun"] + " " + joined(g)
    fields = dict(Un=n.get("article") or ES_ARTICLE[g], name=name, N=n.get("noun"),
                  de_f=joined("f"), de_m=joined("m"))
    line = {
        "axe": "{Un} {N} con cabeza {de_f}.", "hammer": "{Un} {N} con cabeza {de_f}.",
        "gun": "{Un} {N} con cañón {de_m}.", "dagger": "{Un} {name}, fácil de esconder.",
        "polearm": "{Un} {name} de asta larga.", "staff": "{Un} {name} que concentra la magia.",
        "chest": "{Un} {name} para proteger el torso.", "belt": "{Un} {name} para llevar herramientas y hojas.",
        "bracers": "{Un} {name} para proteger los antebrazos.",
    }.get(kind, "{Un} {name}.") if "line" not in n else n["line"]
    if "{N}" in line and fields["N"] is None:
        raise GrammarError("Spanish line of %s needs a plain noun" % noun)
    return cap(name), cap(line.format(**fields))


def compose_ru(kind, mat, noun):
    m = MATERIALS[mat]["ru"]
    forms = ru_forms(m["adj"])
    n = noun_entry(noun, "ru")
    g = n["g"]
    if "name" in n:
        name = cap(n["name"].format(ins_f=forms["ins_f"]))
        of_mat = name
    else:
        name = cap(forms[g] + " " + n["noun"])
        of_mat = cap(n["noun"]) + " из " + m["gen"] if "gen" in m else name
    fields = dict(name=name, of=of_mat, N=cap(n.get("noun", "")), ins=forms["ins"],
                  which=RU_WHICH_ACC[g], which_nom=RU_WHICH_NOM[g],
                  gathers="собирают" if g == "pl" else "собирает")
    line = {
        "axe": "{N} с {ins} лезвием.", "hammer": "{N} с {ins} бойком.", "gun": "{N} с {ins} стволом.",
        "dagger": "{of}, {which} легко спрятать.", "polearm": "{name} на длинном древке.",
        "staff": "{of}, {which_nom} {gathers} магию.", "chest": "{name} для защиты тела.",
        "belt": "{name} для инструментов и клинков.", "bracers": "{of} для защиты предплечий.",
    }.get(kind, "{of}.")
    if "{N}" in line and "noun" not in n:
        raise GrammarError("Russian line of %s needs a plain noun" % noun)
    return name, line.format(**fields)


COMPOSERS = {
    "ko": lambda kind, mat, noun: compose_ko_ja("ko", kind, mat, noun),
    "ja": lambda kind, mat, noun: compose_ko_ja("ja", kind, mat, noun),
    "fr": compose_fr, "de": compose_de, "es": compose_es, "ru": compose_ru,
}


# ---------------------------------------------------------------- metal forms
def metal_form(lang, metal, form):
    """Name of "<metal> <form>" and the fields its description pattern uses."""
    f = FORMS[form]
    m = MATERIALS[metal][lang]
    if lang in ("ko", "ja"):
        return f[lang].format(M=m, sp="" if len(m) == 1 else " "), dict(M=m)
    if lang == "fr":
        de = fr_de(need(m, "bare", "French " + metal))
        return cap(f["fr"] + " " + de), dict(name=f["fr"] + " " + de, de=de)
    if lang == "es":
        de = "de " + need(m, "bare", "Spanish " + metal)
        return cap(f["es"] + " " + de), dict(name=f["es"] + " " + de, de=de)
    if lang == "de":
        noun, _, hyphen = f["de"]
        name = de_compound(need(m, "prefix", "German " + metal), noun, hyphen or m.get("hyphen", False))
        return name, dict(Name=name)
    if lang == "ru":
        forms = ru_forms(m["adj"])
        noun, g = f["ru"]
        name = forms[g] + " " + noun
        return cap(name), dict(name=name, Name=cap(name), gen_pl=forms["gen_pl"])
    raise GrammarError(lang)


# ---------------------------------------------------------------- quests
def pattern_regex(pattern):
    parts = re.split(r"(\{\w+\})", pattern)
    return re.compile("^" + "".join("(?P<%s>.+?)" % p[1:-1] if p.startswith("{") else re.escape(p)
                                    for p in parts) + "$")


def format_number(lang, number):
    if lang in ("ko", "ja"):
        return "{:,}".format(number)
    if lang == "de":
        return "{:,}".format(number).replace(",", ".")
    if lang == "fr" or number >= 10000:  # es and ru group only from five digits on
        return "{:,}".format(number).replace(",", "\u00a0")
    return str(number)


def quest_line(lang, pattern, fields):
    values = {}
    if "quality" in fields:
        values["quality"] = QUALITY_NAMES[fields["quality"]][lang]
    if "number" in fields:
        number = int(fields["number"].replace(",", ""))
        values["number"] = format_number(lang, number)
        values["points"] = ru_plural(number, "очко", "очка", "очков")
    if "from" in fields:
        values["from"], values["to"] = str(int(fields["from"])), str(int(fields["to"]))
    if "ordinal" in fields:
        ordinal = ORDINALS[fields["ordinal"]]
        values["n"] = str(ordinal["n"])
        values["ordinal"] = ordinal.get(lang, "")
    return QUEST_LINES[pattern][lang].format(**values)


# ---------------------------------------------------------------- classifying English
def by_sex(entry, sex):
    return entry[sex] if isinstance(entry, dict) else entry


class Builder:
    def __init__(self, english):
        self.english = english
        self.problems = []
        self.used = {name: set() for name in ("named", "mercenary", "quest", "metal", "material", "noun",
                                               "form", "kind", "rarity", "class", "tier", "quest_line",
                                               "quality", "ordinal")}
        self.out = {lang: {} for lang in LANGUAGES}

    def problem(self, message):
        self.problems.append(message)

    def put(self, key, texts):
        for lang in LANGUAGES:
            name, text = texts[lang]
            self.out[lang][key] = name
            self.out[lang][key + EXPLANATION] = text

    def expect(self, key, what, expected):
        actual = self.english.get(key)
        if actual != expected:
            self.problem("%s: the English is %r but the %s table translates %r" % (key, actual, what, expected))
            return False
        return True

    def run(self):
        names = sorted(k for k in self.english if not k.endswith(EXPLANATION))
        for key in self.english:
            if key.endswith(EXPLANATION) and key[:-len(EXPLANATION)] not in self.english:
                self.problem("%s: a description without a name" % key)
        for key in names:
            if key + EXPLANATION not in self.english:
                self.problem("%s: a name without a description" % key)
                continue
            try:
                self.classify(key)
            except GrammarError as error:
                self.problem("%s: %s" % (key, error))
            except KeyError as error:
                self.problem("%s: no entry for %s" % (key, error))
        self.report_unused()
        return self.out

    def classify(self, key):
        if key in NAMED:
            return self.named(key)
        if key in MERCENARIES:
            return self.mercenary(key)
        if key in QUEST_NAMES:
            return self.quest(key)
        material, _, rest = key.partition(" ")
        if material in MATERIALS and rest in FORMS:
            return self.metal_form(key, material, rest)
        if material in MATERIALS and rest in NOUNS:
            return self.equipment(key, material, rest)
        self.problem("%s: no table entry and not made of known parts (material %r, rest %r)" % (key, material, rest))

    def named(self, key):
        entry = NAMED[key]
        self.used["named"].add(key)
        if self.expect(key, "name", entry["en"][0]) & self.expect(key + EXPLANATION, "name", entry["en"][1]):
            self.put(key, entry)

    def mercenary(self, key):
        entry = MERCENARIES[key]
        self.used["mercenary"].add(key)
        self.expect(key, "mercenary", key)
        text = self.english[key + EXPLANATION]
        cls = next((c for c in CLASS_LINES if text.startswith(c + " ")), None)
        tier = text[len(cls) + 1:] if cls else None
        if cls is None or tier not in TIER_LINES:
            self.problem("%s: description %r is not a class line and a tier line of the tables" % (key, text))
            return
        self.used["class"].add(cls)
        self.used["tier"].add(tier)
        texts = {}
        for lang in LANGUAGES:
            name = entry.get(lang, key if lang in ("fr", "de", "es") else None)
            if name is None:
                raise GrammarError("no %s spelling of the name" % lang)
            joiner = "" if lang == "ja" else " "
            texts[lang] = (name, by_sex(CLASS_LINES[cls][lang], entry["sex"]) + joiner
                           + by_sex(TIER_LINES[tier][lang], entry["sex"]))
        self.put(key, texts)

    def quest(self, key):
        entry = QUEST_NAMES[key]
        self.used["quest"].add(key)
        self.expect(key, "quest", entry["en"])
        text = self.english[key + EXPLANATION]
        for pattern in QUEST_LINES:
            match = pattern_regex(pattern).match(text)
            if not match:
                continue
            fields = match.groupdict()
            if fields.get("quality") is not None and fields["quality"] not in QUALITY_NAMES:
                continue
            if fields.get("ordinal") is not None and fields["ordinal"] not in ORDINALS:
                continue
            if fields.get("number") is not None and not re.fullmatch(r"\d{1,3}(,\d{3})*", fields["number"]):
                continue
            if fields.get("from") is not None and not (fields["from"].isdigit() and fields["to"].isdigit()):
                continue
            self.used["quest_line"].add(pattern)
            self.used["quality"].add(fields.get("quality"))
            self.used["ordinal"].add(fields.get("ordinal"))
            self.put(key, {lang: (entry[lang], quest_line(lang, pattern, fields)) for lang in LANGUAGES})
            return
        self.problem("%s: description %r follows none of the quest patterns" % (key, text))

    def metal_form(self, key, metal, form):
        self.used["material"].add(metal)
        self.used["form"].add(form)
        if self.english[key].lower() != key:
            self.problem("%s: the English name %r is not the key in title case" % (key, self.english[key]))
        if form in ("ore", "ingot"):
            texts = METAL_TEXTS[metal][form]
            self.used["metal"].add((metal, form))
            expected = texts["en"]
        else:
            texts = FORMS[form]["text"]
            expected = with_articles(FORMS[form]["en"].format(m=metal))
        if not self.expect(key + EXPLANATION, form, expected):
            return
        out = {}
        for lang in LANGUAGES:
            name, fields = metal_form(lang, metal, form)
            out[lang] = (name, texts[lang].format(**fields))
        self.put(key, out)

    def equipment(self, key, material, noun):
        kind = NOUNS[noun]["kind"]
        self.used["material"].add(material)
        self.used["noun"].add(noun)
        self.used["kind"].add(kind)
        if self.english[key].lower() != key:
            self.problem("%s: the English name %r is not the key in title case" % (key, self.english[key]))
        pattern = NOUNS[noun].get("en", KIND_LINES[kind]["en"])
        first = sentence(with_articles(pattern.format(noun=noun, mat=material, piece=piece_of(noun, material))))
        text = self.english[key + EXPLANATION]
        if not text.startswith(first + " ") or text[len(first) + 1:] not in RARITY_LINES:
            self.problem("%s: description %r is not %r and a rarity line of the tables" % (key, text, first))
            return
        rarity = text[len(first) + 1:]
        self.used["rarity"].add(rarity)
        out = {}
        for lang in LANGUAGES:
            name, line = COMPOSERS[lang](kind, material, noun)
            out[lang] = (name, line + ("" if lang == "ja" else " ") + RARITY_LINES[rarity][lang])
        self.put(key, out)

    def report_unused(self):
        tables = {
            "named": NAMED, "mercenary": MERCENARIES, "quest": QUEST_NAMES, "material": MATERIALS,
            "noun": NOUNS, "form": FORMS, "kind": KIND_LINES, "rarity": RARITY_LINES, "class": CLASS_LINES,
            "tier": TIER_LINES, "quest_line": QUEST_LINES, "quality": QUALITY_NAMES, "ordinal": ORDINALS,
            "metal": {(metal, form): None for metal in METAL_TEXTS for form in METAL_TEXTS[metal]},
        }
        for table, entries in tables.items():
            for entry in entries:
                if entry not in self.used[table]:
                    self.problem("%s table: %r is no longer used by the English texts" % (table, entry))


# ---------------------------------------------------------------- checks and output
FR_SPACED = [(" !", "\u00a0!"), (" ?", "\u00a0?"), (" :", "\u00a0:"), (" ;", "\u00a0;"),
             ("« ", "«\u00a0"), (" »", "\u00a0»")]


def french_typography(text):
    for plain, spaced in FR_SPACED:
        text = text.replace(plain, spaced)
    return text


def script_of(lang):
    return {
        "ko": lambda c: "\uac00" <= c <= "\ud7a3",
        "ja": lambda c: "\u3040" <= c <= "\u30ff" or "\u4e00" <= c <= "\u9fff",
        "ru": lambda c: "\u0400" <= c <= "\u04ff",
    }.get(lang)


def check_output(english, out, ui):
    problems = []
    personal = set(MERCENARIES)
    for lang in LANGUAGES:
        table = out[lang]
        if set(table) != set(english):
            problems.append("%s: keys differ from English: %s" % (lang, sorted(set(table) ^ set(english))[:10]))
        in_script = script_of(lang)
        for key, text in table.items():
            where = "%s %s: %r" % (lang, key, text)
            if not text.strip() or text != text.strip() or "  " in text:
                problems.append(where + " is empty or badly spaced")
            if "{" in text or "}" in text:
                problems.append(where + " still has a placeholder")
            if text == english.get(key) and text not in SAME_AS_ENGLISH.get(lang, set()) and key not in personal:
                problems.append(where + " is the English text")
            if in_script and not any(in_script(c) for c in text):
                problems.append(where + " is not in the language's script")
            if lang in ("ko", "ja", "ru") and re.search("[A-Za-z]", text):
                problems.append(where + " has Latin letters")
        for quality, ui_key in QUALITY_UI_KEYS.items():
            shown = ui[lang].get(ui_key)
            if shown != QUALITY_NAMES[quality][lang]:
                problems.append("%s: quality %s is %r in ui.json but %r here" % (lang, quality, shown,
                                                                                  QUALITY_NAMES[quality][lang]))
    return problems


def read_json(path):
    """A flat object of key -> text, or Problems naming the file."""
    try:
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
    except OSError as error:
        raise Problems("%s: cannot be read: %s" % (path, error.strerror))
    except ValueError as error:
        raise Problems("%s: not valid JSON: %s" % (path, error))
    if not isinstance(table, dict):
        raise Problems("%s: must be an object of key -> text" % path)
    wrong = sorted(key for key, text in table.items() if not isinstance(text, str))
    if wrong:
        raise Problems("%s: values that are not texts: %s" % (path, ", ".join(wrong)))
    return table


def render(table):
    return json.dumps(table, indent=2, ensure_ascii=False, sort_keys=True) + "\n"


def build(lang_dir):
    english = read_json(os.path.join(lang_dir, "en", "items.json"))
    ui = {lang: read_json(os.path.join(lang_dir, lang, "ui.json")) for lang in LANGUAGES}
    builder = Builder(english)
    out = builder.run()
    out["fr"] = {key: french_typography(text) for key, text in out["fr"].items()}
    problems = builder.problems or check_output(english, out, ui)
    if problems:
        raise Problems("\n".join(problems))
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files, write nothing")
    parser.add_argument("--lang-dir", default=LANG_DIR, help="the content/lang folder (default: %(default)s)")
    args = parser.parse_args(argv)
    try:
        out = build(args.lang_dir)
    except Problems as problems:
        lines = str(problems).splitlines()
        print("item texts not generated: %d problem(s)\n  %s" % (len(lines), "\n  ".join(lines)), file=sys.stderr)
        return 1
    stale = []
    for lang in LANGUAGES:
        path = os.path.join(args.lang_dir, lang, "items.json")
        text = render(out[lang])
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(path)
            except OSError:
                stale.append(path)
            continue
        temporary = path + ".tmp"
        with open(temporary, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(temporary, path)
        print("wrote %s (%d texts)" % (path, len(out[lang])))
    if stale:
        print("out of date, run the generator: %s" % ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
