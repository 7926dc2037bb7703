#include "measuremententry.h"

// Choosing a unit never touches the typed number: it only says how the
// calculation reads it.

void MeasurementEntry::rdoCentimetres_Click()
{
    ClearResult([this] {
        showHeightUnit(HeightUnit::Centimetres);
        // Runs cboFeet_Click, which selects inches; selecting centimetres again
        // re-enters this handler, where nothing changes any more (toolkit/controls.h).
        cboFeet->setListIndex(0);
        rdoCentimetres->setValue(true);
    });
}

void MeasurementEntry::rdoInches_Click()
{
    ClearResult([this] { showHeightUnit(HeightUnit::Inches); });
}

void MeasurementEntry::rdoKilograms_Click()
{
    ClearResult([this] {
        // Runs cboStone_Click, which selects pounds; selecting kilograms again
        // re-enters this handler.
        cboStone->setListIndex(0);
        rdoKilograms->setValue(true);
        showWeightUnit(WeightUnit::Kilograms);
    });
}

void MeasurementEntry::rdoPounds_Click()
{
    ClearResult([this] { showWeightUnit(WeightUnit::Pounds); });
}

// The label of the unit chosen is bold, its partner's not. The writes raise
// nothing, so their order does not matter.
void MeasurementEntry::showHeightUnit(HeightUnit unit)
{
    lblCentimetres->setFontBold(unit == HeightUnit::Centimetres);
    lblInches->setFontBold(unit == HeightUnit::Inches);
}

void MeasurementEntry::showWeightUnit(WeightUnit unit)
{
    lblKilograms->setFontBold(unit == WeightUnit::Kilograms);
    lblPounds->setFontBold(unit == WeightUnit::Pounds);
}

void MeasurementEntry::txtHght_GotFocus()
{
    ClearResult();
}

void MeasurementEntry::txtWeight_GotFocus()
{
    ClearResult();
}

// A figure worked out from what the field held before would stand beside a
// number it was not computed from.
void MeasurementEntry::txtHght_Change()
{
    ClearResult();
}

void MeasurementEntry::txtWeight_Change()
{
    ClearResult();
}

HeightUnit MeasurementEntry::heightUnit() const
{
    return rdoInches->value() ? HeightUnit::Inches : HeightUnit::Centimetres;
}

WeightUnit MeasurementEntry::weightUnit() const
{
    return rdoPounds->value() ? WeightUnit::Pounds : WeightUnit::Kilograms;
}
