/*
 * Tests the core number and BMI functions directly, without a window. TextToNumber reads text
 * under a NumberFormat into an optional double, and NumberToText writes a double to fifteen
 * significant digits. FormatOneDecimal rounds such text to the one-decimal caption, bodyMassIndex
 * applies one of four unit rules, and weightStatusOf puts the shown value in a band. Data rows
 * pick a format by short name, so one table mixes regional conventions. Rows that expect no value
 * carry NaN, because a double column has no empty state.
 */
#include "numberwriting.h"

#include "core/calculation.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Each format gives the decimal separator first and the group separator second; FullStop reads
// 1,000 as a thousand.
const NumberFormat FullStop{QStringLiteral("."), QStringLiteral(",")};
const NumberFormat DecimalComma{QStringLiteral(","), QStringLiteral(".")};
// Groups thousands with a narrow no-break space and writes decimals with a comma.
const NumberFormat NarrowSpaceGroups{QStringLiteral(","), QString(QChar(0x202F))};
// Arabic decimal and thousands separators.
const NumberFormat Persian{QStringLiteral("\u066B"), QStringLiteral("\u066C")};

// Any name not listed, including stop, falls back to FullStop.
const NumberFormat &formatNamed(const QString &name)
{
    if (name == u"comma")
        return DecimalComma;
    if (name == u"narrow")
        return NarrowSpaceGroups;
    if (name == u"persian")
        return Persian;
    return FullStop;
}

constexpr double NotNumeric = std::numeric_limits<double>::quiet_NaN();

}

class TestCore : public QObject
{
    Q_OBJECT

private slots:
    void textToNumber_data();
    void textToNumber();
    void numberToText_data();
    void numberToText();
    void formatOneDecimal_data();
    void formatOneDecimal();
    void writtenNumbersReadBack_data();
    void writtenNumbersReadBack();
    void rulesAtTheirLimits_data();
    void rulesAtTheirLimits();
    void weightStatusOfShownValue_data();
    void weightStatusOfShownValue();
};

void TestCore::textToNumber_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain") << "stop" << "170" << 170.0;
    QTest::newRow("fraction") << "stop" << "24.9" << 24.9;
    // Spaces, tabs and the no-break spaces are all trimmed from both ends.
    QTest::newRow("blanks around") << "stop" << "  170  " << 170.0;
    QTest::newRow("tab around") << "stop" << "\t70\t" << 70.0;
    QTest::newRow("no-break space after") << "stop" << "170\u00A0" << 170.0;
    QTest::newRow("narrow no-break space after") << "stop" << "170\u202F" << 170.0;
    QTest::newRow("leading separator") << "stop" << ".5" << 0.5;
    QTest::newRow("trailing separator") << "stop" << "5." << 5.0;
    QTest::newRow("plus") << "stop" << "+70" << 70.0;
    QTest::newRow("minus") << "stop" << "-70" << -70.0;
    // Minus zero must come back negative, which the signbit check below tells apart.
    QTest::newRow("minus zero") << "stop" << "-0" << -0.0;
    QTest::newRow("exponent") << "stop" << "1.5E2" << 150.0;
    QTest::newRow("small exponent letter") << "stop" << "15e-1" << 1.5;
    QTest::newRow("signed exponent") << "stop" << "1E+15" << 1e15;
    QTest::newRow("whole groups") << "stop" << "1,000" << 1000.0;
    QTest::newRow("groups and fraction") << "stop" << "1,234,567.5" << 1234567.5;
    // Underflow reads as zero rather than failing, unlike overflow further down.
    QTest::newRow("underflow reads as zero") << "stop" << "1E-400" << 0.0;
    QTest::newRow("denormal") << "stop" << "4.9E-324" << 4.9e-324;
    QTest::newRow("largest double") << "stop" << "1.7976931348623157E308" << std::numeric_limits<double>::max();
    // 400 leading zeros are harmless and still read as 1.
    QTest::newRow("many digits") << "stop" << QString(400, u'0') + "1" << 1.0;

    QTest::newRow("empty") << "stop" << "" << NotNumeric;
    QTest::newRow("blank") << "stop" << " " << NotNumeric;
    QTest::newRow("lone separator") << "stop" << "." << NotNumeric;
    QTest::newRow("lone sign") << "stop" << "-" << NotNumeric;
    QTest::newRow("unit after") << "stop" << "170cm" << NotNumeric;
    QTest::newRow("blank inside") << "stop" << "1 70" << NotNumeric;
    QTest::newRow("two separators") << "stop" << "1.7.5" << NotNumeric;
    QTest::newRow("two signs") << "stop" << "--5" << NotNumeric;
    QTest::newRow("exponent without digits") << "stop" << "1E" << NotNumeric;
    QTest::newRow("exponent alone") << "stop" << "E5" << NotNumeric;
    // A group must follow a digit, hold exactly three digits and come before the decimal
    // separator.
    QTest::newRow("short group") << "stop" << "1,75" << NotNumeric;
    QTest::newRow("long group") << "stop" << "1,0000" << NotNumeric;
    QTest::newRow("leading group") << "stop" << ",100" << NotNumeric;
    QTest::newRow("group after separator") << "stop" << "1.000,000" << NotNumeric;
    QTest::newRow("overflow") << "stop" << "1E400" << NotNumeric;
    QTest::newRow("overflow by digits") << "stop" << "1" + QString(400, u'0') << NotNumeric;
    // Mathematical bold digits, beyond the Basic Multilingual Plane: two UTF-16 units each.
    QTest::newRow("digits of any script") << "stop" << QString::fromUtf8("\U0001D7CF\U0001D7D5\U0001D7CE") << 170.0;

    QTest::newRow("comma fraction") << "comma" << "70,5" << 70.5;
    // Under the comma format ,75 is a fraction, so the text that FullStop rejects reads as 1.75.
    QTest::newRow("comma short reads whole") << "comma" << "1,75" << 1.75;
    QTest::newRow("comma groups") << "comma" << "1.000,5" << 1000.5;
    QTest::newRow("comma caption") << "comma" << "24,9" << 24.9;
    QTest::newRow("comma rejects stop fraction") << "comma" << "70.5" << NotNumeric;
    QTest::newRow("comma lone separator") << "comma" << "," << NotNumeric;
    QTest::newRow("narrow space groups") << "narrow" << QString("1") + QChar(0x202F) + "000,5" << 1000.5;
    // Digits of the region's own script read like ASCII ones, here 170.
    QTest::newRow("region's own digits") << "persian" << "\u06F1\u06F7\u06F0" << 170.0;
    // A full stop is taken as the decimal point when the region neither uses it nor groups with
    // it.
    QTest::newRow("keypad's full stop where the region groups otherwise") << "narrow" << "70.5" << 70.5;
    // Only the format's own group character is accepted; a plain space is not.
    QTest::newRow("plain space is no group") << "narrow" << "1 000" << NotNumeric;
}

void TestCore::textToNumber()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(double, expected);

    const std::optional<double> value = TextToNumber(text, formatNamed(format));
    if (std::isnan(expected)) {
        // On failure the message prints the value that was wrongly produced.
        QVERIFY2(!value, qPrintable(QString::number(value.value_or(0))));
        return;
    }
    QVERIFY(value);
    QCOMPARE(*value, expected);
    // QCOMPARE holds -0.0 equal to 0.0, so the signs are compared separately.
    QCOMPARE(std::signbit(*value), std::signbit(expected));
}

void TestCore::numberToText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << "stop" << 170.0 << "170";
    // Rounded to fifteen significant digits: 24.117180885579059 becomes 24.1171808855791.
    QTest::newRow("fifteen digits") << "stop" << 24.117180885579059 << "24.1171808855791";
    QTest::newRow("no trailing zeros") << "stop" << 24.5 << "24.5";
    QTest::newRow("below one") << "stop" << 0.05 << "0.05";
    // Plain form runs from 0.0001 up through fifteen-digit whole numbers. Beyond that the exponent
    // is written with a sign and at least two digits, as in 1E-05 and 1E+15.
    QTest::newRow("smallest plain") << "stop" << 0.0001 << "0.0001";
    QTest::newRow("small exponent") << "stop" << 0.00001 << "1E-05";
    QTest::newRow("largest plain") << "stop" << 123456789012345.0 << "123456789012345";
    QTest::newRow("large exponent") << "stop" << 1e15 << "1E+15";
    QTest::newRow("negative") << "stop" << -24.2 << "-24.2";
    // 24.95 keeps its full form; rounding to one decimal is left to FormatOneDecimal.
    QTest::newRow("just below a half") << "stop" << 24.95 << "24.95";
    QTest::newRow("comma") << "comma" << 24.95 << "24,95";
    QTest::newRow("comma exponent") << "comma" << 1.5e-7 << "1,5E-07";
    // rounds up past the largest double, so it no longer reads back
    QTest::newRow("largest") << "stop" << std::numeric_limits<double>::max() << "1.79769313486232E+308";
}

void TestCore::numberToText()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(NumberToText(value, formatNamed(format)), expected);
}

void TestCore::formatOneDecimal_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rounds down") << "stop" << "24.22" << "24.2";
    // Halves round away from zero, so 24.95 gives 25.0 and -24.25 gives -24.3.
    QTest::newRow("half away from zero") << "stop" << "24.95" << "25.0";
    QTest::newRow("half of a tenth") << "stop" << "18.45" << "18.5";
    QTest::newRow("negative half") << "stop" << "-24.25" << "-24.3";
    QTest::newRow("negative") << "stop" << "-24.2" << "-24.2";
    // The leading zero before the separator is dropped.
    QTest::newRow("below one") << "stop" << "0.5" << ".5";
    QTest::newRow("half a tenth") << "stop" << "0.05" << ".1";
    QTest::newRow("under half a tenth") << "stop" << "0.004" << ".0";
    QTest::newRow("zero") << "stop" << "0" << ".0";
    // An exact minus zero shows .0, but a negative value that rounds to zero keeps its minus sign.
    QTest::newRow("negative zero") << "stop" << "-0" << ".0";
    QTest::newRow("negative rounding to zero") << "stop" << "-0.004" << "-.0";
    QTest::newRow("whole") << "stop" << "100" << "100.0";
    // 99.96 carries through both nines to 100.0.
    QTest::newRow("carry through nines") << "stop" << "99.96" << "100.0";
    QTest::newRow("tiny exponent") << "stop" << "1E-05" << ".0";
    // Exponent text is expanded to plain digits before rounding.
    QTest::newRow("large exponent") << "stop" << "1.5E+20" << "150000000000000000000.0";
    // 24.94999999999999 to sixteen digits, 24.9500000000000 to fifteen.
    QTest::newRow("fifteen digit form decides") << "stop" << "24.94999999999999" << "25.0";
    QTest::newRow("comma") << "comma" << "24,95" << "25,0";
    QTest::newRow("comma below one") << "comma" << "0,05" << ",1";
    // Unreadable text gives an empty caption.
    QTest::newRow("not a number") << "stop" << "abc" << "";
}

void TestCore::formatOneDecimal()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(FormatOneDecimal(text, formatNamed(format)), expected);
}

void TestCore::writtenNumbersReadBack_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");

    // Every value is checked under both the full-stop and the comma format.
    for (const char *format : {"stop", "comma"}) {
        const QString f = QString::fromLatin1(format);
        QTest::addRow("%s pi", format) << f << M_PI;
        QTest::addRow("%s huge", format) << f << 1.2345678901234567e300;
        QTest::addRow("%s tiny", format) << f << 9.87654321e-300;
        // 1.79769313486231e308 stays below the largest double after fifteen-digit rounding, unlike
        // the largest double itself.
        QTest::addRow("%s near the largest", format) << f << 1.79769313486231e308;
        QTest::addRow("%s denormal", format) << f << std::numeric_limits<double>::denorm_min();
        QTest::addRow("%s negative", format) << f << -1234.5678;
    }
}

// The 15-digit text reads back as the number nearest it, and writing that
// number again gives the same text.
void TestCore::writtenNumbersReadBack()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    const NumberFormat &f = formatNamed(format);
    // Written, read back, then written again; the two texts must match.
    const QString text = NumberToText(value, f);
    const std::optional<double> back = TextToNumber(text, f);
    QVERIFY2(back, qPrintable(text));
    QCOMPARE(NumberToText(*back, f), text);
}

void TestCore::rulesAtTheirLimits_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("rule");
    QTest::addColumn<double>("bmi");  // NaN: the arithmetic raised an exception

    const double max = std::numeric_limits<double>::max();
    const double denormal = std::numeric_limits<double>::denorm_min();
    const double none = std::numeric_limits<double>::quiet_NaN();
    // 170 and 70 by each rule, in inches or centimetres and pounds or kilograms
    const double ordinary[] = {1.7027681660899652, 3.754332768181107, 10.986666401384083, 24.22145328719723};
    for (int rule = 0; rule < 4; ++rule) {
        QTest::addRow("ordinary %d", rule) << 170.0 << 70.0 << rule << ordinary[rule];
        // The square of the largest height overflows, and a denormal height's square underflows;
        // both give no value.
        QTest::addRow("largest height %d", rule) << max << 70.0 << rule << none;
        // At a height of one unit, every rule pushes the largest weight past the largest double.
        QTest::addRow("largest weight %d", rule) << 1.0 << max << rule << none;
        QTest::addRow("denormal height %d", rule) << denormal << 70.0 << rule << none;
        // A denormal weight still yields a value, 0.0.
        QTest::addRow("denormal weight %d", rule) << 170.0 << denormal << rule << 0.0;
    }
}

void TestCore::rulesAtTheirLimits()
{
    QFETCH(double, height);
    QFETCH(double, weight);
    QFETCH(int, rule);
    QFETCH(double, bmi);
    // Rules 0 and 1 take inches and 2 and 3 centimetres; odd rules take kilograms, even ones
    // pounds.
    const auto heightUnit = rule < 2 ? HeightUnit::Inches : HeightUnit::Centimetres;
    const auto weightUnit = rule % 2 ? WeightUnit::Kilograms : WeightUnit::Pounds;
    const std::optional<double> computed = bodyMassIndex({height, weight}, heightUnit, weightUnit);
    // A value must be present exactly when the row expects no exception.
    QCOMPARE(computed.has_value(), !std::isnan(bmi));
    if (computed)
        QCOMPARE(*computed, bmi);
}

// Each line from where its caption says it begins to where it ends.
void TestCore::weightStatusOfShownValue_data()
{
    QTest::addColumn<double>("shown");
    QTest::addColumn<int>("status");

    // Anything above zero and below 18.5 is Underweight; zero and negative values get no status.
    QTest::newRow("below one") << 0.1 << int(WeightStatus::Underweight);
    QTest::newRow("18.4") << 18.4 << int(WeightStatus::Underweight);
    QTest::newRow("18.5") << 18.5 << int(WeightStatus::Normal);
    QTest::newRow("24.9") << 24.9 << int(WeightStatus::Normal);
    QTest::newRow("25.0") << 25.0 << int(WeightStatus::Overweight);
    QTest::newRow("29.9") << 29.9 << int(WeightStatus::Overweight);
    QTest::newRow("30.0") << 30.0 << int(WeightStatus::Obese);
    QTest::newRow("zero") << 0.0 << int(WeightStatus::None);
    QTest::newRow("negative") << -24.2 << int(WeightStatus::None);
}

void TestCore::weightStatusOfShownValue()
{
    QFETCH(double, shown);
    // Statuses are compared as ints because the data column holds int.
    QTEST(int(weightStatusOf(shown)), "status");
}

QTEST_APPLESS_MAIN(TestCore)
#include "tst_core.moc"
