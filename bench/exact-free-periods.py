#!/usr/bin/python3
# The fewest late starts and section gaps a school's rules allow, proven by a 0/1 model, beside
# those the compaction leaves. Needs z3's Python bindings (Debian: python3-z3); without them it
# says so and exits 77. Not part of ./test: a school takes up to --seconds of solver time.
#
#   bench/exact-free-periods.py [--cli CLI] [--seconds S] FILE...
#
# FILE is a compacted data file (.vtr), or a FET example (.fet) taken through the same steps as
# bench/real-schools.sh (import-fet, run --answer next, compact --seconds 300) first. One table row
# per school: late starts + section gaps of ours (`quality --json`), the model's lower bound, and
# whether ours is proven the fewest; then the same with no more same-day lessons than ours (an
# element's lessons on a day beyond its first, summed; ours has as many as `quality`'s same-day
# repeats when each element has one section). That second bound is not one under our rules: it
# answers whether a timetable under the kept rules has fewer free periods without stacking more
# lessons of a subject on a day than ours, the daily share's aim, which the model lacks.
#
# The model (read from `dump`): every placed, unlocked lesson at exactly one start (day, period),
# its block inside the day; no section or teacher with two lessons at a cell (a lesson of several
# sections or teachers takes all of them); cells with a stored state other than free (closed,
# busy marks, the derived codes) refused; locked lessons fixed; a block of a no-break subject not
# across a break. Of the count rules, those that hold in every timetable the passes leave, whatever
# order they placed the lessons in: the subject's days at a period (per lesson's start), the
# teacher's days at a period and his periods on a day. Left out: the daily shares, the rooms, the
# lessons the run did not place. Leaving a rule out only lets more timetables in, so the model's
# optimum is a LOWER BOUND on late starts + section gaps of any timetable under our rules that
# places the same lessons. Ours is checked to be one of the model's timetables (else the row says
# "ours breaks the model": the model holds a rule ours does not, and its bound proves nothing).
#
# Late starts + gaps of a section's day are its open periods without a lesson before its last
# lesson of the day (sections without pupils not counted), as `quality` counts them; each is a soft
# clause of a MaxSAT problem, whose core-guided search raises a proven lower bound as it runs, so
# a school stopped by the time limit still reports the best bound reached.
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

try:
    import z3
except ImportError:
    print("exact-free-periods: z3's Python bindings are missing (apt-get install python3-z3)", file=sys.stderr)
    sys.exit(77)

FREE = 0
CLOSED = 3


def cli_json(cli, *args):
    return json.loads(subprocess.run([cli, *args], check=True, capture_output=True, text=True).stdout)


def compacted(cli, fet, work):
    """The FET example through import, run and compaction, as bench/real-schools.sh takes it."""
    steps = [["import-fet", fet, "-o", f"{work}/in.vtr"],
             ["run", f"{work}/in.vtr", "--answer", "next", "-o", f"{work}/run.vtr"],
             ["compact", f"{work}/run.vtr", "--seconds", "300", "-o", f"{work}/compact.vtr"]]
    for step in steps:
        subprocess.run([cli, *step], check=True, capture_output=True)
    return f"{work}/compact.vtr"


class School:
    def __init__(self, d):
        self.d = d
        self.days = d["school"]["day_count"]
        self.len = d["school"]["day_length"]
        self.secs = d["sections"]
        self.teachers = d["teachers"]
        specials = d["specials"]
        self.elements = []
        for e in d["elements"]:
            self.elements.append({
                "sections": e["sections"],
                "teachers": sorted({specials[s]["teacher"] for s in e["specials"] if specials[s]["teacher"] >= 0}),
                "subject": specials[e["specials"][0]]["subject"] if e["specials"] else -1,
            })

    def breaks_before(self, section):
        """Periods q with a break right before them in the section's bell schedule."""
        grade = self.d["grades"][self.secs[section]["grade"]]
        timings = self.d["timings"]
        if not timings:
            return set()
        intervals = timings[grade["timing"] if grade["timing"] >= 0 else 0]["intervals"]
        out, period, prev_break = set(), 0, False
        for kind, _ in intervals:
            if kind == 0:
                period += 1
                if prev_break and period > 1:
                    out.add(period)
            prev_break = kind == 1
        if intervals and intervals[-1][0] == 1:
            out.update(range(period + 1, 12))
        return out


def build(school, sessions):
    d = school.d
    subjects = d["subjects"]
    locked = [s for s in sessions if s["locked"]]
    free = [i for i, s in enumerate(sessions) if not s["locked"]]
    # Cells the locked lessons hold, and their counts per teacher and per element.
    held_s, held_t = set(), set()
    locked_day = {}  # (teacher, day) -> periods
    locked_tp = {}  # (teacher, period) -> days
    locked_ep = {}  # (element, period) -> days
    for s in locked:
        e = school.elements[s["element"]]
        for p in range(s["period"], s["period"] + s["length"]):
            for c in e["sections"]:
                held_s.add((c, s["day"], p))
            for t in e["teachers"]:
                held_t.add((t, s["day"], p))
                locked_tp[t, p] = locked_tp.get((t, p), 0) + 1
            locked_ep[s["element"], p] = locked_ep.get((s["element"], p), 0) + 1
        for t in e["teachers"]:
            locked_day[t, s["day"]] = locked_day.get((t, s["day"]), 0) + s["length"]

    hard = []
    x = {}  # (session, day, start) -> Bool
    cover_s, cover_t = {}, {}
    starts_ep, cover_tp, periods_td = {}, {}, {}
    longest_t = {}
    for i in free:
        s = sessions[i]
        e = school.elements[s["element"]]
        L = s["length"]
        subject = subjects[e["subject"]] if e["subject"] >= 0 else None
        no_break = subject is not None and subject["no_break"] and L > 1
        cut = school.breaks_before(e["sections"][0]) if no_break and e["sections"] else set()
        for t in e["teachers"]:
            longest_t[t] = max(longest_t.get(t, 0), L)
        options = []
        for day in range(1, school.days + 1):
            for st in range(1, school.len - L + 2):
                cells = range(st, st + L)
                if any(q in cut for q in range(st + 1, st + L)):
                    continue
                if any(school.secs[c]["states"][day - 1][p - 1] != FREE or (c, day, p) in held_s
                       for c in e["sections"] for p in cells):
                    continue
                if any(school.teachers[t]["states"][day - 1][p - 1] != FREE or (t, day, p) in held_t
                       for t in e["teachers"] for p in cells):
                    continue
                v = z3.Bool(f"x{i}_{day}_{st}")
                x[i, day, st] = v
                options.append(v)
                starts_ep.setdefault((s["element"], st), []).append(v)
                for p in cells:
                    for c in e["sections"]:
                        cover_s.setdefault((c, day, p), []).append(v)
                    for t in e["teachers"]:
                        cover_t.setdefault((t, day, p), []).append(v)
                        cover_tp.setdefault((t, p), []).append(v)
                for t in e["teachers"]:
                    periods_td.setdefault((t, day), []).append((v, L))
        hard.append(z3.PbEq([(v, 1) for v in options], 1) if options else z3.BoolVal(False))
    for vs in list(cover_s.values()) + list(cover_t.values()):
        if len(vs) > 1:
            hard.append(z3.AtMost(*vs, 1))
    # The count rules, as they hold after any order of placing: the last unlocked lesson placed
    # found the others (and the locked ones) there already and was let in below the limit.
    for (el, p), vs in starts_ep.items():
        subj = school.elements[el]["subject"]
        limit = max(0, subjects[subj]["max_at_period"][p] - locked_ep.get((el, p), 0)) if subj >= 0 else 0
        if limit < len(vs):
            hard.append(z3.AtMost(*vs, limit))
    for (t, p), vs in cover_tp.items():
        limit = max(0, school.teachers[t]["max_at_period"][p] - locked_tp.get((t, p), 0))
        if limit < len(vs):
            hard.append(z3.AtMost(*vs, limit))
    for (t, day), vs in periods_td.items():
        most, have = school.teachers[t]["max_on_day"][day], locked_day.get((t, day), 0)
        limit = 0 if have >= most else most - 1 + longest_t[t] - have
        if limit < sum(w for _, w in vs):
            hard.append(z3.PbLe(vs, limit))

    # A section's open free period counts when a lesson comes after it on the day.
    soft = []
    for c, sec in enumerate(school.secs):
        if sec.get("without_pupils"):
            continue
        for day in range(1, school.days + 1):
            occ = {}
            for p in range(1, school.len + 1):
                if (c, day, p) in held_s:
                    occ[p] = z3.BoolVal(True)
                else:
                    vs = cover_s.get((c, day, p), [])
                    occ[p] = z3.Or(*vs) if vs else z3.BoolVal(False)
            later = z3.BoolVal(False)
            for p in range(school.len, 0, -1):
                if sec["states"][day - 1][p - 1] != CLOSED and not z3.is_true(occ[p]) and not z3.is_false(later):
                    soft.append(z3.Not(z3.And(z3.Not(occ[p]), later)))
                after = z3.Bool(f"a{c}_{day}_{p}")
                hard.append(after == z3.Or(occ[p], later))
                later = after
    return hard, soft, x


def spread_as_ours(sessions, x, most):
    """At most `most` lessons of an element on a day beyond its first, over the week: as many
    (element, day) pairs used as the lessons less that."""
    used = {}
    for (i, day, _), v in x.items():
        used.setdefault((sessions[i]["element"], day), []).append(v)
    fixed = {(s["element"], s["day"]) for s in sessions if s["locked"]}
    flags = []
    rules = []
    for key, vs in used.items():
        if key in fixed:
            continue
        u = z3.Bool(f"u{key[0]}_{key[1]}")
        rules.append(z3.Implies(u, z3.Or(*vs)))
        flags.append(u)
    rules.append(z3.PbGe([(u, 1) for u in flags], len(sessions) - most - len(fixed)))
    return rules


def ours_assumptions(sessions, x):
    """Ours as a set of the model's variables; None when one of its lessons has no such start."""
    chosen = []
    for i, s in enumerate(sessions):
        if s["locked"]:
            continue
        v = x.get((i, s["day"], s["period"]))
        if v is None:
            return None, i
        chosen.append(v)
    return chosen, None


def same_day_lessons(sessions, x, model):
    """An element's lessons on a day beyond its first, summed, in the model's timetable."""
    days = {}
    for (i, day, _), v in x.items():
        if z3.is_true(model.eval(v, model_completion=True)):
            key = (sessions[i]["element"], day)
            days[key] = days.get(key, 0) + 1
    for s in sessions:
        if s["locked"]:
            days[s["element"], s["day"]] = days.get((s["element"], s["day"]), 0) + 1
    return sum(n - 1 for n in days.values())


def solve(path, cli, seconds):
    d = cli_json(cli, "dump", path)
    q = cli_json(cli, "quality", path, "--json")
    ours = q["late_starts"] + q["section_gaps"]
    school = School(d)
    sessions = [s for s in d["sessions"] if s["placed"]]
    hard, soft, x = build(school, sessions)
    chosen, refused = ours_assumptions(sessions, x)
    check = z3.Solver()
    check.add(hard)
    if chosen is None or check.check(*chosen) != z3.sat:
        return {"ours": ours, "broken": f"lesson {refused}" if chosen is None else "a count rule"}
    # Ours in the model must count what `quality` counts, or the objective is not the figure.
    m = check.model()
    counted = sum(1 for c in soft if z3.is_false(m.eval(c, model_completion=True)))
    ours_spread = same_day_lessons(sessions, x, m)
    out = {"ours": ours, "ours_in_model": counted, "lessons": len(sessions), "sections": len(school.secs),
           "ours_spread": ours_spread}
    out["free"] = minimise(hard, soft, seconds, sessions, x, ours)
    out["spread"] = minimise(hard + spread_as_ours(sessions, x, ours_spread), soft, seconds, sessions, x, ours)
    return out


def minimise(hard, soft, seconds, sessions, x, ours):
    started = time.monotonic()
    opt = z3.Optimize()
    opt.set("timeout", int(seconds * 1000))
    opt.add(hard)
    handle = None
    for c in soft:
        handle = opt.add_soft(c, 1, "free")
    result = opt.check()
    # The core-guided search's proven bound; with no soft clause the fewest is 0.
    bound = int(str(handle.lower())) if handle is not None else 0
    best = int(str(handle.upper())) if handle is not None else 0
    # The rules left out are mostly the daily shares: the model's timetable stacking an element's
    # lessons on a day where ours spreads them says which rule the bound lacks.
    stacked = same_day_lessons(sessions, x, opt.model()) if best < ours else None
    return {"bound": bound, "best": best, "proven": result == z3.sat, "stacked": stacked,
            "seconds": time.monotonic() - started}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli", default="build/release/src/vantorel-cli")
    ap.add_argument("--seconds", type=float, default=120)
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()
    print("| school | sections | lessons | ours: late starts + gaps | lower bound (s) | ours fewest |"
          " its timetable's same-day lessons (ours) | lower bound with no more same-day lessons than ours (s) |"
          " ours fewest |")
    print("|---|---|---|---|---|---|---|---|---|")
    for f in args.files:
        name = os.path.splitext(os.path.basename(f))[0]
        with tempfile.TemporaryDirectory() as work:
            path = compacted(args.cli, f, work) if f.endswith(".fet") else f
            r = solve(path, args.cli, args.seconds)
        if "broken" in r:
            print(f"| {name} | | | {r['ours']} | ours breaks the model ({r['broken']}) | | | | |")
            continue
        warn = "" if r["ours_in_model"] == r["ours"] else f" (model counts {r['ours_in_model']})"
        cells = []
        for k in ("free", "spread"):
            b = r[k]
            reached = "" if b["proven"] or b["best"] >= r["ours"] else f"; one with {b['best']} found"
            cells.append(f"{b['bound']} ({b['seconds']:.0f}{reached})")
            cells.append(("yes" if b["bound"] == r["ours"] else "no") + ("" if b["proven"] else " (time limit)"))
            if k == "free":
                cells.append(f"{b['stacked']} ({r['ours_spread']})" if b["stacked"] is not None else f"({r['ours_spread']})")
        print(f"| {name} | {r['sections']} | {r['lessons']} | {r['ours']}{warn} | " + " | ".join(cells) + " |", flush=True)

if __name__ == "__main__":
    main()
