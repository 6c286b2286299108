#!/usr/bin/python3
"""The published site as its readers get it, on the sample school scheduled and with its duties.

  check-site.py VANTOREL_CLI SAMPLE.vtr SCREENS_DIR

Every page parses as HTML5 without an error and links only to files of the site; every calendar
parses and holds, in the term's first week, one event per lesson and duty shown on its page. Then
headless Chromium opens every page from the disk at phone (390 px) and desktop (1366 px) width:
no console error, no request leaving the folder, nothing wider than the screen; the index's search
finds a name typed with plain letters; a section page prints on one A4 page. Screenshots of a
section page at both widths and of its printout go to SCREENS_DIR.

Then the same sample with rooms (its source, SAMPLE.json, given home rooms, laboratories, a computer
room and a gym whose names need escaping): every page again parses and links within the site, each
room's page is reached from the index and shows the room's name as it was given, every calendar
event in a room has it as LOCATION, and the room pages with a section's and a teacher's open in
Chromium at both widths; screenshots of a laboratory's page go to SCREENS_DIR.

Exit 77 (skipped) only when chromium is not installed.
"""
import base64
import datetime
import html
import html.parser
import json
import os
import pathlib
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

TERM_START = "2026-09-06"  # a Sunday: the term's first week holds every school day once
TERM_END = "2026-12-31"
failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text, file=sys.stderr)


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        sys.exit(f"{' '.join(map(str, command))}: exit {result.returncode}\n{result.stdout}{result.stderr}")


LAB = 'مختبر "أ" & <ب>'


def rooms_source(sample):
    """The sample's source with rooms: a home room per section, two laboratories, a computer room and
    a gym that cannot be used in the week's first period."""
    source = json.loads(pathlib.Path(sample).with_suffix(".json").read_text(encoding="utf-8"))
    sections = [f"{g['code']}{n}" for g in source["grades"] for n in range(1, g["sections"] + 1)]
    source["rooms"] = [{"name": "قاعة " + code, "home_sections": [code]} for code in sections] + [
        {"name": LAB, "code": "م1", "capacity": 24, "subjects": ["مختبر العلوم"]},
        {"name": "مختبر 2", "subjects": ["مختبر العلوم"]},
        {"name": "قاعة الحاسب", "subjects": ["الحاسب الآلي"]},
        {"name": "الملعب", "subjects": ["التربية البدنية"], "unavailable": [[1, 1]]},
    ]
    return source


def make_rooms_site(cli, sample, work):
    source = rooms_source(sample)
    (work / "rooms.json").write_text(json.dumps(source, ensure_ascii=False), encoding="utf-8")
    run(cli, "build", work / "rooms.json", "-o", work / "rooms-built.vtr")
    run(cli, "run", work / "rooms-built.vtr", "--improve", "-o", work / "rooms.vtr")
    site = work / "rooms-site"
    run(cli, "publish", work / "rooms.vtr", "-o", site, "--term-start", TERM_START, "--term-end", TERM_END)
    return site, [room["name"] for room in source["rooms"]]


def make_site(cli, sample, work):
    run(cli, "run", sample, "--improve", "-o", work / "run.vtr")
    run(cli, "backups", work / "run.vtr", "-o", work / "school.vtr")
    site = work / "site"
    run(cli, "publish", work / "school.vtr", "-o", site, "--term-start", TERM_START, "--term-end", TERM_END)
    # Someone's folder is refused and left as it was; so is a term that ends before it starts.
    foreign = work / "foreign"
    foreign.mkdir()
    (foreign / "notes.txt").write_text("mine")
    refusals = ((2, ["-o", foreign]), (1, ["-o", work / "new", "--term-start", TERM_END, "--term-end", TERM_START]))
    for code, arguments in refusals:
        result = subprocess.run([cli, "publish", work / "school.vtr", *arguments], capture_output=True, timeout=60)
        if result.returncode != code:
            fail(f"publish {arguments}: exit {result.returncode}, wanted {code}")
    if sorted(p.name for p in foreign.iterdir()) != ["notes.txt"] or (work / "new").exists():
        fail("a refused publish wrote files")
    return site


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.targets = []
        self.booked = 0

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for name in ("href", "src"):
            if attrs.get(name) is not None:
                self.targets.append(attrs[name])
        if tag == "td" and attrs.get("class") in ("s", "duty"):
            self.booked += 1


def check_files(site):
    import html5lib
    import icalendar
    from dateutil.rrule import rrulestr

    pages = sorted(site.glob("*.html"))
    booked = {}
    for page in pages:
        text = page.read_text(encoding="utf-8")
        parser = html5lib.HTMLParser(strict=True)
        try:
            parser.parse(text)
        except Exception as error:  # html5lib raises ParseError with the position
            fail(f"{page.name}: not valid HTML5: {error}")
        links = Links()
        links.feed(text)
        booked[page.stem] = links.booked
        for target in links.targets:
            path = target.split("#")[0]
            if re.match(r"^[a-z][a-z0-9+.-]*:", path) or path.startswith("/") or ".." in path:
                fail(f"{page.name}: a link leaves the site: {target}")
            elif path and not (site / path).is_file():
                fail(f"{page.name}: a link to a missing file: {target}")
    style = (site / "style.css").read_text(encoding="utf-8")
    if re.search(r"url\(|@import|@font-face", style):
        fail("style.css loads something")

    week_start = datetime.datetime.fromisoformat(TERM_START)
    calendars = sorted(site.glob("*.ics"))
    owners = [p for p in pages if p.name.startswith(("section-", "teacher-"))]
    if len(calendars) != len(owners):
        fail(f"{len(calendars)} calendars for {len(owners)} section and teacher pages")
    for ics in calendars:
        calendar = icalendar.Calendar.from_ical(ics.read_bytes())
        in_first_week = 0
        for event in calendar.walk("VEVENT"):
            start = event.decoded("DTSTART")
            rule = rrulestr(event["RRULE"].to_ical().decode(), dtstart=start)
            in_first_week += len(rule.between(week_start, week_start + datetime.timedelta(days=7), inc=True))
        if in_first_week != booked[ics.stem]:
            fail(f"{ics.name}: {in_first_week} events in the first week, its page shows {booked[ics.stem]} lessons")
    return pages


class Browser:
    """Chromium driven through the DevTools protocol on a pipe: no port, no extra package."""

    def __init__(self, profile):
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()

        def pipes():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        self.process = subprocess.Popen(
            ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--no-first-run",
             "--no-default-browser-check", "--disable-extensions", "--disable-background-networking",
             "--disable-component-update", "--remote-debugging-pipe", f"--user-data-dir={profile}", "about:blank"],
            pass_fds=(3, 4), preexec_fn=pipes, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.call(domain + ".enable", session=True)

    def send(self, method, params, session):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        return self.next_id

    def receive(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                raise TimeoutError("chromium did not answer")
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("chromium closed the pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=False, timeout=30):
        wanted = self.send(method, params, session)
        deadline = time.monotonic() + timeout
        while True:
            message = self.receive(deadline)
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def wait_for(self, method, timeout=30):
        deadline = time.monotonic() + timeout
        for i, message in enumerate(self.events):
            if message.get("method") == method:
                del self.events[: i + 1]
                return message
        while True:
            message = self.receive(deadline)
            if message.get("method") == method:
                return message
            self.events.append(message)

    def open(self, url):
        self.events.clear()
        self.call("Page.navigate", {"url": url}, session=True)
        self.wait_for("Page.loadEventFired")
        # Whatever the page logs while it loads has arrived once an evaluation after it answers.
        self.evaluate("1")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True}, session=True)
        return result["result"].get("value")

    def close(self):
        try:
            self.send("Browser.close", {}, False)
            self.process.wait(timeout=10)
        except Exception:
            self.process.kill()
            self.process.wait()


def problems_of(events, site_url):
    for message in events:
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            yield "console error: " + " ".join(str(arg.get("value")) for arg in params.get("args", []))
        elif method == "Runtime.exceptionThrown":
            yield "script error: " + params["exceptionDetails"].get("text", "")
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            yield "error: " + params["entry"].get("text", "")
        elif method == "Network.requestWillBeSent":
            url = params["request"]["url"]
            if not url.startswith(site_url) and not url.startswith("data:") and url != "about:blank":
                yield "a request leaves the folder: " + url
        elif method == "Network.loadingFailed":
            yield "a load failed: " + params.get("errorText", "")


def plain(text):
    """What a person may type for a name: the plain alef, heh for teh marbuta, yeh for alef maksura."""
    return re.sub("[أإآ]", "ا", text).replace("ة", "ه").replace("ى", "ي")


def check_rooms(site, pages, rooms):
    """Each room has its page, linked from the index, titled with its name; events in rooms name them."""
    import icalendar

    index = (site / "index.html").read_text(encoding="utf-8")
    for number, name in enumerate(rooms, 1):
        page = site / f"room-{number}.html"
        if page not in pages:
            fail(f"{name}: no page {page.name}")
            continue
        if f'href="{page.name}"' not in index:
            fail(f"{page.name} is not linked from the index")
        title = re.search(r"<h1>(.*?)</h1>", page.read_text(encoding="utf-8"), re.S)
        if title is None or html.unescape(title.group(1)) != name:
            fail(f"{page.name}: titled {title and title.group(1)!r}, not {name!r}")
    in_rooms = 0
    for ics in sorted(site.glob("*.ics")):
        for event in icalendar.Calendar.from_ical(ics.read_bytes()).walk("VEVENT"):
            location = event.get("LOCATION")
            if location is None:
                continue
            in_rooms += 1
            if str(location) not in rooms:
                fail(f"{ics.name}: LOCATION {str(location)!r} is no room of the school")
    if in_rooms == 0:
        fail("no calendar event has a LOCATION")
    # The laboratory's name as the reader's browser shows it: given in markup characters, read back whole.
    lab = site / f"room-{rooms.index(LAB) + 1}.html"
    if "<ب>" in lab.read_text(encoding="utf-8"):
        fail(f"{lab.name}: the room's name went into the page unescaped")
    return lab.name


def check_in_browser(site, pages, screens, profile, shots=None, whole=True):
    """`shots`: page name -> picture name, taken at both widths; `whole`: the search and the printout too."""
    shots = shots if shots is not None else {"section-1.html": "publish-section"}
    browser = Browser(profile)
    site_url = site.as_uri() + "/"
    try:
        for width, height in ((390, 844), (1366, 900)):
            browser.call("Emulation.setDeviceMetricsOverride",
                         {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 700},
                         session=True)
            for page in pages:
                browser.open(site_url + page.name)
                for problem in problems_of(browser.events, site_url):
                    fail(f"{page.name} at {width} px: {problem}")
                overflow = browser.evaluate("document.documentElement.scrollWidth - window.innerWidth")
                if overflow > 0:
                    fail(f"{page.name} at {width} px: {overflow} px wider than the screen")
                today = browser.evaluate(
                    "document.querySelectorAll('tr.today').length === "
                    "document.querySelectorAll('tr[data-wd=\"' + new Date().getDay() + '\"]').length")
                if not today:
                    fail(f"{page.name}: today's row is not marked")
            for page, picture in shots.items():
                browser.open(site_url + page)
                shot = browser.call("Page.captureScreenshot", {"format": "png"}, session=True)["data"]
                (screens / f"{picture}-{width}.png").write_bytes(base64.b64decode(shot))
        if not whole:
            return

        browser.open(site_url + "index.html")
        name = browser.evaluate("document.querySelector('#teachers li').textContent")
        shown = browser.evaluate(
            "(function (typed) { var box = document.getElementById('q'); box.value = typed;"
            " box.dispatchEvent(new Event('input'));"
            " return Array.prototype.filter.call(document.querySelectorAll('ul.links li'),"
            " function (li) { return !li.hidden; }).map(function (li) { return li.textContent; }); })("
            + json.dumps(plain(name)) + ")")
        total = browser.evaluate("document.querySelectorAll('ul.links li').length")
        if name not in shown or len(shown) >= total:
            fail(f"the search for {plain(name)!r} shows {shown} of {total} entries")

        browser.open(site_url + "section-1.html")
        pdf = base64.b64decode(browser.call("Page.printToPDF", {"preferCSSPageSize": True, "printBackground": True},
                                            session=True, timeout=60)["data"])
        (screens / "publish-print.pdf").write_bytes(pdf)
        info = subprocess.run(["pdfinfo", screens / "publish-print.pdf"], capture_output=True, text=True).stdout
        if not re.search(r"^Pages:\s+1$", info, re.M):
            fail("a section's timetable does not print on one page:\n" + info)
        if not re.search(r"^Page size:\s+841\.\d+ x 59[45]", info, re.M):
            fail("the printout is not A4 landscape:\n" + info)
        subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", screens / "publish-print.pdf",
                        screens / "publish-print"], check=True)
    finally:
        browser.close()


def main():
    cli, sample, screens = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    if shutil.which("chromium") is None:
        print("chromium is not installed (scripts/install-deps installs it)")
        return 77
    screens.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        site = make_site(cli, sample, work)
        pages = check_files(site)
        check_in_browser(site, pages, screens, work / "profile")

        rooms_site, rooms = make_rooms_site(cli, sample, work)
        room_pages = check_files(rooms_site)
        lab = check_rooms(rooms_site, room_pages, rooms)
        shown = [p for p in room_pages if p.name.startswith("room-") or
                 p.name in ("index.html", "section-1.html", "teacher-1.html")]
        check_in_browser(rooms_site, shown, screens, work / "profile-rooms", {lab: "publish-room"}, whole=False)
    print(f"{len(pages)} pages checked, {len(room_pages)} with rooms; {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
