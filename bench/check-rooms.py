#!/usr/bin/env python3
"""An independent check of the lessons' rooms, read from `vantorel-cli dump FILE` on standard input:
no room holds two lessons at once, none is used in a period it is unavailable, and every room a
lesson has (unless set by hand) is one it may take: a room of its subject when the subject has
rooms, else the home room of one of its sections or a room that serves no subject. Prints one line, `rooms sound` with the count of
lessons in rooms, or the faults; exits 1 on a fault. A school without rooms is sound.
"""
import json
import sys

d = json.load(sys.stdin)
rooms = d.get("rooms", [])
elements, specials = d["elements"], d["specials"]
served = {}  # subject -> rooms serving it
home = {}  # section -> its home room
for r, room in enumerate(rooms):
    for s in room["subjects"]:
        served.setdefault(s, set()).add(r)
    for s in room["home_sections"]:
        home[s] = r
faults = []
held = {}
in_rooms = 0
for n, h in enumerate(d["sessions"]):
    r = h.get("room", -1)
    if not h["placed"] or r is None or r < 0:
        continue
    in_rooms += 1
    room = rooms[r]
    e = elements[h["element"]]
    subject = specials[e["specials"][0]]["subject"] if e["specials"] else None
    if not h.get("room_by_hand"):
        at_home = any(home.get(s) == r for s in e["sections"])
        ok = r in served[subject] if subject in served else (at_home or not room["subjects"])
        if not ok:
            faults.append(f"session {n} is in {room['name']}, not one of its rooms")
    unavailable = {tuple(cell) for cell in room["unavailable"]}
    for p in range(h["period"], h["period"] + h["length"]):
        if (h["day"], p) in unavailable:
            faults.append(f"session {n} uses {room['name']} on day {h['day']} period {p}, when it is unavailable")
        other = held.setdefault((r, h["day"], p), n)
        if other != n:
            faults.append(f"{room['name']} holds sessions {other} and {n} on day {h['day']} period {p}")
print(f"rooms sound: {in_rooms} lessons in rooms" if not faults else f"{len(faults)} faults: " + "; ".join(faults[:5]))
sys.exit(1 if faults else 0)
