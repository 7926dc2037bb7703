#!/usr/bin/python3
"""Operates the program by keys with the real screen reader running, and
checks what the reader says at each step, as a blind user hears it.

Run by run-desktop-test (an X server and a private session with the
accessibility bus): screen_reader.py PROGRAM. It starts a window manager, a
private speech service that speaks to no device, and Orca with a debug log,
in which every utterance is a line "SPEECH OUTPUT: '...'". Prints the
transcript of each step. The steps are one use of the program, in order.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from atspi import ProgramTest, eventually, main, start_ibus, stop, text_of

try:
    from orca import orca_platform
    ORCA = int(orca_platform.version.split(".")[0])
except (ImportError, AttributeError, ValueError) as unreadable:
    sys.exit(f"screen_reader: the installed Orca cannot be read ({unreadable}); the steps are for Orca 43 to 51")
# at-spi2-core 2.56, beside Orca 48, names the push-button role "button".
BUTTON = "button" if ORCA >= 48 else "push button"
# Orca 48 names the status-bar role in two words.
STATUS_BAR = "status bar" if ORCA >= 48 else "statusbar"
# Orca 48 says a newly selected option in one utterance.
CENTIMETRES = "centimetres selected radio button" if ORCA >= 48 else "centimetres. | selected radio button"
# Orca 48 names a window that the focus comes back to without its role, and Orca 51 one that opens too.
BACK_IN_WINDOW = "Verided DAR Uzed 1.1" if ORCA >= 48 else "Verided DAR Uzed 1.1 frame"
OPENS = BACK_IN_WINDOW if ORCA >= 50 else "Verided DAR Uzed 1.1 frame"
# Under Qt 6.8 About's lines are its text, which Orca 48 reads without naming the dialog.
ABOUT_OPENS = "Verided DAR Uzed. Version 1.1." if ORCA >= 48 else "About  dialog"

# Where am I on a closed list, said whole: the list, its entry and what it is for.
WHERE_AM_I_ON_A_LIST = ('5ft 7" combo box | Height in feet and inches' if ORCA >= 50
                        else '5ft 7" combo box 5ft 7" | 1 of 1. | Height in feet and inches' if ORCA >= 48
                        else '5ft 7" combo box. | Height in feet and inches')

# Orca 51 reviews the window in other lines: the superscript of kg/m2 is a
# line of its own, and the link's is below Overweight's.
LINES_TO_HIGHLIGHT = 8 if ORCA >= 50 else 7
LINES_TO_LINK = 2 if ORCA >= 50 else 1
# In About, Orca 51 reviews each link as a line of its own, without the words
# before it: the review keys to each, and what the reader says of it.
TO_EMAIL_LINK = (["KP_Home", "KP_Home"], "info@verided.example") if ORCA >= 50 else \
    (["KP_Home", "KP_Home", "KP_Right"], "Contact: info@verided.example")
TO_WEB_LINK = (["KP_Home"], "www.verided.example/software") if ORCA >= 50 else \
    (["KP_Home", "KP_Right", "KP_Right"], "Web Site: www.verided.example/software")


def picked(entry, place):
    """A closed list's new entry: Qt 6.8 tells it to Orca 48, which says the
    list by its entry and then the entry, and Orca 51 the entry alone; under
    Qt 6.4 the program says it."""
    if ORCA >= 50:
        return entry
    return f"{entry} combo box {entry}" if ORCA >= 48 else f"{entry}, {place}"


# Each step: its name, the keys pressed one at a time ("type:" types its text
# a character at a time; keys that share an entry are pressed at once after
# each other, as a double press; "fast:" keys 30 ms apart, as a fast typist
# presses them, each released before the next), the phrases the reader says in answer, each
# as many times as it is listed ("|" parts one utterance from the next), and
# what fields hold afterwards, where a step checks that.
STEPS = [
    ("start", [], [OPENS, "Height text"]),
    ("a Tab round", ["Tab"] * 8,
     ["Click To Select Inches", "selected radio button", "Feet / Inches combo box", "Weight text",
      "Click To Select Pounds", "selected radio button", "Stone / Pounds combo box", f"CALCULATE {BUTTON}",
      f"Reset {BUTTON}", "Height text"]),
    ("a unit change", ["Tab", "Down"], [CENTIMETRES]),
    ("a closed-list pick", ["Tab"] + ["Down"] * 20, [picked('5ft 7"', "21 of 50")]),
    # Basic, then detailed: of a list, both say the same.
    ("where am I on a list", ["KP_Enter KP_Enter"], [WHERE_AM_I_ON_A_LIST] * 2),
    ("a filled field read whole", ["shift+Tab", "shift+Tab"], ["67 selected"]),
    ("CALCULATE", ["Tab", "Tab", "Tab", "type:154", "Return"], ["Your BMI is 24.1, Normal"]),
    ("the result on demand", ["Insert+KP_Enter Insert+KP_Enter"], [f"Your BMI is 24.1, Normal {STATUS_BAR}"]),
    ("the highlighted line in review", ["KP_Up"] + ["KP_Prior"] * LINES_TO_HIGHLIGHT, ["Normal, your weight status"]),
    ("the link through the reader", ["KP_Prior"] * LINES_TO_LINK + ["KP_Divide"],
     ["www.verided.example", "alert Verided DAR Uzed", "No Browser Installed. Cannot Open Web Page."]),
    ("the failure closed", ["Return"], [BACK_IN_WINDOW, "Weight text"]),
    ("a zero weight", ["ctrl+a", "0", "Return"],
     ["Result cleared", "alert Oops!", "Please Enter Or Select A Height And Weight Other Than Zero", f"OK {BUTTON}"]),
    ("the message closed", ["Return"], ["Weight text"]),
    ("centimetres typed", ["shift+Tab", "shift+Tab", "Down", "shift+Tab", "ctrl+a", "type:170"],
     [CENTIMETRES, "Height text"]),
    ("a stone found by typing", ["Tab", "Tab", "Tab", "Tab", "Tab", "1"], ["Stone / Pounds combo box", picked("10 Stone", "86 of 352")]),
    ("CALCULATE from the list", ["Return"], ["Your BMI is 22.0, Normal"]),
    ("the result on demand at CALCULATE", ["Tab", "Insert+KP_Enter Insert+KP_Enter"],
     [f"CALCULATE {BUTTON}", f"Your BMI is 22.0, Normal {STATUS_BAR}"]),
    ("the result on demand at Reset", ["Tab", "Insert+KP_Enter Insert+KP_Enter"],
     [f"Reset {BUTTON}", f"Your BMI is 22.0, Normal {STATUS_BAR}"], {"Height": "170"}),
    ("Reset", ["space"], ["Fields and result cleared"]),
    ("no result on demand", ["Insert+KP_Enter Insert+KP_Enter"], [f"No BMI shown {STATUS_BAR}"]),
    ("typed fast", ["Tab", "fast:6 7 Tab Tab Tab 1 5 4 Return"], ["Height text", "Your BMI is 24.1, Normal"],
     {"Height": "67", "Weight": "154"}),
    ("About", ["alt+h", "a"],
     [ABOUT_OPENS, "Verided DAR Uzed.", "Version 1.1.", "Copyright", "Contact: info@verided.example.",
      "Web Site: www.verided.example/software.", f"OK {BUTTON}"]),
    ("the e-mail link through the reader", ["KP_Up", *TO_EMAIL_LINK[0], "KP_Divide"],
     [TO_EMAIL_LINK[1], "alert Verided DAR Uzed", "No Default Email Program Enabled or Installed"]),
    ("its failure closed", ["Return"], [ABOUT_OPENS]),
    ("the web link through the reader", ["KP_Up", *TO_WEB_LINK[0], "KP_Divide"],
     [TO_WEB_LINK[1], "alert Verided DAR Uzed", "No Browser Installed. Cannot Open Web Page."]),
    ("that failure closed", ["Return"], [ABOUT_OPENS]),
    ("About closed", ["Escape"], [BACK_IN_WINDOW]),
]

# What the program itself says, heard only where a step lists it: a key of the
# reader's that reached the window would say one of these unasked.
TOLD = [r"Your BMI is \d", "Fields and result cleared", "Result cleared", "Oops!", "alert "]

# What the links activated on the way are handed to the desktop as.
LINKS_OPENED = ["http://www.verided.example/", "mailto:info@verided.example?subject=Verided DAR Uzed",
                "http://www.verided.example/software"]

# A step's answer comes within this long of its last key: a bound on when,
# not a measure of speed, loose enough for a machine busy on both cores and a
# sanitized build, whose keys wait for the reader's answer before they act.
ANSWER_BOUND = 10

class Reader:
    """A private speech service and Orca, logging what Orca says."""

    def __init__(self, folder):
        self.log = os.path.join(folder, "orca.log")
        open(self.log, "w").close()  # read from before Orca has begun it
        home = os.path.join(folder, "home")
        conf = os.path.join(folder, "speechd")
        os.makedirs(home)
        shutil.copytree("/etc/speech-dispatcher", conf)
        with open(os.path.join(conf, "speechd.conf"), "a") as settings:
            settings.write('\nAudioOutputMethod "libao"\n')
        with open(os.path.join(home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        environment = dict(os.environ, HOME=home)
        self.speech = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-C", conf], env=environment,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A copy of Orca that writes its log a line at a time, at the level that
        # has what it says (every event it handles would slow it down), and
        # that runs beside any other reader of this user: it has a display and
        # a session bus of its own.
        orca = os.path.join(folder, "orca")
        with open("/usr/bin/orca") as source, open(orca, "w") as copy:
            copy.write(source.read()
                       .replace("open(args.debug_file, 'w')", "open(args.debug_file, 'w', buffering=1)")
                       .replace("debug.debugLevel = debug.LEVEL_ALL", "debug.debugLevel = debug.LEVEL_INFO")
                       .replace("if otherOrcas():", "if False:").replace("if other_orcas():", "if False:"))
        self.orca = subprocess.Popen([sys.executable, orca, "-u", os.path.join(folder, "prefs"), "--debug-file", self.log],
                                     env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        eventually(lambda: "Screen reader on" in self.heard(0), timeout=30)
        self.handled = 0  # when it handled the last key it was sent

    def position(self):
        return os.path.getsize(self.log)

    def bytes_since(self, position, until=None):
        with open(self.log, "rb") as log:
            log.seek(position)
            return log.read(-1 if until is None else until - position)

    def heard(self, position, until=None):
        """What the reader has said since `position`, one utterance from the next parted by "|"."""
        said = re.findall(r"SPEECH OUTPUT: '(.*?)'", self.bytes_since(position, until).decode(errors="replace"))
        return " | ".join(filter(None, map(str.strip, said)))

    def done_with_presses(self, position, presses):
        """Whether the reader has handled that many key presses since `position`,
        and every command its keys started (Orca 48 runs a key's command after
        the key, so one may have begun before `position`)."""
        log = self.bytes_since(0)
        return log[position:].count(PRESS_DONE) >= presses and log.count(b"vvvvv CONSUME") == log.count(b"^^^^^ CONSUME")

    def first_press(self, position):
        """Where the reader began on the first key pressed since `position`."""
        began = re.search(PRESS_BEGUN, self.bytes_since(position))
        return position + began.start() if began else self.position()


MODIFIERS = {"alt", "ctrl", "shift"}

# What the reader echoes of the keys that move the focus, before it tells the
# control the focus has moved to.
ECHOES = {"tab", "left shift"}

# How Orca logs a key press it has begun and done with. Orca 48 looks for the
# active window before it logs the key, and may speak of it.
PRESS_BEGUN = rb"vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT|input_event_manager\.process_keyboard_event"
PRESS_DONE = b"^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT"
# Sooner after the reader's last key or answer, a key would be a double press,
# or hurry past an answer a person waits to hear: Orca's double-press time, a
# setting left at its default up to Orca 48 and fixed from Orca 50 on.
PACE = 0.5


def keycode(keysym):
    """The key that types `keysym` unshifted. Named, a keypad key may be sent
    with a modifier held: Debian 14's keymap gives the keypad's / a level for
    Ctrl+Alt, and xdotool holds Alt down to type it."""
    keymap = subprocess.run(["xmodmap", "-pke"], capture_output=True, text=True, check=True).stdout
    return re.search(rf"^keycode\s+(\d+) = {keysym}\b", keymap, re.M).group(1)


def press(keys, reader):
    """Presses each key as a person does, once the reader has handled the one
    before; after Tab or Down, once it has told where the focus or the choice
    went, which a slow sanitized program may do seconds after the reader's
    echo of the key, and a reader on a busy machine may do after it has
    handled the next key, reading what that key chose instead. A
    modifier is held until the reader has handled it. A key of the reader's
    own review is held until the reader has acted on it: its release, sent
    while the reader clicks, would wait on the reader as the reader waits on
    the click. Returns when the last key went down."""
    def send(*command):
        chords = command[3:] if command[1] == "--delay" else command[1:]
        presses = 0 if command[0] == "keyup" else sum(len(chord.split("+")) for chord in chords)
        time.sleep(max(0, reader.handled + PACE - time.time()) if presses else 0)
        start, went = reader.position(), time.time()
        subprocess.run(["xdotool", *command], check=True)
        eventually(lambda: reader.done_with_presses(start, presses), timeout=ANSWER_BOUND)
        if command[-1] in ("Tab", "Down"):
            eventually(lambda: set(reader.heard(start).split(" | ")) - ECHOES - {""}, timeout=ANSWER_BOUND)
        reader.handled = time.time()
        return went

    pressed = time.time()
    for key in keys:
        if key.startswith("fast:"):
            pressed = send("key", "--delay", "30", *key[5:].split())
            continue
        for entry in list(key[5:]) if key.startswith("type:") else [key]:
            *held, last = entry.split("+")
            if held and set(held) <= MODIFIERS:
                send("keydown", *held)
                pressed = send("key", last)
                send("keyup", *held)
            elif entry.startswith("KP_") and " " not in entry:
                code = keycode(entry)
                pressed = send("keydown", code)
                send("keyup", code)
            else:
                pressed = send("key", *entry.split())
    return pressed


class ScreenReader(ProgramTest):
    # An opener that fails, so that activating the link is answered by a message.
    opener_exit = 3
    # Keys go through GNOME's input method, as on Debian's desktops.
    environment = {"QT_IM_MODULE": "ibus"}

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.window_manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL)
        cls.reader = Reader(cls.folder.name)
        cls.ibus = start_ibus()
        # The review keys are those of the keypad with Num Lock off (KP_Up for 8).
        if re.search(r"Num Lock:\s+on", subprocess.run(["xset", "q"], capture_output=True, text=True).stdout):
            subprocess.run(["xdotool", "key", "Num_Lock"], check=True)
        # A key held down while the reader answers it must not repeat.
        subprocess.run(["xset", "r", "off"], check=True)

    @classmethod
    def tearDownClass(cls):
        stop(cls.ibus, cls.reader.orca, cls.reader.speech, cls.window_manager)
        shutil.copy(cls.reader.log, "screen_reader-orca.log")  # kept beside the build, to read after a failure
        cls.folder.cleanup()

    def setUp(self):
        # The first step hears the window open.
        self.heard_from = self.reader.position()
        super().setUp()

    def test_steps(self):
        """A step's transcript runs from the reader's handling of its first key
        to that of the next step's, so that a phrase said again late is still
        heard: after the last step, a Shift that does nothing."""
        step = None
        for name, keys, phrases, *fields in STEPS + [("the end", ["shift"], [])]:
            start = self.reader.position()
            pressed = press(keys, self.reader)
            begun = self.reader.first_press(start) if keys else self.heard_from
            if step:
                self.check(*step, self.reader.heard(self.heard_from, begun))
            self.heard_from = begun
            answered = eventually(lambda: all(p in self.reader.heard(begun) for p in phrases),
                                  pressed + ANSWER_BOUND - time.time())
            self.reader.handled = time.time()  # a person hears the answer out before the next key
            step = (name, phrases, answered)
            for field, text in (fields[0] if fields else {}).items():
                with self.subTest(step=name):
                    self.assertEqual(text_of(self.control("text", field)), text, f"the {field} field kept")
        self.assertEqual(self.opened_links(), LINKS_OPENED, "each link activated opens once")

    def check(self, name, phrases, answered, heard):
        print(f"{name}: {heard}", flush=True)
        with self.subTest(step=name):
            self.assertTrue(answered, f"said within {ANSWER_BOUND} s of the last key")
            for phrase in dict.fromkeys(phrases):
                self.assertEqual(heard.count(phrase), phrases.count(phrase), f"times said: {phrase}")
            for told in TOLD:
                self.assertEqual(len(re.findall(told, heard)), len(re.findall(told, " | ".join(phrases))),
                                 f"times said: {told}")


if __name__ == "__main__":
    main()
