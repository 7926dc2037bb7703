#pragma once

class QAccessibleInterface;
class QPoint;
class QRect;
class QScreen;
class QWindow;

// Qt tells screen readers and magnifiers wrong things of every control:
// places in unscaled pixels at a scale factor other than 1 (6.4 to 6.11), a
// window active that no longer takes the keyboard (6.4 and 6.8), and a
// list's Down key as its shortcut. `inner`, any control's interface, seen
// through one that tells them right; the result owns `inner`.
QAccessibleInterface *scaledInterface(QAccessibleInterface *inner);

// Qt 6.4 to 6.11 report places to readers in their own unscaled pixels. These
// convert between those and the pixels of the screen, whose top-left both
// share, for an interface that reports places of its own.
const QScreen *screenOf(const QWindow *window);
QRect toScreen(const QRect &rect, const QScreen *screen);
QPoint fromScreen(const QPoint &point, const QScreen *screen);
