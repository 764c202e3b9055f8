"""Orca as the end-to-end tests run it, with the system's Python, where
Orca's modules are. Two changes to how it starts:
- Its debug log is written a line at a time. Orca opens the log with a
  full buffer, so what it said last would wait in memory until it had said
  some kilobytes more, and a test reading the log would wait for nothing.
- It runs beside other Orcas. Orca refuses to start while any other process
  named orca runs for the same user anywhere on the machine (pgrep -u UID -x
  orca), so a test's Orca gave up whenever another test run, a bare root
  sharing the machine's processes, or the user's own screen reader had one
  going. This Orca has an X display and buses of its own, so no other Orca
  is in its way, and none is touched."""

import builtins
import sys

ORCA = "/usr/bin/orca"
_open = builtins.open


def open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "w" in mode and "b" not in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = open_line_buffered
with _open(ORCA) as f:
    code = compile(f.read(), ORCA, "exec")
launcher = {"__name__": "orca_launcher", "__file__": ORCA}
exec(code, launcher)                         # defines Orca's start-up functions, starts nothing
launcher["otherOrcas"] = lambda: []          # none that shares this session: it is ours alone
sys.argv[0] = ORCA
sys.exit(launcher["main"]())
