"""The game beside three peers under one Xvfb: the floor (bench/floor.cpp,
Qt Widgets drawing a window that looks like the game's), a bare Qt window
(bench/bare.cpp, the game's size and nothing in it) and lmemory (Debian's
GTK 2 memory game). One warm-up round, then interleaved rounds,
the order turned about each round, every program pinned to the same few
CPUs and run with no session bus at all. Measured from the X server's own
events: exec to map, the first frame drawn (Damage), processor time to
map, resident memory, processor time and wake-ups while idle and during a
game, and a click as the player sees it (XTEST event to the first screen
change) with the processor time it costs, its timers' redraws included.
Each program that plays is warmed up first: the game (and every build of
it) wins a whole game, played as the end-to-end tests' player plays it,
from screenshots, and the floor takes as many clicks; the clicks measured
come after. Then the instructions a click costs, the game's and the
floor's, each under callgrind in the same Xvfb, warmed up the same way,
and the in-process play benchmark, timed and under callgrind.

    run_bench.py BUILD_FOLDER [--rounds N] [--seconds S] [--clicks N] [--skip-play] [--startup-only]
                 [--variant NAME=VARIABLE=VALUE] [--program NAME=PATH] [--instruction-runs N]
"""

import argparse
import contextlib
import ctypes
import io
import os
import select
import signal
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
import xlib  # noqa: E402
from xlib import x11  # noqa: E402
from player import Player, start_game, wait_for_message_box  # noqa: E402
from xsession import TITLE, Screenshot, start_xvfb, wait_for  # noqa: E402

QUIET_S = 0.3           # no drawing for this long: the first frame is complete
AFTER_CLICK_S = 0.7     # a click's own timers (half a second) have run by then
NO_BUS = "unix:path=/nonexistent/pairwick-bench-no-bus"   # fails at once; nothing is autolaunched


class Screen:
    """The X server's word on what happens: windows mapped (SubstructureNotify
    on the root) and every change drawn anywhere (Damage on the root), each
    stamped as it arrives; and XTEST to click."""

    def __init__(self, display_name):
        self.damage, self.xtest = xlib.xdamage(), xlib.xtest()
        self.display = xlib.open_display(display_name)
        root = x11.XDefaultRootWindow(self.display)
        x11.XSelectInput(self.display, root, xlib.SUBSTRUCTURE_NOTIFY_MASK)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.display, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise RuntimeError("the X server has no Damage extension")
        self.damage_notify = event_base.value        # XDamageNotify is event 0 of the extension
        self.damage.XDamageCreate(self.display, root, xlib.DAMAGE_REPORT_RAW_RECTANGLES)
        x11.XSync(self.display, 0)
        self.fd = x11.XConnectionNumber(self.display)

    def events(self, timeout):
        """(time, kind, data) as they come, until timeout seconds pass with none."""
        event = xlib.XEvent()
        while True:
            if not x11.XPending(self.display):
                if not select.select([self.fd], [], [], timeout)[0]:
                    return
                if not x11.XPending(self.display):
                    continue
            x11.XNextEvent(self.display, ctypes.byref(event))
            now = time.perf_counter()
            if event.type == xlib.MAP_NOTIFY:
                if not event.xmap.override_redirect:
                    yield now, "map", event.xmap.window
            elif event.type == self.damage_notify:
                area = ctypes.cast(ctypes.byref(event), ctypes.POINTER(xlib.XDamageNotifyEvent)).contents.area
                yield now, "damage", (area.x, area.y, area.width, area.height)

    def drain(self):
        for _ in self.events(0):
            pass

    def geometry(self, window):
        attributes = xlib.XWindowAttributes()
        x11.XGetWindowAttributes(self.display, window, ctypes.byref(attributes))
        return attributes.x, attributes.y, attributes.width, attributes.height

    def move(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.display, 0, x, y, 0)
        x11.XFlush(self.display)

    def click(self):
        self.xtest.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.xtest.XTestFakeButtonEvent(self.display, 1, 0, 0)
        x11.XFlush(self.display)


def overlaps(area, window):
    ax, ay, aw, ah = area
    wx, wy, ww, wh = window
    return ax < wx + ww and wx < ax + aw and ay < wy + wh and wy < ay + ah


def cpu_and_wakeups(pid):
    """Processor time (s) and voluntary context switches, over all threads."""
    cpu, switches = 0.0, 0
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, tid)) as f:
                cpu += int(f.read().split()[0]) / 1e9
            with open("/proc/%d/task/%s/status" % (pid, tid)) as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        switches += int(line.split()[1])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return cpu, switches


def resident_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def threads(pid):
    return len(os.listdir("/proc/%d/task" % pid))


class Peer:
    def __init__(self, name, command, plays, env=None, is_game=False):
        self.name, self.command, self.plays = name, command, plays   # plays: has Alt+S and boxes to click
        self.env = env or {}     # set for this program alone
        self.is_game = is_game   # the game itself, or another build of it: it can be won


class Played:
    """What the end-to-end tests' player asks of a session (tests/e2e/player.py),
    for a program in the benchmark's X server, which has no window manager:
    the window's client area stands where the server has the window."""

    def __init__(self, env, display, proc, window, area, limit):
        self.env, self.display, self.game, self.window = env, display, proc, window
        self.origin = area[:2]
        self.limit = limit       # the longest wait for the screen, slower under callgrind

    def run(self, *args, check_rc=True):
        return subprocess.run(list(args), env=self.env, check=check_rc, capture_output=True, text=True, timeout=60).stdout

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "30", *keys)

    def focus(self, window=None):
        self.run("xdotool", "windowfocus", "--sync", str(window or self.window))

    def click(self, x, y, repeat=1):
        self.run("xdotool", "mousemove", str(self.origin[0] + x), str(self.origin[1] + y),
                 "click", "--repeat", str(repeat), "--delay", "60", "1")

    def client_pixel(self, shot, x, y):
        return shot.pixel(self.origin[0] + x, self.origin[1] + y)

    def client_region(self, shot, x, y, w, h):
        return shot.region(self.origin[0] + x, self.origin[1] + y, w, h)

    def ended(self):
        return "the program ended" if self.game.poll() is not None else None

    def expect_screen(self, condition, what, timeout=10, seen=None):
        last = []

        def shown():
            last[:] = [Screenshot(self.display)]
            return condition(last[0])
        wait_for(shown, what, max(timeout, self.limit), gone=self.ended)
        return last[0]

    def wait_until(self, condition, what, timeout=5):
        wait_for(condition, what, max(timeout, self.limit), gone=self.ended)


WARM_UP_CLICKS = 60     # the floor's, as many as a game's clicks


def warm_up(peer, env, display, proc, window, area, limit=10):
    """A whole game won, its rating's message box closed with Return; for a
    program that is not the game, as many clicks on its boxes. What a
    program does once only (a face file's first reading, the glyphs of each
    digit, message and count, a message box's first showing) is done before
    the clicks that are measured."""
    if not peer.is_game:
        for k in range(WARM_UP_CLICKS):
            subprocess.run(["xdotool", "mousemove", *map(str, box_centre(area, k % 20)), "click", "1"], env=env, check=True)
            time.sleep(0.05)
        return
    session = Played(env, display, proc, window, area, limit)
    with contextlib.redirect_stdout(io.StringIO()):     # the player's "ok:" lines
        session.focus()
        start_game(session)
        player = Player(session)
        player.win()
        box = wait_for_message_box(session, timeout=max(10, limit))
        session.focus(box)
        session.key("Return")
        session.wait_until(lambda: str(box) not in session.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE,
                                                               check_rc=False).split(), "the rating's message box to close")


def box_centre(window, k):
    """Box k (0 to 19) of the game's layout, which the floor shares."""
    wx, wy = window[:2]
    return wx + 8 + 8 + 72 * (k % 5) + 34, wy + 8 + 16 + 72 * (k // 5) + 34


def measure(peer, env, screen, seconds, cpus, clicks, startup_only):
    screen.drain()
    started = time.perf_counter()
    proc = subprocess.Popen(peer.command, env=dict(env, **peer.env), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=lambda: os.sched_setaffinity(0, cpus))
    try:
        return measure_running(peer, env, screen, seconds, proc, started, clicks, startup_only)
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def measure_running(peer, env, screen, seconds, proc, started, clicks, startup_only):
    result = {}
    window = None
    for now, kind, data in screen.events(20):
        if kind == "map":
            result["map_ms"] = (now - started) * 1000
            result["cpu_to_map_ms"] = cpu_and_wakeups(proc.pid)[0] * 1000
            window = data
            break
    if window is None:
        raise RuntimeError("%s mapped no window" % peer.name)
    area = screen.geometry(window)
    last_drawn = None
    for now, kind, data in screen.events(QUIET_S):
        if kind == "damage" and overlaps(data, area):
            last_drawn = now
    result["first_frame_ms"] = ((last_drawn or time.perf_counter()) - started) * 1000
    if startup_only:
        return result
    time.sleep(max(0.0, started + 2 - time.perf_counter()))
    result["rss_kb"] = resident_kb(proc.pid)
    result["threads"] = threads(proc.pid)

    cpu0, sw0 = cpu_and_wakeups(proc.pid)
    time.sleep(seconds)
    cpu1, sw1 = cpu_and_wakeups(proc.pid)
    result["idle_cpu_ms"], result["idle_wakeups"] = (cpu1 - cpu0) * 1000, sw1 - sw0
    if not peer.plays:
        return result

    warm_up(peer, env, env["DISPLAY"], proc, window, area)
    screen.drain()
    subprocess.run(["xdotool", "windowfocus", "--sync", str(window), "key", "alt+s"], env=env, check=True)
    time.sleep(0.5)
    cpu0, sw0 = cpu_and_wakeups(proc.pid)
    time.sleep(seconds)
    cpu1, sw1 = cpu_and_wakeups(proc.pid)
    result["game_cpu_ms"], result["game_wakeups"] = (cpu1 - cpu0) * 1000, sw1 - sw0

    # Clicks on the boxes in turn: each a first or a second pick in the game
    # (the pairs 1-2, 3-4, ... are tried), a repaint in the floor.
    latencies = []
    cpu0 = cpu_and_wakeups(proc.pid)[0]
    for k in range(clicks):
        screen.move(*box_centre(area, k))
        time.sleep(0.05)
        screen.drain()
        sent = time.perf_counter()
        screen.click()
        for now, kind, data in screen.events(1.0):
            if kind == "damage" and overlaps(data, area):
                latencies.append((now - sent) * 1000)
                break
        time.sleep(AFTER_CLICK_S)
    cpu1 = cpu_and_wakeups(proc.pid)[0]
    result["click_ms"] = latencies
    # The clock's own ticks in that time are the floor's too.
    result["cpu_per_click_ms"] = (cpu1 - cpu0) * 1000 / clicks
    return result


def callgrind_totals(path):
    with open(path) as f:
        for line in f:
            if line.startswith("totals:") or line.startswith("summary:"):
                return int(line.split()[1])
    raise RuntimeError("no totals in " + path)


def click_instructions(peer, env, screen, cpus, clicks, folder):
    """Instructions a click costs, as the X server delivers it: the program
    under callgrind, its game started, counted over the clicks with their
    timers' redraws, less the count over a window as long with no click
    (the clock's ticks, which run either way)."""
    out = os.path.join(folder, "callgrind.%s.out" % peer.name)
    for old in [f for f in os.listdir(folder) if f.startswith("callgrind.%s.out" % peer.name)]:
        os.remove(os.path.join(folder, old))
    screen.drain()
    proc = subprocess.Popen(["valgrind", "--tool=callgrind", "--instr-atstart=no", "--callgrind-out-file=" + out] + peer.command,
                            env=dict(env, **peer.env), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=lambda: os.sched_setaffinity(0, cpus))
    control = lambda *args: subprocess.run(["callgrind_control"] + list(args) + [str(proc.pid)], check=True,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = None
        for _, kind, data in screen.events(120):
            if kind == "map":
                window = data
                break
        if window is None:
            raise RuntimeError("%s mapped no window under callgrind" % peer.name)
        for _ in screen.events(2.0):       # its first frame, slow under callgrind
            pass
        area = screen.geometry(window)
        # A whole game first, not counted: what a program does once only is
        # not a click's.
        warm_up(peer, env, env["DISPLAY"], proc, window, area, limit=120)
        screen.drain()
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window), "key", "alt+s"], env=env, check=True)
        time.sleep(3.0)                    # the prompt is up
        control("-i", "on")
        span = clicks * (0.05 + AFTER_CLICK_S)
        time.sleep(span)
        control("-d")                      # the clock alone: out.1
        for k in range(clicks):
            screen.move(*box_centre(area, k % 20))
            time.sleep(0.05)
            screen.click()
            time.sleep(AFTER_CLICK_S)
        control("-d")                      # the clicks and the clock: out.2
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    clock, with_clicks = callgrind_totals(out + ".1"), callgrind_totals(out + ".2")
    return (with_clicks - clock) / clicks, with_clicks / clicks


def spread(values, digits=1):
    return "%.*f (%.*f-%.*f)" % (digits, statistics.median(values), digits, min(values), digits, max(values))


def ratio(a, b):
    return a / b if b else (1.0 if a == 0 else float("inf"))


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def play_benchmark(build):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([os.path.join(build, "bench", "bench_play"), "--games", "200"], capture_output=True, text=True,
                         check=True, env=env).stdout
    figures = dict(line.split() for line in out.splitlines() if line.strip())
    callgrind_out = os.path.join(build, "bench", "callgrind.out")
    counted = subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", "--callgrind-out-file=" + callgrind_out,
                              os.path.join(build, "bench", "bench_play"), "--games", "3", "--callgrind"],
                             capture_output=True, text=True, check=True, env=env)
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
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--seconds", type=float, default=3)
    parser.add_argument("--clicks", type=int, default=10, help="clicks on boxes in each run, 1 to 20")
    parser.add_argument("--skip-play", action="store_true", help="leave out the in-process play benchmark")
    parser.add_argument("--startup-only", action="store_true",
                        help="each run ends at the first frame: exec to map, the first frame, processor time to map")
    parser.add_argument("--variant", action="append", default=[], metavar="NAME=VARIABLE=VALUE",
                        help="one more run of the game in each round, with this variable set: to weigh a change")
    parser.add_argument("--program", action="append", default=[], metavar="NAME=PATH",
                        help="one more program played as the game is, in each round: another build of it, say")
    parser.add_argument("--skip-instructions", action="store_true",
                        help="leave out the instructions a click costs under callgrind")
    parser.add_argument("--instruction-runs", type=int, default=3,
                        help="callgrind runs of each program that plays, in turn: each warms up with a game of its own")
    args = parser.parse_args()
    game = os.path.join(args.build, "game", "pairwick-game")
    peers = [Peer("game", [game], True, is_game=True),
             Peer("floor", [os.path.join(args.build, "bench", "floor")], True),
             Peer("bare", [os.path.join(args.build, "bench", "bare")], False),
             Peer("lmemory", ["/usr/games/lmemory"], False)]
    for variant in args.variant:
        name, variable, value = variant.split("=", 2)
        peers.append(Peer(name, [game], True, {variable: value}, is_game=True))
    for program in args.program:
        name, path = program.split("=", 1)
        peers.append(Peer(name, [os.path.abspath(path)], True, is_game=True))
    available = sorted(os.sched_getaffinity(0))
    cpus = set(available[1:3]) if len(available) >= 3 else set(available)

    xvfb, display = start_xvfb()        # one X server for every run
    env = dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=NO_BUS)
    for name in ("QT_QPA_PLATFORM", "SESSION_MANAGER"):
        env.pop(name, None)
    runs = {peer.name: [] for peer in peers}
    try:
        os.sched_setaffinity(xvfb.pid, cpus)
        screen = Screen(display)
        for round_number in range(args.rounds + 1):      # round 0 warms the caches up and is not counted
            order = peers if round_number % 2 else list(reversed(peers))
            for peer in order:
                result = measure(peer, env, screen, args.seconds, cpus, max(1, min(20, args.clicks)), args.startup_only)
                if round_number:
                    runs[peer.name].append(result)
                shown = ", ".join("%s %.1f" % (k, v) for k, v in result.items() if k != "click_ms")
                print("round %d %s: %s" % (round_number, peer.name, shown), flush=True)
        # Each run's count differs with the game its warm-up played and with
        # where the clicks fall between the clock's ticks: several runs, the
        # programs in turn, and the ratios taken run by run.
        instructions = {}
        if not args.startup_only and not args.skip_instructions:
            for run in range(max(1, args.instruction_runs)):
                for peer in [p for p in peers if p.plays]:
                    counted = click_instructions(peer, env, screen, cpus, max(1, min(20, args.clicks)),
                                                 os.path.join(args.build, "bench"))
                    instructions.setdefault(peer.name, []).append(counted)
                    print("run %d: instructions a click, %s: %.0f (%.0f with the clock's ticks)" % ((run, peer.name) + counted),
                          flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()

    print()
    print("%d rounds after one warm-up, CPUs %s, no session bus, %g s windows; medians (min-max), "
          "ratios taken round by round" % (args.rounds, ",".join(map(str, sorted(cpus))), args.seconds))
    print()
    print("| measure | game | floor | bare | lmemory | game / floor | game / bare | game / lmemory |")
    print("| --- | --- | --- | --- | --- | --- | --- | --- |")
    metrics = [("map_ms", "exec to map (ms)"), ("first_frame_ms", "first frame drawn (ms)"),
               ("cpu_to_map_ms", "processor time to map (ms)"), ("rss_kb", "resident memory at 2 s (kB)"),
               ("threads", "threads"),
               ("idle_cpu_ms", "idle: processor time in %g s (ms)" % args.seconds),
               ("idle_wakeups", "idle: wake-ups in %g s" % args.seconds),
               ("game_cpu_ms", "game: processor time in %g s (ms)" % args.seconds),
               ("game_wakeups", "game: wake-ups in %g s" % args.seconds),
               ("cpu_per_click_ms", "processor time a click, its timers' redraws included (ms)")]
    metrics = [(key, label) for key, label in metrics if any(key in r for r in runs["game"])]
    for key, label in metrics:
        cells = []
        for name in ("game", "floor", "bare", "lmemory"):
            values = [r[key] for r in runs[name] if key in r]
            cells.append(spread(values) if values else "-")
        for other in ("floor", "bare", "lmemory"):
            pairs = [(g[key], o[key]) for g, o in zip(runs["game"], runs[other]) if key in g and key in o]
            ratios = [ratio(a, b) for a, b in pairs]
            cells.append(spread(ratios, 2) if ratios else "-")
        print("| %s | %s |" % (label, " | ".join(cells)))
    for variant in peers[4:]:
        print()
        print("| measure | game | %s | game / %s |" % (variant.name, variant.name))
        print("| --- | --- | --- | --- |")
        for key, label in metrics:
            g = [r[key] for r in runs["game"] if key in r]
            v = [r[key] for r in runs[variant.name] if key in r]
            ratios = [ratio(a, b) for a, b in zip(g, v)]
            print("| %s | %s | %s | %s |" % (label, spread(g), spread(v), spread(ratios, 2)))
    players = [p.name for p in peers if p.plays]
    others = [name for name in players if name not in ("game", "floor")]
    clicks = {name: [ms for r in runs[name] for ms in r.get("click_ms", [])] for name in players}
    if clicks["game"] and clicks["floor"]:
        print()
        print("| a click, XTEST event to the first screen change (ms) | game | floor | game / floor |%s" %
              "".join(" %s | %s / floor |" % (n, n) for n in others))
        print("| --- | --- | --- | --- |%s" % (" --- | --- |" * len(others)))
        for p in (50, 99):
            g, f = percentile(clicks["game"], p), percentile(clicks["floor"], p)
            extra = "".join(" %.2f | %.2f |" % (percentile(clicks[n], p), ratio(percentile(clicks[n], p), f)) for n in others)
            print("| p%d over %d clicks | %.2f | %.2f | %.2f |%s" % (p, len(clicks["game"]), g, f, ratio(g, f), extra))
    if instructions:
        runs_made = len(instructions["game"])
        others = [name for name in instructions if name != "floor"]
        print()
        print("| instructions a click (callgrind, X server, %d clicks, %d runs) | %s |%s" %
              (max(1, min(20, args.clicks)), runs_made, " | ".join(instructions),
               "".join(" %s / floor |" % name for name in others)))
        print("| --- |%s%s" % (" --- |" * len(instructions), " --- |" * len(others)))
        for i, label in ((0, "the click and its timers' redraws"), (1, "the same with the clock's ticks")):
            cells = [spread([run[i] for run in counts], 0) for counts in instructions.values()]
            cells += [spread([ratio(a[i], f[i]) for a, f in zip(instructions[name], instructions["floor"])], 2) for name in others]
            print("| %s | %s |" % (label, " | ".join(cells)))
    if not args.skip_play and not args.startup_only:
        figures, per_click = play_benchmark(args.build)
        print()
        print("| play benchmark (offscreen, 200 games of 30 tries) | value |")
        print("| --- | --- |")
        print("| click with its redraw, p50 (us) | %s |" % figures["click_p50_us"])
        print("| click with its redraw, p99 (us) | %s |" % figures["click_p99_us"])
        print("| instructions per click (callgrind, 3 games) | %.0f |" % per_click)
    print()
    print("machine: %d cores" % os.cpu_count())


if __name__ == "__main__":
    main()
