#!/usr/bin/python3
"""A screen reader that takes its time over every key and then leaves it to
the program, as a busy one does, but for the keys named on its command line:
it keeps those, after a longer while. Says "listening" once it listens, then
the name of each key it is told, a line each.

    slow_reader.py [KEY...]
"""
import sys
import time

import pyatspi

KEPT = set(sys.argv[1:])


def answer(event):
    print(event.event_string, flush=True)
    kept = event.event_string in KEPT
    time.sleep(0.6 if kept else 0.3)
    return kept


pyatspi.Registry.registerKeystrokeListener(answer, mask=pyatspi.allModifiers(),
                                           kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
                                           synchronous=True, preemptive=True)
print("listening", flush=True)
pyatspi.Registry.start()
