#!/usr/bin/env python3
"""FET's shipped timetables beside ours, the helpers of bench/fet-timetables.sh.

  fet-timetables.py list EXAMPLES_DIR          the files whose fixed times (weight 100) give every
                                               active activity a time: "periods path", largest first,
                                               one of each content
  fet-timetables.py strip IN.fet OUT.fet       the school without FET's timetable: every activity's
                                               preferred starting time taken out
  fet-timetables.py holds WHY.json             what holds back each lesson `why` lists: its first
                                               bottleneck's kind, else the rule refusing most cells
                                               (a full timetable last); "kind:periods ..." summed
"""
import collections
import hashlib
import json
import os
import sys
import xml.etree.ElementTree as ET


def active(node):
    return (node.findtext("Active") or "true").strip() != "false"


def shipped_timetables(root):
    seen, rows = set(), []
    for folder, _, names in os.walk(root):
        for name in names:
            if not name.endswith(".fet"):
                continue
            path = os.path.join(folder, name)
            data = open(path, "rb").read()
            digest = hashlib.sha1(data).hexdigest()
            if digest in seen:
                continue
            try:
                fet = ET.fromstring(data)
            except ET.ParseError:
                continue
            durations = {a.findtext("Id", "").strip(): int((a.findtext("Duration") or "1").strip())
                         for a in fet.iter("Activity") if active(a)}
            fixed = set()
            for c in fet.iter("ConstraintActivityPreferredStartingTime"):
                if active(c) and float(c.findtext("Weight_Percentage") or 100) >= 100 and \
                        c.findtext("Preferred_Day") and c.findtext("Preferred_Hour"):
                    fixed.add(c.findtext("Activity_Id", "").strip())
            if durations and set(durations) <= fixed:
                seen.add(digest)
                rows.append((sum(durations.values()), path))
    for periods, path in sorted(rows, key=lambda r: (-r[0], r[1])):
        print(periods, path)


def strip(source, target):
    tree = ET.parse(source)
    for constraints in tree.getroot().iter("Time_Constraints_List"):
        for c in list(constraints):
            if c.tag == "ConstraintActivityPreferredStartingTime":
                constraints.remove(c)
    tree.write(target, encoding="utf-8", xml_declaration=True)


def holds(path):
    report = json.load(open(path))
    kinds = collections.Counter()
    bottlenecks = report.get("bottlenecks", [])
    for lesson in report.get("lessons", []):
        kind = None
        if lesson.get("bottlenecks"):
            kind = bottlenecks[lesson["bottlenecks"][0]]["kind"]
        else:
            refusals = sorted(lesson.get("refusals", []), key=lambda r: -r["cells"])
            limits = [r for r in refusals if r["rule"] not in ("section_taken", "teacher_taken")]
            kind = limits[0]["rule"] if limits else (refusals[0]["rule"] if refusals else "none named")
        kinds[kind] += lesson.get("periods", 1)
    print(" ".join(f"{k}:{n}" for k, n in kinds.most_common()) or "-")


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "list":
        shipped_timetables(sys.argv[2])
    elif command == "strip":
        strip(sys.argv[2], sys.argv[3])
    elif command == "holds":
        holds(sys.argv[2])
