#!/usr/bin/env python3
"""An independent check of a timetable, read from `vantorel-cli dump FILE` on standard input: no
section or teacher holds two lessons at once, every lesson stands in free cells (state 0) of its
sections and teachers, inside the day; and the limits: each teacher's daily maximum and per-period
maximum (days at that period) over every period of his lessons, the subject's per-period maximum per
assignment at a lesson's first period (the engine's rule), the rooms at a lesson's first period.
Prints one line: `sound` or the faults, and the limits passed with by how much; exits 1 on a fault.
"""
import collections
import json
import sys

d = json.load(sys.stdin)
day_count = d["school"]["day_count"]
day_len = d["school"]["day_length"]
teachers, sections, elements = d["teachers"], d["sections"], d["elements"]
specials, subjects = d["specials"], d["subjects"]
faults = []
taken = set()
teacher_day = collections.Counter()
teacher_period = collections.defaultdict(set)
element_period = collections.defaultdict(set)
rooms = collections.Counter()
for n, h in enumerate(d["sessions"]):
    if not h["placed"]:
        continue
    e = elements[h["element"]]
    day, first, last = h["day"], h["period"], h["period"] + h["length"] - 1
    if not (1 <= day <= day_count and 1 <= first and last <= day_len):
        faults.append(f"session {n} outside the week")
        continue
    subject = specials[e["specials"][0]]["subject"] if e["specials"] else None
    grids = [("section", s, sections[s]) for s in e["sections"]]
    grids += [("teacher", specials[sp]["teacher"], teachers[specials[sp]["teacher"]]) for sp in e["specials"]]
    for p in range(first, last + 1):
        for kind, i, grid in grids:
            if (kind, i, day, p) in taken:
                faults.append(f"{kind} {i} double-booked on day {day} period {p}")
            taken.add((kind, i, day, p))
            if grid["states"][day - 1][p - 1] != 0:
                faults.append(f"session {n} in a marked cell of {kind} {i}")
        for sp in e["specials"]:
            teacher_period[(specials[sp]["teacher"], p)].add(day)
    for sp in e["specials"]:
        teacher_day[(specials[sp]["teacher"], day)] += h["length"]
    element_period[(h["element"], first)].add(day)
    if subject is not None:
        rooms[(subject, day, first)] += 1

excess = collections.Counter()
for (t, day), count in teacher_day.items():
    if count > teachers[t]["max_on_day"][day]:
        excess["teacher daily maximum"] += count - teachers[t]["max_on_day"][day]
for (t, p), days in teacher_period.items():
    if len(days) > teachers[t]["max_at_period"][p]:
        excess["teacher per-period maximum"] += len(days) - teachers[t]["max_at_period"][p]
for (el, p), days in element_period.items():
    sp = elements[el]["specials"]
    limit = subjects[specials[sp[0]]["subject"]]["max_at_period"][p] if sp else len(days)
    if len(days) > limit:
        excess["subject per-period maximum"] += len(days) - limit
for (s, day, p), count in rooms.items():
    if subjects[s]["rooms"] > 0 and count > subjects[s]["rooms"]:
        excess["rooms"] += count - subjects[s]["rooms"]

passed = ", ".join(f"{k} passed by {v}" for k, v in sorted(excess.items())) or "no limit passed"
print(("sound" if not faults else f"{len(faults)} faults: " + "; ".join(faults[:5])) + "; " + passed)
sys.exit(1 if faults else 0)
