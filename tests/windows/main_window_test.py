"""orvanta.exe under Wine in Xvfb: the main window's start state, a calculation of each quantity,
the keyboard-only path, the arithmetic error box, the answer copied, the single-line paste, the
precision buttons' hints, the buttons' cursor and the three ways to end the program.

    python3 main_window_test.py ORVANTA_EXE PROBE_EXE [--report PATH]
"""
import sys
import time
import unittest

import test_report
from orvanta_under_test import Orvanta
from wine_desktop import (EM_GETSEL, WM_CLOSE, Session, centre, in_wine_prefix, rectangle,
                          wait_until)

ORVANTA = PROBE = None
FIGURES = ["r1", "r2", "r3", "r4", "r5", "r6", "r10", "r7", "r8", "r9"]
PICTURES = ["kvadrat", "krug", "para", "paral", "piramid", "primo", "romb", "piramid2", "tra",
            "tri", "cil", "kub", "okta"]


def padded(answer):
    """An answer as Label8 shows it: right-aligned in 40 characters."""
    return answer.rjust(40)


class ProgramTest(unittest.TestCase):
    """Each test starts the program afresh; the session (display, probe) is shared."""

    @classmethod
    def setUpClass(cls):
        cls.session = Session(PROBE)

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        self.app = Orvanta(self.session, ORVANTA)
        self.addCleanup(lambda: self.app.end())


class StartState(ProgramTest):
    def test_window_frame_title_place_and_owner(self):
        main = self.session.probe.describe(self.app.main)
        self.assertEqual(main["text"], "Orvanta v2.2")
        self.assertEqual(rectangle(main, "window")[:2], (146, 114))
        self.assertEqual(rectangle(main)[2:], (609, 320))
        style = int(main["style"])
        self.assertFalse(style & 0x00020000, "a minimize box")   # WS_MINIMIZEBOX
        self.assertFalse(style & 0x00010000, "a maximize box")   # WS_MAXIMIZEBOX
        self.assertFalse(style & 0x00040000, "a sizing border")  # WS_THICKFRAME
        self.assertTrue(style & 0x00080000, "no system menu")    # WS_SYSMENU: the close box
        application = self.app.application_window()
        facts = self.session.probe.describe(application)
        self.assertEqual(facts["text"], "orvanta")  # the title from orvanta.exe
        # Never seen as a window: hidden, or shown without an area to carry the taskbar entry.
        self.assertTrue(facts["visible"] == "0" or 0 in rectangle(facts, "window")[2:], facts)
        self.assertEqual(int(main["owner"]), application)

    def test_checked_enabled_and_captions(self):
        checked = {name for name in FIGURES + ["n", "t", "pr", "pl", "ob"] if self.app.checked(name)}
        self.assertEqual(checked, {"r1", "n", "pr"})
        disabled = {name for name in FIGURES if self.app.facts(name)["enabled"] == "0"}
        self.assertEqual(disabled, {"r7", "r8", "r9"})
        captions = {"r1": "Круг", "r2": "Квадрат", "r3": "Прямоугольник", "r4": "Триугольник",
                    "r10": "Ромб", "c": "Выбор фигуры", "d": "Точность ответа",
                    "GroupBox1": "Что подсчетать", "n": "Приблизительный", "t": "Точный",
                    "Button1": "Вычислить", "Button2": "О программе", "Button3": "Выход"}
        for name, caption in captions.items():
            self.assertEqual(self.app.text(name), caption, name)

    def test_fields_labels_formula_and_picture(self):
        texts = {"Label1": "Радиус (R)", "Label2": "", "Label3": "", "Label4": "",
                 "Label5": "Ответ:", "Label8": "", "for1": "P=2пr", "for2": "",
                 "Label6": "Расчёт идёт по формуле:", "Label9": "S - Площадь",
                 "Label10": "P - Периметр", "Label11": "V - Объём", "Label7": "П - 3.14 Const",
                 "Edit1": ""}
        for name, text in texts.items():
            self.assertEqual(self.app.text(name), text, name)
        visible = {name for name in ["Edit1", "Edit2", "Edit3", "Edit4"] + PICTURES
                   if self.app.facts(name)["visible"] == "1"}
        self.assertEqual(visible, {"Edit1", "krug"})
        self.assertEqual(self.app.facts("krug")["class"], "TImage")
        self.assertEqual(self.app.facts("Label1")["class"], "Static")
        self.assertEqual(self.app.focused(), "r1")

    def test_fields_and_answer_as_msaa_reads_them(self):
        edit = self.session.probe.accessible(self.app.control("Edit1"))
        self.assertEqual((edit["roletext"], edit["name"]), ("text", "Радиус (R)"))
        self.app.session.probe.set_text(self.app.control("Edit1"), "2")
        self.session.probe.click(self.app.control("Button1"))
        answer = self.session.probe.accessible(self.app.control("Label8"))
        self.assertEqual(answer["value"], padded("12.5600000000"))
        label = self.session.probe.accessible(self.app.control("Label5"))
        self.assertEqual(label["name"], "Ответ:")


class Calculation(ProgramTest):
    """One calculation of each quantity, by mouse and typed text, as on Linux."""
    CASES = [
        ("perimeter of a circle", ["pr", "r1"], ["2"], "12.5600000000"),
        ("area of a triangle", ["pl", "r4"], ["3", "4", "5"], "6.0000000000"),
        ("volume of a box", ["ob", "r3"], ["4", "2", "3"], "24.0000000000"),
    ]

    def test_each_quantity(self):
        for title, clicks, numbers, answer in self.CASES:
            with self.subTest(title):
                for name in clicks:
                    self.app.click(name)
                    wait_until(lambda: self.app.checked(name), 5, what=f"{name} checked")
                for field, number in enumerate(numbers, start=1):
                    self.app.fill(f"Edit{field}", number)
                shown = self.app.answer_after(lambda: self.app.click("Button1"))
                self.assertEqual(shown, padded(answer))


class Keyboard(ProgramTest):
    def press(self, *keys):
        self.app.display.key(*keys)

    def focus_becomes(self, name):
        return wait_until(lambda: self.app.focused() == name, 3, what=f"the focus on {name}")

    def test_tab_order_from_start(self):
        order = ["n", "Button1", "Button2", "Button3", "Edit1", "pr", "r1"]
        for name in order:
            self.press("Tab")
            self.focus_becomes(name)
        for name in reversed(order[:-1]):
            self.press("shift+Tab")
            self.focus_becomes(name)

    def test_arrows_check_the_figure_they_reach(self):
        self.press("Up")  # past the disabled r9, r8, r7 to the rhombus
        self.focus_becomes("r10")
        self.assertTrue(self.app.checked("r10"))
        self.assertEqual(self.app.facts("romb")["visible"], "1")
        self.press("Down")  # past the disabled ones again, round to r1
        self.focus_becomes("r1")
        self.assertEqual(self.app.text("for1"), "P=2пr")
        self.press("Down")
        self.focus_becomes("r2")
        self.assertTrue(self.app.checked("r2"))
        self.assertFalse(self.app.checked("r1"))
        self.assertEqual(self.app.facts("kvadrat")["visible"], "1")

    def test_keyboard_only_calculation_space_and_enter(self):
        for _ in range(5):
            self.press("Tab")
        self.focus_becomes("Edit1")
        self.app.display.type("2")
        self.press("Return")  # Enter in a field presses nothing
        self.assertEqual(self.app.text("Label8"), "")
        self.press("shift+Tab", "shift+Tab", "shift+Tab")
        self.focus_becomes("Button1")
        shown = self.app.answer_after(lambda: self.press("space"))
        self.assertEqual(shown, padded("12.5600000000"))
        self.press("Tab", "Tab", "Tab")
        self.focus_becomes("Edit1")
        self.press("End", "shift+Home")
        self.app.display.type("1")
        self.press("shift+Tab", "shift+Tab", "shift+Tab")
        self.focus_becomes("Button1")
        shown = self.app.answer_after(lambda: self.press("Return"))
        self.assertEqual(shown, padded("6.2800000000"))
        self.press("Tab", "Tab", "Tab", "Tab")
        self.focus_becomes("pr")
        self.press("Down")  # checks pl: area mode enables the ball
        self.focus_becomes("pl")
        self.assertTrue(self.app.checked("pl"))
        self.assertEqual(self.app.facts("r9")["enabled"], "1")


class ErrorBox(ProgramTest):
    def test_impossible_triangle(self):
        self.app.click("pl")
        self.app.click("r4")
        wait_until(lambda: self.app.checked("r4"), 5, what="r4 checked")
        for field, number in enumerate(["1", "1", "5"], start=1):
            self.app.fill(f"Edit{field}", number)
        self.app.click("Button1")
        box, caption, text = self.app.message_box()
        self.assertEqual(caption, "orvanta")
        self.assertEqual(text, "Invalid floating point operation.")
        facts = self.session.probe.describe(box)
        self.assertEqual(int(facts["owner"]), self.app.application_window())
        self.assertEqual(self.session.probe.describe(self.app.main)["enabled"], "0",
                         "the main window takes input while the box shows")
        self.assertEqual(self.app.text("Label8"), "")
        self.app.display.key("Return")  # OK
        wait_until(lambda: self.session.probe.describe(self.app.main)["enabled"] == "1", 5,
                   what="the main window enabled again")
        self.assertEqual(self.app.focused(), "Button1")
        self.app.fill("Edit3", "5")
        self.app.fill("Edit1", "3")
        self.app.fill("Edit2", "4")
        shown = self.app.answer_after(lambda: self.app.click("Button1"))
        self.assertEqual(shown, padded("6.0000000000"))


class Clipboard(ProgramTest):
    def test_answer_selected_and_copied(self):
        self.app.fill("Edit1", "2")
        self.app.answer_after(lambda: self.app.click("Button1"))
        left, top, width, height = rectangle(self.app.facts("Label8"))
        display = self.app.display
        display.drag((left + 1, top + height // 2), (left + width - 1, top + height // 2))
        selection = lambda: self.session.probe.send(self.app.control("Label8"), EM_GETSEL)
        wait_until(lambda: selection() >> 16 == 40, 3, what="the answer selected to its end")
        self.assertEqual(selection() & 0xFFFF, 0)
        self.session.probe.set_clipboard("something else")
        display.key("ctrl+c")
        copied = wait_until(lambda: self.session.probe.clipboard() != "something else"
                            and self.session.probe.clipboard(), 5, what="the copied answer")
        self.assertEqual(copied, padded("12.5600000000"))

    def test_paste_keeps_the_first_line(self):
        self.session.probe.set_clipboard("3\r\n4\r\n")
        self.app.click("Edit1")
        self.app.display.key("ctrl+v")
        wait_until(lambda: self.app.text("Edit1"), 5, what="the pasted text")
        self.assertEqual(self.app.text("Edit1"), "3")
        shown = self.app.answer_after(lambda: self.app.click("Button1"))
        self.assertEqual(shown, padded("18.8400000000"))


class Hints(ProgramTest):
    def shown_hint(self):
        """The text of the program's visible tooltip, or None."""
        for hwnd in self.session.probe.windows(self.app.pid, "tooltips_class32"):
            facts = self.session.probe.describe(hwnd)
            if facts["visible"] == "1":
                return facts["text"]
        return None

    def rest_on(self, name):
        """Moves the pointer onto the control from outside the window, and leaves it there."""
        self.app.display.move_away()
        self.app.display.move_to(*centre(self.app.facts(name)))

    def test_precision_buttons_show_their_hints_and_others_none(self):
        for name, hint in (("n", "Пи = 3.14"), ("t", "Пи = 3.141592....")):
            with self.subTest(name):
                self.rest_on(name)
                self.assertEqual(wait_until(self.shown_hint, 5, what=f"{name}'s hint"), hint)
                # It goes away by itself while the mouse still rests there.
                wait_until(lambda: self.shown_hint() is None, 10, what=f"{name}'s hint to go")
        self.rest_on("Button1")
        time.sleep(1.5)  # three times the delay after which n and t show theirs
        self.assertIsNone(self.shown_hint())


class Cursor(ProgramTest):
    def test_hand_over_the_three_buttons_only(self):
        # Another process's cursor has another handle under Wine, so the probe cannot ask for
        # the hand itself: the buttons share one cursor that is neither the label's arrow nor
        # the field's I-beam.
        def cursor_over(name):
            self.app.display.move_to(*centre(self.app.facts(name)))
            readings = []
            def settled():  # the same cursor twice, 0.2 s apart
                time.sleep(0.2)
                readings.append(self.session.probe.ask("cursor"))
                return len(readings) > 1 and readings[-1] == readings[-2]
            wait_until(settled, 5, interval=0, what=f"the cursor over {name} to settle")
            return readings[-1]
        buttons = {cursor_over(name) for name in ("Button1", "Button2", "Button3")}
        self.assertEqual(len(buttons), 1, buttons)
        others = {cursor_over(name) for name in ("Label5", "r1", "Edit1")}
        self.assertFalse(buttons & others, (buttons, others))


class Ending(ProgramTest):
    def test_exit_close_box_and_alt_f4_end_with_code_0(self):
        ways = [("Выход", lambda: self.app.click("Button3")),
                ("the close box", lambda: self.session.probe.post(self.app.main, WM_CLOSE)),
                ("Alt+F4", lambda: self.app.display.key("alt+F4"))]
        for index, (title, end) in enumerate(ways):
            with self.subTest(title):
                if index:
                    self.app.end()
                    self.app = Orvanta(self.session, ORVANTA)
                end()
                self.assertEqual(self.app.exit_code(timeout=10), 0)


if __name__ == "__main__":
    in_wine_prefix(sys.argv)
    ORVANTA, PROBE = sys.argv.pop(1), sys.argv.pop(1)
    test_report.main()
