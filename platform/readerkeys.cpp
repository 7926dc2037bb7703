// Holding input until a screen reader has answered for the keys before it; nothing else of the application.

#include "readerkeys.h"
#include "windowinfront.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

#include <algorithm>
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

// The registry of readers, which tells every reader listening for keys of a
// key and answers for them.
const QString Registry = u"org.a11y.atspi.Registry"_s;
const QString KeyController = u"/org/a11y/atspi/registry/deviceeventcontroller"_s;

QDBusMessage toKeyController(const QString &method)
{
    return QDBusMessage::createMethodCall(Registry, KeyController, u"org.a11y.atspi.DeviceEventController"_s, method);
}

// Asks every reader listening for keys whether it takes this one; the answer
// is true if one does.
QDBusMessage askReaders(const QKeyEvent *key)
{
    QDBusMessage message = toKeyController(u"NotifyListenersSync"_s);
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

bool isEmptyArray(const QVariant &value)
{
    const auto array = value.value<QDBusArgument>();
    array.beginArray();
    const bool empty = array.atEnd();
    array.endArray();
    return empty;
}

// Whether any reader listens for keys, as the registry has it: asked at once,
// and again whenever a reader starts or stops listening. Until the registry
// has answered, and where it cannot, one is taken to listen. A reader that
// listens for no keys (Orca 51 takes its own by the window system's grabs)
// costs a key no round trip.
class KeyListeners : public QObject
{
    Q_OBJECT

public:
    explicit KeyListeners(QObject *parent)
        : QObject(parent)
    {
        for (const QString &change : {u"KeystrokeListenerRegistered"_s, u"KeystrokeListenerDeregistered"_s})
            accessibilityBus().connect(Registry, KeyController, u"org.a11y.atspi.DeviceEventListener"_s, change,
                                       this, SLOT(count()));
        count();
    }

    bool any() const { return m_any; }

private slots:
    void count()
    {
        auto *watcher = new QDBusPendingCallWatcher(
            accessibilityBus().asyncCall(toKeyController(u"GetKeystrokeListeners"_s)), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
            watcher->deleteLater();
            const QDBusMessage reply = watcher->reply();
            m_any = reply.type() != QDBusMessage::ReplyMessage || !isEmptyArray(reply.arguments().value(0));
        });
    }

private:
    bool m_any = true;
};

bool readersListenForKeys()
{
    static const QPointer<KeyListeners> listeners = new KeyListeners(qApp);
    return !listeners || listeners->any();
}

using EventMaker = std::function<std::unique_ptr<QEvent>()>;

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

// An event held as it came, for one that holds its own state: a key, an input
// method's text.
EventMaker keptAsIs(std::shared_ptr<const QEvent> kept)
{
    return [kept = std::move(kept)] { return std::unique_ptr<QEvent>(kept->clone()); };
}

// Qt 6.4 to 6.11 keep where the pointer is in one record for each device,
// which an event shares with the events made after it: a click held as it came
// would be handed on where the pointer has gone since. A pointer's input is
// held as its values and made afresh as it is handed on.
EventMaker madeAfresh(const QMouseEvent *mouse)
{
    return [type = mouse->type(), at = mouse->position(), inWindow = mouse->scenePosition(),
            onScreen = mouse->globalPosition(), button = mouse->button(), buttons = mouse->buttons(),
            modifiers = mouse->modifiers(), device = mouse->pointingDevice(), time = mouse->timestamp()] {
        auto made = std::make_unique<QMouseEvent>(type, at, inWindow, onScreen, button, buttons, modifiers, device);
        made->setTimestamp(time);
        return std::unique_ptr<QEvent>(std::move(made));
    };
}

EventMaker madeAfresh(const QWheelEvent *wheel)
{
    return [at = wheel->position(), onScreen = wheel->globalPosition(), pixels = wheel->pixelDelta(),
            angle = wheel->angleDelta(), buttons = wheel->buttons(), modifiers = wheel->modifiers(),
            phase = wheel->phase(), inverted = wheel->inverted(), source = wheel->source(),
            device = wheel->pointingDevice(), time = wheel->timestamp()] {
        auto made = std::make_unique<QWheelEvent>(at, onScreen, pixels, angle, buttons, modifiers, phase, inverted,
                                                  source, device);
        made->setTimestamp(time);
        return std::unique_ptr<QEvent>(std::move(made));
    };
}

EventMaker heldAs(const QEvent *event)
{
    if (event->type() == QEvent::Wheel)
        return madeAfresh(static_cast<const QWheelEvent *>(event));
    if (event->isPointerEvent())
        return madeAfresh(static_cast<const QMouseEvent *>(event));
    if (isKey(event))
        return keptAsIs(copyOf(static_cast<const QKeyEvent *>(event)));
    return keptAsIs(std::shared_ptr<const QEvent>(event->clone()));
}

// A window disabled by the window it has opened in front of it, while that is
// open; closed, the window is made whole again just after the window system
// has handed it the keyboard back.
bool isHeldByWindowInFront(const QObject *object)
{
    const auto *window = qobject_cast<const QWidget *>(object);
    return window && window->isWindow() && !window->isEnabled() && windowInFront(window);
}

bool isTaken(const QDBusPendingCall &answer)
{
    const QDBusPendingReply<bool> taken = answer;
    return taken.isValid() && taken.value();
}

}

void askInputMethodInTurn()
{
    if (!qEnvironmentVariableIsSet("IBUS_ENABLE_SYNC_MODE"))
        qputenv("IBUS_ENABLE_SYNC_MODE", "1");
}

ReaderAwareApplication::ReaderAwareApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

// Qt offers a key to its shortcuts before it delivers it, and a shortcut would
// act at once, ahead of the keys still held: Alt+F would open the File menu,
// and the press of Alt before it would close the menu again, or a digit typed
// just before would go to the menu instead of its field. Taken from the
// shortcuts here, the key is held as any other; passed on, Qt offers it to
// them again.
//
// Qt 6.4 to 6.11 tell readers of a window's activation as the window system
// makes it; a window About or a message box holds disabled, clicked, has the
// keyboard for the moment before it hands it on to the window in front, and
// is told to readers as activated all the same. Its activation goes on
// untold: Qt's bridge tells only what the window system made.
bool ReaderAwareApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->spontaneous() && event->type() == QEvent::ShortcutOverride && readersMayListen()) {
        event->accept();
        return true;
    }
    if (event->spontaneous() && event->type() == QEvent::WindowActivate && isHeldByWindowInFront(receiver)) {
        QEvent untold(QEvent::WindowActivate);
        return QApplication::notify(receiver, &untold);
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
// A key no reader listens for goes on at once, or behind the input still
// held, made afresh as a held key is: Qt's bridge, were any reader there to
// hear of other events, would hold it in a queue of its own.
void ReaderAwareApplication::hold(QObject *receiver, QEvent *event)
{
    HeldInput input{receiver, heldAs(event), std::nullopt};
    if (isKey(event) && readersMayListen() && readersListenForKeys()) {
        input.answer = accessibilityBus().asyncCall(askReaders(static_cast<const QKeyEvent *>(event)), AnswerBound);
        auto *watcher = new QDBusPendingCallWatcher(*input.answer, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
            watcher->deleteLater();
            handOnAnswered();
        });
    }
    m_held.push_back(std::move(input));
    handOnAnswered();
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
// have sent it, an input method's text to the control with the focus, and a
// pointer's input to the window it was made in. Made afresh, the event is not
// spontaneous: it is not held again, and Qt's bridge does not ask the readers
// about a key again.
void ReaderAwareApplication::handOn(const HeldInput &input)
{
    const QScopedValueRollback handingOn(m_handingOn, true);
    const std::unique_ptr<QEvent> event = input.event();
    QObject *target = input.receiver;
    if (isKey(event.get())) {
        if (input.answer && isTaken(*input.answer))
            return;
        if (QWindow *window = focusWindow())
            target = window;
    } else if (event->type() == QEvent::InputMethod) {
        target = focusObject();
    }
    if (target)
        sendEvent(target, event.get());
}

#include "readerkeys.moc"
