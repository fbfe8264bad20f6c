#pragma once

#include "ZYBDrwSettingsServices.h"
#include "form/Control.h"

#include <host/system/ZYBCollections.h>

namespace drafting {

/// The base of the controls that hold a combo, directly or in a chooser.
template <class Lockable>
class DropDownControl : public WidgetControl<Lockable>
{
protected:
    /// The width is in characters; 0 leaves it to the toolkit.
    DropDownControl(Place const& place, Lockable* widget, int width);

    ZYBDlgCombo* Inner() const { return this->_widget ? this->_widget->GetCombo() : nullptr; }
};

/// A line of a combo: the catalogue key of its text, and the value it stands for.
struct Line {
    char const* key;
    int value;
};

/// A combo of values. It stores at every pick, and shows no line for a value that has none.
class ComboControl : public DropDownControl<ZYBDrwLockCombo>
{
public:
    ComboControl(Place const& place, Setting<int>& setting, std::vector<Line> lines, int width);

    /// The value shown when the setting has one without a line.
    ComboControl& Otherwise(int value);
    ComboControl& StoringOnlyChanges();
    ComboControl& WiderBy(int characters);
    void Show() override;

private:
    bool Take(ZYBCommand* sender) override;
    int LineOf(int value) const;

    Setting<int>& _setting;
    std::vector<Line> _lines;
    std::optional<int> _fallback;
    bool _storesOnlyChanges = false;
};

/// A combo of names, listed anew at every update. It stores the text of a line, and only a change.
class NameComboControl : public DropDownControl<ZYBDrwLockCombo>
{
public:
    using Lister = int (*)(ZYBListValZYBUnicodeString&);

    NameComboControl(Place const& place, Setting<ZYBUnicodeString>& setting, Lister list, int width);

    void Show() override;

private:
    bool Take(ZYBCommand* sender) override;

    Setting<ZYBUnicodeString>& _setting;
    Lister _list;
};

/// A colour chooser. Like the two choosers below, it stores at every pick.
class ColorControl : public DropDownControl<ZYBDrwLockComboColor>
{
public:
    ColorControl(Place const& place, Setting<Rgb>& setting, int width);

    void Show() override;

private:
    bool Take(ZYBCommand* sender) override;

    Setting<Rgb>& _setting;
};

class LineTypeControl : public DropDownControl<ZYBDrwLockComboDashed>
{
public:
    LineTypeControl(Place const& place, Setting<unsigned int>& setting);

    void Show() override { ZYBDrwSettingsServices::UpdateComboLineType(_widget, _setting.Value()); }

private:
    bool Take(ZYBCommand* sender) override;

    Setting<unsigned int>& _setting;
};

class ThicknessControl : public DropDownControl<ZYBDrwLockComboWeight>
{
public:
    ThicknessControl(Place const& place, Setting<unsigned int>& setting);

    void Show() override { ZYBDrwSettingsServices::UpdateComboThickness(_widget, _setting.Value()); }

private:
    bool Take(ZYBCommand* sender) override;

    Setting<unsigned int>& _setting;
};

} // namespace drafting
