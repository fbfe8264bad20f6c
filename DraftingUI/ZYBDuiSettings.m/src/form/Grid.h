#pragma once

#include "form/Buttons.h"
#include "form/Combos.h"
#include "form/Fields.h"
#include "form/Panel.h"

namespace drafting {

/// A frame being filled: the words in which a page says what it looks like. Placing a control fetches its lock
/// and connects it to its setting. A grid whose frame could not be created takes everything and builds nothing.
class Grid
{
public:
    Grid(Form& form, Panel& panel, ZYBDialog* frame) : _form(form), _panel(panel), _frame(frame) {}

    /// A titled block, by default in the style that goes with having an icon or none.
    Grid Block(int row, char const* name, char const* icon = "", std::optional<ZYBDlgStyle> style = {});
    /// The row below the last block that could be created.
    int NextRow() const { return _nextRow; }
    Grid Frame(Cell cell, char const* name) const;
    /// A frame whose column 1 is indented by a padlock's width.
    Grid Indented(Cell cell, char const* name, char const* spacerName) const;
    /// A frame under the setting's padlock, for radios.
    Grid LockFrame(Cell cell, char const* name, AnySetting& setting, ZYBDlgStyle style = ZYBDlgStyles::GridFrame) const;
    /// A frame that fills this one, grows with it and scrolls.
    Grid Scrolled(char const* name) const;
    void StretchColumn(int column) const;

    void Spacer(Cell cell, ZYBString const& name) const;
    /// A text without room for a padlock.
    Control& Caption(Cell cell, ZYBString const& name) const;
    LabelControl& Label(Cell cell, ZYBString const& name) const { return Add<LabelControl>(cell, name); }
    PushControl& Push(Cell cell, ZYBString const& name) const { return Add<PushControl>(cell, name); }

    CheckControl& Check(Cell cell, ZYBString const& name, Flag& flag) const
    {
        return Add<CheckControl>(cell, name, flag);
    }

    /// Fills a `LockFrame`.
    RadioGroup& Radios(Setting<int>& setting, std::initializer_list<Radio> radios) const
    {
        return Add<RadioGroup>({}, setting.Name(), setting, radios);
    }

    LengthControl& Length(Cell cell, ZYBString const& name, Setting<double>& setting, Range const& range = {}) const
    {
        return Add<LengthControl>(cell, name, setting, range);
    }

    AngleControl& Angle(Cell cell, ZYBString const& name, Setting<double>& setting, Range const& range) const
    {
        return Add<AngleControl>(cell, name, setting, range);
    }

    ComboControl& Combo(Cell cell, ZYBString const& name, Setting<int>& setting, std::vector<Line> lines,
                        int width = 0) const
    {
        return Add<ComboControl>(cell, name, setting, std::move(lines), width);
    }

    ColorControl& Color(Cell cell, ZYBString const& name, Setting<Rgb>& setting, int width = 8) const
    {
        return Add<ColorControl>(cell, name, setting, width);
    }

    /// Any kind of control. It lives as long as the page, or until its sub-dialog closes.
    template <class Kind, class... Arguments>
    Kind& Add(Cell cell, ZYBString const& name, Arguments&&... arguments) const
    {
        return _panel.Add(std::make_unique<Kind>(At(cell, name), std::forward<Arguments>(arguments)...));
    }

private:
    Place At(Cell cell, ZYBString const& name) const { return {_form, _frame, cell, name}; }
    Grid Inside(ZYBDialog* frame) const { return {_form, _panel, frame}; }

    Form& _form;
    Panel& _panel;
    ZYBDialog* _frame;
    int _nextRow = 0;
};

} // namespace drafting
