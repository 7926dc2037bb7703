/*
 * Drives the About window and its two links from the main window under Qt Test, each test on a
 * fresh main window from init. init puts a temporary folder first on PATH, so the xdg-open that
 * the tests expect a link click to start can be a script that installOpener writes there. Each run
 * of that script appends four lines to a record, which openerRecord reads back. A MessageRecorder
 * stands in for message boxes, so they are counted rather than shown. cleanup deletes every About
 * window and the main window and restores PATH.
 */
#include "support.h"

#include "about/formabout.h"
#include "toolkit/application.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opens_data();
    void opens();
    void closes_data();
    void closes();
    void opensAgainAsBefore();
    void contents();
    void linkOpens_data();
    void linkOpens();
    void linkFails_data();
    void linkFails();
    void openerRunsBesideTheWindow_data();
    void openerRunsBesideTheWindow();
    void messageBoxOwnsTheWindow();

private:
    void installOpener(const QString &script);
    QStringList openerRecord() const;
    Label *clickLink(const char *link);

    QPointer<FormBMI> window;
    QTemporaryDir bin;
    // Saved once, so each test can prepend the folder to it and cleanup can put it back.
    QByteArray originalPath;
};

void TestAbout::initTestCase()
{
    configureApplication();
    originalPath = qgetenv("PATH");
}

void TestAbout::init()
{
    window = openMainWindow();
    // Without this, a row that installs no opener would still find one left by an earlier row, and
    // the record would start with old runs.
    QFile::remove(bin.filePath("xdg-open"));
    QFile::remove(bin.filePath("opened"));
    // The folder comes first, so its xdg-open is found before any other on the search path.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + originalPath);
}

void TestAbout::cleanup()
{
    // About windows are among the top-level widgets, so they are deleted here. A leftover one
    // would be counted by the next test's shownAbout and openAboutWindows.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<FormAbout *>(top))
            delete top;
    delete window;
    qputenv("PATH", originalPath);
}

namespace {

qsizetype openAboutWindows()
{
    return std::ranges::count_if(QApplication::topLevelWidgets(), [](const QWidget *top) {
        return qobject_cast<const FormAbout *>(top) && top->isVisible();
    });
}

}

// The stand-in opener adds its link, its folder and its process number to its record.
void TestAbout::installOpener(const QString &body)
{
    QFile opener(bin.filePath("xdg-open"));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    // The '%s' belongs to printf, and arg leaves it alone because arg fills only %1 and %2. The
    // body runs after the four lines are written, so its exit status is the opener's.
    opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" \"$PWD\" \"$$\" >> '%1'\n%2\n")
                     .arg(bin.filePath("opened"), body).toLocal8Bit());
    opener.close();
    // The owner's execute bit makes the script runnable as a program found on PATH.
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Once the opener has started: its argument count, link, folder and process number.
QStringList TestAbout::openerRecord() const
{
    QFile record(bin.filePath("opened"));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    // The record ends with a newline, so splitting it leaves a trailing empty element: one run
    // gives 5 elements, two give 9, and three give 13. size()/4 therefore counts runs: 5/4=1,
    // 9/4=2, 13/4=3.
    const QStringList lines = QString::fromLocal8Bit(record.readAll()).split(u'\n');
    // Fewer than one whole run reads as no record, the same as a missing file.
    return lines.size() > 4 ? lines : QStringList();
}

void TestAbout::opens_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("menu") << false;
    QTest::newRow("access keys") << true;
}

void TestAbout::opens()
{
    QFETCH(bool, byKeys);
    FormAbout *about = nullptr;
    if (byKeys) {
        // Alt+H opens Help and A picks About. This route has no openAbout to wait on, so the test
        // waits for About to become the active window.
        QTest::keyClick(window, Qt::Key_H, Qt::AltModifier);
        QMenu *help = child<QMenu>(window, "mnuHelpAbout");
        QTRY_VERIFY(help->isVisible());
        QTest::keyClick(help, Qt::Key_A);
        QTRY_VERIFY((about = qobject_cast<FormAbout *>(QApplication::activeWindow())));
    } else {
        about = openAbout(window);
    }
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QString("About "));
    QCOMPARE(about->centralWidget()->size(), QSize(273, 233));
    QTRY_COMPARE(QApplication::activeWindow(), about);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(about, "cmdOk"));
    // centred to within the width of the window frame, which is known only once shown
    const QPointF offset = QRectF(about->frameGeometry()).center()
        - QRectF(QGuiApplication::primaryScreen()->availableGeometry()).center();
    // Each axis may be off by up to 3 pixels.
    QVERIFY2(qAbs(offset.x()) <= 3 && qAbs(offset.y()) <= 3, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
    QVERIFY(window->isVisible());
    QVERIFY(!window->isEnabled());
    QVERIFY(!child<QWidget>(window, "btnCalculate")->isEnabled());
    // the main window cannot be closed under About, nor take the keyboard from it
    window->close();
    // The QPointer also shows that the close did not delete the main window.
    QVERIFY(window && window->isVisible());
    QSignalSpy activated(qApp, &QGuiApplication::focusWindowChanged);
    window->windowHandle()->requestActivate();
    // The request is followed by two focus-window changes, and the check after them finds About
    // active again, so the main window did not keep the keyboard.
    QTRY_COMPARE(activated.size(), 2);
    QCOMPARE(QApplication::activeWindow(), about);
    // kept above the main window by the window manager, and not minimised on its own
    QCOMPARE(about->windowHandle()->transientParent(), window->windowHandle());
    QCOMPARE(about->windowType(), Qt::Dialog);
    QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
}

void TestAbout::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK by mouse") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

// However it is closed, the main window takes input again with everything as it was.
void TestAbout::closes()
{
    QFETCH(QString, how);
    MessageRecorder messages;
    // Units, weight choice, text, focus and result are set here and compared once About closes.
    // 170 cm with the weight list's 11 stone (about 69.9 kg) gives 69.9 / 1.7² ≈ 24.2, which falls
    // on the Normal line, 2.
    child<OptionButton>(window, "rdoCentimetres")->setValue(true);
    child<DropDownList>(window, "cboStone")->setListIndex(99);
    auto *height = child<TextBox>(window, "txtHght");
    height->setText("170");
    height->setFocus(Qt::TabFocusReason);
    child<CommandButton>(window, "btnCalculate")->click();
    const QString shown = child<Label>(window, "lblResult")->caption();
    QCOMPARE(shown, QString("24.2"));

    FormAbout *about = openAbout(window);
    QTRY_COMPARE(QApplication::activeWindow(), about);
    // Closing must delete the window, not just hide it, because only deletion nulls the guard.
    QPointer<FormAbout> guard = about;
    auto *ok = child<CommandButton>(about, "cmdOk");
    // Enter and Escape go to OK, which holds the focus while About is open.
    if (how == u"ok")
        clickOn(ok);
    else if (how == u"enter")
        QTest::keyClick(ok, Qt::Key_Return);
    else if (how == u"escape")
        QTest::keyClick(ok, Qt::Key_Escape);
    else
        about->close();
    QTRY_VERIFY(guard.isNull());

    QVERIFY(window->isEnabled());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The focus must come back to the height field that held it before About opened.
    QCOMPARE(QApplication::focusWidget(), height);
    QCOMPARE(height->text(), QString("170"));
    QVERIFY(child<OptionButton>(window, "rdoCentimetres")->value());
    QCOMPARE(child<DropDownList>(window, "cboStone")->currentText(), QString("11 Stone"));
    QCOMPARE(child<Label>(window, "lblResult")->caption(), shown);
    QCOMPARE(highlightedLine(window), 2);
    // Neither the calculation nor the closing may show a box.
    QCOMPARE(messages.shown.size(), 0u);
}

void TestAbout::opensAgainAsBefore()
{
    QPointer<FormAbout> first = openAbout(window);
    const QRect place = first->geometry();
    clickOn(child<CommandButton>(first, "cmdOk"));
    QTRY_VERIFY(first.isNull());
    FormAbout *second = openAbout(window);
    QVERIFY(second);
    // The second About is a new window, yet it must open at the first one's place.
    QCOMPARE(second->geometry(), place);
    QVERIFY(!window->isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), second);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(second, "cmdOk"));
}

void TestAbout::contents()
{
    FormAbout *about = openAbout(window);
    QCOMPARE(child<Label>(about, "lblAbout")->caption(), QString("Verided DAR Uzed"));
    QCOMPARE(child<Label>(about, "Label1")->caption(), QString("Version 1.1"));
    QVERIFY(child<Label>(about, "Label2")->caption().startsWith("Copyright"));
    QVERIFY(!child<Label>(about, "Label3")->caption().isEmpty());
    QVERIFY(child<Label>(about, "Label4")->caption().isEmpty());
    QCOMPARE(child<Label>(about, "lblFeedBack")->caption(), QString("Contact:"));
    QCOMPARE(child<Label>(about, "lblWebs")->caption(), QString("Web Site:"));
    QCOMPARE(child<QWidget>(about, "lblUrl")->geometry(), QRect(72, 152, 161, 17));
    QCOMPARE(child<QWidget>(about, "lblUrl")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(child<QWidget>(about, "lblEmail")->font().underline());
    // The lines label the dialog, which reads them as it opens; its links are left to a reader's review.
    const auto labelling = [about](const char *name) {
        // This counts the widgets that a control's accessible interface says it labels.
        return QAccessible::queryAccessibleInterface(child<QWidget>(about, name))->relations(QAccessible::Labelled).size();
    };
    QCOMPARE(labelling("Label1"), 1);
    QCOMPARE(labelling("lblEmail") + labelling("lblUrl"), 0);
    QCOMPARE(child<QWidget>(about, "lblEmail")->cursor().shape(), Qt::BitmapCursor);
    // only OK takes the focus
    for (QWidget *control : about->findChildren<QWidget *>())
        QCOMPARE(control->focusPolicy() != Qt::NoFocus, control->objectName() == u"cmdOk");
}

void TestAbout::linkOpens_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    // Each link is given as its window ("main" or "about") and the label's object name, separated
    // by a blank, which clickLink splits apart.
    QTest::newRow("main window") << "main lblUrl" << "http://www.verided.example/";
    QTest::newRow("software page") << "about lblUrl" << "http://www.verided.example/software";
    QTest::newRow("e-mail") << "about lblEmail" << "mailto:info@verided.example?subject=Verided DAR Uzed";
}

Label *TestAbout::clickLink(const char *link)
{
    const QString name = QString::fromLatin1(link);
    // Only "main" uses the window already open; any other first word opens About and looks for the
    // label there.
    QWidget *owner = name.startsWith(u"main") ? static_cast<QWidget *>(window) : openAbout(window);
    auto *label = child<Label>(owner, qPrintable(name.section(u' ', 1)));
    clickOn(label);
    return label;
}

// The link goes to the opener as one argument, from the program's folder, and
// a successful open shows nothing.
void TestAbout::linkOpens()
{
    QFETCH(QString, link);
    installOpener("exit 0");
    MessageRecorder messages;
    // The current folder is moved elsewhere, so the folder the opener reports can match the
    // program's folder only if the program starts the opener from there.
    QDir::setCurrent(QDir::rootPath());
    Label *label = clickLink(qPrintable(link));
    QTRY_VERIFY(!openerRecord().isEmpty());
    const QStringList lines = openerRecord();
    // The e-mail link contains blanks, yet it must still arrive as a single argument.
    QCOMPARE(lines.value(0), QString("1"));
    QTEST(lines.value(1), "opened");
    QCOMPARE(lines.value(2), App::Path());
    QCOMPARE(messages.shown.size(), 0u);
    const bool inAbout = link.startsWith(u"about");
    if (inAbout) {
        QVERIFY(openAboutWindows() == 1);
        // The other link clicked at once is no repeat of this one.
        clickOn(child<Label>(label->window(), label->objectName() == u"lblUrl" ? "lblEmail" : "lblUrl"));
        QTRY_COMPARE(openerRecord().size() / 4, 2);
    }
    QTest::qWait(1100);  // past a screen reader's repeat: a new click opens again
    clickOn(label);
    // The main link was run twice; in About, the other link's run makes three.
    QTRY_COMPARE(openerRecord().size() / 4, inAbout ? 3 : 2);
}

void TestAbout::linkFails_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("presses");  // by a screen reader, after the click

    const QString web = "No Browser Installed. Cannot Open Web Page.";
    const QString mail = "No Default Email Program Enabled or Installed - Unable To Send Email ";
    for (const char *opener : {"fails", "missing"}) {
        QTest::addRow("main window, opener %s", opener) << "main lblUrl" << opener << web << 0;
        QTest::addRow("software page, opener %s", opener) << "about lblUrl" << opener << web << 0;
        QTest::addRow("e-mail, opener %s", opener) << "about lblEmail" << opener << mail << 0;
    }
    // The label is clicked and then pressed twice through its accessible action, yet only one
    // opener runs and only one box is shown.
    QTest::newRow("clicked and pressed at once, opener fails") << "about lblUrl" << "fails" << web << 2;
}

void TestAbout::linkFails()
{
    QFETCH(QString, link);
    QFETCH(QString, opener);
    // "fails" runs a script that exits with status 3. "missing" leaves only the folder on PATH,
    // which init emptied, so no opener is found and nothing is recorded.
    if (opener == u"fails")
        installOpener("exit 3");
    else
        qputenv("PATH", bin.path().toLocal8Bit());
    MessageRecorder messages;
    QElapsedTimer sinceClick;  // no later than the click: a slow click cannot fail the row
    sinceClick.start();
    Label *label = clickLink(qPrintable(link));
    QFETCH(int, presses);
    for (int press = 0; press < presses; ++press)
        QAccessible::queryAccessibleInterface(label)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(messages.shown.size(), 1u);
    QVERIFY2(sinceClick.elapsed() >= 450, "shown once a screen reader has heard its own click");
    QTest::qWait(presses * 200);  // time for a second opener to end, were there one
    QCOMPARE(messages.shown.size(), 1u);
    // With a failing opener there is exactly one run, whatever the presses; a missing one leaves
    // no record.
    QCOMPARE(openerRecord().size() / 4, opener == u"fails" ? 1 : 0);
    QTEST(messages.shown[0].prompt, "message");
    QCOMPARE(int(messages.shown[0].style), 0);
    QCOMPARE(messages.shown[0].title, QString("Verided DAR Uzed"));
    QTest::qWait(1100);  // past a screen reader's repeat: a new click fails again
    clickOn(label);
    QTRY_COMPARE(messages.shown.size(), 2u);
}

void TestAbout::openerRunsBesideTheWindow_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("closeAbout");
    QTest::addColumn<int>("messages");

    // The first two rows fail after a delay and expect one box, the second with About already
    // closed. The 16-second row must show nothing.
    QTest::newRow("fails after 2 s") << "main lblUrl" << "sleep 2; exit 3" << false << 1;
    QTest::newRow("fails once About is closed") << "about lblEmail" << "sleep 1; exit 3" << true << 1;
    // past the 15 s after which the link counts as opened, and is reaped still
    QTest::newRow("stays in the foreground") << "main lblUrl" << "sleep 16" << false << 0;
}

// The click returns while the opener runs, the window takes input meanwhile,
// and the opener is reaped once it ends: a zombie would keep its /proc entry.
void TestAbout::openerRunsBesideTheWindow()
{
    QFETCH(QString, link);
    QFETCH(QString, opener);
    installOpener(opener);
    MessageRecorder messages;
    clickLink(qPrintable(link));
    QTRY_VERIFY(!openerRecord().isEmpty());
    // The fourth line is the script's process number. Its /proc entry stays while the process runs
    // or is left unreaped, and goes only once it is reaped.
    const QString process = "/proc/" + openerRecord().value(3);
    QVERIFY(QFile::exists(process));
    QVERIFY(messages.shown.empty());
    QFETCH(bool, closeAbout);
    if (closeAbout)
        clickOn(child<CommandButton>(shownAbout(), "cmdOk"));
    else if (link.startsWith(u"main")) {
        // The height field holds the start-up focus, so the typed 67 lands there; the check at the
        // end shows the window took input while the opener ran.
        QTest::keyClicks(QApplication::focusWidget(), "67");
        QTest::qWait(1200);  // past a screen reader's repeat, the opener still running
        // A second click while the opener still runs must start no second opener, as the one-run
        // check below requires.
        clickLink(qPrintable(link));
    }

    // The 20-second bound covers the row whose opener sleeps 16 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(process), 20000);
    QTEST(int(messages.shown.size()), "messages");
    QCOMPARE(openerRecord().size() / 4, 1);  // one opener
    QVERIFY(window->isEnabled());
    QCOMPARE(openAboutWindows(), closeAbout || link.startsWith(u"main") ? 0 : 1);
    if (link.startsWith(u"main"))
        QCOMPARE(child<TextBox>(window, "txtHght")->text(), QString("67"));
}

// A screen reader's press of CALCULATE under an open message box would
// stack another box on it.
void TestAbout::messageBoxOwnsTheWindow()
{
    auto *calculate = child<CommandButton>(window, "btnCalculate");
    const auto actions = [calculate] {
        return QAccessible::queryAccessibleInterface(calculate)->actionInterface()->actionNames();
    };
    // This starts as a non-empty list, so if no box is shown at all, the comparison below fails.
    QStringList offeredDuring{"not shown"};
    const MessagePresenter previous = setMessagePresenter([&](const QString &, MsgBoxStyle, const QString &) {
        offeredDuring = actions();
    });
    // The fields are empty at the start, and the test expects a box for this click.
    calculate->click();
    // The presenter is restored before the checks, because a failing QCOMPARE returns at once and
    // would leave the lambda, with its references to this frame, installed.
    setMessagePresenter(previous);
    QCOMPARE(offeredDuring, QStringList());
    QVERIFY(!actions().isEmpty());
}

// QTEST_MAIN creates the application and runs the slots in their declared order, with init and
// cleanup around each.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
