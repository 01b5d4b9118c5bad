"""The harness of the Win32 program's end-to-end tests: an X display, the probe inside Wine, real
input through xdotool and screenshots through ImageMagick's import.

The tests run inside the Wine prefix that tools/windows/wine-prefix.sh made for the run
(ORVANTA_WINEPREFIX) and on the display that display_fixture.py started (ORVANTA_TEST_DISPLAY_FILE
names the file holding it). Run by hand, a test makes both for itself. Every wait is bounded.
"""
import os
import pathlib
import re
import select
import shutil
import subprocess
import tempfile
import time

WINE = "/usr/lib/wine/wine64"
HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE.parents[1]

# Window messages and show commands the tests use.
WM_CLOSE = 0x0010
WM_COMMAND = 0x0111
EM_GETSEL = 0x00B0
IDOK = 1
SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE = 1, 3, 7


class HarnessError(Exception):
    pass


def wait_until(condition, timeout=10.0, interval=0.03, what="a condition"):
    """condition's first true value within `timeout` seconds; HarnessError after it."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise HarnessError(f"gave up waiting for {what} after {timeout} s")
        time.sleep(interval)


def control_ids():
    """The main window's controls' child ids: 100 + the control's index in ControlId."""
    header = (SOURCE / "calculator/model/form_definition.h").read_text(encoding="utf-8")
    body = re.search(r"enum class ControlId[^{]*\{(.*?)\};", header, re.S).group(1)
    body = re.sub(r"//[^\n]*", "", body)
    names = [name.strip() for name in body.split(",") if name.strip()]
    return {name: 100 + index for index, name in enumerate(names) if name != "Orvanta"}


def about_control_ids():
    header = (SOURCE / "windows/about/about_control_ids.h").read_text(encoding="utf-8")
    return {name: int(value) for name, value in re.findall(r"kAbout(\w+)Id = (\d+);", header)}


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")


def _unescape(field):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "r": "\r", "t": "\t"}.get(m.group(1), m.group(1)), field)


def windows_path(path):
    """A Linux path as a Windows program names it: Wine maps Z: to the root."""
    return "Z:" + str(pathlib.Path(path).resolve()).replace("/", "\\")


class Probe:
    """orvanta_probe.exe inside Wine, one command per line (tests/windows/probe/probe_main.cpp)."""

    def __init__(self, probe_exe, timeout=30.0):
        self._process = subprocess.Popen([WINE, str(probe_exe)], stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self._buffer = b""
        try:
            self.ask("windows 0 -", timeout=timeout)  # Wine's first start in a prefix is slow
        except HarnessError:
            self._process.kill()
            self._process.wait()
            raise

    def close(self):
        if self._process.poll() is None:
            try:
                self._process.stdin.write(b"quit\n")
                self._process.stdin.flush()
                self._process.wait(timeout=10)
            except (OSError, subprocess.TimeoutExpired):
                self._process.kill()
                self._process.wait()

    def ask(self, command, timeout=10.0):
        """The answer to one command, without its "ok "; HarnessError for "error ..."."""
        self._process.stdin.write((command + "\n").encode("utf-8"))
        self._process.stdin.flush()
        deadline = time.monotonic() + timeout
        while b"\n" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self._process.stdout], [], [], left)[0]:
                raise HarnessError(f"the probe did not answer {command!r} within {timeout} s")
            chunk = os.read(self._process.stdout.fileno(), 65536)
            if not chunk:
                raise HarnessError(f"the probe ended while answering {command!r}")
            self._buffer += chunk
        line, self._buffer = self._buffer.split(b"\n", 1)
        reply = line.decode("utf-8")
        if reply.startswith("error "):
            raise HarnessError(f"{command!r}: {_unescape(reply[6:])}")
        return reply[3:]

    def facts(self, command):
        return {key: _unescape(value)
                for key, value in (pair.split("=", 1) for pair in self.ask(command).split("\t"))}

    # Windows.
    def windows(self, pid, class_name):
        return [int(h) for h in self.ask(f"windows {pid} {escape(class_name)}").split()]

    def describe(self, hwnd):
        return self.facts(f"describe {hwnd}")

    def child(self, parent, control_id):
        return int(self.ask(f"child {parent} {control_id}"))

    def text(self, hwnd):
        return self.describe(hwnd)["text"]

    def focus(self, hwnd):
        return {key: int(value) for key, value in self.facts(f"focus {hwnd}").items()}

    def accessible(self, hwnd):
        return self.facts(f"accessible {hwnd}")

    # Actions.
    def click(self, hwnd):
        self.ask(f"click {hwnd}")

    def post_click(self, hwnd):
        self.ask(f"postclick {hwnd}")

    def set_text(self, hwnd, text):
        self.ask(f"settext {hwnd} {escape(text)}")

    def send(self, hwnd, message, wparam=0, lparam=0):
        return int(self.ask(f"send {hwnd} {message} {wparam} {lparam}"))

    def post(self, hwnd, message, wparam=0, lparam=0):
        self.ask(f"post {hwnd} {message} {wparam} {lparam}")

    def set_clipboard(self, text):
        self.ask(f"clipboard-set {escape(text)}")

    def clipboard(self):
        return _unescape(self.ask("clipboard-get"))

    # Processes.
    def launch(self, program, show=SW_SHOWNORMAL):
        return int(self.ask(f"launch {show} {escape(windows_path(program))}"))

    def exit_code(self, pid, timeout=10.0):
        """The process's exit code, or None while it still runs after `timeout` seconds."""
        answer = self.ask(f"wait {pid} {int(timeout * 1000)}", timeout=timeout + 10)
        return None if answer == "running" else int(answer)


class Display:
    """The X display the programs show on: real input through xdotool, pixels through import."""

    def __init__(self, name):
        self.name = name
        self.environment = dict(os.environ, DISPLAY=name)

    def _run(self, *command):
        subprocess.run(command, env=self.environment, check=True, timeout=30,
                       stdout=subprocess.DEVNULL)

    def click(self, x, y):
        self._run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")

    def drag(self, start, end):
        """Presses the left button at `start`, moves to `end` in steps, lets go there."""
        self._run("xdotool", "mousemove", "--sync", str(start[0]), str(start[1]), "mousedown", "1")
        for step in range(1, 5):
            x = start[0] + (end[0] - start[0]) * step // 4
            y = start[1] + (end[1] - start[1]) * step // 4
            time.sleep(0.05)
            self._run("xdotool", "mousemove", "--sync", str(x), str(y))
        time.sleep(0.05)
        self._run("xdotool", "mouseup", "1")

    def move_to(self, x, y):
        self._run("xdotool", "mousemove", "--sync", str(x), str(y))

    def move_away(self):
        self._run("xdotool", "mousemove", "--sync", "0", "0")

    def key(self, *keys):
        """Presses each key (xdotool's names: Tab, shift+Tab, Down, space, Return, alt+F4)."""
        for key in keys:
            self._run("xdotool", "key", "--delay", "40", key)

    def type(self, text):
        self._run("xdotool", "type", "--delay", "40", text)

    def grab(self, rectangle, path):
        """The screen's pixels in (left, top, width, height), as a PNG."""
        left, top, width, height = rectangle
        self._run("import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}",
                  "+repage", str(path))


def rectangle(facts, key="client"):
    return tuple(int(v) for v in facts[key].split(","))


def centre(facts, key="client"):
    left, top, width, height = rectangle(facts, key)
    return left + width // 2, top + height // 2


class _OwnDisplay:
    """An Xvfb for a test run by hand, outside ctest's fixture."""

    def __init__(self):
        read, write = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
            pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            self.name = ":" + pipe.readline().strip()

    def stop(self):
        self._server.terminate()
        self._server.wait(timeout=10)


# The programs under test, whose windows Wine draws unmanaged: Xvfb has no window manager, and
# Wine, which frames a managed window through the window manager, waits for one for 2 s each
# time such a window is hidden. Unmanaged, Wine draws the frame itself, so a screenshot shows
# the caption bar too. Set for these programs alone (AppDefaults), not for the whole prefix.
PROGRAMS_UNDER_TEST = ("orvanta.exe", "calc.v2.exe", "orvanta_damaged_picture.exe",
                       "startup_floor_win32.exe")


def _desktop_without_display():
    """Whether Wine's desktop process (explorer.exe) of this prefix runs without a display."""
    prefix = os.environ.get("WINEPREFIX", "")
    for process in pathlib.Path("/proc").iterdir():
        try:
            if b"explorer.exe" not in (process / "cmdline").read_bytes():
                continue
            environment = (process / "environ").read_bytes().split(b"\0")
        except OSError:
            continue
        if f"WINEPREFIX={prefix}".encode() in environment and \
                not any(v.startswith(b"DISPLAY=") for v in environment):
            return True
    return False


def prepare_prefix():
    """Writes the settings above into the running prefix's registry, in one reg import; then
    waits until the desktop process that making the prefix started without a display has
    ended (a few seconds after its last program): while it runs, a program started on the
    display cannot make a window ("no driver could be loaded"). The next program started with
    DISPLAY starts a desktop process on that display."""
    lines = ["REGEDIT4", ""]
    for program in PROGRAMS_UNDER_TEST:
        lines += [f"[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\{program}\\X11 Driver]",
                  '"Managed"="N"', ""]
    with tempfile.NamedTemporaryFile("w", suffix=".reg", delete=False) as settings:
        settings.write("\r\n".join(lines))
    try:
        subprocess.run([WINE, "reg", "import", windows_path(settings.name)], check=True,
                       timeout=60, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    finally:
        os.unlink(settings.name)
    wait_until(lambda: not _desktop_without_display(), 30, interval=0.2,
               what="Wine's desktop process without a display to end")


def display_name():
    """The fixture's display, or None when the test runs outside ctest."""
    state = os.environ.get("ORVANTA_TEST_DISPLAY_FILE")
    if state and pathlib.Path(state).exists():
        return pathlib.Path(state).read_text().split()[0]
    return None


def in_wine_prefix(argv):
    """Re-runs this script inside a prefix of its own when no test run's prefix is there."""
    if not os.environ.get("ORVANTA_WINEPREFIX"):
        script = SOURCE / "tools/windows/wine-prefix.sh"
        os.execv(str(script), [str(script), "python3", *argv])


class Session:
    """What one test file shares: the display, the probe, and a scratch folder."""

    def __init__(self, probe_exe):
        self._own_display = None
        name = display_name()
        if name is None:
            self._own_display = _OwnDisplay()
            name = self._own_display.name
        os.environ["DISPLAY"] = name
        self.display = Display(name)
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="orvanta-wine-test."))
        self._launched = []
        try:
            if self._own_display:
                prepare_prefix()
            self.probe = Probe(probe_exe)
        except Exception:
            self._remove_own()
            raise

    def close(self):
        for pid in self._launched:
            if self.probe.exit_code(pid, timeout=0) is None:
                for hwnd in self.probe.windows(pid, "-"):
                    self.probe.post(hwnd, WM_CLOSE)
                if self.probe.exit_code(pid, timeout=5) is None:
                    self.probe.ask(f"terminate {pid}")
        self.probe.close()
        self._remove_own()

    def _remove_own(self):
        shutil.rmtree(self.scratch, ignore_errors=True)
        if self._own_display:
            self._own_display.stop()

    def launch(self, program, show=SW_SHOWNORMAL):
        pid = self.probe.launch(program, show)
        self._launched.append(pid)
        return pid
