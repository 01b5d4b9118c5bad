#!/usr/bin/python3
"""The program heard through Orca, Debian's screen reader: Xvfb, a private D-Bus session with
the AT-SPI bus (the accessibility test's Desktop), and Orca (43 on Debian 12, 48 on Debian 13,
51 on Debian testing) with braille off and no speech server to reach, whose debug log records
every utterance as a "SPEECH OUTPUT: '...'" line. The log goes to a pseudo-terminal that the test reads as it is
written: into a file, Orca would write it in blocks of kilobytes, so the last utterances would
wait until Orca ends. The pseudo-terminal's reads are decoded as one stream, so that a Cyrillic
character split between two reads stays whole. Orca runs in a PID namespace of its own, so that
it touches no other.

    dbus-run-session -- /usr/bin/python3 orca_e2e_test.py PATH_TO_ORVANTA

The user computes by keyboard alone, through XTest (xdotool): Shift+Tab twice from the start
focus to the radius, 2, Shift+Tab three times to Вычислить, Space; then Space once more. Each
press must be spoken with the answer, the repeated one too, while the focus stays on the button.
Then Tab and Space open the about window, which must be spoken with its whole description (not
the memo's first line alone), and Alt+F4 closes it.
"""

import codecs
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
import tty
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from accessibility_e2e_test import Desktop  # noqa: E402

TIMEOUT = 20.0  # seconds for any one thing Orca is to say
USER_PAUSE = 0.5  # seconds between two key presses, as a person leaves them
ANSWER = "12.5600000000"  # 2 * 3.14 * 2, the answer without its padding
MEMO = ("Программа предназначена для подсчёта периметра, площади и объёма геометрических фигур. "
        "Программа написана на языке C++ с библиотекой Qt. "
        "Первая версия вышла в сентябре 2001 года.")

# What each Orca says, by its major version: for the figure button focused at the start, for
# an answer (Orca 43 speaks the notification shown under the answer, Orca 48 and 51 the
# announcement of Qt 6.8), for the about window as it opens (Orca 48 and 51 read a dialog's
# description twice: once as its description, once as its static text), and for the main window
# as it comes back (Orca 51 no longer names its role).
ORCA_SAYS = {
    43: {"start": "Круг.", "answer": f"notification Ответ: {ANSWER}.",
         "about": f"О Программе Orvanta v2.2 dialog {MEMO}", "back": "Orvanta v2.2 frame"},
    48: {"start": "Круг selected radio button.", "answer": f"Ответ: {ANSWER}",
         "about": f"О Программе Orvanta v2.2 dialog {MEMO} {MEMO}", "back": "Orvanta v2.2 frame"},
    51: {"start": "Круг selected radio button", "answer": f"Ответ: {ANSWER}",
         "about": f"О Программе Orvanta v2.2 dialog {MEMO} {MEMO}", "back": "Orvanta v2.2"},
}


def orca_major_version():
    version = subprocess.run(["orca", "--version"], check=True, capture_output=True,
                             text=True).stdout
    return int(re.search(r"(\d+)\.\d+", version).group(1))


class OrcaEndToEnd(unittest.TestCase):
    program = None

    @classmethod
    def setUpClass(cls):
        major = orca_major_version()
        if major not in ORCA_SAYS:
            raise AssertionError(f"Orca {major}: what it says is known for {sorted(ORCA_SAYS)}")
        cls.says = ORCA_SAYS[major]
        cls.desktop = Desktop(cls.program)
        cls.addClassCleanup(cls.desktop.stop)
        home = cls.desktop.workdir / "home"
        home.mkdir()
        cls.log_text = ""
        cls.log_lock = threading.Lock()
        master, terminal = os.openpty()
        tty.setraw(terminal)  # the lines as written, no line-ending translation
        cls.addClassCleanup(os.close, master)
        cls.addClassCleanup(os.close, terminal)
        threading.Thread(target=cls.read_log, args=(master,), daemon=True).start()
        # Speech stays on, for Orca 48 presents announcements only then, but finds no speech
        # server: no Speech Dispatcher at the address given, and none that it could start. Orca
        # then logs each utterance and sounds none.
        environment = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                           XDG_DATA_HOME=str(home / ".local/share"),
                           XDG_CACHE_HOME=str(home / ".cache"),
                           SPEECHD_ADDRESS=f"unix_socket:{home / 'no-speech-dispatcher'}",
                           SPEECHD_CMD=str(home / "no-speech-dispatcher"))
        # Another screen reader of the same user, here a stand-in named orca, lives on.
        cls.other_orca = subprocess.Popen([cls.stand_in_named_orca(), "600"],
                                          stdin=subprocess.DEVNULL)
        cls.addClassCleanup(cls.other_orca.kill)
        cls.orca = subprocess.Popen(
            [*private_process_ids(), "orca", "--replace", "--disable=braille",
             f"--debug-file={os.ttyname(terminal)}"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=environment)
        cls.addClassCleanup(cls.stop_orca)
        # Orca 43 says "Startup complete"; Orca 48 says nothing of it, but starts its loop last.
        cls.wait_for_log(lambda text: re.search(
            r"ORCA: (Startup complete|Starting Atspi main event loop)", text), "Orca to start", 60.0)
        cls.desktop.start_program()
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Orvanta v2.2$"],
            check=True, capture_output=True, text=True, timeout=TIMEOUT).stdout.split()[0]
        # No window manager: the test gives the window the focus, as a desktop would.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=TIMEOUT)
        cls.wait_for_utterance(cls.says["start"], 0, "Orca reading the focused figure button")

    @classmethod
    def stand_in_named_orca(cls):
        """A program that only waits, with the process name orca (what Orca's --replace looks
        for: pgrep -x orca)."""
        stand_in = cls.desktop.workdir / "other" / "orca"
        stand_in.parent.mkdir()
        stand_in.symlink_to(shutil.which("sleep"))
        return str(stand_in)

    @classmethod
    def stop_orca(cls):
        if os.environ.get("ORVANTA_ORCA_LOG"):  # Orca's whole log, to read after a failure
            Path(os.environ["ORVANTA_ORCA_LOG"]).write_text(cls.log())
        # Orca takes long to end on SIGTERM; nothing of it is needed after the test.
        cls.orca.send_signal(signal.SIGTERM)
        try:
            cls.orca.wait(timeout=1)
        except subprocess.TimeoutExpired:
            cls.orca.kill()
            cls.orca.wait()

    @classmethod
    def read_log(cls, master):
        # One decoder for the whole stream: a character split between two reads stays whole.
        decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        while True:
            try:
                data = os.read(master, 65536)
            except OSError:  # closed
                data = b""
            with cls.log_lock:
                cls.log_text += decoder.decode(data, final=not data)
            if not data:
                return

    @classmethod
    def log(cls):
        with cls.log_lock:
            return cls.log_text

    @classmethod
    def speech(cls):
        """Every utterance in the log so far, in order."""
        return re.findall(r"SPEECH OUTPUT: '(.*?)'", cls.log())

    @classmethod
    def wait_for_log(cls, condition, what, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while not condition(cls.log()):
            if cls.orca.poll() is not None:
                raise AssertionError(f"Orca ended (code {cls.orca.returncode}) before {what}")
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}; Orca said "
                                     f"{cls.speech()[-12:]}")
            time.sleep(0.05)

    @classmethod
    def wait_for_speech(cls, fragment, after, what):
        """The first utterance holding `fragment` among those after the first `after`."""
        found = []

        def spoken(_):
            found[:] = [line for line in cls.speech()[after:] if fragment in line]
            return found

        cls.wait_for_log(spoken, what)
        return found[0]

    @classmethod
    def wait_for_utterance(cls, utterance, after, what):
        """Waits until Orca says exactly `utterance`, after its first `after` utterances."""
        cls.wait_for_log(lambda _: utterance in cls.speech()[after:],
                         f"{what}: {utterance!r}")

    def keys(self, *keys):
        # At a person's pace: Orca 48 drops a focus change that follows another within 0.1 s.
        subprocess.run(["xdotool", "key", "--clearmodifiers",
                        "--delay", str(int(USER_PAUSE * 1000)), *keys], check=True,
                       timeout=TIMEOUT)

    def test_1_each_answer_is_spoken_where_the_focus_is(self):
        self.keys("shift+Tab", "shift+Tab")
        self.wait_for_speech("Радиус (R)", 0, "the focus on the radius")
        subprocess.run(["xdotool", "type", "2"], check=True, timeout=TIMEOUT)
        self.keys("shift+Tab", "shift+Tab", "shift+Tab")
        self.wait_for_speech("Вычислить", 0, "the focus on Вычислить")

        for press in ("the answer", "the same answer again"):
            with self.subTest(press):
                # A user's next press comes later than XTest's: Orca 48 drops an announcement
                # that follows another of the same program within 0.1 s, as a flood.
                time.sleep(USER_PAUSE)
                before = len(self.speech())
                self.keys("space")
                line = self.wait_for_speech(ANSWER, before, f"{press} spoken")
                print(f"\n{press}: SPEECH OUTPUT: '{line}'", flush=True)
                self.assertEqual(line, self.says["answer"])

    def test_2_the_about_window_reads_its_whole_description_as_it_opens(self):
        before = len(self.speech())
        self.keys("Tab")  # from Вычислить to О программе
        self.wait_for_speech("О программе", before, "the focus on О программе")
        before = len(self.speech())
        self.keys("space")
        line = self.wait_for_speech("О Программе Orvanta v2.2", before, "the about window")
        print(f"\nthe about window: SPEECH OUTPUT: '{line}'", flush=True)
        # The whole memo, all its stored lines, in the one utterance.
        self.assertEqual(line, self.says["about"])
        before = len(self.speech())
        self.keys("alt+F4")
        back = self.says["back"]  # Orca 43 ends it with a period
        self.wait_for_log(lambda _: any(line.startswith(back) for line in self.speech()[before:]),
                          f"the main window again: {back!r}")

    def test_3_another_orca_of_the_same_user_lives_on(self):
        self.assertIsNone(self.other_orca.poll(), "the test's Orca ended the other one")


class OrcaLogReading(unittest.TestCase):
    def test_a_character_split_between_two_reads_stays_whole(self):
        class Reader(OrcaEndToEnd):
            log_text = ""
            log_lock = threading.Lock()

        readable, writable = os.pipe()
        reader = threading.Thread(target=Reader.read_log, args=(readable,))
        reader.start()
        text = "Круг selected radio button.".encode()
        os.write(writable, text[:1])  # half of К
        time.sleep(0.2)  # read on its own
        os.write(writable, text[1:])
        os.close(writable)
        reader.join(TIMEOUT)
        os.close(readable)
        self.assertEqual(Reader.log(), "Круг selected radio button.")


def private_process_ids():
    """The command that runs the test's Orca in a PID namespace of its own, where it sees no
    other process: Orca's --replace kills every process named orca of the same user, a screen
    reader in use on the machine or another test run's Orca included. As a user who is not root,
    in a user namespace of its own that maps the user to itself (D-Bus then still knows it).
    Inside a chroot, where / is no mount point, the mounts are left as they propagate."""
    command = ["unshare", "--pid", "--fork", "--kill-child", "--mount-proc"]
    if os.getuid() != 0:
        command.append("--map-current-user")
    with open("/proc/self/mountinfo") as mounts:
        if "/" not in (line.split()[4] for line in mounts):
            command.append("--propagation=unchanged")
    return command


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(f"usage: dbus-run-session -- {sys.argv[0]} PATH_TO_ORVANTA")
    if shutil.which("orca") is None:
        sys.exit("orca is not installed: tools/install-deps.sh installs it")
    OrcaEndToEnd.program = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2, warnings=False)