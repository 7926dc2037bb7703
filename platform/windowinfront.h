#pragma once

class QWidget;

// The visible window opened in front of this one, which holds it disabled
// while it is open (About, a message box); none when nothing holds it.
QWidget *windowInFront(const QWidget *window);

// Keeps `window` above `owner` without making it its child; called as `window`
// is shown. The owner is given to the native window as Qt makes it: given
// beforehand, it had Qt make the window for a screen it was not yet placed on,
// and on a Wayland output of another scale Qt 6.4 drew it black. Done so on
// every release: the owner is the same, given at either time.
void keepAboveOwner(QWidget *window, const QWidget *owner);
