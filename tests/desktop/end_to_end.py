#!/usr/bin/python3
"""Drives the built program from outside, as a user does: real X input only
(xdotool clicks, typing, Tab and access keys), and reads back only what a user
or a screen reader gets: accessible names, texts and states, and the screen's
pixels for the status colours. Each scene starts the program afresh.

Run by run-desktop-test: end_to_end.py PROGRAM
"""
import os
import random
import select
import subprocess
import sys
import time

from PIL import ImageGrab

from atspi import (MAIN_WINDOW, Events, ProgramTest, click, eventually, extents, find, main, start_ibus, states,
                   status_line, stop, text_of, wait_for, xdotool)

HIGHLIGHT = (255, 192, 192)
NORMAL = (255, 255, 255)


def key(*keys):
    for k in keys:
        xdotool("key", "--delay", "30", k)
        time.sleep(0.05)


def type_into(field, text):
    click(field)
    key("ctrl+a", "BackSpace")
    xdotool("type", "--delay", "10", text)


def line_colour(window, line):
    x, y, _, _ = extents(status_line(window, line))
    return ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).getpixel((x + 1, y + 1))[:3]


def highlighted(window):
    """The status line lit on screen, 0 for none, None for anything else."""
    colours = [line_colour(window, line) for line in range(1, 5)]
    if any(c not in (HIGHLIGHT, NORMAL) for c in colours):
        return None
    lit = [line for line, c in enumerate(colours, 1) if c == HIGHLIGHT]
    return lit[0] if len(lit) == 1 else (0 if not lit else None)


# Input sent back to back with no pause, as a remote desktop or a fast hand
# sends it ("type:" keys, "key:" named keys, "click:" a field or CALCULATE,
# "pause" as long as a reader may take to answer, "sleep:" seconds): its
# steps, and the fields and figure after them.
IN_ORDER = {
    "typing across clicks": ("click:Height pause type:67 click:Weight pause type:154 click:Height pause type:8",
                             ("678", "154", "")),
    "CALCULATE clicked as the last digit goes": (
        "click:Height pause type:67 click:Weight pause type:154 click:CALCULATE", ("67", "154", "24.1")),
    # Space presses a button as it is let go; a click on the unit already
    # chosen takes the focus and changes nothing.
    "Space on CALCULATE, then a click": (
        "click:Height pause type:67 click:Weight pause type:154 key:Tab,Tab,Tab,space click:pounds", ("67", "154", "24.1")),
}


def generated_input(rng, length=16):
    """Digits, BackSpace, Tabs to the other field and clicks on either field,
    a few milliseconds apart, and the texts of the two fields they leave. A
    field reached by Tab has its text selected, and a key replaces it; a
    click is never on the field clicked last, which would be a double click,
    and End after it puts the cursor after a text longer than the field."""
    texts, field, clicked, selected, steps = {"Height": "", "Weight": ""}, None, None, False, []
    for step in [rng.choice(["Height", "Weight"])] + rng.choices([*"0123456789", "BackSpace", "Tab", "click"], k=length):
        if step in texts or step == "click":
            field = clicked = step if step in texts else ("Weight" if clicked == "Height" else "Height")
            selected = False
            steps.append(f"click:{field} key:End")
        elif step == "Tab":
            steps.append("key:" + ",".join(["Tab" if field == "Height" else "shift+Tab"] * 3))
            field = "Weight" if field == "Height" else "Height"
            selected = bool(texts[field])
        else:
            kept = "" if selected else texts[field]
            texts[field], selected = kept[:-1] if step == "BackSpace" else kept + step, False
            steps.append(f"key:{step}")
        steps.append(f"sleep:{rng.randint(0, 10) / 1000}")
    return " ".join(steps), (texts["Height"], texts["Weight"], "")


class Scene(ProgramTest):
    def result(self):
        return self.control("label", description="Your BMI").name

    def calculate(self, height, weight):
        type_into(self.control("text", "Height"), height)
        type_into(self.control("text", "Weight"), weight)
        key("Return")

    def send_back_to_back(self, steps):
        command = []
        for kind, _, what in (step.partition(":") for step in steps.split()):
            if kind == "click":
                # a field at its right end, where a click leaves the cursor after the text
                field = what in ("Height", "Weight")
                role = "text" if field else "push button" if what.isupper() else "radio button"
                x, y, width, height = extents(self.control(role, what))
                command += ["mousemove", str(x + (width - 3 if field else width // 2)), str(y + height // 2),
                            "click", "1"]
            elif kind in ("type", "key"):
                command += ["key", "--delay", "0", *(what.split(",") if kind == "key" else what)]
            else:
                command += ["sleep", what or "0.3"]
        xdotool(*command)

    def check_input_keeps_its_order(self, table, timeout=5):
        def after():
            return text_of(self.control("text", "Height")), text_of(self.control("text", "Weight")), self.result()
        for name, (steps, expected) in table.items():
            with self.subTest(name):
                click(self.control("push button", "Reset"))
                self.send_back_to_back(steps)
                eventually(lambda: after() == expected, timeout)
                self.assertEqual(after(), expected, f"the fields typed and the figure shown after {steps}")

    def answer_box(self, title, message):
        """Checks the message box that has opened, then closes it with Enter."""
        alert = wait_for(lambda: find(self.app, "alert"), timeout=5)
        self.assertIsNotNone(alert, "a message box opens")
        self.assertEqual(alert.name, title)
        self.assertIsNotNone(find(alert, "label", message), f"the box says {message!r}")
        key("Return")
        self.assertEventually(lambda: find(self.app, "alert") is None, "Enter closes the box")


class EndToEnd(Scene):
    def test_start_up(self):
        self.assertEventually(lambda: "focused" in states(self.control("text", "Height")), "the focus is in the height field")
        self.assertIn("checked", states(self.control("radio button", "inches")))
        self.assertIn("checked", states(self.control("radio button", "pounds")))
        self.assertIsNotNone(self.control("combo box", "Feet / Inches"), "the height list shows its header")
        self.assertIsNotNone(self.control("combo box", "Stone / Pounds"), "the weight list shows its header")
        self.assertEqual(self.result(), "", "no BMI shown")
        self.assertEqual(highlighted(self.window), 0, "every status line in normal colours")

    def test_each_unit_pair(self):
        rows = [
            ("68", "inches", "154", "pounds", "23.4", 2),
            ("70", "inches", "68", "kilograms", "21.5", 2),
            ("175", "centimetres", "160", "pounds", "23.7", 2),
            ("180", "centimetres", "100", "kilograms", "30.9", 4),
            ("200", "centimetres", "73.8", "kilograms", "18.5", 2),
            ("1000", "centimetres", "5", "kilograms", ".1", 1),
        ]
        for height, height_unit, weight, weight_unit, shown, line in rows:
            with self.subTest(f"{height} {height_unit}, {weight} {weight_unit}"):
                type_into(self.control("text", "Height"), height)
                click(self.control("radio button", height_unit))
                type_into(self.control("text", "Weight"), weight)
                click(self.control("radio button", weight_unit))
                key("Return")
                self.assertEventually(lambda: self.result() == shown, f"shows {shown}")
                self.assertEventually(lambda: highlighted(self.window) == line, f"line {line} lit on screen")

    def test_picks_by_keyboard(self):
        key("Tab", "Tab")
        self.assertEventually(lambda: "focused" in states(find(self.window, "combo box", description="Height in feet and inches")),
                              "Tab Tab reaches the height list")
        key(*["Down"] * 20)
        self.assertEventually(lambda: text_of(self.control("text", "Height")) == "67", "a keyboard pick of 5ft 7in writes 67")
        key("Tab", "Tab", "Tab")
        key(*["Down"] * 99)
        self.assertEventually(lambda: text_of(self.control("text", "Weight")) == "154", "a keyboard pick of 11 Stone writes 154")
        self.assertIn("checked", states(self.control("radio button", "pounds")), "the weight pick selects pounds")
        key("Return")
        self.assertEventually(lambda: self.result() == "24.1", "the typical use shows 24.1")
        self.assertEventually(lambda: highlighted(self.window) == 2, "the typical use lights the Normal line")

    def test_reset_then_calculate(self):
        self.calculate("170", "70")
        click(self.control("radio button", "kilograms"))
        click(self.control("push button", "Reset"))
        self.assertEventually(lambda: text_of(self.control("text", "Height")) == "" and text_of(self.control("text", "Weight")) == "",
                              "Reset empties both fields")
        self.assertIsNotNone(self.control("combo box", "Feet / Inches"))
        self.assertIsNotNone(self.control("combo box", "Stone / Pounds"))
        self.assertIn("checked", states(self.control("radio button", "pounds")), "Reset selects pounds again")
        self.assertEqual(self.result(), "")
        self.assertEqual(highlighted(self.window), 0, "Reset clears the result panel")
        # Enter on a focused button presses that button; from a field it presses CALCULATE
        told = Events("object:state-changed:focused")
        self.addCleanup(told.stop)
        click(self.control("text", "Height"))
        self.assertTrue(told.arrived(("text", "Height")), "the click gives the field the focus")
        pressed = len(told.seen)
        key("Return")
        self.assertTrue(told.arrived(("push button", "OK"), since=pressed), "the box's OK takes the focus")
        self.assertNotIn(("text", "Height"), [s for s, gained in list(zip(told.seen, told.details))[pressed:] if gained],
                         "no reader hears the field the box disables take the focus")
        self.answer_box("Oops!", "Please Enter Or Select A Value For Both Height And Weight")

    def test_input_keeps_its_order(self):
        self.check_input_keeps_its_order(IN_ORDER)

    def test_about_and_back(self):
        self.calculate("67", "154")
        self.assertEventually(lambda: self.result() == "24.1", "a result is shown before About")
        told = Events("window:activate", "object:state-changed:focused", "object:state-changed:sensitive")
        self.addCleanup(told.stop)
        key("alt+h")
        key("a")
        self.assertIsNotNone(wait_for(lambda: find(self.app, "dialog", "About "), timeout=5), "Alt+H, A opens About")
        self.assertEventually(lambda: "sensitive" not in states(self.window), "the main window takes no input meanwhile")
        self.assertTrue(told.arrived(("push button", "OK")), "About's OK takes the focus")
        events = list(zip(told.kinds, told.seen, told.details))
        chosen = max(i for i, e in enumerate(events) if e[1] == ("menu item", "About"))
        self.assertEqual([e for e in events[chosen:] if e[0] == "window:activate" and e[1] != ("dialog", "About ")
                          or e[0] == "object:state-changed:focused" and e[2] and e[1] != ("push button", "OK")], [],
                         "no reader hears the main window or its controls activated while About opens")
        clicked = len(told.seen)
        click(self.control("text", "Height"))
        self.assertTrue(told.arrived(("dialog", "About "), since=clicked), "a click on the main window gives About the keys")
        self.assertNotIn(("window:activate", ("frame", MAIN_WINDOW)), list(zip(told.kinds, told.seen))[clicked:],
                         "nor is the main window heard activated by it")
        key("Escape")
        self.assertEventually(lambda: find(self.app, "dialog", "About ") is None, "Escape closes About")
        self.assertEventually(lambda: "sensitive" in states(self.window), "the main window takes input again")
        self.assertEqual(self.result(), "24.1", "the shown BMI is untouched")
        self.assertEqual(highlighted(self.window), 2)

    def test_link_opens(self):
        click(self.control("link", "www.verided.example"))
        self.assertEventually(lambda: self.opened_links() == ["http://www.verided.example/"],
                              "the main window's link hands the site's root page to the opener")
        self.assertIsNone(find(self.app, "alert"), "a successful open shows nothing")

    def test_exit_by_menu(self):
        key("alt+f")
        key("e")
        self.assertEqual(self.process.wait(timeout=5), 0, "File, Exit ends the program at once")


class GnomeDesktop(Scene):
    # GNOME's theme lists Enter among the keys that press a button.
    environment = {"XDG_CURRENT_DESKTOP": "GNOME"}

    def test_enter_calculates(self):
        self.calculate("67", "154")
        self.assertEventually(lambda: self.result() == "24.1", "Enter from the weight field presses CALCULATE")


class SlowReader(Scene):
    """Each key waits for a reader's answer, which comes late; a shortcut and
    a click wait their turn too, and a key the reader keeps is dropped."""

    def setUp(self):
        self.reader = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "slow_reader.py"), "9"],
                                       stdout=subprocess.PIPE, text=True)
        self.addCleanup(stop, self.reader)
        self.reader.stdout.readline()
        super().setUp()

    def told_reader(self, name, timeout=5):
        """Whether the reader is told of a key by this name in time."""
        end = time.time() + timeout
        while select.select([self.reader.stdout], [], [], max(0, end - time.time()))[0]:
            if self.reader.stdout.readline().strip() == name:
                return True
        return False

    def test_keys_keep_their_order(self):
        xdotool("key", "--delay", "30", "7", "9", "alt+f", "Escape", "Escape", "8")
        self.assertEventually(lambda: text_of(self.control("text", "Height")) == "78",
                              "a digit typed just before Alt+F reaches its field; the one the reader keeps does not",
                              timeout=10)
        # The reader takes the keys one at a time, 0.3 s each: the digit is acted on
        # at the program's bound, while the reader is still some keys behind.
        self.assertTrue(self.told_reader("8") and self.told_reader("8"), "the reader is told of the last key")
        xdotool("key", "KP_Up")
        self.assertTrue(self.told_reader("KP_Up"), "a keypad key is told by its keypad name")

    def test_input_keeps_its_order(self):
        self.check_input_keeps_its_order(IN_ORDER, timeout=15)
        told = b""
        while select.select([self.reader.stdout], [], [], 0)[0] and (more := os.read(self.reader.stdout.fileno(), 4096)):
            told += more
        self.assertLessEqual(set(told.decode().splitlines()), set("0123456789") | {"Tab", "space"},
                             "the reader is told of the keys alone")


class Ibus:
    """A scene through GNOME's input method."""

    environment = {"QT_IM_MODULE": "ibus"}
    typed = "1234567890" * 4

    def setUp(self):
        self.addCleanup(stop, start_ibus())
        super().setUp()

    def test_digits_typed_at_full_speed(self):
        height = self.control("text", "Height")
        click(height)
        xdotool("type", "--delay", "1", self.typed)
        self.assertEventually(lambda: len(text_of(height)) == len(self.typed), "every digit arrives", timeout=15)
        self.assertEqual(text_of(height), self.typed, "the digits in the order typed")


class InputMethod(Ibus, Scene):
    def test_input_keeps_its_order(self):
        self.check_input_keeps_its_order(IN_ORDER)

    def test_generated_input(self):
        seed = int(os.environ.get("INPUT_SEED", time.time()))
        rng = random.Random(seed)
        self.check_input_keeps_its_order({f"seed {seed}, run {run}": generated_input(rng) for run in range(6)})


class SlowReaderThroughInputMethod(Ibus, SlowReader):
    typed = "1234567890"


class FailingOpener(Scene):
    opener_exit = 4

    def test_link_fails(self):
        click(self.control("link", "www.verided.example"))
        self.answer_box("Verided DAR Uzed", "No Browser Installed. Cannot Open Web Page.")


if __name__ == "__main__":
    main()
