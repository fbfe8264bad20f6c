/*
 * Sets up dialog controls for lengths in millimetres and angles in degrees, and supplies a limit
 * and the line thicknesses of the drafting model. The public setters only choose magnitude and
 * unit; two helpers do the work for both.
 */
#include <host/drafting/ZYBDfuFrameToolbox.h>

#include <array>

namespace {

void SetQuantity(ZYBDlgControl& control, ZYBDlgControl::Magnitude magnitude, ZYBDlgControl::Unit unit, int decimals)
{
    control.SetMagnitude(magnitude);
    control.SetUnit(unit);
    control.SetPrecision(decimals, 0);
}

void SetRange(ZYBDlgSpinner& spinner, ZYBDlgControl::Unit unit, double minimum, double maximum, double step)
{
    // Callers give the range in the unit shown, while the spinner takes it in the base unit, so
    // the limits and the step are all converted.
    auto const held = [unit](double shown) { return ZYBDlgControl::ToBaseUnit(shown, unit); };
    spinner.SetMinMaxStep(held(minimum), held(maximum), held(step), 0);
}

} // namespace

void ZYBDfuFrameToolbox::SetLengthUnitToDlgControl(ZYBDlgControl* control, int /*onPaper*/, int decimals, int)
{
    SetQuantity(*control, ZYBDlgControl::Length, ZYBDlgControl::Millimetre, decimals);
}

void ZYBDfuFrameToolbox::SetLengthMinMaxStep(ZYBDlgSpinner* spinner, int /*onPaper*/, double minimum, double maximum,
                                             double step, int, int)
{
    SetRange(*spinner, ZYBDlgControl::Millimetre, minimum, maximum, step);
}

void ZYBDfuFrameToolbox::SetAngleUnitToDlgControl(ZYBDlgControl* control, int decimals, int)
{
    SetQuantity(*control, ZYBDlgControl::Angle, ZYBDlgControl::Degree, decimals);
}

void ZYBDfuFrameToolbox::SetAngleMinMaxStep(ZYBDlgSpinner* spinner, double minimum, double maximum, double step, int)
{
    SetRange(*spinner, ZYBDlgControl::Degree, minimum, maximum, step);
}

double GetDrwTolerance(ZYBDrwTolerance /*kind*/)
{
    // A million millimetres, which is one kilometre.
    return 1e6;
}

float ZYBGetMMThickness(unsigned int weight, int /*flags*/)
{
    constexpr std::array thicknesses{0.13F, 0.25F, 0.35F, 0.5F, 0.7F, 1.0F, 1.4F, 2.0F};
    // Weight 1 gives 0.13 and weight 8 gives 2.0. The test for 0 comes first, as weight - 1 would
    // wrap around.
    return weight >= 1 && weight <= thicknesses.size() ? thicknesses[weight - 1] : 0;
}
