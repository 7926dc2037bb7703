/*
 * Drives the BMI form through its widgets the way a user would, then checks the result caption,
 * the highlighted weight-status line and any message box that appears. Qt Test calls init before
 * and cleanup after every test function and every data row, so each row works on a freshly opened
 * window tracked by the QPointer. The data rows pair texts and unit choices with the expected
 * caption, line and message. both() lets one row carry the full-stop and the decimal-comma
 * spelling, so the suite runs under either regional setting. The support helpers find children by
 * object name, click them and record the message boxes shown.
 */
#include "support.h"

#include "core/calculation.h"
#include "core/numbertext.h"
#include "bmi/messages.h"

#include <QLocale>
#include <QMenu>

class TestBmi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { configureApplication(); }
    void init() { window = openMainWindow(); }
    // The QPointer is null if the window was already destroyed, and deleting null does nothing.
    void cleanup() { delete window; }

    void calculate_data();
    void calculate();
    void typedAndPressedByKeyboard();
    void reset_data();
    void reset();

private:
    void enter(const char *field, const QString &text, const char *unit);
    // Guarded pointer, so a window that closes itself leaves null here rather than a dangling
    // address.
    QPointer<FormBMI> window;
};

namespace {

bool decimalComma()
{
    // True when the regional number format writes decimals with a comma; the caption then uses
    // that comma too.
    return NumberFormat::regional().decimalSeparator == u",";
}

QString both(const char *stop, const char *comma)
{
    // Returns the spelling that matches the current region, so an expected caption or typed text
    // fits whichever separator the form reads and writes.
    return QString::fromUtf8(decimalComma() ? comma : stop);
}

}

void TestBmi::calculate_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("heightUnit");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("weightUnit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    // An empty message means the row expects no message box at all.
    const QString none;
    // the four unit rules
    QTest::newRow("cm kg") << "170" << "cm" << "70" << "kg" << both("24.2", "24,2") << 2 << none;
    // 154 × 703 ÷ 68² = 108262 ÷ 4624 = 23.41.
    QTest::newRow("in lb") << "68" << "in" << "154" << "lb" << both("23.4", "23,4") << 2 << none;
    // 154 × 703 ÷ 4489 = 24.117, the same value tst_core writes out to fifteen digits.
    QTest::newRow("in lb typical use") << "67" << "in" << "154" << "lb" << both("24.1", "24,1") << 2 << none;
    QTest::newRow("in kg") << "70" << "in" << "68" << "kg" << both("21.5", "21,5") << 2 << none;
    QTest::newRow("cm lb") << "175" << "cm" << "160" << "lb" << both("23.7", "23,7") << 2 << none;
    // 110.34 × 0.45359237 = 50.0494 kg over one square metre, just under 50.05, so it shows 50.0
    // in the Obese band.
    QTest::newRow("pound factor in the last digit") << "100" << "cm" << both("110.34", "110,34") << "lb" << both("50.0", "50,0") << 4 << none;
    // the roundings and thresholds on the shown value
    QTest::newRow("obese") << "180" << "cm" << "100" << "kg" << both("30.9", "30,9") << 4 << none;
    // 99.8 ÷ 2² = 24.95 rounds half away from zero to 25.0, and the highlight follows the shown
    // 25.0 into Overweight rather than the unrounded value.
    QTest::newRow("24.95 shows 25.0") << "200" << "cm" << both("99.8", "99,8") << "kg" << both("25.0", "25,0") << 3 << none;
    // 73.8 ÷ 4 = 18.45 shows 18.5, so it counts as Normal, not Underweight.
    QTest::newRow("18.45 shows 18.5") << "200" << "cm" << both("73.8", "73,8") << "kg" << both("18.5", "18,5") << 2 << none;
    QTest::newRow("top of Normal") << "100" << "cm" << both("24.9", "24,9") << "kg" << both("24.9", "24,9") << 2 << none;
    QTest::newRow("just above 29.9") << "200" << "cm" << both("119.6", "119,6") << "kg" << both("29.9", "29,9") << 3 << none;
    QTest::newRow("29.95 shows 30.0") << "200" << "cm" << both("119.8", "119,8") << "kg" << both("30.0", "30,0") << 4 << none;
    // 5 ÷ 10² = 0.05 rounds to .1. The caption drops the leading zero, and .1 still highlights
    // Underweight.
    QTest::newRow("below one") << "1000" << "cm" << "5" << "kg" << both(".1", ",1") << 1 << none;
    // 0.4 ÷ 100 = 0.004 shows .0, which highlights no line.
    QTest::newRow("shows zero") << "1000" << "cm" << both("0.4", "0,4") << "kg" << both(".0", ",0") << 0 << none;
    QTest::newRow("hundred") << "10" << "cm" << "1" << "kg" << both("100.0", "100,0") << 4 << none;
    // A negative weight is calculated and shown, not rejected, but no status line lights.
    QTest::newRow("negative") << "170" << "cm" << "-70" << "kg" << both("-24.2", "-24,2") << 0 << none;
    // Trailing blanks are trimmed before the text is read.
    QTest::newRow("trailing blanks") << "170  " << "cm" << "70" << "kg" << both("24.2", "24,2") << 2 << none;
    // the eight messages
    QTest::newRow("both empty") << "" << "cm" << "" << "kg" << "" << 0 << "Please Enter Or Select A Value For Both Height And Weight";
    QTest::newRow("no height, bad weight") << "" << "cm" << "70kg" << "kg" << "" << 0 << "Please Enter Or Select A Height Value And A Valid Weight Value";
    QTest::newRow("no height") << "" << "cm" << "70" << "kg" << "" << 0 << "Please Enter Or Select A Height Value";
    // A blank is present but unreadable, so the height is called invalid rather than missing.
    QTest::newRow("blank height, no weight") << " " << "cm" << "" << "kg" << "" << 0 << "Please Enter Or Select A Weight Value And A Valid Height Value";
    QTest::newRow("no weight") << "170" << "cm" << "" << "kg" << "" << 0 << "Please Enter Or Select A Weight Value";
    QTest::newRow("both bad") << "tall" << "in" << "heavy" << "lb" << "" << 0 << "Please Enter Or Select A Valid Height And Weight Value";
    QTest::newRow("bad height") << "170cm" << "cm" << "70" << "kg" << "" << 0 << "Please Enter Or Select A Valid Height Value";
    QTest::newRow("bad weight") << "170" << "cm" << "70kg" << "kg" << "" << 0 << "Please Enter Or Select A Valid Weight Value";
    // zero values and floating-point exceptions
    QTest::newRow("zero height") << "0" << "cm" << "70" << "kg" << "" << 0 << Messages::ZeroValue;
    // The missing weight is reported ahead of the zero height.
    QTest::newRow("zero height, no weight") << "0" << "cm" << "" << "kg" << "" << 0 << "Please Enter Or Select A Weight Value";
    QTest::newRow("zero weight") << "170" << "in" << both("0.00", "0,00") << "lb" << "" << 0 << Messages::ZeroValue;
    // 1E-400 underflows to zero while it is read, so it reaches the zero check. 1E400 overflows
    // and is read as invalid text.
    QTest::newRow("underflowing height") << "1E-400" << "cm" << "70" << "kg" << "" << 0 << Messages::ZeroValue;
    QTest::newRow("height beyond a double") << "1E400" << "cm" << "70" << "kg" << "" << 0 << "Please Enter Or Select A Valid Height Value";
    // 1E200 squared is 1E400, beyond a double, so the calculation fails rather than the reading.
    QTest::newRow("square overflows") << "1E200" << "in" << "70" << "lb" << "" << 0 << Messages::OutOfRange;
    QTest::newRow("square underflows") << "1E-200" << "cm" << "70" << "kg" << "" << 0 << Messages::OutOfRange;
    // Named for an overflow along the way whose end value would be finite; the row still expects
    // the out-of-range message and no result.
    QTest::newRow("overflow ends finite") << "1E154" << "in" << "70" << "kg" << "" << 0 << Messages::OutOfRange;
    // The largest double over one square metre stays a double but cannot be shown.
    QTest::newRow("too large to show") << "100" << "cm" << both("1.7976931348623157E308", "1,7976931348623157E308") << "kg" << "" << 0 << Messages::OutOfRange;
    // extreme texts
    const QString thousands(3000, u'0');
    QTest::newRow("1E308 inches") << "1E308" << "in" << "70" << "lb" << "" << 0 << Messages::OutOfRange;
    QTest::newRow("1E-308 cm") << "1E-308" << "cm" << "70" << "kg" << "" << 0 << Messages::OutOfRange;
    QTest::newRow("denormal height") << both("4.9E-324", "4,9E-324") << "cm" << "70" << "kg" << "" << 0 << Messages::OutOfRange;
    QTest::newRow("minus zero") << "-0" << "cm" << "70" << "kg" << "" << 0 << Messages::ZeroValue;
    // 9.99999 ÷ 0.01² = 99999.9 is the widest caption accepted. 10 ÷ 0.0001 = 100000 needs one
    // digit more and is refused.
    QTest::newRow("widest figure shows") << "1" << "cm" << both("9.99999", "9,99999") << "kg" << both("99999.9", "99999,9") << 4 << none;
    QTest::newRow("one digit more is out of range") << "1" << "cm" << "10" << "kg" << "" << 0 << Messages::OutOfRange;
    QTest::newRow("too wide for the box") << "170" << "cm" << "1E20" << "kg" << "" << 0 << Messages::OutOfRange;
    // A 1 followed by 3000 zeros overflows and reads as invalid. The same zeros after a decimal
    // point underflow to zero, and trailing zeros after 170 still read as 170.
    QTest::newRow("thousands of digits") << "1" + thousands << "cm" << "70" << "kg" << "" << 0 << "Please Enter Or Select A Valid Height Value";
    QTest::newRow("thousands of zeros after the point") << both("0.", "0,") + thousands + "1" << "cm" << "70" << "kg" << "" << 0 << Messages::ZeroValue;
    QTest::newRow("thousands of trailing zeros") << both("170.", "170,") + thousands << "cm" << "70" << "kg" << both("24.2", "24,2") << 2 << none;
    // 32767 characters, the longest text the row name says the field takes.
    QTest::newRow("longest text the field takes") << QString(32767, u'7') << "cm" << "70" << "kg" << "" << 0 << "Please Enter Or Select A Valid Height Value";
    QTest::newRow("longest zero the field takes") << QString(32767, u'0') << "cm" << "70" << "kg" << "" << 0 << Messages::ZeroValue;
    // the value read is the value validated
    if (decimalComma()) {
        // 70.5 ÷ 2.89 = 24.39, shown as 24,4.
        QTest::newRow("decimal comma") << "170" << "cm" << "70,5" << "kg" << "24,4" << 2 << none;
        QTest::newRow("stop is no decimal here") << "170" << "cm" << "70.5" << "kg" << "" << 0 << "Please Enter Or Select A Valid Weight Value";
        // 1000 × 703 ÷ 67² = 156.6 in the Obese band, with the thousand written in the region's
        // grouping.
        QTest::newRow("whole groups") << "67" << "in" << "1.000" << "lb" << "156,6" << 4 << none;
    } else {
        QTest::newRow("whole groups") << "67" << "in" << "1,000" << "lb" << "156.6" << 4 << none;
        // A group after the first digits needs three digits, so 1,75 is rejected here.
        QTest::newRow("short group") << "1,75" << "cm" << "70" << "kg" << "" << 0 << "Please Enter Or Select A Valid Height Value";
    }
}

void TestBmi::enter(const char *field, const QString &text, const char *unit)
{
    // The field is clicked before its text is set, then the unit option is clicked.
    clickOn(child<TextBox>(window, field));
    child<TextBox>(window, field)->setText(text);
    clickOn(child<OptionButton>(window, unit));
}

// Each row starts with an earlier result on show, which a message must not leave standing.
void TestBmi::calculate()
{
    QFETCH(QString, height);
    QFETCH(QString, heightUnit);
    QFETCH(QString, weight);
    QFETCH(QString, weightUnit);
    MessageRecorder messages;
    auto *calculate = child<CommandButton>(window, "btnCalculate");
    auto *result = child<Label>(window, "lblResult");

    enter("txtHght", "170", "rdoCentimetres");
    enter("txtWeight", "70", "rdoKilograms");
    clickOn(calculate);
    QCOMPARE(highlightedLine(window), 2);
    QVERIFY(!result->caption().isEmpty());

    // The row texts go straight into the fields; the units are clicked after.
    child<TextBox>(window, "txtHght")->setText(height);
    child<TextBox>(window, "txtWeight")->setText(weight);
    clickOn(child<OptionButton>(window, heightUnit == u"cm" ? "rdoCentimetres" : "rdoInches"));
    clickOn(child<OptionButton>(window, weightUnit == u"kg" ? "rdoKilograms" : "rdoPounds"));
    // A row expecting an empty caption proves the click cleared this text, and a row expecting a
    // value proves it was rewritten.
    result->setCaption("stale");
    QString captionWhileShown;
    // whileShown runs while the recorded box is up, so the caption is captured at that moment; it
    // must already be empty then.
    messages.whileShown = [&] { captionWhileShown = result->caption(); };
    clickOn(calculate);

    QTEST(result->caption(), "shown");
    QTEST(highlightedLine(window), "line");
    QFETCH(QString, message);
    if (message.isEmpty()) {
        // Compared with 0u because the recorder's size is unsigned.
        QCOMPARE(messages.shown.size(), 0u);
        return;
    }
    QCOMPARE(messages.shown.size(), 1u);
    QCOMPARE(messages.shown[0].prompt, message);
    // The message style is compared as a plain integer.
    QCOMPARE(int(messages.shown[0].style), 48);
    QCOMPARE(messages.shown[0].title, QString("Oops!"));
    QCOMPARE(captionWhileShown, QString());
    // After a message the fields still hold the user's text.
    QCOMPARE(child<TextBox>(window, "txtHght")->text(), height);
    QCOMPARE(child<TextBox>(window, "txtWeight")->text(), weight);
}

// Typing into a field that already has the focus clears the shown result, a
// visit to the menus leaves it, and Enter presses CALCULATE from the field.
void TestBmi::typedAndPressedByKeyboard()
{
    MessageRecorder messages;
    auto *height = child<TextBox>(window, "txtHght");
    // The height field holds the focus when the window opens.
    QCOMPARE(QApplication::focusWidget(), height);
    QTest::keyClicks(height, "67");
    // Three Tab presses lead from the height field to the weight field.
    QTest::keyClick(height, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<TextBox>(window, "txtWeight"));
    QTest::keyClicks(QApplication::focusWidget(), "154");
    // Return pressed in the field presses CALCULATE. No unit was clicked, and 24.1 matches the
    // inches-and-pounds row, so those are the units selected at start.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(child<Label>(window, "lblResult")->caption(), both("24.1", "24,1"));
    // Typing one more digit (1540) clears the caption and the highlight at once.
    QTest::keyClicks(QApplication::focusWidget(), "0");
    QVERIFY(child<Label>(window, "lblResult")->caption().isEmpty());
    QCOMPARE(highlightedLine(window), 0);
    // Backspace restores 154, and Return calculates again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // the menu bar borrowing the keys is no leaving of the field
    QTest::keyClick(window, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(child<QMenu>(window, "mnuHelpAbout")->isVisible());
    QTest::keyClick(child<QMenu>(window, "mnuHelpAbout"), Qt::Key_Escape);
    // The second Escape leaves the menu bar, and focus must come back to the weight field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(window, "txtWeight"));
    // The result and its line survive the trip through the menus.
    QCOMPARE(child<Label>(window, "lblResult")->caption(), both("24.1", "24,1"));
    QCOMPARE(highlightedLine(window), 2);
    QCOMPARE(messages.shown.size(), 0u);
}

void TestBmi::reset_data()
{
    QTest::addColumn<QString>("state");
    // Calculated comes from a helper, metric types a height and picks both metric units, and
    // picked sets both drop-down lists.
    QTest::addColumn<bool>("byEnter");  // on the focused Reset, which takes Enter from CALCULATE
    QTest::newRow("at start") << "start" << false;
    QTest::newRow("after a calculation") << "calculated" << false;
    QTest::newRow("after a calculation, by Enter") << "calculated" << true;
    QTest::newRow("metric units chosen") << "metric" << false;
    QTest::newRow("after picks") << "picked" << false;
}

void TestBmi::reset()
{
    QFETCH(QString, state);
    if (state == u"calculated") {
        showNormalResult(window);
    } else if (state == u"metric") {
        child<TextBox>(window, "txtHght")->setText("170");
        clickOn(child<OptionButton>(window, "rdoCentimetres"));
        clickOn(child<OptionButton>(window, "rdoKilograms"));
    } else if (state == u"picked") {
        child<DropDownList>(window, "cboFeet")->setListIndex(20);
        child<DropDownList>(window, "cboStone")->setListIndex(99);
    }
    QFETCH(bool, byEnter);
    auto *reset = child<CommandButton>(window, "btnReset");
    // With Reset focused, Return reaches Reset instead of CALCULATE.
    if (byEnter)
        reset->setFocus(Qt::TabFocusReason);
    // The focus before the reset is recorded; resetting must not move it.
    QWidget *focus = QApplication::focusWidget();
    // Pressed twice, so a reset starting from the start state must also leave that state.
    for (int press = 0; press < 2; ++press) {
        if (byEnter)
            QTest::keyClick(reset, Qt::Key_Return);
        else
            reset->click();
        verifyStartState(window);
        // A failure inside verifyStartState ends only that helper, so this stops the loop.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QApplication::focusWidget(), focus);
    }
    MessageRecorder messages;
    // After a reset both fields are empty, so CALCULATE shows the both-empty message.
    child<CommandButton>(window, "btnCalculate")->click();
    QCOMPARE(messages.shown.size(), 1u);
    QCOMPARE(messages.shown[0].prompt, QString("Please Enter Or Select A Value For Both Height And Weight"));
}

QTEST_MAIN(TestBmi)
#include "tst_bmi.moc"
