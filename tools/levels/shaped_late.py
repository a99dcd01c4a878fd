"""What the later packs (glacier to volcano) add to shaped.py: their
ratings, which run harder pack by pack, and the one level that is not
drawn (canyon's Marathon, the super-speed level, kept as it was made).

The courses themselves are shaped.py's pieces; a later level asks more of
the player by combining more of them, by giving the jobs to several
workers, by holding the crowd while the way is made, and by steel, traps,
fire and arrows along the way. Imported by shaped_packs_late.py, so that
shaped.py's own main draws these packs too.
"""
import sys

# When shaped.py runs as the program it is __main__; these rules must change
# that module, not a second copy of it.
shaped = sys.modules.get("shaped") or sys.modules["__main__"]

# Rating words by quarter of the pack, one row per later pack: each pack
# starts where the one before left off.
LATE_RATINGS = {
    "glacier": ["Tricky", "Taxing", "Taxing", "Hard"],
    "canyon": ["Taxing", "Taxing", "Hard", "Hard"],
    "marsh": ["Taxing", "Hard", "Hard", "Harder"],
    "orchard": ["Hard", "Hard", "Harder", "Harder"],
    "foundry": ["Hard", "Harder", "Harder", "Fierce"],
    "lagoon": ["Harder", "Harder", "Fierce", "Fierce"],
    "summit": ["Harder", "Fierce", "Fierce", "Brutal"],
    "cavern": ["Fierce", "Fierce", "Brutal", "Brutal"],
    "tundra": ["Fierce", "Brutal", "Brutal", "Merciless"],
    "volcano": ["Brutal", "Brutal", "Merciless", "Merciless"],
}

# Levels made by hand and left alone by the drafting tool: (pack, index).
KEPT = {("canyon", 1)}

_first_rating = shaped.rating
_first_write_pack = shaped.write_pack


def rating(pack_index):
    pack = shaped.generate.PACKS[pack_index]
    if pack not in LATE_RATINGS:
        return _first_rating(pack_index)
    names = LATE_RATINGS[pack]
    return lambda i: names[min(3, i * 4 // 30)]


def write_pack(root, pack, table, rating_of, variants=None, only=None):
    kept = set(i for (p, i) in KEPT if p == pack)
    if kept:
        only = set(range(len(table)) if only is None else only) - kept
    return _first_write_pack(root, pack, table, rating_of, variants, only)


def kept_level(name, pieces, trundlets, rate, note):
    """A table line for a level that is not drawn: its design table row only
    (the pieces say what its course asks for)."""
    return (name, "kept", pieces, trundlets, rate, note)


shaped.rating = rating
shaped.write_pack = write_pack
shaped.START_SKILLS.setdefault("kept", [])
shaped.START_WORDS.setdefault("kept", "made by hand, not drawn")
