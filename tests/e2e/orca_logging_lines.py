"""Orca, its debug log written a line at a time. Orca opens the log with a
full buffer, so what it said last would wait in memory until it had said
some kilobytes more, and a test reading the log would wait for nothing.
Run with the system's Python, where Orca's modules are."""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"
_open = builtins.open


def open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "w" in mode and "b" not in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name="__main__")
