"""What the later packs (glacier to volcano) add to shaped.py: their
ratings, which run harder pack by pack, and the one level that is not
drawn (canyon's Marathon, the super-speed level, kept as it was made).

The courses themselves are shaped.py's pieces; a later level asks more of
the player by combining more of them, by giving the jobs to several
workers, by holding the crowd while the way is made, and by steel, traps,
fire and arrows along the way. Imported by shaped_packs_late.py, so that
shaped.py's own main draws these packs too.
"""
import os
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

# What each later pack asks beyond the one before, for its design table.
LATE_INTROS = {
    "glacier": "Three or four jobs a level, often shared between the leader and a second worker; the crowd is held "
               "while the leader bridges meltwater, and steel and traps close floors.",
    "canyon": "Four jobs in most levels; the held crowd waits while two crossings and a floor are made. Level 2, "
              "Marathon, is the super-speed race and is kept as it was first made (its jobs must be given on the "
              "step, so the level test does not time it).",
    "marsh": "Water and fire everywhere: up to three crossings before the crowd is let go, and a hollow to blow "
             "open for the crowd once it follows.",
    "orchard": "Four jobs and more, walls of steel behind floors, and hollows where the crowd must wait for a bomber "
               "among them.",
    "foundry": "Steel and fire: floors that end in steel, crossings over embers, and traps, four or five jobs a "
               "level.",
    "lagoon": "Channels to bridge before and after the crowd is freed, five jobs in the last levels, shared among "
              "the leader and two more workers.",
    "summit": "Steps upon steps, climbs and drops: the leader builds the way up while the crowd is held, then "
              "hollows and bluffs for the crowd.",
    "cavern": "Under a roof from end to end: floors, shelves and lakes in the dark, four or five jobs a level.",
    "tundra": "Five jobs a level in most: the held crowd waits through four of them, and the last ones come after "
              "it is freed.",
    "volcano": "Lava to bridge two and three times a level, traps and steel among them, five and six jobs, three "
               "workers.",
}

_first_write_table = shaped.write_table


def write_table(root, pack, table, rating_of):
    _first_write_table(root, pack, table, rating_of)
    if pack not in LATE_INTROS:
        return
    path = os.path.join(root, "1player", pack, "README.md")
    text = open(path).read()
    text = text.replace("its table in `tools/levels/shaped_packs.py`", "its table in `tools/levels/shaped_packs_late.py`")
    head, sep, rest = text.partition("\n\n| # |")
    text = head + "\n\n" + LATE_INTROS[pack] + " Ratings run from " + LATE_RATINGS[pack][0] + " to " + \
        LATE_RATINGS[pack][-1] + "." + sep + rest
    with open(path, "w") as f:
        f.write(text)


shaped.write_table = write_table
