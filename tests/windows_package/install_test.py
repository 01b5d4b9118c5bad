#!/usr/bin/env python3
"""install_test.py SOURCE_DIR PROGRAM PROBE|- REPORT: the installer's whole life under Wine.

In a Wine prefix of its own (tools/windows/wine-prefix.sh), with an Xvfb of its own: an older
version installed silently, then this one over it, then this one again; the files, the Start-menu
shortcut and the Uninstall entry that "Installed apps" reads; the installed program started from
Program Files, computing an answer and closing with exit code 0 (through tests/windows/probe, the
probe of the end-to-end tests); then the silent uninstall, polled until it has finished, leaving
the prefix's files and registry as they were before the first install, and a file the user put in
the program's folder where it was.
"""
import math
import os
import pathlib
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from test_cases import Skip, TestCases

UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
INSTALL_DIR = r"C:\Program Files\Orvanta"
SHORTCUT = "ProgramData/Microsoft/Windows/Start Menu/Programs/Orvanta.lnk"
INSTALLED_FILES = ["LICENSE.txt", "orvanta.exe", "uninstall.exe"]
BOUND = 30  # seconds: the longest any step may take before the test gives up on it
TOTAL_BOUND = 480  # seconds for the whole test; ctest's bound is longer


def with_display_and_prefix(arguments):
    """Starts Xvfb, then runs this script again in a new Wine prefix made inside that display
    (the prefix's desktop process keeps the display it was made with); returns its status."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                             "-screen", "0", "1024x768x24"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        if not select.select([read_end], [], [], BOUND)[0]:
            print("Xvfb did not start", file=sys.stderr)
            return 1
        display = os.read(read_end, 64).decode().strip()
        env = dict(os.environ, DISPLAY=f":{display}")
        source = pathlib.Path(arguments[0])
        # A group of its own: a test past its time is ended whole, and wine-prefix.sh, ended
        # with it, still removes its prefix and ends its server.
        inner = subprocess.Popen([source / "tools/windows/wine-prefix.sh", sys.executable, __file__,
                                  "--in-prefix", *arguments], env=env, start_new_session=True)
        try:
            return inner.wait(TOTAL_BOUND)
        except subprocess.TimeoutExpired:
            print(f"install_test.py: not done within {TOTAL_BOUND} s", file=sys.stderr)
            os.killpg(inner.pid, signal.SIGTERM)
            inner.wait(4 * BOUND)
            return 1
    finally:
        os.close(read_end)
        xvfb.terminate()
        xvfb.wait(BOUND)


if sys.argv[1] != "--in-prefix":
    sys.exit(with_display_and_prefix(sys.argv[1:]))
signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))  # ended from outside: clean up all the same

source, program, probe, report = (pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]),
                                  sys.argv[4], sys.argv[5])
wine = os.environ["WINELOADER"]
drive_c = pathlib.Path(os.environ["WINEPREFIX"]) / "drive_c"
install_dir = drive_c / "Program Files/Orvanta"
changelog = (source / "debian/changelog").read_text(encoding="utf-8")
version = re.match(r"\S+ \((?:\d+:)?([^)]+)-[^-)]+\)", changelog).group(1)
work = pathlib.Path(tempfile.mkdtemp(prefix="orvanta-install-test."))
cases = TestCases("windows_package_install")


def windows_text(path):
    return b"\xef\xbb\xbf" + path.read_bytes().replace(b"\n", b"\r\n")


def run_wine(*arguments, timeout=BOUND):
    return subprocess.run([wine, *arguments], capture_output=True, timeout=timeout)


def installers():
    """This version's installer, from tools/windows-package.sh, and one of an older version 2.1
    with other bytes for orvanta.exe, from the same script of NSIS."""
    subprocess.run([source / "tools/windows-package.sh", program, work / "new"], check=True,
                   timeout=120, stdout=subprocess.DEVNULL)
    old = work / "old"
    old.mkdir()
    (old / "orvanta.exe").write_bytes(program.read_bytes() + b"an older build")
    (old / "LICENSE.txt").write_bytes(windows_text(source / "LICENSE"))
    subprocess.run(["makensis", "-NOCONFIG", "-V1", "-INPUTCHARSET", "UTF8", "-DVERSION=2.1",
                    "-DVERSION_QUAD=2.1.0.0", f"-DPROGRAM={old / 'orvanta.exe'}",
                    f"-DLICENSE_FILE={old / 'LICENSE.txt'}", f"-DOUTFILE={old / 'setup.exe'}",
                    source / "tools/windows/installer/orvanta.nsi"], check=True, timeout=120)
    return work / "new" / f"orvanta-{version}-setup.exe", old / "setup.exe"


def registry(key):
    """{subkey path: {value name: value}} under key, read through `reg export` (whose file keeps
    the Cyrillic that `reg query` prints as question marks on a console without it)."""
    exported = work / "export.reg"
    # HKLM\Software is 5 MB, a few seconds to write on an idle machine.
    result = run_wine("reg", "export", key, f"Z:{exported}", "/y", timeout=4 * BOUND)
    assert result.returncode == 0, f"reg export {key}: {result.stderr.decode(errors='replace')}"
    text = exported.read_bytes().decode("utf-16").replace("\\\r\n  ", "").replace("\\\n  ", "")
    keys, values = {}, None
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            values = keys.setdefault(line[1:-1], {})
        elif line.startswith('"') and values is not None:
            name, _, value = line[1:].partition('"=')
            if value.startswith('"'):
                value = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
            elif value.startswith("dword:"):
                value = int(value[6:], 16)
            values[name] = value
    return keys


def orvanta_entries():
    return {key: values for key, values in registry(UNINSTALL).items()
            if values.get("DisplayName") == "Orvanta"}


def files():
    """Every file and folder under C:, with each file's size."""
    return {str(path.relative_to(drive_c)): (path.stat().st_size if path.is_file() else None)
            for path in drive_c.rglob("*")}


def state():
    return {"files": files(), "machine": registry(r"HKLM\Software"),
            "user": registry(r"HKCU\Software")}


# Keys that Wine writes on its own while a prefix lives: its own settings (Software\Wine), and
# the network cards, which its network service lists some time after the prefix is made.
WINE_OWN_KEYS = re.compile(r"HKEY_\w+\\Software\\(Wine|(Wow6432Node\\)?Microsoft\\Windows NT\\"
                           r"CurrentVersion\\NetworkCards)(\\|$)")


def differences(before, after):
    """What differs between two states, but for the keys Wine writes on its own."""
    found = []
    for part in before:
        for name in sorted(set(before[part]) | set(after[part])):
            if WINE_OWN_KEYS.match(name):
                continue
            if before[part].get(name) != after[part].get(name):
                found.append(f"{part}: {name}: {before[part].get(name)!r} -> {after[part].get(name)!r}")
    return found


def wait_until(condition, what):
    deadline = time.monotonic() + BOUND
    while not condition():
        assert time.monotonic() < deadline, f"{what} within {BOUND} s"
        time.sleep(0.2)


def install(setup):
    result = run_wine(setup, "/S")
    assert result.returncode == 0, f"{setup.name} /S ended with {result.returncode}"


def uninstall_quietly(left_in_folder=()):
    """Runs the entry's QuietUninstallString, as "Installed apps" does, and waits until the
    uninstaller, which returns while its copy in the temporary folder still works, has removed
    the files (all but left_in_folder) and then the entry."""
    entry, = orvanta_entries().values()
    command = re.fullmatch(r'"([^"]+)" (.*)', entry["QuietUninstallString"])
    result = run_wine(command.group(1), *command.group(2).split())
    assert result.returncode == 0, f"the uninstaller ended with {result.returncode}"
    wait_until(lambda: sorted(path.name for path in install_dir.glob("*")) == sorted(left_in_folder),
               "the uninstaller removed the program's files")
    wait_until(lambda: not orvanta_entries(), "the uninstaller removed the Uninstall entry")


def pending_deletions():
    """What Windows deletes at the next restart (PendingFileRenameOperations), as printed."""
    return run_wine("reg", "query", r"HKLM\System\CurrentControlSet\Control\Session Manager",
                    "/v", "PendingFileRenameOperations").stdout.decode(errors="replace")


def unescape(field):
    r"""The probe's escapes undone: \\, \n, \r and \t."""
    return re.sub(r"\\(.)", lambda match: {"n": "\n", "r": "\r", "t": "\t"}.get(match[1], match[1]), field)


class Probe:
    """tests/windows/probe under the same Wine: one command line in, one answer line out."""

    def __init__(self, path):
        self.process = subprocess.Popen([wine, path], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.pending = b""

    def ask(self, line):
        self.process.stdin.write(line.encode() + b"\n")
        self.process.stdin.flush()
        deadline = time.monotonic() + BOUND
        while b"\n" not in self.pending:
            remaining = deadline - time.monotonic()
            assert remaining > 0 and select.select([self.process.stdout], [], [], remaining)[0], \
                f"the probe did not answer {line!r}"
            chunk = os.read(self.process.stdout.fileno(), 65536)
            assert chunk, "the probe ended"
            self.pending += chunk
        answer, _, self.pending = self.pending.partition(b"\n")
        status, _, text = answer.decode().partition(" ")
        assert status == "ok", f"the probe answered {line!r} with {text}"
        return text

    def describe(self, window):
        facts = (fact.split("=", 1) for fact in self.ask(f"describe {window}").split("\t"))
        return {key: unescape(value) for key, value in facts}

    def close(self):
        try:
            self.process.stdin.write(b"quit\n")
            self.process.stdin.close()
            self.process.wait(BOUND)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()


setup = older_setup = before = None


@cases.case
def older_version_installs_silently():
    global setup, older_setup, before
    setup, older_setup = installers()
    before = state()
    install(older_setup)
    entries = orvanta_entries()
    assert [values["DisplayVersion"] for values in entries.values()] == ["2.1"], entries


@cases.case
def this_version_over_it_replaces_the_files_and_keeps_one_entry():
    install(setup)
    assert sorted(path.name for path in install_dir.iterdir()) == INSTALLED_FILES
    assert (install_dir / "orvanta.exe").read_bytes() == program.read_bytes(), "orvanta.exe not replaced"
    assert (install_dir / "LICENSE.txt").read_bytes() == windows_text(source / "LICENSE")
    entries = orvanta_entries()
    assert list(entries) == [UNINSTALL.replace("HKLM", "HKEY_LOCAL_MACHINE") + r"\Orvanta"], entries


@cases.case
def uninstall_entry_has_what_installed_apps_shows():
    entry, = orvanta_entries().values()
    exe = INSTALL_DIR + r"\orvanta.exe"
    expected = {
        "DisplayName": "Orvanta", "DisplayVersion": version, "Publisher": "Группа Orvanta",
        "DisplayIcon": exe + ",0", "InstallLocation": INSTALL_DIR,
        "UninstallString": f'"{INSTALL_DIR}\\uninstall.exe"',
        "QuietUninstallString": f'"{INSTALL_DIR}\\uninstall.exe" /S',
        "NoModify": 1, "NoRepair": 1,
    }
    assert {name: entry.get(name) for name in expected} == expected, entry
    kib = sum(path.stat().st_size for path in install_dir.iterdir()) / 1024
    assert math.floor(kib) <= entry["EstimatedSize"] <= math.ceil(kib), \
        f"EstimatedSize {entry['EstimatedSize']} KiB, the files take {kib:.1f} KiB"
    # What a user or a script sees with reg query; the value is the version the program carries.
    shown = run_wine("reg", "query", UNINSTALL + r"\Orvanta", "/v", "DisplayVersion").stdout.decode()
    assert re.search(rf"DisplayVersion\s+REG_SZ\s+{re.escape(version)}\s", shown), shown
    # The comparison that finds the uninstall clean sees what the install wrote.
    changed = differences(before, state())
    assert any(r"Uninstall\Orvanta:" in line for line in changed), changed
    assert any("Program Files/Orvanta/orvanta.exe:" in line for line in changed), changed


@cases.case
def start_menu_shortcut_starts_the_program_with_its_icon():
    from windows_files import shortcut
    link = shortcut(drive_c / SHORTCUT)
    assert link["target"] == INSTALL_DIR + r"\orvanta.exe", link
    assert (link["icon"], link["icon_index"]) == (INSTALL_DIR + r"\orvanta.exe", 0), link
    added = sorted(set(files()) - set(before["files"]))
    assert added == sorted(["Program Files/Orvanta", SHORTCUT] +
                           [f"Program Files/Orvanta/{name}" for name in INSTALLED_FILES]), added


@cases.case
def installed_program_computes_an_answer_and_ends_with_exit_code_0():
    if probe == "-":
        raise Skip("the probe of tests/windows/ is not built")
    session = Probe(probe)
    try:
        program_path = INSTALL_DIR + r"\orvanta.exe"
        pid = session.ask("launch 1 " + program_path.replace("\\", "\\\\"))  # the probe unescapes
        title = f"Orvanta v{version}"  # the version in the title is the one the installer wrote

        def main_window():
            for window in session.ask(f"windows {pid} -").split():
                facts = session.describe(window)
                if facts["visible"] == "1" and facts["text"] == title:
                    return window, facts
            return None
        wait_until(main_window, f"a window {title!r} of the installed program")
        window, facts = main_window()
        left, top = (int(number) for number in facts["client"].split(",")[:2])

        def control_at(x, y, kind):
            """The control at the designed client position (x, y)."""
            for child in session.ask(f"children {window}").split():
                child_facts = session.describe(child)
                cx, cy = (int(number) for number in child_facts["window"].split(",")[:2])
                if child_facts["class"].lower() == kind and abs(cx - left - x) <= 2 and abs(cy - top - y) <= 2:
                    return child
            raise AssertionError(f"no {kind} at ({x}, {y}) in the window")
        # Edit1 (the radius) and Button1 («Вычислить») at their designed places; 2 * 3.14 * 2.
        session.ask(f"settext {control_at(480, 16, 'edit')} 2")
        session.ask(f"click {control_at(24, 160, 'button')}")

        def answer_shown():
            return any("12.5600000000" in session.describe(child)["text"]
                       for child in session.ask(f"children {window}").split())
        wait_until(answer_shown, "the answer 12.5600000000")
        session.ask(f"post {window} 0x10 0 0")  # WM_CLOSE
        assert session.ask(f"wait {pid} {BOUND * 1000}") == "0"
    finally:
        session.close()


@cases.case
def installing_again_keeps_one_entry_and_the_same_files():
    install(setup)
    assert len(orvanta_entries()) == 1
    assert sorted(path.name for path in install_dir.iterdir()) == INSTALLED_FILES
    assert (install_dir / "orvanta.exe").read_bytes() == program.read_bytes()


@cases.case
def silent_uninstall_leaves_the_machine_as_it_was():
    uninstall_quietly()
    after = state()
    # The uninstaller's copy of itself in the temporary folder cannot delete itself while it
    # runs: NSIS leaves it to Windows to delete at the next restart.
    pending = pending_deletions()
    temporary = {name for name in set(after["files"]) - set(before["files"])
                 if re.fullmatch(r"users/[^/]+/Temp/~nsu\w*\.tmp(/\w+\.exe)?", name)}
    for name in temporary:
        windows_path = "C:\\" + name.replace("/", "\\")
        assert windows_path in pending, f"{windows_path} is left and not deleted at a restart: {pending}"
        del after["files"][name]
    left = differences(before, after)
    assert not left, f"{len(left)} differences from before the first install: {left[:20]}"


@cases.case
def uninstall_keeps_a_file_the_user_put_in_the_program_folder():
    install(setup)
    notes = install_dir / "Мои заметки.txt"
    notes.write_text("2 × 3,14 × 2\n", encoding="utf-8")
    uninstall_quietly(left_in_folder=[notes.name])
    assert not (drive_c / SHORTCUT).exists()
    notes.unlink()
    install_dir.rmdir()


@cases.case
def installer_pages_speak_russian_and_cancel_installs_nothing():
    if probe == "-":
        raise Skip("the probe of tests/windows/ is not built")
    session = Probe(probe)
    try:
        windows_setup = "Z:" + str(setup).replace("/", "\\")
        pid = session.ask("launch 1 " + windows_setup.replace("\\", "\\\\"))
        caption = f"Установка Orvanta {version}"

        def window_titled(title):
            for window in session.ask(f"windows {pid} -").split():
                if session.describe(window)["visible"] == "1" and session.describe(window)["text"] == title:
                    return window
            return None
        wait_until(lambda: window_titled(caption), f"the installer's window {caption!r}")
        wizard = window_titled(caption)
        # NSIS's buttons by their ids: 1 next, 2 cancel.
        next_button, cancel_button = session.ask(f"child {wizard} 1"), session.ask(f"child {wizard} 2")
        assert session.describe(next_button)["text"] == "&Далее >"
        assert session.describe(cancel_button)["text"] == "Отмена"
        session.ask(f"click {next_button}")

        def texts():
            return [session.describe(child)["text"] for child in session.ask(f"children {wizard}").split()]
        # The licence page: LICENSE as written, its Cyrillic included, with the Russian buttons.
        wait_until(lambda: any("Группа Orvanta" in text and "MIT License" in text for text in texts()),
                   "the licence page showing LICENSE")
        assert "Принима&ю" in texts(), texts()
        session.ask(f"postclick {cancel_button}")  # opens the question, a modal box
        question = f"Вы действительно хотите отменить установку Orvanta {version}?"

        def question_box():
            for window in session.ask(f"windows {pid} #32770").split():
                if any(session.describe(child)["text"] == question
                       for child in session.ask(f"children {window}").split()):
                    return window
            return None
        wait_until(question_box, "the question whether to cancel")
        session.ask(f"post {question_box()} 0x111 6 0")  # WM_COMMAND IDYES
        assert session.ask(f"wait {pid} {BOUND * 1000}") == "1"  # NSIS: cancelled by the user
        assert not install_dir.exists() and not orvanta_entries()
    finally:
        session.close()


try:
    status = cases.run(report)
finally:
    shutil.rmtree(work, ignore_errors=True)
sys.exit(status)
