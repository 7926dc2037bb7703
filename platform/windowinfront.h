#pragma once

class QWidget;

// The visible window opened in front of this one, which holds it disabled
// while it is open (About, a message box); none when nothing holds it.
QWidget *windowInFront(const QWidget *window);
