#pragma once

class QString;
class QWidget;

// Says a sentence to a screen reader at once, whatever has the focus, on
// behalf of `speaker`.
void announce(QWidget *speaker, const QString &sentence);

// Makes what announce() needs known to screen readers. Installed before any
// factory of accessible interfaces that wraps those of other factories.
void installAnnouncements();
