#pragma once

// Holding input until a screen reader has answered for the keys before it; nothing else of the application.

#include <QApplication>
#include <QDBusPendingCall>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

// Qt 6.4 to 6.11 hand a key to ibus, the input method of GNOME and of
// Debian's desktops, and act on it once ibus has answered, as that answer
// comes; a click made meanwhile goes ahead of the key. Asked while the key is
// read, ibus answers in its place among the rest of the input. To be called
// before the application is made; a choice of the user's own stands.
void askInputMethodInTurn();

// An application whose windows get no key that a screen reader keeps for
// itself, and the rest of their input in the order it was made; it tells the
// readers nothing of its windows.
//
// Qt 6.4 to 6.11, with Orca 43 and 48: Qt hands each key to the screen
// reader first, but acts on it anyway when the reader has not answered
// within a tenth of a second. A reader busy with
// the first press of a double-press command (Orca's keypad Enter twice, for
// "where am I" or "read the status line") answers the second one late, and
// the program would press the focused button with it, or type the keypad's
// "/" into a field. Here every key waits for the readers' own answer. The
// readers are asked about each key as it comes, and the input made behind a
// key still unanswered (keys, clicks, wheel turns, an input method's text)
// waits in one queue, whatever way it reached the program, and is handed on
// in the order it came.
class ReaderAwareApplication : public QApplication
{
public:
    ReaderAwareApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    struct HeldInput
    {
        QPointer<QObject> receiver;
        std::function<std::unique_ptr<QEvent>()> event;  // made as it is handed on
        std::optional<QDBusPendingCall> answer;  // of the readers, for a key they were asked about
    };

    bool isHeldBack(const QObject *receiver, const QEvent *event) const;
    void hold(QObject *receiver, QEvent *event);
    void handOnAnswered();
    void handOn(const HeldInput &input);

    std::deque<HeldInput> m_held;
    bool m_handingOn = false;
};
