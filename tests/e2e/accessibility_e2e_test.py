#!/usr/bin/python3
"""The built program as a screen reader meets it: a private X server (Xvfb), a private D-Bus
session with the AT-SPI bus and registry, and this client walking the tree and listening to
the events through pyatspi, as Orca does.

    dbus-run-session -- /usr/bin/python3 accessibility_e2e_test.py PATH_TO_ORVANTA

The steps run in order on one running program: the start window (its tree is printed), the
keyboard focus, switching to volume and the cylinder, Compute, the error box, the about window
with its links, and Exit. Links open through a fake xdg-open on PATH that logs its arguments.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import warnings
from pathlib import Path

# pyatspi and gi use calls that newer libraries deprecate; that is not this test's to fix.
warnings.filterwarnings("ignore", category=DeprecationWarning)
warnings.filterwarnings("ignore", category=ImportWarning)

SOURCE_ROOT = Path(__file__).resolve().parents[2]
TIMEOUT = 15.0  # seconds to wait for any one thing to happen


def author_constants():
    """The shown texts and links of the about window, as calculator/application/author.h defines them."""
    text = (SOURCE_ROOT / "calculator" / "application" / "author.h").read_text(encoding="utf-8")
    return dict(re.findall(r'\b(k\w+)\s*=\s*"([^"]*)"', text))


class Desktop:
    """Xvfb, the accessibility bus, a fake link opener and the program, started in that order."""

    def __init__(self, program):
        self.workdir = Path(tempfile.mkdtemp(prefix="orvanta-a11y-"))
        self.processes = []
        self.program = program
        self.process = None
        try:
            self.prepare()
        except BaseException:
            self.stop()
            raise

    def prepare(self):
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                    "-noreset", "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            os.environ["DISPLAY"] = ":" + displayfd.readline().strip()
        runtime = self.workdir / "runtime"
        runtime.mkdir(mode=0o700)
        os.environ["XDG_RUNTIME_DIR"] = str(runtime)
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_until(self.accessibility_bus_is_up, "the AT-SPI bus launcher")

        self.opened_log = self.workdir / "opened.log"
        fake_bin = self.workdir / "bin"
        fake_bin.mkdir()
        opener = fake_bin / "xdg-open"
        opener.write_text(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{self.opened_log}"\n')
        opener.chmod(0o755)
        self.program_environment = dict(os.environ)
        for desktop_hint in ("BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP",
                             "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"):
            self.program_environment.pop(desktop_hint, None)
        self.program_environment.update({
            "PATH": f"{fake_bin}:{os.environ.get('PATH', '/usr/bin:/bin')}",
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })

    def start(self, argv, **options):
        process = subprocess.Popen(argv, stdin=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    @staticmethod
    def accessibility_bus_is_up():
        from gi.repository import Gio, GLib
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", ("org.a11y.Bus",)), GLib.VariantType("(b)"),
                              Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]

    def start_program(self):
        self.process = self.start([self.program], env=self.program_environment)

    def opened(self):
        return self.opened_log.read_text().splitlines() if self.opened_log.exists() else []

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.workdir, ignore_errors=True)


def pump():
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(condition, what, timeout=TIMEOUT):
    """Runs the event loop until `condition()` holds; fails after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.01)


def role_name(accessible):
    """The role as at-spi2-core 2.46 names it ("push button"), on every release: 2.56 renames
    some roles ("button"), while pyatspi's own constant names stay."""
    import pyatspi
    role = pyatspi.Role(int(accessible.getRole()))  # named by pyatspi's own table
    return str(role).removeprefix("ROLE_").lower().replace("_", " ")


class Node:
    """One object of the tree as read at one moment, with its subtree: one pass over the bus
    instead of a round trip for every question a check asks."""

    def __init__(self, accessible, depth=0):
        import pyatspi
        self.accessible = accessible
        self.depth = depth
        self.role = role_name(accessible)
        self.name = accessible.name
        self.description = accessible.description
        self.states = {pyatspi.stateToString(s) for s in accessible.getState().getStates()}
        self.children = [Node(accessible.getChildAtIndex(i), depth + 1)
                         for i in range(accessible.childCount)]

    def all(self):
        yield self
        for child in self.children:
            yield from child.all()

    def find(self, role, name=None):
        return [node for node in self.all()
                if node.role == role and (name is None or node.name == name)]

    def one(self, role, name):
        found = self.find(role, name)
        if len(found) != 1:
            raise AssertionError(f"{len(found)} objects {role} {name!r}, not one")
        return found[0]

    def labelled_by(self):
        import pyatspi
        return [relation.getTarget(0) for relation in self.accessible.getRelationSet()
                if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]

    def text(self):
        line = f"{'  ' * self.depth}[{self.role}] {self.name!r}"
        if self.description:
            line += f" ({self.description!r})"
        lines = [line + "  " + ",".join(sorted(self.states))]
        return "\n".join(lines + [child.text() for child in self.children])


def has_state(accessible, state):
    return accessible.getState().contains(state)


class Event:
    """What a listener saw, read when it arrived (the source may be gone later)."""

    def __init__(self, event):
        self.type = event.type
        self.source = event.source
        self.detail1 = event.detail1
        self.any_data = event.any_data
        try:
            self.role = role_name(event.source)
            self.name = event.source.name
        except Exception:  # a source that has gone away
            self.role = self.name = None


class AccessibilityEndToEnd(unittest.TestCase):
    """One program run, step by step; a step relies on the state the steps before it left."""

    program = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(cls.program)
        cls.addClassCleanup(cls.desktop.stop)  # also when the rest of the set-up fails
        import pyatspi
        cls.events = []
        cls.listener = lambda event: cls.events.append(Event(event))
        # Registered before the program starts, so it sends these events from the beginning.
        pyatspi.Registry.registerEventListener(
            cls.listener, "focus:", "object:state-changed:checked",
            "object:property-change:accessible-name", "object:text-changed", "window:activate",
            "object:state-changed:showing", "object:announcement")
        cls.desktop.start_program()
        cls.app = wait_until(cls.find_application, "the program on the AT-SPI bus")
        from gi.repository import Atspi
        cls.app.set_cache_mask(Atspi.Cache.NONE)  # every read asks the program
        cls.window = wait_until(lambda: cls.top_window("frame", "Orvanta v2.2"), "the main window")

    @classmethod
    def find_application(cls):
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "orvanta" and app.childCount > 0:
                return app
        return None

    @classmethod
    def top_window(cls, role, name=None):
        import pyatspi
        from gi.repository import GLib
        for i in range(cls.app.childCount):
            try:
                window = cls.app.getChildAtIndex(i)
                if (window is not None and role_name(window) == role
                        and (name is None or window.name == name)
                        and has_state(window, pyatspi.STATE_SHOWING)):
                    return window
            except GLib.Error:  # a window destroyed while it is being read (the error box)
                continue
        return None

    # ---- reading: AT-SPI carries no object names, so controls are found by role and name,
    # and the edits (the window's only text fields) by their order ----

    def tree(self, window=None):
        return Node(window or self.window)

    def edits(self, tree=None):
        return (tree or self.tree()).find("text")

    def press(self, node):
        action = node.accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn("Press", names, f"{node.role} {node.name!r} can be pressed")
        action.doAction(names.index("Press"))

    def wait_for_event(self, what, predicate):
        return wait_until(lambda: next((e for e in self.events if predicate(e)), None), what)

    def expect_layout(self, tree, edit_names, shown, picture, formula):
        edits = tree.find("text")
        self.assertEqual([edit.name for edit in edits], edit_names)
        self.assertEqual(["showing" in edit.states for edit in edits], shown)
        pictures = tree.find("image")
        self.assertEqual(len(pictures), 13)
        self.assertEqual([p.name for p in pictures if "showing" in p.states], [picture])
        self.assertIn(formula, [label.name for label in tree.find("label")])

    def expect_radio_buttons(self, tree, frame_name, names, checked, enabled):
        frame = tree.one("panel", frame_name)
        buttons = frame.children
        self.assertEqual([b.role for b in buttons], ["radio button"] * len(names))
        self.assertEqual([b.name for b in buttons], names)
        self.assertEqual([b.name for b in buttons if "checked" in b.states], checked)
        self.assertEqual([b.name for b in buttons if "enabled" in b.states], enabled)
        for button in buttons:
            self.assertEqual(button.accessible.parent, frame.accessible)
            self.assertEqual(button.labelled_by(), [frame.accessible],
                             f"{button.name} is a member of {frame_name}")

    # ---- the steps ----

    def test_1_start_window(self):
        tree = self.tree()
        print("\nThe start window as AT-SPI shows it:\n" + tree.text(), flush=True)
        figures = ["Круг", "Квадрат", "Прямоугольник", "Триугольник", "Паралелограмм",
                   "Трапеция", "Ромб", "Цилиндр", "Пирамида с усечёным верхом", "Шар"]
        self.expect_radio_buttons(tree, "Выбор фигуры", figures, ["Круг"], figures[:7])
        self.expect_radio_buttons(tree, "Точность ответа", ["Приблизительный", "Точный"],
                                  ["Приблизительный"], ["Приблизительный", "Точный"])
        self.expect_radio_buttons(tree, "Что подсчетать", ["Периметр", "Площадь", "Объём"],
                                  ["Периметр"], ["Периметр", "Площадь", "Объём"])
        self.assertEqual(len(tree.find("radio button")), 15)
        self.assertEqual([b.name for b in tree.find("push button")],
                         ["Вычислить", "О программе", "Выход"])
        self.assertEqual(tree.one("radio button", "Приблизительный").description, "Пи = 3.14")
        self.assertEqual(tree.one("radio button", "Точный").description, "Пи = 3.141592....")
        self.expect_layout(tree, ["Радиус (R)", "", "", ""], [True, False, False, False],
                           "Круг, радиус r", "P=2пr")
        self.assertEqual([label.name for label in self.edits(tree)[0].labelled_by()],
                         ["Радиус (R)"])
        self.assertEqual([label.name for label in tree.one("label", "P=2пr").labelled_by()],
                         ["Расчёт идёт по формуле:"])

    def test_2_focus_events_name_the_focused_control(self):
        import pyatspi
        window_id = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Orvanta v2.2$"],
            check=True, capture_output=True, text=True, timeout=TIMEOUT).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True,
                       timeout=TIMEOUT)
        self.wait_for_event("the window's activation",
                            lambda e: e.type == "window:activate" and e.name == "Orvanta v2.2")

        def key_moves_focus_to(key, name):
            self.events.clear()
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True,
                           timeout=TIMEOUT)
            event = self.wait_for_event(f"focus on {name} after {key}",
                                        lambda e: e.type == "focus:" and e.name == name)
            self.assertEqual(event.role, "radio button")
            self.assertTrue(has_state(event.source, pyatspi.STATE_FOCUSED))

        key_moves_focus_to("Tab", "Приблизительный")
        key_moves_focus_to("shift+Tab", "Круг")
        key_moves_focus_to("Down", "Квадрат")  # the arrow checks it, as a click does
        self.wait_for_event("Квадрат checked", lambda e: e.type.startswith(
            "object:state-changed:checked") and e.name == "Квадрат" and e.detail1 == 1)
        self.expect_layout(self.tree(), ["", "Сторона (a)", "", ""],
                           [False, True, False, False], "Квадрат, все стороны a", "P=4a")

    def test_3_volume_and_the_cylinder(self):
        self.events.clear()
        self.press(self.tree().one("radio button", "Объём"))
        self.wait_for_event("Объём checked", lambda e: e.type.startswith(
            "object:state-changed:checked") and e.name == "Объём" and e.detail1 == 1)
        tree = self.tree()
        self.expect_radio_buttons(
            tree, "Выбор фигуры",
            ["Круг", "Куб", "Параллелепипед", "Пирамида", "Паралелограмм", "Трапеция", "Октаэдр",
             "Цилиндр", "Пирамида с усечёным верхом", "Шар"],
            ["Куб"],
            ["Куб", "Параллелепипед", "Пирамида", "Октаэдр", "Цилиндр",
             "Пирамида с усечёным верхом", "Шар"])
        self.expect_layout(tree, ["", "Сторона (a)", "", ""], [False, True, False, False],
                           "Куб, без буквенных обозначений", "V=a³")

        self.press(tree.one("radio button", "Цилиндр"))
        self.wait_for_event("the second edit renamed", lambda e: e.type.startswith(
            "object:property-change:accessible-name") and e.role == "text"
            and e.name == "Высота (H)")
        tree = self.tree()
        self.expect_layout(tree, ["Радиус (R)", "Высота (H)", "", ""],
                           [True, True, False, False],
                           "Цилиндр: высота h, радиус основания пунктиром без буквы",
                           "V=S*h=пr²*h")
        # The exponent is read in the formula, not met again on its own.
        self.assertNotIn("2", [label.name for label in tree.find("label")])

    def test_4_compute_announces_the_answer(self):
        tree = self.tree()
        radius, height = self.edits(tree)[:2]
        radius.accessible.queryEditableText().setTextContents("2")
        height.accessible.queryEditableText().setTextContents("5")
        self.events.clear()
        self.press(tree.one("push button", "Вычислить"))
        inserted = self.wait_for_event("the answer's text change", lambda e: e.type.startswith(
            "object:text-changed:insert") and e.role == "label")
        self.assertEqual(inserted.any_data, "62.8000000000")
        answer = inserted.source
        self.wait_for_event("the answer's name change", lambda e: e.type.startswith(
            "object:property-change:accessible-name") and e.source == answer)
        self.assertEqual(answer.name, "62.8000000000")
        self.assertEqual(answer.queryText().getText(0, -1), "62.8000000000")
        self.assertEqual([label.name for label in Node(answer).labelled_by()], ["Ответ:"])
        # Told to a screen reader wherever its focus is: from Qt 6.8 on as an announcement of
        # the answer, before as a notification under it that is shown (the Qt the program
        # runs on, as it tells the bus).
        qt = tuple(int(part) for part in self.app.get_toolkit_version().split(".")[:2])
        if qt >= (6, 8):
            told = self.wait_for_event("the answer announced", lambda e: e.type.startswith(
                "object:announcement") and e.source == answer)
            self.assertEqual(told.any_data, "Ответ: 62.8000000000")
        else:
            told = self.wait_for_event("the answer's notification shown", lambda e:
                                       e.type.startswith("object:state-changed:showing")
                                       and e.role == "notification")
            self.assertEqual(told.name, "Ответ: 62.8000000000")
            self.assertEqual(told.detail1, 1)

    def test_5_error_box_is_an_alert_with_its_text(self):
        self.press(self.tree().one("radio button", "Пирамида"))
        pyramid_fields = ["Первая сторона (a)", "Вторая сторона (b)", "Третья сторона (c)",
                          "Высота (H)"]
        wait_until(lambda: [e.name for e in self.edits()] == pyramid_fields, "the pyramid's fields")
        tree = self.tree()
        for edit, text in zip(self.edits(tree), ["1", "1", "5", "3"]):
            edit.accessible.queryEditableText().setTextContents(text)
        self.press(tree.one("push button", "Вычислить"))
        alert = self.tree(wait_until(lambda: self.top_window("alert"), "the error box"))
        self.assertEqual(alert.name, "orvanta")
        self.assertIn("Invalid floating point operation.",
                      [label.name for label in alert.find("label")])
        self.press(alert.one("push button", "OK"))
        wait_until(lambda: self.top_window("alert") is None, "the error box to close")
        self.assertIn("62.8000000000", [label.name for label in self.tree().find("label")])

    def test_6_about_window_links_memo_and_author(self):
        author = author_constants()
        self.press(self.tree().one("push button", "О программе"))
        about = self.tree(wait_until(lambda: self.top_window("dialog", "О Программе Orvanta v2.2"),
                                     "the about window"))
        memos = about.find("text")
        self.assertEqual(len(memos), 1)
        self.assertIn("read only", memos[0].states)
        self.assertNotIn("editable", memos[0].states)
        text = memos[0].accessible.queryText()
        content = text.getText(0, -1)
        self.assertEqual(len(content), text.characterCount)
        lines = content.split("\n")
        self.assertEqual(len(lines), 4)
        self.assertEqual(lines[0], "Программа предназначена для подсчёта периметра, площади и ")
        self.assertTrue(lines[1].startswith("объёма геометрических фигур. "))
        self.assertTrue(lines[2].endswith(" Первая версия вышла в сентябре 2001 "))
        self.assertEqual(lines[3], "года.")
        self.assertIn(author["kAuthorName"], [label.name for label in about.find("label")])

        links = about.find("link")
        self.assertEqual([link.name for link in links],
                         [author["kAuthorSiteShown"], author["kAuthorMailShown"]])
        for link in links:
            self.press(link)
        wait_until(lambda: len(self.desktop.opened()) >= 2, "the links handed to xdg-open")
        # Two opener processes: either may write first.
        self.assertCountEqual(self.desktop.opened(), [author["kWebLink"], author["kMailLink"]])
        self.assertIsNotNone(self.top_window("dialog", "О Программе Orvanta v2.2"))

        self.press(about.one("push button", "Закрыть"))
        wait_until(lambda: self.top_window("dialog") is None, "the about window to close")

    def test_7_exit_ends_the_program(self):
        self.press(self.tree().one("push button", "Выход"))
        self.assertEqual(self.desktop.process.wait(timeout=TIMEOUT), 0)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(f"usage: dbus-run-session -- {sys.argv[0]} PATH_TO_ORVANTA")
    AccessibilityEndToEnd.program = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2, warnings=False)  # keep the filters above
