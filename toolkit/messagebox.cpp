// The modal message box that handlers show; not the messages themselves, which
// belong to their handlers' folders.

#include "messagebox.h"

#include "application.h"
#include "form.h"

#include "platform/windowinfront.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace {

// Kept above its owner, but not its child: the owner is disabled while the
// box is open, and would disable a child window with it.
class OwnedMessageBox : public QMessageBox
{
public:
    OwnedMessageBox(Icon icon, const QString &title, const QString &text, const QWidget *owner)
        : QMessageBox(icon, title, text, QMessageBox::Ok), m_owner(owner)
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        keepAboveOwner(this, m_owner);
        QMessageBox::showEvent(event);
    }

private:
    QPointer<const QWidget> m_owner;
};

void showMessageBox(const QString &prompt, MsgBoxStyle style, const QString &title)
{
    const QMessageBox::Icon icon = style == MsgBoxStyle::Exclamation ? QMessageBox::Warning
                                                                     : QMessageBox::NoIcon;
    QWidget *owner = QApplication::activeWindow();
    OwnedMessageBox box(icon, title, prompt, owner);
    box.setWindowModality(Qt::ApplicationModal);
    // The message is the box's own text, not a control of its own: a text
    // that can be selected takes the focus, and is left out of what Orca 51
    // says of a box as it opens; the user would hear "Oops!" and no more.
    // Ctrl+C still copies the whole box.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    // In the font of the window it speaks for, whatever fonts a desktop theme
    // gives message boxes, their labels and their buttons.
    const QFont font = owner ? owner->font() : QApplication::font();
    box.setFont(font);
    for (QWidget *part : box.findChildren<QWidget *>())
        part->setFont(font);
    box.exec();
}

MessagePresenter &presenter()
{
    static MessagePresenter current = showMessageBox;
    return current;
}

}

// The window the box speaks for takes no input until it is closed, not even
// through a screen reader's actions, which a modal box does not block.
void MsgBox(const QString &prompt, MsgBoxStyle style, const QString &title)
{
    QPointer<Form> owner = qobject_cast<Form *>(QApplication::activeWindow());
    if (owner && !owner->isEnabled())
        owner = nullptr;
    if (owner)
        owner->setWindowEnabled(false);
    presenter()(prompt, style, title.isEmpty() ? App::Title() : title);
    if (owner)
        owner->setWindowEnabled(true);
}

MessagePresenter setMessagePresenter(MessagePresenter replacement)
{
    return std::exchange(presenter(), std::move(replacement));
}
