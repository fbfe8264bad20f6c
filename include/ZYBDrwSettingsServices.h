#pragma once

#include "ZYBDrwLockCheckButton.h"
#include "ZYBDrwLockCombo.h"
#include "ZYBDrwLockComboColor.h"
#include "ZYBDrwLockComboDashed.h"
#include "ZYBDrwLockComboSymbol.h"
#include "ZYBDrwLockComboWeight.h"
#include "ZYBDrwLockIconBox.h"
#include "ZYBDrwLockSlider.h"
#include "ZYBDrwLockSpinner.h"

/// Moves values between a page and its lockable controls. Each operation returns 0, or `ZYBResult::Failure` having
/// touched nothing, as it does for a null control and for a colour component outside 0..255.
class ZYB_EXPORT ZYBDrwSettingsServices
{
public:
    // These read a control, but only when its widget is the sender of the notification being handled.

    static long GetValueFromCheckButton(ZYBDrwLockCheckButton* control, ZYBCommand* sender, unsigned char& value);
    static long GetValueFromCombo(ZYBDrwLockCombo* control, ZYBCommand* sender, int& line);
    static long GetValueFromComboColor(ZYBDrwLockComboColor* control, ZYBCommand* sender, int& red, int& green,
                                       int& blue);
    static long GetValueFromComboColor(ZYBDrwLockComboColor* control, ZYBCommand* sender, unsigned int& red,
                                       unsigned int& green, unsigned int& blue);
    static long GetValueFromComboSymbol(ZYBDrwLockComboSymbol* control, ZYBCommand* sender, int& value);
    static long GetValueFromComboSymbol(ZYBDrwLockComboSymbol* control, ZYBCommand* sender, unsigned int& value);
    static long GetValueFromIconBox(ZYBDrwLockIconBox* control, ZYBCommand* sender, int& value);
    static long GetValueFromLineType(ZYBDrwLockComboDashed* control, ZYBCommand* sender, int& value);
    static long GetValueFromLineType(ZYBDrwLockComboDashed* control, ZYBCommand* sender, unsigned int& value);
    static long GetValueFromSlider(ZYBDrwLockSlider* control, ZYBCommand* sender, float& value);
    /// Truncates toward zero, and has the spinner show the result.
    static long GetValueFromSpinner(ZYBDrwLockSpinner* control, ZYBCommand* sender, int& value);
    static long GetValueFromSpinner(ZYBDrwLockSpinner* control, ZYBCommand* sender, double const& factor,
                                    double& value);
    static long GetValueFromThickness(ZYBDrwLockComboWeight* control, ZYBCommand* sender, int& value);
    static long GetValueFromThickness(ZYBDrwLockComboWeight* control, ZYBCommand* sender, unsigned int& value);

    // These show a value, without notification.

    static long UpdateCheckButton(ZYBDrwLockCheckButton* control, unsigned char value);
    static long UpdateCombo(ZYBDrwLockCombo* control, unsigned int line);
    static long UpdateComboColor(ZYBDrwLockComboColor* control, int red, int green, int blue);
    static long UpdateComboColor(ZYBDrwLockComboColor* control, unsigned int red, unsigned int green,
                                 unsigned int blue);
    static long UpdateComboLineType(ZYBDrwLockComboDashed* control, unsigned int value);
    static long UpdateComboSymbol(ZYBDrwLockComboSymbol* control, unsigned int value);
    static long UpdateComboThickness(ZYBDrwLockComboWeight* control, unsigned int value);
    static long UpdateIconBox(ZYBDrwLockIconBox* control, int index);
    static long UpdateSlider(ZYBDrwLockSlider* control, float value);
    static long UpdateSpinner(ZYBDrwLockSpinner* control, double const& value);
};
