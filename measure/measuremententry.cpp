/*
 * Binds a measurement entry to its window by looking up each control by name once. It also keeps
 * the window's result clearer, which the handlers elsewhere call through ClearResult.
 */
#include "measuremententry.h"

#include "toolkit/form.h"

namespace Named = MeasurementControls;

MeasurementEntry::MeasurementEntry(const Form &window, ResultClearer clearResult)
    : cboFeet(window.control(Named::cboFeet)),
      rdoCentimetres(window.control(Named::rdoCentimetres)),
      rdoInches(window.control(Named::rdoInches)),
      txtHght(window.control(Named::txtHght)),
      lblCentimetres(window.control(Named::lblCentimetres)),
      lblInches(window.control(Named::lblInches)),
      cboStone(window.control(Named::cboStone)),
      rdoKilograms(window.control(Named::rdoKilograms)),
      rdoPounds(window.control(Named::rdoPounds)),
      txtWeight(window.control(Named::txtWeight)),
      lblKilograms(window.control(Named::lblKilograms)),
      lblPounds(window.control(Named::lblPounds)),
      m_clearResult(std::move(clearResult))
{
}
