/*
 * Drives the main window's height and weight drop-down lists, unit options, fields and Calculate
 * button by code, mouse and keyboard, then checks the figure written, the chosen unit, the bold
 * label and that the result panel is empty. init opens a fresh window before every test function
 * and cleanup deletes it, so no state carries over from one row to the next. pickWith is the
 * shared step that makes a pick by one of three routes, and each _data function feeds rows to the
 * test of the same name.
 */
#include "support.h"

#include "measure/picklists.h"

#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QRegularExpression>

#include <algorithm>

class TestMeasure : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test function.
    void initTestCase() { configureApplication(); }
    void init();
    void cleanup() { delete window; }

    void listEntries_data();
    void listEntries();
    void generatedListsFollowTheirRules();
    void pick_data();
    void pick();
    void pickHeaderEntry_data();
    void pickHeaderEntry();
    void chooseUnit_data();
    void chooseUnit();
    void enteringClearsResult_data();
    void enteringClearsResult();
    void typicalUseByKeyboard();

private:
    void pickWith(const QString &how, DropDownList *list, int index);
    // A QPointer becomes null if the window is destroyed elsewhere, so cleanup then deletes
    // nullptr, which is a no-op.
    QPointer<FormBMI> window;
};

void TestMeasure::init()
{
    window = openMainWindow();
}

// how is "code", "mouse" or anything else, which is taken as keyboard; "code" sets the index
// without opening the list.
void TestMeasure::pickWith(const QString &how, DropDownList *list, int index)
{
    if (how == u"code") {
        list->setListIndex(index);
        return;
    }
    clickOn(list);
    QAbstractItemView *view = list->view();
    // The popup opens asynchronously, so poll until its view is shown.
    QTRY_VERIFY(view->isVisible());
    if (how == u"mouse") {
        const QModelIndex entry = view->model()->index(index, 0);
        // The entry must lie inside the viewport for its visualRect to be clickable, e.g. index
        // 351 of the stone list is far below the first page.
        view->scrollTo(entry, QAbstractItemView::PositionAtCenter);
        // A list that has just dropped open ignores clicks for a while after
        // the one that opened it, longer on a busy machine: click as a person
        // would, again, until the list takes one.
        const auto clickEntry = [&] {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
            // A click counts only once the popup has closed.
            return !view->isVisible();
        };
        QTRY_VERIFY_WITH_TIMEOUT(clickEntry(), 10000);
        return;
    }
    // Arrow presses needed from the current entry, e.g. shown 0 and index 16 gives 16 Down
    // presses; shown 99 and index 99 gives none, leaving only Return.
    const int steps = index - list->listIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(view, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

void TestMeasure::listEntries_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    // Height entry i stands for 47 + i inches: index 16 is 63 in, 5ft 3in; index 49 is 96 in, 8ft,
    // the last of 50 entries.
    QTest::newRow("height header") << "cboFeet" << 0 << "Feet / Inches";
    // The first entry has no trailing blank while the later whole feet, e.g. "5ft ", have one.
    QTest::newRow("4ft, no blank") << "cboFeet" << 1 << "4ft";
    QTest::newRow("4ft 1in") << "cboFeet" << 2 << "4ft 1\"";
    QTest::newRow("5ft") << "cboFeet" << 13 << "5ft ";
    QTest::newRow("5ft 3in") << "cboFeet" << 16 << "5ft 3\"";
    QTest::newRow("6ft") << "cboFeet" << 25 << "6ft ";
    QTest::newRow("7ft") << "cboFeet" << 37 << "7ft ";
    QTest::newRow("7ft 11in") << "cboFeet" << 48 << "7ft 11\"";
    QTest::newRow("8ft, last") << "cboFeet" << 49 << "8ft ";
    // Weight entry i stands for 55 + i pounds: index 92 is 147 lb, 10 stone 7; index 351 is 406
    // lb, 29 stone, the last of 352 entries.
    QTest::newRow("weight header") << "cboStone" << 0 << "Stone / Pounds";
    QTest::newRow("4 stone") << "cboStone" << 1 << "4 Stone";
    QTest::newRow("4 stone 1") << "cboStone" << 2 << "4 Stone 1lb";
    QTest::newRow("4 stone 13") << "cboStone" << 14 << "4 Stone 13lb";
    QTest::newRow("5 stone") << "cboStone" << 15 << "5 Stone";
    QTest::newRow("10 stone 7") << "cboStone" << 92 << "10 Stone 7lb";
    QTest::newRow("28 stone") << "cboStone" << 337 << "28 Stone";
    QTest::newRow("28 stone 13") << "cboStone" << 350 << "28 Stone 13lb";
    QTest::newRow("29 stone, last") << "cboStone" << 351 << "29 Stone";
}

void TestMeasure::listEntries()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    const auto *box = child<DropDownList>(window, qPrintable(list));
    // Header plus 49 height entries, or header plus 351 weight entries.
    QCOMPARE(box->count(), list == u"cboFeet" ? 50 : 352);
    QTEST(box->itemText(index), "text");
}

// Every entry names the value that picking it writes, in its own notation.
void TestMeasure::generatedListsFollowTheirRules()
{
    // Whole feet, then either a space, one or two digits of inches and a quote, or an optional
    // single space.
    const QRegularExpression height(R"re(^(\d)ft(?: (\d{1,2})"| ?)$)re");
    const QStringList heights = ::heightEntries();
    for (int i = 1; i < heights.size(); ++i) {
        const auto match = height.match(heights[i]);
        QVERIFY2(match.hasMatch(), qPrintable(heights[i]));
        // The value the text names must equal the one the list writes, e.g. "5ft 3\"" gives 5 × 12
        // + 3 = 63; an empty inches capture reads as 0, and value_or(-1) makes a missing value
        // fail rather than compare equal.
        QCOMPARE(match.captured(1).toInt() * 12 + match.captured(2).toInt(), inchesAt(i).value_or(-1));
        // The trailing blank sits on exactly the whole-foot entries after the first one.
        QCOMPARE(heights[i].endsWith(u' '), i > 1 && match.captured(2).isEmpty());
    }
    const QRegularExpression weight(R"(^(\d{1,2}) Stone(?: (\d{1,2})lb)?$)");
    const QStringList weights = ::weightEntries();
    for (int i = 1; i < weights.size(); ++i) {
        const auto match = weight.match(weights[i]);
        QVERIFY2(match.hasMatch(), qPrintable(weights[i]));
        QCOMPARE(match.captured(1).toInt() * 14 + match.captured(2).toInt(), poundsAt(i).value_or(-1));
        // A whole number of stones shows no "lb" part, so "0lb" never appears.
        QVERIFY(match.captured(2) != u"0");
    }
}

void TestMeasure::pick_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("shown");  // the entry the list shows before the pick
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("written");

    for (const char *how : {"mouse", "keyboard", "code"}) {
        // written is the entry's value in whole inches or pounds, e.g. 8ft is 96 and 29 stone is
        // 406.
        QTest::addRow("4ft by %s", how) << "cboFeet" << how << 0 << 1 << "48";
        QTest::addRow("5ft 3in by %s", how) << "cboFeet" << how << 0 << 16 << "63";
        QTest::addRow("8ft by %s", how) << "cboFeet" << how << 0 << 49 << "96";
        QTest::addRow("4 stone by %s", how) << "cboStone" << how << 0 << 1 << "56";
        QTest::addRow("11 stone by %s", how) << "cboStone" << how << 0 << 99 << "154";
        QTest::addRow("29 stone by %s", how) << "cboStone" << how << 0 << 351 << "406";
    }
    // The user's pick of the entry already shown is a pick all the same.
    for (const char *how : {"mouse", "keyboard"}) {
        // Picking the header while it is already shown leaves the typed "170" in place.
        QTest::addRow("header while cms, by %s", how) << "cboFeet" << how << 0 << 0 << "170";
        QTest::addRow("header while kilos, by %s", how) << "cboStone" << how << 0 << 0 << "170";
        // By keyboard this is zero steps and a Return, which must still write 154.
        QTest::addRow("11 stone again, by %s", how) << "cboStone" << how << 99 << 99 << "154";
    }
    // Entries with part feet or part stones are picked only by code.
    QTest::newRow("7ft 11in") << "cboFeet" << "code" << 0 << 48 << "95";
    QTest::newRow("4 stone 13") << "cboStone" << "code" << 0 << 14 << "69";
    QTest::newRow("10 stone 7") << "cboStone" << "code" << 0 << 92 << "147";
    QTest::newRow("28 stone 13") << "cboStone" << "code" << 0 << 350 << "405";
}

// A pick made while the metric unit was chosen (or after a pick, with the
// field typed over since) and a result was shown writes whole imperial units,
// selects the imperial unit and clears the panel.
void TestMeasure::pick()
{
    QFETCH(QString, list);
    QFETCH(QString, how);
    QFETCH(int, shown);
    QFETCH(int, index);
    const bool height = list == u"cboFeet";
    auto *field = child<TextBox>(window, height ? "txtHght" : "txtWeight");
    auto *picker = child<DropDownList>(window, qPrintable(list));
    // Starting on the metric unit with a result shown gives the pick a unit to change and a panel
    // to clear.
    clickOn(child<OptionButton>(window, height ? "rdoCentimetres" : "rdoKilograms"));
    showNormalResult(window);
    // Whatever this pick writes is then typed over with "170", as the comment above requires.
    picker->setListIndex(shown);
    field->setText("170");

    pickWith(how, picker, index);

    QTEST(field->text(), "written");
    QVERIFY(child<Label>(window, "lblResult")->caption().isEmpty());
    // 0 here means no line of the panel is lit.
    QCOMPARE(highlightedLine(window), 0);
    // The pick moves the unit option to imperial, and the bold label follows it.
    QVERIFY(child<OptionButton>(window, height ? "rdoInches" : "rdoPounds")->value());
    QVERIFY(!child<OptionButton>(window, height ? "rdoCentimetres" : "rdoKilograms")->value());
    QVERIFY(child<Label>(window, height ? "lblInches" : "lblPounds")->fontBold());
    QVERIFY(!child<Label>(window, height ? "lblCentimetres" : "lblKilograms")->fontBold());
}

void TestMeasure::pickHeaderEntry_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("field");
    QTest::newRow("height") << "cboFeet" << "txtHght";
    QTest::newRow("weight") << "cboStone" << "txtWeight";
}

// The header entry writes nothing, and with the unit already imperial the
// panel is cleared all the same: no line stays lit beside an empty figure.
void TestMeasure::pickHeaderEntry()
{
    QFETCH(QString, list);
    QFETCH(QString, field);
    auto *picker = child<DropDownList>(window, qPrintable(list));
    // Index 5 is a real entry (4ft 4in, or 4 stone 4lb), so the unit is imperial before the header
    // is picked.
    picker->setListIndex(5);
    showNormalResult(window);
    // A figure that no entry names, which the header pick must leave as it is.
    child<TextBox>(window, qPrintable(field))->setText("12.5");
    picker->setListIndex(0);
    QCOMPARE(child<TextBox>(window, qPrintable(field))->text(), QString("12.5"));
    QVERIFY(child<Label>(window, "lblResult")->caption().isEmpty());
    QCOMPARE(highlightedLine(window), 0);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Stepped back to it by key, the closed list says the header as any entry.
    picker->setListIndex(1);
    // Up from entry 1 lands on the header while the list stays closed.
    QTest::keyClick(picker, Qt::Key_Up);
    // The expected spoken text, e.g. "Feet / Inches, 1 of 50".
    const QString said = QStringLiteral("%1, 1 of %2").arg(picker->itemText(0)).arg(picker->count());
    // The closed list's spoken text is searched on its direct child widgets only.
    const QList<QWidget *> parts = picker->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY2(std::ranges::any_of(parts, [&](const QWidget *part) { return part->accessibleName() == said; }),
             qPrintable(said));
#endif
}

void TestMeasure::chooseUnit_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("bold");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("listShows");

    // Each metric option is chosen both by a click and by setting its value in code.
    for (const char *how : {"click", "code"}) {
        QTest::addRow("centimetres by %s", how) << "rdoCentimetres" << how << "lblCentimetres" << "lblInches" << "cboFeet" << "Feet / Inches";
        QTest::addRow("kilograms by %s", how) << "rdoKilograms" << how << "lblKilograms" << "lblPounds" << "cboStone" << "Stone / Pounds";
    }
    // Up on the other option of the pair, which goes round within it.
    QTest::newRow("centimetres by Up on inches") << "rdoCentimetres" << "Up" << "lblCentimetres" << "lblInches" << "cboFeet" << "Feet / Inches";
    QTest::newRow("inches after centimetres") << "rdoInches" << "click" << "lblInches" << "lblCentimetres" << "cboFeet" << "Feet / Inches";
    QTest::newRow("pounds after kilograms") << "rdoPounds" << "click" << "lblPounds" << "lblKilograms" << "cboStone" << "Stone / Pounds";
}

// From a pick and a shown result: the number stays, the metric choices put
// the list back on its header, the bold label follows the option.
void TestMeasure::chooseUnit()
{
    QFETCH(QString, option);
    QFETCH(QString, how);
    QFETCH(QString, list);
    QFETCH(QString, bold);
    QFETCH(QString, normal);
    // For an imperial row, the metric option of the pair is chosen first, so that choosing the
    // imperial one is a change.
    const bool imperial = option == u"rdoInches" || option == u"rdoPounds";
    if (imperial)
        clickOn(child<OptionButton>(window, option == u"rdoInches" ? "rdoCentimetres" : "rdoKilograms"));
    const bool height = list == u"cboFeet";
    // Metric rows start from a picked entry (13 is 5ft, 15 is 5 Stone), which the choice must send
    // back to the header.
    if (!imperial)
        child<DropDownList>(window, qPrintable(list))->setListIndex(height ? 13 : 15);
    showNormalResult(window);
    auto *field = child<TextBox>(window, height ? "txtHght" : "txtWeight");
    const QString number = field->text();

    auto *choice = child<OptionButton>(window, qPrintable(option));
    if (how == u"click")
        clickOn(choice);
    else if (how == u"Up")
        QTest::keyClick(child<OptionButton>(window, qPrintable(QStringLiteral("rdo") + normal.mid(3))), Qt::Key_Up);
    else
        choice->setValue(true);

    QVERIFY(choice->value());
    QTEST(child<DropDownList>(window, qPrintable(list))->currentText(), "listShows");
    // Changing the unit does not rewrite the number in the field.
    QCOMPARE(field->text(), number);
    QVERIFY(child<Label>(window, qPrintable(bold))->fontBold());
    QVERIFY(!child<Label>(window, qPrintable(normal))->fontBold());
    QVERIFY(child<Label>(window, "lblResult")->caption().isEmpty());
    QCOMPARE(highlightedLine(window), 0);
}

void TestMeasure::enteringClearsResult_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("from");  // has no focus handler of its own
    QTest::addColumn<QString>("how");
    for (const char *control : {"txtHght", "txtWeight", "cboFeet", "cboStone"})
        QTest::addRow("%s by click", control) << control << "btnCalculate" << "click";
    // Tab or backtab from the neighbouring control in the tab order must land on the target.
    QTest::newRow("txtHght by tab") << "txtHght" << "btnReset" << "tab";
    QTest::newRow("cboFeet by tab") << "cboFeet" << "rdoInches" << "tab";
    QTest::newRow("txtWeight by backtab") << "txtWeight" << "rdoPounds" << "backtab";
    QTest::newRow("cboStone by tab") << "cboStone" << "rdoPounds" << "tab";
    for (const char *field : {"txtHght", "txtWeight"})
        QTest::addRow("typing in %s, which has the focus", field) << field << field << "type";
    // Input-method text with no commit must clear the result as a key press does.
    QTest::newRow("composing in txtHght") << "txtHght" << "txtHght" << "compose";
}

void TestMeasure::enteringClearsResult()
{
    QFETCH(QString, control);
    QFETCH(QString, from);
    QFETCH(QString, how);
    // Focus is set before the result is shown; on "type" and "compose" rows it is already on the
    // target, so the entry alone must clear the result.
    child<QWidget>(window, qPrintable(from))->setFocus(Qt::OtherFocusReason);
    showNormalResult(window);
    auto *target = child<QWidget>(window, qPrintable(control));
    if (how == u"click") {
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
        // Closes the popup that the click opened, so that focus is checked on the list itself.
        if (auto *list = qobject_cast<DropDownList *>(target))
            list->hidePopup();
    } else if (how == u"type") {
        QTest::keyClick(target, Qt::Key_0);
    } else if (how == u"compose") {
        QInputMethodEvent composing(QStringLiteral("6"), {});
        QCoreApplication::sendEvent(target, &composing);
    } else {
        // Sent to whatever has focus, with Shift for backtab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, how == u"tab" ? Qt::NoModifier : Qt::ShiftModifier);
    }
    // Every route must end with focus on the target and the panel cleared.
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY(child<Label>(window, "lblResult")->caption().isEmpty());
    QCOMPARE(highlightedLine(window), 0);
}

// Pick 5 ft 7 in, tab on, pick 11 stone, calculate: all by keyboard.
void TestMeasure::typicalUseByKeyboard()
{
    MessageRecorder messages;
    // Each press goes to whatever holds focus at that moment, so the presses follow the focus as
    // it moves.
    auto press = [](Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(QApplication::focusWidget(), key);
    };
    press(Qt::Key_Tab, 2);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(window, "cboFeet"));
    // Twenty Down presses from the header reach index 20, 47 + 20 = 67 in, which is 5ft 7in.
    press(Qt::Key_Down, 20);
    QCOMPARE(child<DropDownList>(window, "cboFeet")->currentText(), QString("5ft 7\""));
    QCOMPARE(child<TextBox>(window, "txtHght")->text(), QString("67"));
    press(Qt::Key_Tab, 3);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(window, "cboStone"));
    // 99 presses reach index 99, 55 + 99 = 154 lb, which is 11 stone.
    press(Qt::Key_Down, 99);
    QCOMPARE(child<DropDownList>(window, "cboStone")->currentText(), QString("11 Stone"));
    QCOMPARE(child<TextBox>(window, "txtWeight")->text(), QString("154"));
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(window, "btnCalculate"));
    press(Qt::Key_Space);
    QCOMPARE(child<Label>(window, "lblResult")->caption(), QString("24.1"));
    QCOMPARE(highlightedLine(window), 2);
    // No message box appeared at any step of the keyboard run.
    QCOMPARE(messages.shown.size(), 0u);
}

// Creates a full application, since these tests open real widgets.
QTEST_MAIN(TestMeasure)
#include "tst_measure.moc"
