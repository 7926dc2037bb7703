// A million generated plain decimal texts read exactly as the C library reads
// them in the C locale, bit for bit; a value beyond the doubles is no number.
#include "core/numbertext.h"

#include <QTest>

#include <bit>
#include <cerrno>
#include <cmath>
#include <random>
#include <string>

#include <locale.h>

class TestDifferential : public QObject
{
    Q_OBJECT

private slots:
    void plainTextsReadAsTheCLibraryReadsThem();
};

namespace {

std::string generatedText(std::mt19937_64 &random)
{
    // Returns a value in [0, below), taken by modulo from the 64-bit generator.
    auto pick = [&](int below) { return int(random() % unsigned(below)); };
    auto digits = [&](int count) {
        std::string run;
        for (int i = 0; i < count; ++i)
            run += char('0' + pick(10));
        return run;
    };
    std::string text;
    if (const int sign = pick(4); sign == 1)
        text += '-';
    else if (sign == 2)
        text += '+';
    // Whole-part length: none one time in six, otherwise 1 to 17 digits, or 1 to 40 digits one
    // time in eight, so some texts carry more digits than a double holds.
    const int whole = pick(6) == 0 ? 0 : 1 + pick(pick(8) == 0 ? 40 : 17);
    text += digits(whole);
    // A text with no whole digits always gets a point and at least one fraction digit, so it is
    // never empty or a bare sign, e.g. "-.5".
    if (whole == 0 || pick(2) == 0) {
        text += '.';
        text += digits(whole == 0 ? 1 + pick(20) : pick(20));
    }
    if (pick(3) == 0) {
        text += pick(2) ? 'E' : 'e';
        if (const int sign = pick(3); sign == 1)
            text += '-';
        else if (sign == 2)
            text += '+';
        // One to three exponent digits reach e999, so texts such as "9e999" run past the largest
        // double.
        text += digits(1 + pick(3));
    }
    return text;
}

}

void TestDifferential::plainTextsReadAsTheCLibraryReadsThem()
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const NumberFormat plain{QStringLiteral("."), QStringLiteral(",")};
    // A fixed seed makes every run test the same million texts, so a failing text can be
    // reproduced.
    std::mt19937_64 random(20261208);
    int rejected = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::string text = generatedText(random);
        errno = 0;
        const double expected = strtod_l(text.c_str(), nullptr, c);
        // Only overflow to infinity counts as a rejection; ERANGE on underflow leaves a finite
        // value that must still match.
        const bool overflows = errno == ERANGE && std::isinf(expected);
        const std::optional<double> value = TextToNumber(QString::fromLatin1(text), plain);
        if (overflows) {
            QVERIFY2(!value, text.c_str());
            ++rejected;
            continue;
        }
        QVERIFY2(value, text.c_str());
        // Bit patterns are compared so that 0.0 against -0.0 fails, which == would let pass.
        QVERIFY2(std::bit_cast<quint64>(*value) == std::bit_cast<quint64>(expected), text.c_str());
    }
    freelocale(c);
    // the generator reaches beyond the doubles too
    QVERIFY(rejected > 0);
}

// Runs without a QApplication.
QTEST_APPLESS_MAIN(TestDifferential)
#include "tst_differential.moc"
