#pragma once

#include <host/dialog/ZYBDlgFrames.h>
#include <host/dialog/ZYBDlgLists.h>

/// The base of the ready-made drafting combos: a frame around a combo of samples. The chooser itself is the
/// sender of that combo's select notification.
class ZYB_EXPORT ZYBChooser : public ZYBDlgFrame
{
public:
    /// Null when it could not be created.
    ZYBDlgCombo* GetCombo() const { return _combo; }

protected:
    ZYBChooser(ZYBDialog* parent, ZYBString const& name);

    /// The user picked a line of the combo.
    virtual void Picked();

private:
    ZYBDlgCombo* _combo;
};

/// A chooser whose entries count from 1.
class ZYB_EXPORT ZYBNumberedChooser : public ZYBChooser
{
public:
    /// 0 while no entry is selected.
    unsigned int GetSelect() const;
    /// An entry that does not exist changes nothing.
    void SetSelect(unsigned int entry);

protected:
    using ZYBChooser::ZYBChooser;
};

/// Chooses among seven line types and those added.
class ZYB_EXPORT ZYBComboDashed : public ZYBNumberedChooser
{
public:
    ZYBComboDashed(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style, int initial, int flags);

    /// Appends an entry whose sample is that icon and whose text the choosers' catalogue has under its name.
    void AddOtherType(ZYBString const& icon, int flags);
};

/// Chooses a line weight.
class ZYB_EXPORT ZYBComboWeight : public ZYBNumberedChooser
{
public:
    ZYBComboWeight(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style, int initial, int flags);
};

/// Chooses a point symbol.
class ZYB_EXPORT ZYBComboSymbol : public ZYBNumberedChooser
{
public:
    ZYBComboSymbol(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style, int initial, int flags);

    unsigned int GetSelectedSymbol(unsigned int& symbol) const { return symbol = GetSelect(); }
};

/// Chooses a colour: one of a palette, or any other through a colour dialog. Components run from 0 to 255.
class ZYB_EXPORT ZYBComboColor : public ZYBChooser
{
public:
    /// This host has no use for the arguments without a name.
    ZYBComboColor(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style, unsigned int red, unsigned int green,
                  unsigned int blue, int, int, int);

    /// Gives the number of the colour in the list, from 1.
    unsigned int GetSelectedColor(unsigned int* red, unsigned int* green, unsigned int* blue,
                                  ZYBUnicodeString* colorName = nullptr) const;
    void SetSelectedColor(unsigned int red, unsigned int green, unsigned int blue);

private:
    void Picked() override;
    void ShowColor();

    unsigned int _rgb = 0;
};
