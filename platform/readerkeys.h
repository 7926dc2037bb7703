#pragma once

// Holding input until a screen reader has answered for the keys before it; nothing else of the application.

#include <QApplication>

class QKeyEvent;

// An application whose windows get no key that a screen reader keeps for
// itself.
//
// Qt 6.4 and 6.8, with Orca 43 and 48: Qt hands each key to the screen
// reader first, but acts on it anyway when the reader has not answered
// within a tenth of a second. A reader busy with
// the first press of a double-press command (Orca's keypad Enter twice, for
// "where am I" or "read the status line") answers the second one late, and
// the program would press the focused button with it, or type the keypad's
// "/" into a field. Here every key waits for the reader's own answer, and
// keys, shortcuts and clicks act in the order they were made.
class ReaderAwareApplication : public QApplication
{
public:
    ReaderAwareApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void passOnUnlessTaken(QObject *receiver, const QKeyEvent *key);
};
