"""orvanta.exe as the tests see it: its windows found by class, its controls by child id, and
what a user does to it (clicks and keys through xdotool on the X display)."""
from wine_desktop import (EM_GETSEL, IDOK, WM_CLOSE, WM_COMMAND, HarnessError, about_control_ids, centre, control_ids,
                          wait_until)

MAIN_CLASS = "TOrvanta"
ABOUT_CLASS = "TForm2"
APPLICATION_CLASS = "TApplication"
BOX_CLASS = "#32770"
BOX_TEXT_ID = 0xFFFF
IDS = control_ids()
ABOUT_IDS = about_control_ids()


class Orvanta:
    def __init__(self, session, program, show=1, wait_visible=True, expect_main=True):
        self.session = session
        self.probe = session.probe
        self.display = session.display
        self.pid = session.launch(program, show)
        self._controls = {}
        self.main = self.window(MAIN_CLASS, visible=wait_visible, timeout=30) if expect_main else None

    # Finding windows.
    def window(self, class_name, visible=True, timeout=10.0):
        """The process's top-level window of that class (visible, when asked), within `timeout`."""
        def found():
            for hwnd in self.probe.windows(self.pid, class_name):
                if not visible or self.probe.describe(hwnd)["visible"] == "1":
                    return hwnd
            return None
        return wait_until(found, timeout, what=f"a {'visible ' if visible else ''}{class_name} window")

    def application_window(self):
        return self.window(APPLICATION_CLASS, visible=False)

    def about(self, visible=True):
        return self.window(ABOUT_CLASS, visible=visible)

    def control(self, name):
        if name not in self._controls:
            hwnd = self.probe.child(self.main, IDS[name])
            if not hwnd:
                raise HarnessError(f"the main window has no child with id {IDS[name]} ({name})")
            self._controls[name] = hwnd
        return self._controls[name]

    def about_control(self, name):
        hwnd = self.probe.child(self.about(visible=False), ABOUT_IDS[name])
        if not hwnd:
            raise HarnessError(f"the about window has no child with id {ABOUT_IDS[name]} ({name})")
        return hwnd

    def facts(self, name):
        return self.probe.describe(self.control(name))

    def text(self, name):
        return self.facts(name)["text"]

    def checked(self, name):
        return self.facts(name)["checked"] == "1"

    def focused(self):
        """The name of the focused control of the main window, or the focused window's handle."""
        hwnd = self.probe.focus(self.main)["focus"]
        names = {self.control(name): name for name in IDS}
        return names.get(hwnd, hwnd)

    def message_box(self, timeout=10.0):
        """The visible message box of the program: (its handle, caption, text)."""
        box = self.window(BOX_CLASS, timeout=timeout)
        return box, self.probe.text(box), self.probe.text(self.probe.child(box, BOX_TEXT_ID))

    def close_message_box(self, box):
        self.probe.post(box, WM_COMMAND, IDOK)
        wait_until(lambda: box not in self.probe.windows(self.pid, BOX_CLASS)
                   or self.probe.describe(box)["visible"] == "0",
                   what="the message box to close")

    # What a user does.
    def click(self, name):
        self.display.click(*centre(self.facts(name)))

    def click_at(self, hwnd):
        self.display.click(*centre(self.probe.describe(hwnd)))

    def fill(self, name, text):
        """Replaces a field's text as a user does: click into it, select it all, type."""
        self.click(name)
        self.display.key("End", "shift+Home")
        wait_until(lambda: self._all_selected(name), 3, what=f"{name}'s text to be selected")
        self.display.key("BackSpace")
        if text:
            self.display.type(text)
        wait_until(lambda: self.text(name) == text, 5, what=f"{name} to read {text!r}")

    def _all_selected(self, name):
        value = self.probe.send(self.control(name), EM_GETSEL)  # start | end << 16
        return (value & 0xFFFF) == 0 and (value >> 16) == len(self.text(name))

    def answer_after(self, action):
        """Label8's text once `action` has changed it (or after 5 s, unchanged)."""
        before = self.text("Label8")
        action()
        try:
            return wait_until(lambda: self.text("Label8") != before and self.text("Label8"), 5,
                              what="a new answer")
        except HarnessError:
            return self.text("Label8")

    def exit_code(self, timeout=10.0):
        return self.probe.exit_code(self.pid, timeout)

    def end(self):
        """Ends the program after a test, whatever state the test left: its boxes are answered
        and its windows closed; after 5 s it is terminated, so that nothing of it stays on the
        display for the next test."""
        if self.exit_code(timeout=0) is not None:
            return
        for class_name in (BOX_CLASS, ABOUT_CLASS, MAIN_CLASS):
            for hwnd in self.probe.windows(self.pid, class_name):
                self.probe.post(hwnd, WM_COMMAND if class_name == BOX_CLASS else WM_CLOSE,
                                IDOK if class_name == BOX_CLASS else 0)
        if self.exit_code(timeout=5) is None:
            self.probe.ask(f"terminate {self.pid}")
            self.exit_code(timeout=5)
