#!/usr/bin/env bash
# The user guide under docs/guide is shown by the program's help window, which opens a page by the
# help topic number of the focused window. This checks that every topic has its page, that every
# page parses, is right to left and UTF-8, and that no local link or picture points at a missing file.
#   tests/guide/check-guide.sh [source folder]
set -euo pipefail
root=${1:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"}
guide=$root/docs/guide

# The help topic numbers the windows ask for (F1).
topics=(1150 2100 2200 2300 2400 2500 2600 2700 2800 28100 28200 28300 29200
  2900 29100 29300 29400 29500 2650 3850 1350 1200 1250 1500 2975 200 3900 1160 1170 1180 1190)

status=0
for page in index "${topics[@]}"; do
  if [ ! -f "$guide/$page.html" ]; then
    echo "missing page: docs/guide/$page.html" >&2
    status=1
  fi
done
[ -f "$guide/style.css" ] || { echo "missing docs/guide/style.css" >&2; status=1; }

python3 - "$guide" "${topics[@]}" <<'PY' || status=1
import os
import sys
from html.parser import HTMLParser
from urllib.parse import unquote, urlsplit

guide = sys.argv[1]
topics = sys.argv[2:]
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}


class Page(HTMLParser):
    """Collects what the checks need and the nesting faults on the way."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.faults = []
        self.html_attrs = None
        self.charset = None
        self.title = ""
        self.in_title = False
        self.refs = []  # (tag, attribute value)
        self.anchors = set()

    def handle_starttag(self, tag, attrs):
        attrs = {k: (v or "") for k, v in attrs}
        line = self.getpos()[0]
        if tag == "html":
            self.html_attrs = attrs
        elif tag == "meta":
            if "charset" in attrs:
                self.charset = attrs["charset"].lower()
            elif attrs.get("http-equiv", "").lower() == "content-type":
                content = attrs.get("content", "").lower()
                if "charset=" in content:
                    self.charset = content.split("charset=")[1].strip()
        elif tag == "title":
            self.in_title = True
        elif tag == "script":
            self.faults.append(f"line {line}: <script> (the help window runs no scripts)")
        for key in ("id", "name"):
            if key in attrs and tag != "meta":
                self.anchors.add(attrs[key])
        if tag in ("a", "link") and "href" in attrs:
            self.refs.append((line, attrs["href"]))
        if tag == "img":
            self.refs.append((line, attrs.get("src", "")))
        if tag not in VOID:
            self.stack.append((tag, line))

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.stack.pop()

    def handle_endtag(self, tag):
        line = self.getpos()[0]
        if tag == "title":
            self.in_title = False
        if tag in VOID:
            return
        if not self.stack:
            self.faults.append(f"line {line}: </{tag}> closes nothing")
        elif self.stack[-1][0] != tag:
            open_tag, open_line = self.stack[-1]
            self.faults.append(f"line {line}: </{tag}> closes <{open_tag}> of line {open_line}")
            if any(t == tag for t, _ in self.stack):
                while self.stack and self.stack[-1][0] != tag:
                    self.stack.pop()
                self.stack.pop()
        else:
            self.stack.pop()

    def handle_data(self, data):
        if self.in_title:
            self.title += data


def parse(path):
    with open(path, "rb") as f:
        raw = f.read()
    page = Page()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        page.faults.append(f"not UTF-8: {e}")
        return page
    page.feed(text)
    page.close()
    for tag, line in page.stack:
        page.faults.append(f"line {line}: <{tag}> is never closed")
    if page.html_attrs is None:
        page.faults.append("no <html> element")
    else:
        if page.html_attrs.get("dir", "").lower() != "rtl":
            page.faults.append('<html> lacks dir="rtl"')
        if not page.html_attrs.get("lang", "").lower().startswith("ar"):
            page.faults.append('<html> lacks lang="ar"')
    if page.charset not in ("utf-8", "utf8"):
        page.faults.append("no <meta charset=\"utf-8\">")
    if not page.title.strip():
        page.faults.append("no <title>")
    return page


names = sorted(n for n in os.listdir(guide) if n.endswith(".html"))
pages = {name: parse(os.path.join(guide, name)) for name in names}
faults = []
for name, page in pages.items():
    faults += [f"{name}: {fault}" for fault in page.faults]
    for line, ref in page.refs:
        parts = urlsplit(ref)
        if parts.scheme or parts.netloc:
            continue  # a web address, opened outside the help window
        where = f"{name}: line {line}: {ref!r}"
        if not parts.path and not parts.fragment:
            faults.append(f"{where}: empty link")
            continue
        target = os.path.normpath(os.path.join(guide, unquote(parts.path))) if parts.path else None
        if target and not os.path.isfile(target):
            faults.append(f"{where}: no such file")
            continue
        if parts.fragment:
            if target is None:
                anchors = page.anchors
            elif os.path.dirname(target) == os.path.normpath(guide) and os.path.basename(target) in pages:
                anchors = pages[os.path.basename(target)].anchors
            else:
                continue  # not a guide page: its anchors are not ours to know
            if parts.fragment not in anchors:
                faults.append(f"{where}: no anchor {parts.fragment!r}")

index = pages.get("index.html")
if index is not None:
    linked = {urlsplit(ref).path for _, ref in index.refs}
    for topic in topics:
        if f"{topic}.html" not in linked:
            faults.append(f"index.html: no link to {topic}.html")

for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
if [ $status -eq 0 ]; then echo "guide: $(ls "$guide"/*.html | wc -l) pages checked"; fi
exit $status
