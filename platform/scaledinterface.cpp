#include "scaledinterface.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QPoint toScreen(const QPoint &point, const QScreen *screen)
{
    const QPointF origin = screen->geometry().topLeft();
    return (origin + (QPointF(point) - origin) * screen->devicePixelRatio()).toPoint();
}

}

const QScreen *screenOf(const QWindow *window)
{
    return window ? window->screen() : QGuiApplication::primaryScreen();
}

QPoint fromScreen(const QPoint &point, const QScreen *screen)
{
    const QPointF origin = screen->geometry().topLeft();
    return (origin + (QPointF(point) - origin) / screen->devicePixelRatio()).toPoint();
}

// QRect() stands for nowhere; a control of no size (the status line) still has a place.
QRect toScreen(const QRect &rect, const QScreen *screen)
{
    if (rect == QRect())
        return rect;
    return QRect(toScreen(rect.topLeft(), screen), (QSizeF(rect.size()) * screen->devicePixelRatio()).toSize());
}

namespace {

// Every control's interface, Qt's or this file's, seen through one that
// reports its place on the screen as the screen shows it. Qt keeps both for
// the control, and may delete the inner one first as the application ends:
// the control is therefore its own, not asked of the inner interface.
class ScaledInterface : public QAccessibleInterface
{
public:
    explicit ScaledInterface(QAccessibleInterface *inner)
        : m_inner(inner), m_innerId(QAccessible::uniqueId(inner)), m_object(inner->object())
    {
    }
    ~ScaledInterface() override { QAccessible::deleteAccessibleInterface(m_innerId); }

    QRect rect() const override { return toScreen(m_inner->rect(), screenOf(window())); }
    // A control is found by its place as reported; what Qt draws inside one
    // (the entries of a list) by Qt, from its own pixels.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface *found = child(i); found && found->object() && found->rect().contains(x, y))
                return found;
        const QPoint point = fromScreen({x, y}, screenOf(window()));
        QAccessibleInterface *drawn = m_inner->childAt(point.x(), point.y());
        return drawn && !drawn->object() ? drawn : nullptr;
    }

    bool isValid() const override { return m_inner->isValid(); }
    QObject *object() const override { return m_object; }
    QWindow *window() const override { return m_inner->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return m_inner->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_inner->focusChild(); }
    QAccessibleInterface *parent() const override { return m_inner->parent(); }
    QAccessibleInterface *child(int index) const override { return m_inner->child(index); }
    int childCount() const override { return m_inner->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_inner->indexOfChild(child); }
    // Qt gives a list's Down key as its shortcut, and a screen reader says it
    // so; Down steps through the entries, and opens nothing.
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Accelerator && role() == QAccessible::ComboBox ? QString() : m_inner->text(kind);
    }
    void setText(QAccessible::Text kind, const QString &text) override { m_inner->setText(kind, text); }
    QAccessible::Role role() const override { return m_inner->role(); }
    // A window is active, to a reader, while it takes the keyboard: Qt 6.4
    // and 6.8 tell readers that a window lost the keyboard before their own
    // record of the active window has moved, and a reader would hear the
    // window left for another as activated again; nor is a window that About
    // or a message box holds disabled ever active, though the window system
    // may hand it the keyboard for a moment as they open.
    QAccessible::State state() const override
    {
        QAccessible::State state = m_inner->state();
        if (const auto *widget = qobject_cast<const QWidget *>(m_object); widget && widget->isWindow())
            state.active = widget->isEnabled() && widget->windowHandle()
                && widget->windowHandle() == QGuiApplication::focusWindow();
        return state;
    }
    QColor foregroundColor() const override { return m_inner->foregroundColor(); }
    QColor backgroundColor() const override { return m_inner->backgroundColor(); }
    void *interface_cast(QAccessible::InterfaceType type) override { return m_inner->interface_cast(type); }
    void virtual_hook(int id, void *data) override { m_inner->virtual_hook(id, data); }

private:
    QAccessibleInterface *const m_inner;
    const QAccessible::Id m_innerId;
    QObject *const m_object;
};


}

QAccessibleInterface *scaledInterface(QAccessibleInterface *inner)
{
    return new ScaledInterface(inner);
}
