/*
 * Links windows through their native transient parent: one function sets it from an owner, and the
 * other finds a visible top-level window linked to a given one.
 */
#include "windowinfront.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QWidget *windowInFront(const QWidget *window)
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    const auto inFront = std::ranges::find_if(tops, [window](const QWidget *top) {
        return top != window && top->isVisible() && top->windowHandle()
            && top->windowHandle()->transientParent() == window->windowHandle();
    });
    return inFront == tops.end() ? nullptr : *inFront;
}

void keepAboveOwner(QWidget *window, const QWidget *owner)
{
    // A null owner leaves the link as it was.
    if (owner)
        window->windowHandle()->setTransientParent(owner->windowHandle());
}
