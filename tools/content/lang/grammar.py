"""Grammar helpers for composing item names and lines in each language.

Every helper raises GrammarError when it meets a case it has no rule for, so a new
word that needs a rule we have not written stops the generator instead of
producing a wrong text.
"""


class GrammarError(Exception):
    pass


def cap(text):
    """First letter upper case, the rest untouched."""
    return text[:1].upper() + text[1:]


def low(text):
    return text[:1].lower() + text[1:]


# ---------------------------------------------------------------- Korean
def has_batchim(syllable):
    code = ord(syllable) - 0xAC00
    if not 0 <= code <= 11171:
        raise GrammarError("not a Hangul syllable: %r" % syllable)
    return code % 28


def ko_euro(word):
    """word + 로/으로: 로 after a vowel or ㄹ, 으로 after any other final consonant."""
    final = has_batchim(word[-1])
    return word + ("로" if final in (0, 8) else "으로")


# ---------------------------------------------------------------- French
FR_VOWELS = "aâàeéèêëiîïoôuûùyAÂÀEÉÈÊIÎOÔUÛY"


def fr_de(word):
    """'de' + word, elided before a vowel: de fer, d'argent."""
    return ("d'" + word) if word[0] in FR_VOWELS else ("de " + word)


FR_ARTICLE = {"m": "un", "f": "une", "mp": "des", "fp": "des"}


def fr_agree(adjective, gender):
    """A regular adjective (masculine singular given) agreed with m, f, mp or fp."""
    if gender == "m":
        return adjective
    if gender == "f":
        return adjective if adjective.endswith("e") else adjective + "e"
    if gender == "mp":
        return adjective if adjective.endswith(("s", "x")) else adjective + "s"
    if gender == "fp":
        return fr_agree(adjective, "f") + "s"
    raise GrammarError("French gender %r" % gender)


# ---------------------------------------------------------------- Spanish
ES_ARTICLE = {"m": "un", "f": "una", "mp": "unos", "fp": "unas"}


def es_agree(adjective, gender):
    """A regular -o adjective agreed with m, f, mp or fp."""
    if not adjective.endswith("o"):
        raise GrammarError("Spanish adjective without -o: %r" % adjective)
    stem = adjective[:-1]
    endings = {"m": "o", "f": "a", "mp": "os", "fp": "as"}
    if gender not in endings:
        raise GrammarError("Spanish gender %r" % gender)
    return stem + endings[gender]


# ---------------------------------------------------------------- German
DE_ARTICLE = {"m": "ein", "f": "eine", "n": "ein", "pl": ""}
# Strong and mixed (after ein) nominative endings coincide.
DE_NOMINATIVE = {"m": "er", "f": "e", "n": "es", "pl": "e"}
DE_RELATIVE_NOM = {"m": "der", "f": "die", "n": "das", "pl": "die"}
DE_RELATIVE_DAT = {"m": "dem", "f": "der", "n": "dem", "pl": "denen"}


def de_adjective(stem, gender):
    if gender not in DE_NOMINATIVE:
        raise GrammarError("German gender %r" % gender)
    return stem + DE_NOMINATIVE[gender]


def de_compound(prefix, noun, hyphen):
    """Kupfer + Dolch -> Kupferdolch; with a hyphen Eisen-Kurzschwert."""
    return prefix + "-" + noun if hyphen else prefix + noun[:1].lower() + noun[1:]


def de_with_article(gender, rest):
    article = DE_ARTICLE[gender]
    return cap(article + " " + rest) if article else cap(rest)


# ---------------------------------------------------------------- Russian
RU_HUSHING = "гкхжшщч"


def ru_forms(masculine):
    """Forms of a hard-stem adjective from its masculine nominative."""
    if not masculine.endswith(("ый", "ой")):
        raise GrammarError("Russian adjective needs a hard -ый/-ой ending: %r" % masculine)
    stem = masculine[:-2]
    if stem[-1] in RU_HUSHING:
        raise GrammarError("Russian adjective stem needs spelling rules: %r" % masculine)
    return {
        "m": masculine, "f": stem + "ая", "n": stem + "ое", "pl": stem + "ые",
        "ins": stem + "ым", "ins_f": stem + "ой", "gen_pl": stem + "ых",
    }


RU_WHICH_ACC = {"m": "который", "f": "которую", "n": "которое", "pl": "которые"}
RU_WHICH_NOM = {"m": "который", "f": "которая", "n": "которое", "pl": "которые"}


def ru_plural(number, one, few, many):
    """Russian noun form after a number: 1 очко, 2 очка, 5 очков."""
    if number % 10 == 1 and number % 100 != 11:
        return one
    if 2 <= number % 10 <= 4 and not 12 <= number % 100 <= 14:
        return few
    return many
