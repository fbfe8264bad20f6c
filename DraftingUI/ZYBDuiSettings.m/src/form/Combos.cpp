/*
 * Fills drop-down lists from settings and stores what the user picks. The derived constructors
 * create a lockable widget, and their shared base listens to the combo inside it. Take asks a
 * settings service for the pick and gives up on a negative result, so that the sender can be
 * offered to another control. Combos of values translate between line numbers and values, while
 * combos of names work with the text itself.
 */
#include "form/Combos.h"

#include "form/Form.h"

#include <algorithm>

namespace drafting {
namespace {

constexpr int noLine = -1;
constexpr int sampleListWidth = 8;
constexpr int sampleListHeight = 8;
constexpr char withBreakLine = 1;

} // namespace

// This definition is visible only here, where the constructors of the derived classes stand. A
// class that derives from it elsewhere would need the definition as well.
template <class Lockable>
DropDownControl<Lockable>::DropDownControl(Place const& place, Lockable* widget, int width)
    : WidgetControl<Lockable>(place, widget)
{
    ZYBDlgCombo* combo = Inner();
    if (!combo)
        return;
    if (width > 0)
        combo->SetVisibleTextWidth(width);
    // The form comes from the place, since a plain _form is not looked up in a base that depends
    // on the template parameter.
    place.form.Listen(widget->GetDialog(), combo->GetComboSelectNotification());
}

ComboControl::ComboControl(Place const& place, Setting<int>& setting, std::vector<Line> lines, int width)
    : DropDownControl(place, place.CreateLocked<ZYBDrwLockCombo>(setting, ZYBDlgStyles::DropDown), width),
      _setting(setting), _lines(std::move(lines))
{}

ComboControl& ComboControl::Otherwise(int value)
{
    _fallback = value;
    return *this;
}

ComboControl& ComboControl::StoringOnlyChanges()
{
    _storesOnlyChanges = true;
    return *this;
}

ComboControl& ComboControl::WiderBy(int characters)
{
    if (ZYBDlgCombo* combo = Inner())
        combo->SetVisibleTextWidth(combo->GetVisibleTextWidth() + characters);
    return *this;
}

void ComboControl::Show()
{
    ZYBDlgCombo* combo = Inner();
    if (!combo)
        return;
    // Show can run many times, so the old lines must go first. The new ones keep the order of
    // _lines, because LineOf and Take use a position there as the line number in the combo.
    combo->ClearLine();
    for (Line const& line : _lines)
        combo->SetLine(_form.Message(line.key), ZYBDlgCombo::AtEnd, ZYBDlgCombo::InsertLine);
    int const line = LineOf(_setting.Value());
    ZYBDrwSettingsServices::UpdateCombo(_widget, line == noLine && _fallback ? LineOf(*_fallback) : line);
}

bool ComboControl::Take(ZYBCommand* sender)
{
    int line = noLine;
    if (ZYBDrwSettingsServices::GetValueFromCombo(_widget, sender, line) < 0)
        return false;
    int const value = line >= 0 && line < std::ssize(_lines) ? _lines[line].value : line;
    // A pick of the current value may be skipped here, but it is still reported as handled, so the
    // tail runs.
    if (!_storesOnlyChanges || value != _setting.Value())
        _setting.Store(value);
    return true;
}

int ComboControl::LineOf(int value) const
{
    auto const found = std::ranges::find(_lines, value, &Line::value);
    return found == _lines.end() ? noLine : static_cast<int>(found - _lines.begin());
}

NameComboControl::NameComboControl(Place const& place, Setting<ZYBUnicodeString>& setting, Lister list, int width)
    : DropDownControl(place, place.CreateLocked<ZYBDrwLockCombo>(setting, ZYBDlgStyles::DropDown), width),
      _setting(setting), _list(list)
{}

void NameComboControl::Show()
{
    ZYBDlgCombo* combo = Inner();
    if (!combo)
        return;
    ZYBListValZYBUnicodeString names;
    _list(names);
    combo->ClearLine();
    for (ZYBUnicodeString const& name : names)
        combo->SetLine(name, ZYBDlgCombo::AtEnd, ZYBDlgCombo::InsertLine);
    // Selects by text, as the line of a name can change from one listing to the next.
    combo->SetSelect(_setting.Value(), ZYBDlgNotify::No);
}

bool NameComboControl::Take(ZYBCommand* sender)
{
    int line = noLine;
    if (ZYBDrwSettingsServices::GetValueFromCombo(_widget, sender, line) < 0)
        return false;
    ZYBUnicodeString name;
    Inner()->GetLine(name, line);
    _setting.StoreIfChanged(name);
    return true;
}

ColorControl::ColorControl(Place const& place, Setting<Rgb>& setting, int width)
    : DropDownControl(place, place.CreateLocked<ZYBDrwLockComboColor>(setting), width), _setting(setting)
{}

void ColorControl::Show()
{
    auto const [red, green, blue] = _setting.Value();
    ZYBDrwSettingsServices::UpdateComboColor(_widget, red, green, blue);
}

bool ColorControl::Take(ZYBCommand* sender)
{
    // One local colour receives all three components, so they reach the setting together in a
    // single store.
    return StoreIfRead(_setting, [&](Rgb& color) {
        return ZYBDrwSettingsServices::GetValueFromComboColor(_widget, sender, color.red, color.green, color.blue);
    });
}

// The widget starts from the value the setting has now, which is read even when there is no
// parent. Later values arrive through Show.
LineTypeControl::LineTypeControl(Place const& place, Setting<unsigned int>& setting)
    : DropDownControl(
          place,
          place.CreateLocked<ZYBDrwLockComboDashed>(setting, withBreakLine, ZYBDlgStyles::Default, setting.Value()),
          sampleListWidth),
      _setting(setting)
{
    if (_widget)
        _widget->SetVisibleTextHeight(sampleListHeight);
}

bool LineTypeControl::Take(ZYBCommand* sender)
{
    return StoreIfRead(_setting, [&](unsigned int& lineType) {
        return ZYBDrwSettingsServices::GetValueFromLineType(_widget, sender, lineType);
    });
}

ThicknessControl::ThicknessControl(Place const& place, Setting<unsigned int>& setting)
    : DropDownControl(place, place.CreateLocked<ZYBDrwLockComboWeight>(setting, ZYBDlgStyles::Default, setting.Value()),
                      sampleListWidth),
      _setting(setting)
{
    if (_widget)
        _widget->SetVisibleTextHeight(sampleListHeight);
}

bool ThicknessControl::Take(ZYBCommand* sender)
{
    return StoreIfRead(_setting, [&](unsigned int& thickness) {
        return ZYBDrwSettingsServices::GetValueFromThickness(_widget, sender, thickness);
    });
}

} // namespace drafting
