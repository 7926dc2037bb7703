#include "focusevents.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

void screened(QAccessibleEvent *event);

// Qt hands an event to the readers only while no handler of its updates is
// installed.
void tellReaders(QAccessibleEvent *event)
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(screened);
}

// Choosing a menu item by its key moves the focus to the item, closes the
// menu, gives the focus back to the control it came from, and only then lets
// the item act. Told as they come, a reader hears that control in the window
// behind the one the item opens; and Orca 48, which reads a window's
// activation ahead of the focus changes sent before it, reads About, then the
// item, then About again. So a focus change into a menu, and any other in the
// same turn of the event loop, as one back from a closing menu, is held to the
// end of that turn and told only if still true.
struct HeldFocus
{
    QPointer<QWidget> widget;
    int item = -1;  // of a menu
};
HeldFocus heldFocus;
bool holding = false;

bool stillHasFocus(const HeldFocus &focus)
{
    if (auto *menu = qobject_cast<QMenu *>(focus.widget.data()))
        return menu->isVisible() && menu->actions().indexOf(menu->activeAction()) == focus.item;
    return focus.widget && focus.widget->hasFocus() && focus.widget->isEnabled() && focus.widget->isActiveWindow();
}

void tellHeldFocus()
{
    holding = false;
    const HeldFocus focus = std::exchange(heldFocus, {});
    if (stillHasFocus(focus)) {
        QAccessibleEvent event(focus.widget, QAccessible::Focus);
        event.setChild(focus.item);
        tellReaders(&event);
    }
}

void holdToEndOfTurn()
{
    if (!std::exchange(holding, true))
        QTimer::singleShot(0, tellHeldFocus);
}

void screened(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::PopupMenuEnd)
        holdToEndOfTurn();
    auto *const widget = qobject_cast<QWidget *>(event->object());
    if (event->type() == QAccessible::Focus && widget && !qobject_cast<QMenuBar *>(widget)) {
        // Qt 6.4 to 6.11 disable the control with the focus by clearing its
        // focus, and tell readers, wrongly, that it has just taken the focus:
        // opening About or a message box was heard as the main window's
        // control, greyed out.
        if (!widget->isEnabled())
            return;
        if (holding || qobject_cast<QMenu *>(widget)) {
            heldFocus = {widget, event->child()};
            return holdToEndOfTurn();
        }
    }
    tellReaders(event);
}

}

void screenFocusEvents()
{
    QAccessible::installUpdateHandler(screened);
}
