#include "fixedsize.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

class FixedSizeKeeper : public QObject
{
    Q_OBJECT

public:
    explicit FixedSizeKeeper(QWidget *window)
        : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

    // Qt 6.4 to 6.11 tell the window manager a fixed size in the pixels of
    // the screen the window is on when the size is fixed; moved to a screen
    // of another scale, the window would keep that many pixels and show its
    // layout cut or in a corner. The size is fixed again, in the new
    // screen's pixels.
    void fitToScreen()
    {
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->layout()->invalidate();
        m_window->layout()->activate();
    }

    // Qt 6.4 to 6.11: Qt's own title bar on Wayland offers to maximise a
    // window of fixed size, whatever the window's flags say, and Weston ends
    // a program whose window keeps its size once maximised. Asked, the
    // window may take the maximised size, and asks back at once for its
    // own, which it keeps again.
    void letMaximise(Qt::WindowState requested)
    {
        if (requested == Qt::WindowMaximized && m_window->layout()->sizeConstraint() == QLayout::SetFixedSize) {
            m_window->layout()->setSizeConstraint(QLayout::SetMinimumSize);
            m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || !event->spontaneous())
            return false;
        if (event->type() == QEvent::WindowStateChange)
            refuseMaximised();
        // Refused, the window is given back its own size with no word of
        // its state, which the refusal has already put back.
        else if (event->type() == QEvent::Resize && m_refused && !m_window->isMaximized())
            fixSize();
        return false;
    }

private:
    void refuseMaximised()
    {
        m_refused = m_window->isMaximized();
        if (m_refused)
            QMetaObject::invokeMethod(m_window, &QWidget::showNormal, Qt::QueuedConnection);
        else
            fixSize();
    }

    void fixSize()
    {
        m_refused = false;
        m_window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    QWidget *const m_window;
    bool m_refused = false;
};

}

void keepFixedSize(QWidget *window)
{
    auto *keeper = window->findChild<FixedSizeKeeper *>(QString(), Qt::FindDirectChildrenOnly);
    if (!keeper)
        keeper = new FixedSizeKeeper(window);
    QObject::connect(window->windowHandle(), &QWindow::screenChanged, keeper, &FixedSizeKeeper::fitToScreen,
                     Qt::UniqueConnection);
    QObject::connect(window->windowHandle(), &QWindow::windowStateChanged, keeper, &FixedSizeKeeper::letMaximise,
                     Qt::UniqueConnection);
}

#include "fixedsize.moc"
