#pragma once

#include <host/dialog/ZYBDlgFields.h>

/// Gives spinners the host's units: millimetres and degrees, which the ranges are in too. This host has no use
/// for the arguments without a name.
class ZYB_EXPORT ZYBDfuFrameToolbox
{
public:
    static void SetLengthUnitToDlgControl(ZYBDlgControl* control, int onPaper, int decimals, int);
    static void SetLengthMinMaxStep(ZYBDlgSpinner* spinner, int onPaper, double minimum, double maximum, double step,
                                    int, int);
    static void SetAngleUnitToDlgControl(ZYBDlgControl* control, int decimals, int);
    static void SetAngleMinMaxStep(ZYBDlgSpinner* spinner, double minimum, double maximum, double step, int);
};

enum ZYBDrwTolerance { ZYBDrwLargestLength = 0 };

/// A limit of the drafting model, in millimetres.
ZYB_EXPORT double GetDrwTolerance(ZYBDrwTolerance kind);

/// The thickness in millimetres of a line weight, counted from 1; 0 when there is no such weight.
ZYB_EXPORT float ZYBGetMMThickness(unsigned int weight, int flags);
