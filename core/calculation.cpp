/*
 * Turns the height and weight texts into a BMI and the figure shown for it. readMeasurements comes
 * first: it reads both texts with TextToNumber and rejects non-numbers or zeros, reporting each
 * text's state. bodyMassIndex then applies the formula for the chosen units while watching the
 * floating-point exception flags. resultOf finally rounds the BMI to one decimal, drops figures
 * too wide to show, and classifies the shown value.
 */
#include "calculation.h"

#include "numbertext.h"

#include <cfenv>

namespace {

// Example: 70 in and 150 lb give 150 / 4900 × 703 ≈ 21.5.
constexpr double InchPoundFactor = 703;
constexpr double CentimetresPerInch = 2.54;
constexpr double KilogramsPerPound = 0.45359237;
// kg/cm² times this gives kg/m². Example: 180 cm and 81 kg give 81 / 32400 × 10000 = 25.0.
constexpr double SquareCentimetresPerSquareMetre = 10000;

// Each step is stored, so that every operation happens, in this order,
// between clearing and testing the exception flags.
double bmiByRule(double h, double w, HeightUnit heightUnit, WeightUnit weightUnit)
{
    if (heightUnit == HeightUnit::Inches && weightUnit == WeightUnit::Pounds) {
        const volatile double p = h * h;
        return (w / p) * InchPoundFactor;
    }
    if (heightUnit == HeightUnit::Inches) {
        const volatile double c = h * CentimetresPerInch;
        const volatile double p = c * c;
        return (w / p) * SquareCentimetresPerSquareMetre;
    }
    if (weightUnit == WeightUnit::Pounds) {
        const volatile double k = w * KilogramsPerPound;
        const volatile double p = h * h;
        return (k / p) * SquareCentimetresPerSquareMetre;
    }
    const volatile double p = h * h;
    return (w / p) * SquareCentimetresPerSquareMetre;
}

TextState stateOf(const QString &text, const std::optional<double> &value)
{
    // An empty text is Empty even though it also fails to parse.
    return text.isEmpty() ? TextState::Empty : value ? TextState::Numeric : TextState::NotNumeric;
}

}

// Validation's eight tests, taken in their order, come to a verdict that
// depends on the two states alone; the messages are kept by those states.
std::variant<Measurements, InputProblem> readMeasurements(const QString &height, const QString &weight)
{
    const std::optional<double> h = TextToNumber(height);
    const std::optional<double> w = TextToNumber(weight);
    // Both states are reported even when only one text fails, so each field can get its own
    // message.
    if (!h || !w)
        return InputProblem{InputProblem::NotNumbers, stateOf(height, h), stateOf(weight, w)};
    // Only an exact zero is caught here; any other value goes on to the calculation.
    if (*h == 0 || *w == 0)
        return InputProblem{InputProblem::Zero};
    return Measurements{*h, *w};
}

std::optional<double> bodyMassIndex(Measurements measured, HeightUnit heightUnit, WeightUnit weightUnit)
{
    // Clearing first keeps a flag left by earlier arithmetic from rejecting this BMI.
    std::feclearexcept(FE_ALL_EXCEPT);
    // Storing the result in a volatile keeps the computation from being moved past the flag test.
    const volatile double bmi = bmiByRule(measured.height, measured.weight, heightUnit, weightUnit);
    // Underflow and inexact are not tested, so a tiny BMI is still returned.
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW))
        return std::nullopt;
    return bmi;
}

WeightStatus weightStatusOf(double shown)
{
    // Shown values have one decimal, so 24.9 is Normal and 25.0 Overweight. Zero or below is None.
    if (0 < shown && shown < 18.5)
        return WeightStatus::Underweight;
    if (18.5 <= shown && shown <= 24.9)
        return WeightStatus::Normal;
    if (24.9 < shown && shown <= 29.9)
        return WeightStatus::Overweight;
    if (29.9 < shown)
        return WeightStatus::Obese;
    return WeightStatus::None;
}

std::optional<Result> resultOf(std::optional<double> bmi)
{
    if (!bmi)
        return std::nullopt;
    const OneDecimal shown = roundToOneDecimal(*bmi);
    const QString text = shown.text();
    // Example: 100000.0 has eight characters, more than WidestFigure's seven, so there is no
    // result.
    if (text.size() > WidestFigure)
        return std::nullopt;
    return Result{text, weightStatusOf(shown.value())};
}
