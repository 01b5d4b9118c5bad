"""orvanta.exe's program shell under Wine: the application title from a renamed executable, the
launcher's show commands 3 and 7, and a start-up failure (a damaged picture): the task-modal
"Application Error" box and exit code 1.

    python3 shell_test.py ORVANTA_EXE DAMAGED_PICTURE_EXE PROBE_EXE [--report PATH]
"""
import shutil
import sys
import unittest

import test_report
from orvanta_under_test import Orvanta
from wine_desktop import (SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE, WM_CLOSE, Session,
                          in_wine_prefix, wait_until)

ORVANTA = DAMAGED = PROBE = None
WM_SYSCOMMAND, SC_RESTORE = 0x0112, 0xF120


class Shell(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = Session(PROBE)

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def end(self, app):
        self.session.probe.post(app.main, WM_CLOSE)
        self.assertEqual(app.exit_code(timeout=10), 0)

    def test_title_follows_a_renamed_executable(self):
        renamed = self.session.scratch / "CALC.V2.EXE"
        shutil.copy(ORVANTA, renamed)
        app = Orvanta(self.session, renamed)
        probe = self.session.probe
        self.assertEqual(probe.text(app.application_window()), "Calc")
        self.assertEqual(probe.text(app.main), "Orvanta v2.2")  # the window's own caption stays
        probe.click(app.control("pl"))
        probe.click(app.control("r4"))
        for field, number in enumerate(["1", "1", "5"], start=1):
            probe.set_text(app.control(f"Edit{field}"), number)
        probe.post_click(app.control("Button1"))  # posted: the box runs a modal loop
        box, caption, text = app.message_box()
        self.assertEqual((caption, text), ("Calc", "Invalid floating point operation."))
        app.close_message_box(box)
        self.end(app)

    def test_show_command_3_maximizes(self):
        app = Orvanta(self.session, ORVANTA, show=SW_SHOWMAXIMIZED)
        facts = self.session.probe.describe(app.main)
        self.assertEqual((facts["visible"], facts["maximized"]), ("1", "1"))
        self.end(app)

    def test_show_command_7_minimizes_without_activating(self):
        # As the toolkit the design was made with does it: the application is minimised (its
        # window carries the taskbar entry), which keeps the windows it owns hidden; nothing of
        # the program becomes active. Restoring the entry shows the main window at its place.
        app = Orvanta(self.session, ORVANTA, show=SW_SHOWMINNOACTIVE, wait_visible=False)
        probe = self.session.probe
        application = app.application_window()
        wait_until(lambda: probe.describe(application)["minimized"] == "1", 10,
                   what="the application minimized")
        self.assertEqual(probe.describe(app.main)["visible"], "0")
        focus = probe.focus(app.main)
        self.assertNotIn(focus["foreground"], (app.main, application))
        self.assertEqual(focus["active"], 0)
        probe.post(application, WM_SYSCOMMAND, SC_RESTORE)
        wait_until(lambda: probe.describe(app.main)["visible"] == "1", 10,
                   what="the main window shown on restoring")
        self.assertEqual(probe.describe(app.main)["window"].split(",")[:2], ["146", "114"])
        self.end(app)

    def test_damaged_picture_stops_the_start_with_code_1(self):
        app = Orvanta(self.session, DAMAGED, expect_main=False)
        box, caption, text = app.message_box(timeout=30)
        self.assertEqual(caption, "Application Error")
        self.assertRegex(text, r"^Exception \w+ in module orvanta_damaged_picture\.exe at [0-9A-F]+\.\n")
        mains = [h for h in self.session.probe.windows(app.pid, "TOrvanta")
                 if self.session.probe.describe(h)["visible"] == "1"]
        self.assertEqual(mains, [])
        app.close_message_box(box)
        self.assertEqual(self.session.probe.exit_code(app.pid, timeout=10), 1)


if __name__ == "__main__":
    in_wine_prefix(sys.argv)
    ORVANTA, DAMAGED, PROBE = sys.argv.pop(1), sys.argv.pop(1), sys.argv.pop(1)
    test_report.main()
