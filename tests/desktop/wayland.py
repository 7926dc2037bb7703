#!/usr/bin/python3
"""The real program as a client of a Wayland compositor, Weston, with two
outputs side by side, of scale 1 and scale 2, used by keys and by dragging
its title bar with the mouse; read back over the accessibility bus and from
the outputs' pixels. Weston draws each output in an X window of its own, so
input is real X input to those windows.

Run by run-desktop-test (with a screen wide enough for both outputs):
wayland.py PROGRAM
"""
import os
import re
import subprocess
import tempfile

from PIL import Image, ImageChops, ImageGrab

from atspi import extents, ProgramTest, eventually, find, main, states, status_line, stop, wait_for, xdotool

# Each output: its name, scale, size in device pixels and place on the X screen.
OUTPUTS = {"X1": (1, (800, 700), (0, 0)), "X2": (2, (1100, 1000), (800, 0))}
BACKGROUND = (0, 128, 128)
FACE = (239, 239, 239)
SOCKET = "wayland-outputs"


def output_window(name):
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    found = re.search(rf"^\s+(0x[0-9a-f]+) \"[^\"]*{name}\"", tree, re.M)
    return found and found.group(1)


def capture(name):
    _, (width, height), (x, y) = OUTPUTS[name]
    return ImageGrab.grab(bbox=(x, y, x + width, y + height), xdisplay=os.environ["DISPLAY"]).convert("RGB")


def drawn(name):
    """The box round the program's windows on the output: the rows and
    columns with a run of their face colour longer than Weston's pointer."""
    image = capture(name)
    face = ImageChops.difference(image, Image.new("RGB", image.size, FACE)).convert("L").point(
        lambda v: 255 if v == 0 else 0)
    lines = [face.resize(size, Image.BOX).point(lambda v: 255 if v * length >= 40 * 255 else 0).getbbox()
             for size, length in (((image.width, 1), image.height), ((1, image.height), image.width))]
    return None if None in lines else (lines[0][0], lines[1][1], lines[0][2], lines[1][3])


def drawn_framed(name, width, height):
    """The box round the window on the output once it is drawn in its title
    bar and frame, larger than the window itself (`width` by `height`, as
    readers are told of it): Qt 6.11 draws a window first without them, then
    again with them."""
    box = drawn(name)
    return box if box and box[2] - box[0] > width and box[3] - box[1] > height else None


def shows_sign(name):
    """Whether the output shows a message box's warning sign, yellow as nothing
    else of the program is: a box drawn black, or not at all, does not."""
    return any(r > 200 and g > 150 and b < 100 for _, (r, g, b) in capture(name).getcolors(1 << 24))


def size(box):
    return box and (box[2] - box[0], box[3] - box[1])


def drag(output, before, x, y, to_x, to_y):
    """Drags a window on the output by a point of its title bar rightwards to
    a point of the screen. Weston moves a window from where the pointer is
    when the program asks it to, so the pointer edges on until the window's
    right edge follows. `before` is where the window is drawn on the output."""
    xdotool("mousemove", "--sync", str(x + 5), str(y), "mousemove", "--sync", str(x), str(y), "mousedown", "1")
    edging = iter(range(x + 1, x + 200))
    wait_for(lambda: xdotool("mousemove", "--sync", str(next(edging)), str(y)) or (drawn(output) or before)[2] > before[2] or None)
    for step in range(1, 11):
        xdotool("mousemove", "--sync", str(x + (to_x - x) * step // 10), str(y + (to_y - y) * step // 10))
    xdotool("mouseup", "1")


def key(output, *keys):
    """Keys typed with the pointer moved onto the output: the X focus follows
    the pointer, and Weston opens the program's next window where it is."""
    _, _, (x, y) = OUTPUTS[output]
    xdotool("mousemove", "--sync", str(x + 15), str(y + 15), "mousemove", "--sync", str(x + 5), str(y + 5))
    for k in keys:
        xdotool("key", "--delay", "30", k)


class OnScaleOne(ProgramTest):
    """The program on the output where Weston opens it, of scale 1."""
    output = "X1"
    environment = {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": SOCKET}

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        config = os.path.join(cls.folder.name, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[shell]\nbackground-color=0xff%02x%02x%02x\npanel-position=none\n" % BACKGROUND)
            # An output's mode is in Weston's own units, which its scale multiplies.
            for name, (scale, (width, height), _) in OUTPUTS.items():
                ini.write(f"[output]\nname={name}\nscale={scale}\nmode={width // scale}x{height // scale}\n")
        cls.weston = subprocess.Popen(["weston", "--backend=x11-backend.so", f"--output-count={len(OUTPUTS)}",
                                       f"--config={config}", f"--socket={SOCKET}", "--idle-time=0"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for name, (_, _, (x, y)) in OUTPUTS.items():
            window = wait_for(lambda: output_window(name))
            xdotool("windowmove", "--sync", window, str(x), str(y))

    @classmethod
    def tearDownClass(cls):
        stop(cls.weston)
        cls.folder.cleanup()

    def setUp(self):
        key("X1")
        super().setUp()
        _, _, width, height = extents(self.window)
        self.opened_at = wait_for(lambda: drawn_framed("X1", width, height))
        self.assertIsNotNone(self.opened_at, "the window is drawn on the first output, in its title bar and frame")

    def type(self, *keys):
        """Keys typed once a window of the program has the keyboard: Weston
        hands it back to the window behind one that closes only as the
        pointer next moves."""
        key(self.output)
        self.assertEventually(lambda: any("active" in states(window) for window in self.app), "a window has the keys")
        key(self.output, *keys)

    def choose(self, menu, item):
        """A menu item by its access keys, held until the menu is open: Weston
        refuses a menu opened by a key that has since been let go."""
        self.type()
        xdotool("keydown", "alt", "keydown", menu)
        self.assertEventually(lambda: "showing" in states(find(self.app, "menu item", item)), f"Alt+{menu} opens")
        xdotool("keyup", menu, "keyup", "alt", "key", item[0].lower())

    def test_by_keys(self):
        self.type("Return")
        self.assertIsNotNone(wait_for(lambda: find(self.app, "alert", "Oops!")), "Enter with no figures: Oops!")
        self.assertEventually(lambda: shows_sign(self.output), "the box is drawn, its warning sign and all")
        self.type("Return")
        self.assertEventually(lambda: find(self.app, "alert") is None, "Enter closes it")
        self.type(*"67", "Tab", "Tab", "Tab", *"154", "Return")
        self.assertEventually(lambda: self.control("label", description="Your BMI").name == "24.1", "24.1 shown")
        self.assertIn("selected", states(status_line(self.window, 2)), "its line lit")
        self.choose("h", "About")
        self.assertIsNotNone(wait_for(lambda: find(self.app, "dialog", "About ")), "Alt+H, A opens About")
        self.type("Escape")
        self.assertEventually(lambda: find(self.app, "dialog", "About ") is None, "Escape closes About")
        self.choose("f", "Exit")
        self.assertEqual(self.process.wait(timeout=5), 0, "Alt+F, E ends the program")


    def test_maximise_refused(self):
        """Qt's title bar offers to maximise the window of fixed size; asked,
        it keeps its size and place, and the program goes on."""
        scale, _, (x, y) = OUTPUTS[self.output]
        before = drawn(self.output)
        left, top, right, _ = before
        xdotool("mousemove", "--sync", str(x + right - 36 * scale), str(y + top + 15 * scale),
                "mousemove", "--sync", str(x + right - 40 * scale), str(y + top + 15 * scale), "click", "1")
        self.assertEventually(lambda: drawn(self.output) == before, "the window keeps its size and place")
        self.assertEventually(lambda: "resizable" not in states(self.window), "and its size fixed again")
        self.type(*"67")
        self.assertEventually(lambda: self.control("text", "Height").queryText().getText(0, -1) == "67",
                              "the program goes on")


class OnScaleTwo(OnScaleOne):
    output = "X2"

    def setUp(self):
        """Dragged by its title bar to the output of scale 2, the window is
        drawn there whole, twice its size. Weston keeps a drag on the output
        it began on, so it goes in two: to the edge, then on from there."""
        super().setUp()
        left, top, right, bottom = self.opened_at
        # Now and then Weston drops a drag on a loaded machine; a person drags again.
        x2 = OUTPUTS["X2"][2][0]
        for _ in range(4):
            first, second = drawn("X1"), drawn("X2")
            if first is None:
                break
            if second is None:
                drag("X1", first, first[0] + 30, first[1] + 10, 790, first[1] + 10)
            else:
                drag("X2", second, x2 + second[0] + 60, second[1] + 20, x2 + 300, 40)
        self.assertEventually(lambda: drawn("X1") is None, "nothing of the window is left on the first output")
        whole = (2 * (right - left), 2 * (bottom - top))
        if not eventually(lambda: size(drawn("X2")) == whole):
            self.fail(f"the window is drawn whole on the second, at twice the size: {size(drawn('X2'))}, not {whole}")


if __name__ == "__main__":
    main()
