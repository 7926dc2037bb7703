#pragma once

#include "core/calculation.h"
#include "toolkit/controls.h"
#include "toolkit/layout.h"

#include <functional>

class Form;

// The controls of the height and weight groups, by their names in the main
// window's inventory.
namespace MeasurementControls {
inline constexpr ControlName<DropDownList> cboFeet{"cboFeet"};
inline constexpr ControlName<OptionButton> rdoCentimetres{"rdoCentimetres"};
inline constexpr ControlName<OptionButton> rdoInches{"rdoInches"};
inline constexpr ControlName<TextBox> txtHght{"txtHght"};
inline constexpr ControlName<Label> lblCentimetres{"lblCentimetres"};
inline constexpr ControlName<Label> lblInches{"lblInches"};
inline constexpr ControlName<DropDownList> cboStone{"cboStone"};
inline constexpr ControlName<OptionButton> rdoKilograms{"rdoKilograms"};
inline constexpr ControlName<OptionButton> rdoPounds{"rdoPounds"};
inline constexpr ControlName<TextBox> txtWeight{"txtWeight"};
inline constexpr ControlName<Label> lblKilograms{"lblKilograms"};
inline constexpr ControlName<Label> lblPounds{"lblPounds"};
}

// The height and the weight group of the main window; they compute no BMI.
// Its controls are the typed fields, the unit options with their labels, and
// the pick lists. Its handlers keep them consistent with one another and
// clear the result that no longer matches; what clearing is, and where the
// result lives, is the window's to say.
class MeasurementEntry
{
public:
    // Clears the result shown, running `between` amid its steps, where a
    // handler's own writes belong.
    using ResultClearer = std::function<void(const std::function<void()> &between)>;

    MeasurementEntry(const Form &window, ResultClearer clearResult);
    MeasurementEntry(const MeasurementEntry &) = delete;
    MeasurementEntry &operator=(const MeasurementEntry &) = delete;

    // measure/picklists.cpp
    void fillHeightList();
    void fillWeightList();
    void cboFeet_Click();
    void cboFeet_GotFocus();
    void cboStone_Click();
    void cboStone_GotFocus();

    // measure/units.cpp
    void rdoCentimetres_Click();
    void rdoInches_Click();
    void rdoKilograms_Click();
    void rdoPounds_Click();
    void txtHght_GotFocus();
    void txtWeight_GotFocus();
    void txtHght_Change();
    void txtWeight_Change();
    void showHeightUnit(HeightUnit unit);
    void showWeightUnit(WeightUnit unit);

    // The unit each entry is read in: the option chosen.
    HeightUnit heightUnit() const;
    WeightUnit weightUnit() const;

    DropDownList *const cboFeet;
    OptionButton *const rdoCentimetres;
    OptionButton *const rdoInches;
    TextBox *const txtHght;
    Label *const lblCentimetres;
    Label *const lblInches;

    DropDownList *const cboStone;
    OptionButton *const rdoKilograms;
    OptionButton *const rdoPounds;
    TextBox *const txtWeight;
    Label *const lblKilograms;
    Label *const lblPounds;

private:
    void ClearResult(const std::function<void()> &between = nullptr) const { m_clearResult(between); }

    const ResultClearer m_clearResult;
};
