"""orvanta.exe's about window under Wine: its modal run (the main window disabled, the focus on
Memo1, Tab between Memo1 and Button1 only, Esc nothing), three ways to close it, shown again at
the same place; a link reaching the shell, and a link with nothing to open it.

    python3 about_window_test.py ORVANTA_EXE PROBE_EXE [--report PATH]

A link goes ShellExecuteW -> the prefix's association (HKCR\\http, HKCR\\mailto: winebrowser)
-> winebrowser -> the Linux program named in HKCU\\Software\\Wine\\WineBrowser (Browsers for
web addresses, Mailers for mail). The test names a recorder script there, which writes down what
it receives. With the associations deleted, ShellExecuteW finds nothing (SE_ERR_NOASSOC) and the
program shows its box. The test puts the registry back as it was.
"""
import subprocess
import sys
import unittest

import test_report
from orvanta_under_test import Orvanta
from wine_desktop import WINE, WM_CLOSE, Session, in_wine_prefix, rectangle, wait_until

ORVANTA = PROBE = None
BROWSER_KEY = r"HKCU\Software\Wine\WineBrowser"
ASSOCIATION = '"C:\\windows\\system32\\winebrowser.exe" "%1"'


def reg(*arguments):
    subprocess.run([WINE, "reg", *arguments, "/f"], check=True, timeout=60,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class AboutWindow(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = Session(PROBE)

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        self.app = Orvanta(self.session, ORVANTA)
        self.probe = self.session.probe
        self.addCleanup(lambda: self.app.end())

    def open_about(self):
        self.app.click("Button2")
        about = self.app.about()
        wait_until(lambda: self.probe.describe(self.app.main)["enabled"] == "0", 5,
                   what="the main window disabled")
        return about

    def closed(self, about):
        wait_until(lambda: self.probe.describe(about)["visible"] == "0", 5,
                   what="the about window hidden")
        wait_until(lambda: self.probe.describe(self.app.main)["enabled"] == "1", 5,
                   what="the main window enabled again")
        wait_until(lambda: self.probe.focus(self.app.main)["active"] == self.app.main, 5,
                   what="the main window active again")

    def test_modal_run(self):
        about = self.open_about()
        facts = self.probe.describe(about)
        self.assertEqual(facts["text"], "О Программе Orvanta v2.2")
        self.assertEqual(rectangle(facts, "window")[:2], (208, 141))
        self.assertEqual(rectangle(facts)[2:], (397, 169))
        self.assertEqual(int(facts["owner"]), self.app.application_window())
        memo, button = self.app.about_control("Memo1"), self.app.about_control("Button1")
        self.assertEqual(self.probe.focus(about)["focus"], memo)
        self.app.display.key("Tab")
        wait_until(lambda: self.probe.focus(about)["focus"] == button, 3, what="Button1 focused")
        self.app.display.key("Tab")
        wait_until(lambda: self.probe.focus(about)["focus"] == memo, 3, what="Memo1 focused")
        self.app.display.type("x")
        self.assertNotIn("x", self.probe.text(memo)[:1])
        self.app.display.key("Tab", "Escape")  # Esc on Button1: nothing
        self.assertEqual(self.probe.describe(about)["visible"], "1")
        # The main window takes no click while the about window shows.
        self.app.click("Button3")
        self.assertIsNone(self.app.exit_code(timeout=0.5))
        self.assertEqual(self.probe.describe(about)["visible"], "1")

    def test_three_ways_to_close_and_shown_again_at_the_same_place(self):
        first = self.open_about()
        place = self.probe.describe(first)["window"]
        ways = [("Закрыть", lambda about: self.app.click_at(self.app.about_control("Button1"))),
                ("the close box", lambda about: self.probe.post(about, WM_CLOSE)),
                ("Alt+F4", lambda about: self.app.display.key("alt+F4"))]
        for index, (title, close) in enumerate(ways):
            with self.subTest(title):
                about = first if index == 0 else self.open_about()
                self.assertEqual(about, first, "a new window, not the same one shown again")
                self.assertEqual(self.probe.describe(about)["window"], place)
                close(about)
                self.closed(about)
        self.assertIsNone(self.app.exit_code(timeout=0), "closing the about window ended the program")

    def test_links_reach_the_shell(self):
        record = self.session.scratch / "opened.txt"
        recorder = self.session.scratch / "recorder.sh"
        recorder.write_text(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{record}"\n')
        recorder.chmod(0o755)
        reg("add", BROWSER_KEY, "/v", "Browsers", "/d", str(recorder))
        reg("add", BROWSER_KEY, "/v", "Mailers", "/d", str(recorder))
        self.addCleanup(reg, "delete", BROWSER_KEY)
        about = self.open_about()
        lines = lambda: record.read_text().splitlines() if record.exists() else []
        self.app.click_at(self.app.about_control("Label3"))
        wait_until(lambda: len(lines()) >= 1, 10, what="the web link at the opener")
        self.app.click_at(self.app.about_control("Label4"))
        wait_until(lambda: len(lines()) >= 2, 10, what="the mail link at the opener")
        # winebrowser hands a web address on with the path "/" made explicit.
        self.assertEqual(lines(), ["http://orvanta.example.org/", "mailto:team@orvanta.example.org"])
        self.assertEqual(self.probe.describe(about)["visible"], "1")
        self.assertEqual(self.probe.windows(self.app.pid, "#32770"), [])

    def test_a_link_with_nothing_to_open_it(self):
        for scheme in ("http", "mailto"):
            reg("delete", f"HKCR\\{scheme}")
            self.addCleanup(reg, "add", f"HKCR\\{scheme}\\shell\\open\\command", "/ve", "/d", ASSOCIATION)
            self.addCleanup(reg, "add", f"HKCR\\{scheme}", "/v", "URL Protocol", "/d", "")
        about = self.open_about()
        cases = [("Label3", "Не удалось открыть сайт orvanta.example.org: не найдена программа, "
                            "которая открывает веб-страницы."),
                 ("Label4", "Не удалось написать на адрес team@orvanta.example.org: не найдена "
                            "почтовая программа.")]
        for label, expected in cases:
            with self.subTest(label):
                self.app.click_at(self.app.about_control(label))
                box, caption, text = self.app.message_box()
                self.assertEqual((caption, text), ("orvanta", expected))
                self.app.close_message_box(box)
                self.assertEqual(self.probe.describe(about)["visible"], "1")
                self.assertEqual(self.probe.describe(self.app.main)["enabled"], "0")


if __name__ == "__main__":
    in_wine_prefix(sys.argv)
    ORVANTA, PROBE = sys.argv.pop(1), sys.argv.pop(1)
    test_report.main()
