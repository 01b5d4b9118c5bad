"""orvanta.exe's windows under Wine compared pixel for pixel with the reference screenshots in
tests/windows/golden/96 and golden/192 (LogPixels 96 and 192), each window with the frame Wine
draws for it: at 96 dpi the start state, an answer, the error box and the about window; at 192
dpi the about window. Wine draws text with its own Tahoma (fonts-wine) for "MS Sans
Serif", so the references hold for the Wine and fonts-wine of the release they were taken on.

    python3 golden_screens_test.py ORVANTA_EXE PROBE_EXE [--report PATH]

ORVANTA_UPDATE_GOLDEN=1 rewrites the references from what the program shows now (cmake --build
BUILD --target update_windows_golden_screens); look at every rewritten PNG before committing it.
A mismatch leaves NAME-DPIdpi.actual.png and NAME-DPIdpi.diff.png in ORVANTA_GOLDEN_OUTPUT
(default: the working folder).
"""
import os
import pathlib
import shutil
import subprocess
import sys
import time
import unittest

import test_report
from orvanta_under_test import Orvanta
from wine_desktop import (HERE, WINE, HarnessError, Session, in_wine_prefix,
                          rectangle, wait_until)

ORVANTA = PROBE = None
GOLDEN = HERE / "golden"
UPDATING = os.environ.get("ORVANTA_UPDATE_GOLDEN") == "1"
OUTPUT = pathlib.Path(os.environ.get("ORVANTA_GOLDEN_OUTPUT", "."))
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"


def differing_pixels(expected, actual, diff):
    """compare -metric AE: the number of differing pixels; -1 when the sizes differ."""
    result = subprocess.run(["compare", "-metric", "AE", str(expected), str(actual), str(diff)],
                            capture_output=True, text=True, timeout=60)
    try:
        return int(float(result.stderr.split()[0]))
    except (ValueError, IndexError):
        return -1


def drawing_packages():
    """The Debian packages whose versions decide the pixels: Wine and the fonts it draws with."""
    result = subprocess.run(["dpkg-query", "-W", "-f", "${Package} ${Version}\n", "wine64",
                             "libwine", "fonts-wine"], capture_output=True, text=True, timeout=60)
    return result.stdout


def set_resolution(dpi):
    subprocess.run([WINE, "reg", "add", DESKTOP_KEY, "/v", "LogPixels", "/t", "REG_DWORD",
                    "/d", str(dpi), "/f"], check=True, timeout=60,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class GoldenScreens(unittest.TestCase):
    DPI = 96

    @classmethod
    def setUpClass(cls):
        cls.session = Session(PROBE)
        # Wine reads the resolution as each program starts; the tests run one at a time.
        set_resolution(cls.DPI)

    @classmethod
    def tearDownClass(cls):
        set_resolution(96)
        cls.session.close()

    def setUp(self):
        self.app = Orvanta(self.session, ORVANTA)
        self.probe = self.session.probe
        self.addCleanup(lambda: self.app.end())

    def shot(self, name, hwnd):
        """The window, its frame included, once it has stopped changing, as NAME.actual.png."""
        self.session.display.move_away()
        path = OUTPUT / f"{name}.actual.png"
        previous = OUTPUT / f"{name}.previous.png"
        area = rectangle(self.probe.describe(hwnd), "window")
        time.sleep(0.3)
        self.session.display.grab(area, previous)
        def settled():
            time.sleep(0.2)
            self.session.display.grab(area, path)
            same = differing_pixels(previous, path, "null:") == 0
            shutil.copy(path, previous)
            return same
        try:
            wait_until(settled, 10, interval=0, what=f"{name} to stop changing")
        finally:
            previous.unlink(missing_ok=True)
        return path

    def expect_screen(self, name, hwnd):
        actual = self.shot(f"{name}-{self.DPI}dpi", hwnd)
        reference = GOLDEN / str(self.DPI) / f"{name}.png"
        if UPDATING:
            reference.parent.mkdir(parents=True, exist_ok=True)
            shutil.move(actual, reference)
            (GOLDEN / "packages.txt").write_text(drawing_packages())
            return
        self.assertTrue(reference.exists(), f"no reference {reference}")
        diff = OUTPUT / f"{name}-{self.DPI}dpi.diff.png"
        count = differing_pixels(reference, actual, diff)
        taken_with = (GOLDEN / "packages.txt").read_text()
        packages = "" if drawing_packages() == taken_with else (
            f" The references were taken with\n{taken_with}and this machine has\n{drawing_packages()}")
        self.assertEqual(count, 0, f"{name}: {count} pixels differ from {reference} "
                                   f"(-1: another size); see {actual} and {diff}. If the change "
                                   "is deliberate, rewrite the references with ORVANTA_UPDATE_GOLDEN=1 "
                                   "and look at each before committing it." + packages)
        actual.unlink()
        diff.unlink(missing_ok=True)

    def test_about(self):
        self.app.click("Button2")
        about = self.app.about()
        self.session.display.key("Tab")  # the focus on «Закрыть»: no blinking caret in the memo
        wait_until(lambda: self.probe.focus(about)["focus"] == self.app.about_control("Button1"),
                   3, what="«Закрыть» focused")
        self.expect_screen("about", about)


class GoldenScreens96(GoldenScreens):
    DPI = 96

    def test_start(self):
        self.expect_screen("start", self.app.main)

    def test_answer(self):
        self.app.fill("Edit1", "2")
        self.app.answer_after(lambda: self.app.click("Button1"))
        self.expect_screen("answer", self.app.main)

    def test_error_box(self):
        self.app.click("pl")
        self.app.click("r4")
        for field, number in enumerate(["1", "1", "5"], start=1):
            self.app.fill(f"Edit{field}", number)
        self.app.click("Button1")
        box, _, _ = self.app.message_box()
        self.expect_screen("error_box", box)


class GoldenScreens192(GoldenScreens):
    # The main window at 192 dpi is left out: under Wine 8 its X window stays narrower than the
    # window (a black band right of x = 896 on the screen), which a reference would enshrine.
    DPI = 192


del GoldenScreens  # only the two resolutions run

if __name__ == "__main__":
    in_wine_prefix(sys.argv)
    ORVANTA, PROBE = sys.argv.pop(1), sys.argv.pop(1)
    if UPDATING and "--report" in sys.argv:
        sys.exit("updating the references writes no report")
    try:
        OUTPUT.mkdir(parents=True, exist_ok=True)
    except OSError as error:
        raise HarnessError(f"cannot write to {OUTPUT}: {error}")
    test_report.main()
