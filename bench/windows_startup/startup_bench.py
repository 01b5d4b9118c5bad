"""The Windows start-up benchmark: orvanta.exe against the floor (startup_floor_win32.exe), started
in turn by the probe inside Wine, each timed from CreateProcess to its main window being visible;
prints the medians, their ratio (goal: at most 1.10) and the programs' sizes (goal: under 1 MB).
A second floor that also loads the DLLs orvanta.exe imports shows what they cost.

    python3 startup_bench.py ORVANTA_EXE FLOOR_EXE FLOOR_SAME_DLLS_EXE PROBE_EXE [ROUNDS]

Run through run.sh, which gives it a Wine prefix and a display of its own.
"""
import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests/windows"))
from wine_desktop import WM_CLOSE, Probe, escape, prepare_prefix, windows_path  # noqa: E402


def start_and_close(probe, program, class_name):
    """Microseconds to the visible window; then the program is closed and has ended."""
    pid, elapsed = probe.ask(f"time-start 1 {escape(windows_path(program))} {class_name} 30000",
                             timeout=40).split()
    for hwnd in probe.windows(int(pid), class_name):
        probe.post(hwnd, WM_CLOSE)
    if probe.exit_code(int(pid), timeout=10) is None:
        probe.ask(f"terminate {pid}")
    return int(elapsed)


def main():
    orvanta, floor, floor_dlls, probe_exe = (pathlib.Path(p) for p in sys.argv[1:5])
    rounds = int(sys.argv[5]) if len(sys.argv) > 5 else 21
    prepare_prefix()  # the programs drawn unmanaged, as in the tests
    probe = Probe(probe_exe)
    try:
        programs = [("orvanta.exe", orvanta, "TOrvanta"), ("floor", floor, "OrvantaFloor"),
                    ("floor+DLLs", floor_dlls, "OrvantaFloor")]
        for _, program, class_name in programs:  # a warm-up each: Wine's first loads of DLLs
            start_and_close(probe, program, class_name)
        times = {name: [] for name, _, _ in programs}
        for round_number in range(rounds):
            shift = round_number % len(programs)  # each program in each place in turn
            order = programs[shift:] + programs[:shift]
            for name, program, class_name in order:
                times[name].append(start_and_close(probe, program, class_name))
    finally:
        probe.close()
    medians = {name: statistics.median(values) / 1000 for name, values in times.items()}
    for name, values in times.items():
        print(f"{name:12} median {medians[name]:7.1f} ms  (min {min(values) / 1000:.1f}, "
              f"max {max(values) / 1000:.1f}, {len(values)} runs)")
    print(f"ratio orvanta.exe / floor: {medians['orvanta.exe'] / medians['floor']:.3f} (goal: at most 1.10)")
    print(f"ratio orvanta.exe / floor+DLLs: {medians['orvanta.exe'] / medians['floor+DLLs']:.3f}")
    for name, program, _ in programs:
        size = program.stat().st_size
        print(f"size of {program.name}: {size} bytes ({size / 1048576:.2f} MiB)"
              + (" (goal: under 1 MB)" if name == "orvanta.exe" else ""))


if __name__ == "__main__":
    main()
