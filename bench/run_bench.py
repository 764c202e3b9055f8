"""The game beside the floor, under one Xvfb, in turn A B A B: start-up to
a mapped window, resident memory, and processor time and wake-ups while
waiting in Idle and during a game with nothing clicked. Then the play
benchmark, timed and under callgrind.

    run_bench.py BUILD_FOLDER [--runs N] [--seconds S]
"""

import argparse
import ctypes
import os
import select
import signal
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from xsession import start_xvfb  # noqa: E402

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class MapWatcher:
    """Told by the X server itself when a top-level window is mapped."""

    def __init__(self, display_name):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display_name.encode())
        root = self.x.XDefaultRootWindow(self.display)
        self.x.XSelectInput(self.display, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.display)
        self.fd = self.x.XConnectionNumber(self.display)

    def drain(self):
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, ctypes.byref(XEvent()))

    def wait_for_map(self, timeout=20):
        deadline = time.perf_counter() + timeout
        event = XEvent()
        while time.perf_counter() < deadline:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, ctypes.byref(event))
                if event.type == MAP_NOTIFY:
                    mapped = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XMapEvent)).contents
                    if not mapped.override_redirect:
                        return time.perf_counter(), mapped.window
            select.select([self.fd], [], [], 0.01)
        raise RuntimeError("no window was mapped")


def tasks(pid):
    return os.listdir("/proc/%d/task" % pid)


def cpu_and_wakeups(pid):
    """Processor time (s) and voluntary context switches, summed over all threads."""
    cpu, switches = 0.0, 0
    for tid in tasks(pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, tid)) as f:
                cpu += int(f.read().split()[0]) / 1e9
            with open("/proc/%d/task/%s/status" % (pid, tid)) as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        switches += int(line.split()[1])
        except FileNotFoundError:
            pass
    return cpu, switches


def memory(pid):
    values = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0])    # kB
    return values["VmRSS"], values["VmHWM"]


def measure(program, env, watcher, seconds):
    watcher.drain()
    started = time.perf_counter()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped_at, window = watcher.wait_for_map()
    result = {"startup_ms": (mapped_at - started) * 1000}
    time.sleep(2)
    result["rss_kb"], result["hwm_kb"] = memory(proc.pid)

    cpu0, sw0 = cpu_and_wakeups(proc.pid)
    time.sleep(seconds)
    cpu1, sw1 = cpu_and_wakeups(proc.pid)
    result["idle_cpu_ms"] = (cpu1 - cpu0) * 1000
    result["idle_wakeups"] = sw1 - sw0

    subprocess.run(["xdotool", "windowfocus", "--sync", str(window)], env=env, check=True)
    subprocess.run(["xdotool", "key", "alt+s"], env=env, check=True)
    time.sleep(0.5)          # let the key and its redraw pass
    cpu0, sw0 = cpu_and_wakeups(proc.pid)
    time.sleep(seconds)
    cpu1, sw1 = cpu_and_wakeups(proc.pid)
    result["game_cpu_ms"] = (cpu1 - cpu0) * 1000
    result["game_wakeups"] = sw1 - sw0

    proc.send_signal(signal.SIGTERM)
    proc.wait(timeout=10)
    return result


def spread(values):
    return "%.1f (%.1f-%.1f)" % (statistics.median(values), min(values), max(values))


def ratio(a, b):
    return a / b if b else (1.0 if a == 0 else float("inf"))


def play_benchmark(build):
    out = subprocess.run([os.path.join(build, "bench", "bench_play"), "--games", "200"], capture_output=True, text=True,
                         check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
    figures = dict(line.split() for line in out.splitlines() if line.strip())
    callgrind_out = os.path.join(build, "bench", "callgrind.out")
    counted = subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", "--callgrind-out-file=" + callgrind_out,
                              os.path.join(build, "bench", "bench_play"), "--games", "3", "--callgrind"],
                             capture_output=True, text=True, check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    clicks = int(dict(line.split() for line in counted.stdout.splitlines() if line.strip())["clicks"])
    instructions = 0
    with open(callgrind_out) as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                instructions = int(line.split()[1])
    return figures, instructions / clicks


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--seconds", type=float, default=10)
    args = parser.parse_args()
    game = os.path.join(args.build, "game", "pairwick-game")
    floor = os.path.join(args.build, "bench", "floor")

    xvfb, display = start_xvfb()        # one X server for every run
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    try:
        watcher = MapWatcher(display)
        runs = {"game": [], "floor": []}
        for i in range(args.runs):
            for name, program in (("game", game), ("floor", floor)):
                runs[name].append(measure(program, env, watcher, args.seconds))
                print("run %d %s: %s" % (i + 1, name, ", ".join("%s %.1f" % kv for kv in runs[name][-1].items())),
                      flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()

    metrics = [("startup_ms", "exec to mapped window (ms)", "<= 1.05 x floor"),
               ("rss_kb", "VmRSS after 2 s (kB)", "<= 1.10 x floor"),
               ("hwm_kb", "VmHWM after 2 s (kB)", "<= 1.10 x floor"),
               ("idle_cpu_ms", "CPU over %gs in Idle (ms)" % args.seconds, ""),
               ("idle_wakeups", "wake-ups over %gs in Idle" % args.seconds, "0 of the game's own"),
               ("game_cpu_ms", "CPU over %gs of a game (ms)" % args.seconds, ""),
               ("game_wakeups", "wake-ups over %gs of a game" % args.seconds, "<= floor")]
    print()
    print("| measure | game, median (min-max) | floor, median (min-max) | game / floor, median (min-max) | target |")
    print("| --- | --- | --- | --- | --- |")
    for key, label, target in metrics:
        g = [r[key] for r in runs["game"]]
        f = [r[key] for r in runs["floor"]]
        ratios = [ratio(a, b) for a, b in zip(g, f)]
        print("| %s | %s | %s | %s | %s |" % (label, spread(g), spread(f),
                                             "%.2f (%.2f-%.2f)" % (statistics.median(ratios), min(ratios), max(ratios)),
                                             target))
    figures, per_click = play_benchmark(args.build)
    print()
    print("| play benchmark (offscreen, 200 games of 30 tries) | value | target |")
    print("| --- | --- | --- |")
    print("| clicks timed | %s | |" % figures["clicks"])
    print("| click with its redraw, p50 (us) | %s | |" % figures["click_p50_us"])
    print("| click with its redraw, p99 (us) | %s | < 1000 |" % figures["click_p99_us"])
    print("| instructions per click (callgrind, 3 games) | %.0f | |" % per_click)
    print()
    print("machine: %d cores" % os.cpu_count())


if __name__ == "__main__":
    main()
