"""Reads a timetable workbook .xlsx with openpyxl, an independent reader, and checks what a person
relies on: every sheet, right-to-left (or left-to-right when asked), merged cells, and contents links
that lead to existing sheets.

usage: check_workbook_xlsx.py BOOK.xlsx SHEET_COUNT rtl|ltr
"""
import sys

import openpyxl


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def main():
    path, sheet_count, direction = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    book = openpyxl.load_workbook(path)
    names = book.sheetnames
    if len(names) != sheet_count:
        fail(f"{len(names)} sheets, wanted {sheet_count}: {names}")
    if names[0] != "المحتويات":
        fail(f"the contents sheet is not first: {names[0]}")
    for sheet in book.worksheets:
        if bool(sheet.sheet_view.rightToLeft) != (direction == "rtl"):
            fail(f"sheet {sheet.title} does not read {direction}")
        if not sheet.merged_cells.ranges:
            fail(f"sheet {sheet.title} has no merged cells")

    contents = book.worksheets[0]
    targets = []
    for row in contents.iter_rows(min_row=4):
        cell = row[0]
        if cell.hyperlink is None:
            fail(f"contents entry {cell.coordinate} has no link")
        location = cell.hyperlink.location or ""
        name = location.rsplit("!", 1)[0].strip("'").replace("''", "'")
        if name not in names:
            fail(f"contents link {location} leads to no sheet")
        targets.append(name)
    if targets != names[1:]:
        fail(f"contents links {targets} do not follow the sheets {names[1:]}")

    teachers = book["جداول المعلمين"]
    if not any(cell.value == "احتياط" for row in teachers.iter_rows() for cell in row):
        fail("no substitute duty shows in the teachers' timetables")
    print(f"{path}: {len(names)} sheets, {direction}, links ok")


main()
