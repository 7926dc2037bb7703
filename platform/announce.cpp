#include "announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// Qt 6.4: Qt before 6.8 has no announcement event, and a sentence would go
// unsaid. Screen readers speak a notification that appears, whatever has the
// focus: a sentence is the name of an invisible one, shown again for each
// sentence.
class Notice : public QWidget
{
    Q_OBJECT

public:
    explicit Notice(QWidget *speaker)
        : QWidget(speaker)
    {
        setFixedSize(0, 0);
    }

    void say(const QString &sentence)
    {
        hide();
        setAccessibleName(sentence);
        show();
    }
};

QAccessibleInterface *noticeInterface(const QString &className, QObject *object)
{
    return className == QLatin1StringView(Notice::staticMetaObject.className())
        ? new QAccessibleWidget(static_cast<Notice *>(object), QAccessible::Notification)
        : nullptr;
}

}

void installAnnouncements()
{
    QAccessible::installFactory(noticeInterface);
}

void announce(QWidget *speaker, const QString &sentence)
{
    auto *notice = speaker->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly);
    (notice ? notice : new Notice(speaker))->say(sentence);
}

#include "announce.moc"
#else
void installAnnouncements()
{
}

void announce(QWidget *speaker, const QString &sentence)
{
    QAccessibleAnnouncementEvent announcement(speaker, sentence);
    QAccessible::updateAccessibility(&announcement);
}
#endif
