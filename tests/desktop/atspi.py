"""Reading a program over AT-SPI as a screen reader does, and running it
afresh for each test."""
import os
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import GLib

APP_NAME = "Verided DAR Uzed"
MAIN_WINDOW = "Verided DAR Uzed 1.1"


class ProgramTest(unittest.TestCase):
    """Each test starts the program, named on the command line, with a
    stand-in opener for links first on PATH, and ends it afterwards. The
    opener adds its link to self.opened and exits with self.opener_exit."""

    program = None
    opener_exit = 0
    environment = {}  # what the program's environment adds or changes

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.opened = os.path.join(folder.name, "opened")
        with open(os.path.join(folder.name, "xdg-open"), "w") as opener:
            opener.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{self.opened}"\nexit {self.opener_exit}\n')
        os.chmod(os.path.join(folder.name, "xdg-open"), 0o755)
        environment = dict(os.environ, PATH=folder.name + ":" + os.environ["PATH"], **self.environment)
        self.process = subprocess.Popen([self.program], env=environment)
        self.addCleanup(stop, self.process)
        self.app = wait_for(lambda: application(APP_NAME))
        self.window = self.app and wait_for(lambda: find(self.app, "frame", MAIN_WINDOW))
        self.assertIsNotNone(self.window, "the main window appears on the accessibility bus")

    def opened_links(self):
        """The links the stand-in opener was given, in order."""
        if not os.path.exists(self.opened):
            return []
        with open(self.opened) as record:
            return record.read().splitlines()

    def control(self, role, name=None, description=None):
        return find(self.window, role, name, description=description)

    def assertEventually(self, predicate, what, timeout=5):
        self.assertTrue(eventually(predicate, timeout), what)


def main():
    """Runs the tests of the calling script, or those named after the
    program, against the program given first."""
    ProgramTest.program = sys.argv[1]
    unittest.main(module="__main__", argv=sys.argv[:1] + sys.argv[2:], verbosity=2)


def stop(*processes):
    """Ends each process, by force if it has not ended within 5 s of being asked."""
    for process in processes:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_ibus():
    """GNOME's input method, ibus, with its plain US engine, as Debian's
    desktops run it: each key goes to ibus first. Returns its process once
    the engine is chosen."""
    ibus = subprocess.Popen(["ibus-daemon", "--panel=disable"], stderr=subprocess.DEVNULL)
    engine = ["ibus", "engine", "xkb:us::eng"]
    if wait_for(lambda: subprocess.run(engine, capture_output=True).returncode == 0 or None) is None:
        stop(ibus)
        raise AssertionError("ibus never ran its US engine")
    return ibus


def wait_for(find, timeout=10):
    """What `find` finds, looked for once at least, however little time is left."""
    end = time.time() + timeout
    while (found := find()) is None and time.time() < end:
        time.sleep(0.1)
    return found


def eventually(predicate, timeout=5):
    """Whether the predicate comes true in time; events reach the bus a little later."""
    return wait_for(lambda: True if predicate() else None, timeout) is not None


class Events:
    """Records the AT-SPI events of the kinds given, in order, each as the
    (role, name) of its source, with its kind and first detail as `kinds`
    and `details` beside; an announcement as (role of its source, what it
    says). Records until stopped."""

    def __init__(self, *kinds):
        self.seen, self.kinds, self.details = [], [], []

        def record(event):
            said = event.any_data if event.type == "object:announcement" else event.source.name
            self.seen.append((role_of(event.source), said))
            self.kinds.append(event.type)
            self.details.append(event.detail1)
        self.stop = lambda: pyatspi.Registry.deregisterEventListener(record, *kinds)
        pyatspi.Registry.registerEventListener(record, *kinds)

    def arrived(self, wanted, timeout=5, since=0):
        """Whether an event from a source with this (role, name) arrives in
        time, or has since the `since`th event."""
        end = time.time() + timeout
        while wanted not in self.seen[since:] and time.time() < end:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.01)
        return wanted in self.seen[since:]


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.name == name:
                return app
        except GLib.GError:  # ended between the listing and the asking, as the last scene's program may
            continue
    return None


def everything(root):
    yield root
    for child in root:
        if child is not None:
            yield from everything(child)


def role_of(node):
    """The role's name as at-spi2-core 2.46 gives it: 2.56 says "button" for "push button"."""
    role = node.getRoleName()
    return "push button" if role == "button" else role


def find_all(root, role, name=None, starts=None, description=None):
    """The nodes under root of the role, with the name, start of a name or description given."""
    return (node for node in everything(root) if role_of(node) == role and (name is None or node.name == name)
            and (starts is None or node.name.startswith(starts))
            and (description is None or node.description == description))


def find(root, role, name=None, starts=None, description=None):
    return next(find_all(root, role, name, starts, description), None)


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def text_of(node):
    return node.queryText().getText(0, -1)


def press(button):
    actions = button.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index("Press") if "Press" in names else 0)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def click(node):
    """A click of the mouse in the middle of where the node is said to be."""
    x, y, width, height = extents(node)
    xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1")
    time.sleep(0.15)


STATUS_LINES = {
    1: "   Below 18.5",
    2: "    18.5 - 24.9",
    3: "    25.0 - 29.9",
    4: " 30.0 and Above",
}


def status_line(window, line):
    return find(window, "label", starts=STATUS_LINES[line])
