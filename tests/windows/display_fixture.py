"""The X display that the Win32 program's end-to-end tests share: one Xvfb for the whole test run,
since one wineserver serves them all and Wine's desktop process stays on the display it first met.

    python3 display_fixture.py start STATE_FILE   starts Xvfb; writes "DISPLAY PID" to STATE_FILE;
                                                  sets the prefix up for the programs under test
    python3 display_fixture.py stop STATE_FILE    ends that Xvfb and removes STATE_FILE
"""
import os
import pathlib
import signal
import subprocess
import sys
import time

from wine_desktop import prepare_prefix


def start(state):
    read, write = os.pipe()
    # A session of its own: the server outlives this setup step and is ended by `stop`. Room for
    # the main window at 192 dpi, (146, 114) + 1230 x 680.
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
        pass_fds=(write,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    state.write_text(f":{number} {server.pid}\n")
    os.environ["DISPLAY"] = f":{number}"
    prepare_prefix()
    print(f"Xvfb :{number} (process {server.pid})")


def stop(state):
    if not state.exists():
        return
    pid = int(state.read_text().split()[1])
    state.unlink()
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    for _ in range(100):
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return
        time.sleep(0.05)
    os.kill(pid, signal.SIGKILL)


if __name__ == "__main__":
    action, state_file = sys.argv[1], pathlib.Path(sys.argv[2])
    {"start": start, "stop": stop}[action](state_file)
