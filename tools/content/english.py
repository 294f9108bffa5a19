"""English grammar shared by the catalogue generator and the item-text translator.

The catalogue generator writes its composed English descriptions with these rules; the
translator rebuilds the same English with them to check that every text it translates is
still the text the catalogue wrote.
"""

import re

# Material words that are adjectives rather than nouns. They go before the piece
# ("a gilded kris"); the others follow it ("a kris of iron").
ADJECTIVE_MATERIALS = {"gilded"}

# Beginnings of words whose first sound is not the one their first letter suggests.
_VOWEL_SOUND = ("heir", "honest", "honour", "hour")
_CONSONANT_SOUND = ("eu", "ewe", "once", "one", "uni", "use", "usu", "uti")

_ARTICLE = re.compile(r"\b([Aa])n? (?=([A-Za-z]+))")


def article(word):
    """"a" or "an", by the sound the word starts with."""
    low = word.lower()
    if low.startswith(_VOWEL_SOUND):
        return "an"
    if low.startswith(_CONSONANT_SOUND):
        return "a"
    return "an" if low[:1] in ("a", "e", "i", "o", "u") else "a"


def with_articles(text):
    """The text with every indefinite article matching the word after it ("an iron head")."""
    def fix(match):
        chosen = article(match.group(2))
        return (chosen if match.group(1) == "a" else chosen.capitalize()) + " "
    return _ARTICLE.sub(fix, text)


def piece_of(noun, material):
    """A piece and its material as a noun phrase: "kris of iron", "gilded kris"."""
    if material in ADJECTIVE_MATERIALS:
        return "%s %s" % (material, noun)
    return "%s of %s" % (noun, material)


def sentence(text):
    """The text with its first letter in capitals."""
    return text[:1].upper() + text[1:]
