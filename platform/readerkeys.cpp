// Holding input until a screen reader has answered for the keys before it; nothing else of the application.

#include "readerkeys.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWindow>

#include <memory>

namespace {

// A reader that has not answered in this time has hung, or has not taken the
// key: the program acts on it. A busy reader answers well within it.
constexpr int AnswerBound = 2000;  // ms

// The names by which Qt's own bridge tells readers the keys they bind
// commands to; any other key is told by its text.
struct KeyName
{
    int key;
    QLatin1StringView name;  // empty: the key's text
    QLatin1StringView onKeypad;  // empty: the same as off it
};

using namespace Qt::Literals::StringLiterals;

constexpr KeyName KeyNames[] = {
    {Qt::Key_Tab, "Tab"_L1, {}},
    {Qt::Key_Backtab, "Backtab"_L1, {}},
    {Qt::Key_Control, "Control_L"_L1, {}},
    {Qt::Key_Left, "Left"_L1, "KP_Left"_L1},
    {Qt::Key_Right, "Right"_L1, "KP_Right"_L1},
    {Qt::Key_Up, "Up"_L1, "KP_Up"_L1},
    {Qt::Key_Down, "Down"_L1, "KP_Down"_L1},
    {Qt::Key_Enter, "Return"_L1, {}},
    {Qt::Key_Return, "Return"_L1, {}},
    {Qt::Key_Backspace, "BackSpace"_L1, {}},
    {Qt::Key_Delete, "Delete"_L1, {}},
    {Qt::Key_PageUp, "Page_Up"_L1, "KP_Page_Up"_L1},
    {Qt::Key_PageDown, "Page_Down"_L1, "KP_Page_Down"_L1},
    {Qt::Key_Home, "Home"_L1, "KP_Home"_L1},
    {Qt::Key_End, "End"_L1, "KP_End"_L1},
    {Qt::Key_Clear, {}, "KP_Begin"_L1},
    {Qt::Key_Escape, "Escape"_L1, {}},
    {Qt::Key_Space, "space"_L1, {}},
    {Qt::Key_CapsLock, "Caps_Lock"_L1, {}},
    {Qt::Key_NumLock, "Num_Lock"_L1, {}},
    {Qt::Key_Insert, "Insert"_L1, {}},
};

QString nameOf(const QKeyEvent *key)
{
    for (const KeyName &known : KeyNames) {
        if (known.key != key->key())
            continue;
        if ((key->modifiers() & Qt::KeypadModifier) && !known.onKeypad.isEmpty())
            return known.onKeypad;
        return known.name.isEmpty() ? key->text() : QString(known.name);
    }
    return key->text();
}

// The modifiers held with a key, as at-spi numbers them; a modifier key is
// not held with itself.
int modifiersOf(const QKeyEvent *key)
{
    enum AtspiModifier { Shift = 0, ShiftLock = 1, Control = 2, Alt = 3, Meta = 4 };
    constexpr unsigned XLockMask = 2;
    const auto held = [key](Qt::KeyboardModifier modifier, Qt::Key itself) {
        return (key->modifiers() & modifier) && key->key() != itself;
    };
    int bits = 0;
    bits |= held(Qt::ShiftModifier, Qt::Key_Shift) << Shift;
    if (QGuiApplication::platformName().startsWith("xcb"_L1))
        bits |= bool(key->nativeModifiers() & XLockMask) << ShiftLock;
    bits |= held(Qt::ControlModifier, Qt::Key_Control) << Control;
    bits |= held(Qt::AltModifier, Qt::Key_Alt) << Alt;
    bits |= held(Qt::MetaModifier, Qt::Key_Meta) << Meta;
    return bits;
}

// Asks every reader listening for keys whether it takes this one; the answer
// is true if one does.
QDBusMessage askReaders(const QKeyEvent *key)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        u"org.a11y.atspi.Registry"_s, u"/org/a11y/atspi/registry/deviceeventcontroller"_s,
        u"org.a11y.atspi.DeviceEventController"_s, u"NotifyListenersSync"_s);
    const QString name = nameOf(key);
    QDBusArgument event;
    event.beginStructure();
    // The time is the key's own, as the display server stamped it: a reader
    // takes two keys of one time for one key told twice, and the keys of a
    // double press can reach the program in the same millisecond.
    event << uint(key->type() == QEvent::KeyPress ? 0 : 1) << int(key->nativeVirtualKey())
          << int(key->nativeScanCode()) << modifiersOf(key) << static_cast<int>(key->timestamp()) << name
          << !name.isEmpty();
    event.endStructure();
    message << QVariant::fromValue(event);
    return message;
}

bool isKey(const QEvent *event)
{
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}

// What a person does with the pointer, as the window system hands it to a
// window; Qt passes it on to the widget under it.
bool isPointerInput(const QObject *receiver, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return event->spontaneous() && receiver->isWindowType();
    default:
        return false;
    }
}

// Qt's own connection to the accessibility bus, there while a reader may listen.
QDBusConnection accessibilityBus()
{
    return QDBusConnection(u"a11y"_s);
}

bool readersMayListen()
{
    return QAccessible::isActive() && accessibilityBus().isConnected();
}

// A copy is not spontaneous: neither this application nor Qt's bridge asks
// the readers again.
std::unique_ptr<QKeyEvent> copyOf(const QKeyEvent *key)
{
    auto copy = std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                            key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                            key->isAutoRepeat(), key->count());
    copy->setTimestamp(key->timestamp());
    return copy;
}

bool isTaken(const QDBusPendingCall &answer)
{
    const QDBusPendingReply<bool> taken = answer;
    return taken.isValid() && taken.value();
}

}

ReaderAwareApplication::ReaderAwareApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

ReaderAwareApplication::~ReaderAwareApplication() = default;

// Qt offers a key to its shortcuts before it delivers it, and a shortcut would
// act at once, ahead of the keys still held: Alt+F would open the File menu,
// and the press of Alt before it would close the menu again, or a digit typed
// just before would go to the menu instead of its field. Taken from the
// shortcuts here, the key is held as any other; passed on, Qt offers it to
// them again.
bool ReaderAwareApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->spontaneous() && event->type() == QEvent::ShortcutOverride && readersMayListen()) {
        event->accept();
        return true;
    }
    if (isHeldBack(receiver, event)) {
        hold(receiver, event);
        return true;
    }
    return QApplication::notify(receiver, event);
}

// A key as the window system or an input method hands it over, while readers
// may listen; and any input at all while input before it is held. The text
// an input method hands over while held input is being handed on is that
// input's doing (a field left commits what was being composed in it) and
// goes where it is sent.
bool ReaderAwareApplication::isHeldBack(const QObject *receiver, const QEvent *event) const
{
    if (event->spontaneous() && isKey(event))
        return readersMayListen() || !m_held.empty();
    if (m_held.empty())
        return false;
    return isPointerInput(receiver, event) || (event->type() == QEvent::InputMethod && !m_handingOn);
}

// The readers are asked about a key at once, not once they have answered for
// the one before, so that a key is held no longer than its own answer takes.
void ReaderAwareApplication::hold(QObject *receiver, QEvent *event)
{
    HeldInput input{receiver, nullptr, std::nullopt};
    if (isKey(event)) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        input.event = copyOf(key);
        if (readersMayListen()) {
            input.answer = accessibilityBus().asyncCall(askReaders(key), AnswerBound);
            auto *watcher = new QDBusPendingCallWatcher(*input.answer, this);
            connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
                watcher->deleteLater();
                handOnAnswered();
            });
        }
    } else {
        input.event.reset(event->clone());
    }
    m_held.push_back(std::move(input));
}

// Hands on the input at the head of the queue, up to the first key whose
// answer is still to come. Handing one on may open a window that runs an
// event loop of its own (a message box): what follows it is handed on from
// there, and goes to that window if it has the focus by then.
void ReaderAwareApplication::handOnAnswered()
{
    while (!m_held.empty() && (!m_held.front().answer || m_held.front().answer->isFinished())) {
        const HeldInput input = std::move(m_held.front());
        m_held.pop_front();
        if (!m_held.empty())
            QMetaObject::invokeMethod(this, &ReaderAwareApplication::handOnAnswered, Qt::QueuedConnection);
        handOn(input);
    }
}

// A key goes to the window with the focus by then, as the window system would
// have sent it, and a pointer's input to the window it was made in. It is
// handed past the queue (a send would hold it again), still spontaneous, so
// that a click gives the focus as a click does.
void ReaderAwareApplication::handOn(const HeldInput &input)
{
    const QScopedValueRollback handingOn(m_handingOn, true);
    if (isKey(input.event.get())) {
        if (input.answer && isTaken(*input.answer))
            return;
        QWindow *window = focusWindow();
        if (QObject *target = window ? window : input.receiver.data())
            sendEvent(target, input.event.get());
    } else if (input.event->type() == QEvent::InputMethod) {
        if (QObject *focus = focusObject())
            QApplication::notify(focus, input.event.get());
    } else if (input.receiver) {
        QApplication::notify(input.receiver, input.event.get());
    }
}
