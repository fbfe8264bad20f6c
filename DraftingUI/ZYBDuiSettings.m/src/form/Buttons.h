#pragma once

#include "ZYBDrwLockCheckButton.h"
#include "ZYBDrwLockLabel.h"
#include "form/Control.h"

#include <host/dialog/ZYBDlgButtons.h>

namespace drafting {

/// A text, or an icon, that lines up with the lockable controls.
class LabelControl : public WidgetControl<ZYBDrwLockLabel>
{
public:
    explicit LabelControl(Place const& place) : WidgetControl(place, place.Create<ZYBDrwLockLabel>(1)) {}

    void ShowIcon(char const* icon);
};

/// A push button: its action is what follows it.
class PushControl : public WidgetControl<ZYBDlgPushButton>
{
public:
    explicit PushControl(Place const& place);

    /// Has it open a sub-dialog, which that member function of the page fills.
    template <class Page>
    Control& Opens(char const* name, void (Page::*build)(Grid))
    {
        return Opens(name, static_cast<Builder>(build));
    }

private:
    Control& Opens(char const* name, Builder build);
    bool Take(ZYBCommand* sender) override { return _widget && sender == _widget; }
};

/// A check button. It stores at every notification.
class CheckControl : public WidgetControl<ZYBDrwLockCheckButton>
{
public:
    CheckControl(Place const& place, Flag& flag);

    /// For a button that the headings of a table explain.
    CheckControl& Untitled();
    void Show() override;

private:
    bool Take(ZYBCommand* sender) override;

    Flag& _flag;
};

struct Radio {
    Cell cell;
    char const* name;
    int value;
};

/// Radios, one for each value. They store only a change, and only when all of them exist.
class RadioGroup : public Control
{
public:
    RadioGroup(Place const& frame, Setting<int>& setting, std::initializer_list<Radio> radios);

    /// The value shown when the setting has one without a radio. By default the radios stay as they are.
    RadioGroup& Otherwise(int value);
    /// Shows this value whatever the setting holds, and stores nothing for it.
    void ShowInstead(int value) { _shownInstead = value; }
    void Disable(int value);

    bool Exists() const override;
    void Enable(bool enable) override;
    void Show() override;

protected:
    bool Take(ZYBCommand* sender) override;

    bool Owns(ZYBCommand const* sender) const;
    std::optional<int> Chosen() const;
    bool Select(int value);

    Setting<int>& _setting;

private:
    std::vector<std::pair<ZYBDlgRadioButton*, int>> _radios;
    std::optional<int> _fallback;
    std::optional<int> _shownInstead;
};

} // namespace drafting
