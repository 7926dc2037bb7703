#pragma once

// Screens what Qt 6.4 to 6.11 tell screen readers of the focus: a control
// disabled while it had the focus is not said to take it, and the focus
// moved into a menu and back out of it, as an item chosen by its key does,
// is told only where it ends. Every other accessibility event goes through
// as Qt sends it.
void screenFocusEvents();
