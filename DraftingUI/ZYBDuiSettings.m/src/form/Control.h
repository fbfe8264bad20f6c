#pragma once

#include "ZYBDrwSetting.h"

#include <functional>

namespace drafting {

/// A member function of a page that fills one of its sub-dialogs.
using Builder = void (ZYBDlgFrame::*)(Grid);

/// A place in a grid, one row high.
struct Cell {
    int row;
    int column;
    int columns = 1;
    ZYBDlgAttach attach = ZYBDlgAttach::Cell;
};

/// Where a widget is to go. The parent is null when it could not be created, and then nothing is.
struct Place {
    /// Creates and places the widget, or gives null.
    template <class Widget, class... Arguments>
    Widget* Create(Arguments const&... arguments) const
    {
        Widget* widget = parent ? new Widget(parent, name, arguments...) : nullptr;
        if (widget)
            widget->SetGridConstraints(cell.row, cell.column, cell.columns, 1, cell.attach);
        return widget;
    }

    /// The same for a lockable control, with the lock of the setting.
    template <class Lockable, class... Arguments>
    Lockable* CreateLocked(AnySetting& setting, Arguments const&... arguments) const
    {
        return parent ? Create<Lockable>(setting.TakeInfo(), arguments...) : nullptr;
    }

    Form& form;
    ZYBDialog* parent;
    Cell cell;
    ZYBString name;
};

/// Something placed on a form. It exists even when its widget could not be created, and then does nothing, so
/// that pages need not ask.
class Control
{
public:
    explicit Control(Place const& place) : _form(place.form), _name(place.name) {}
    Control(Control const&) = delete;
    Control& operator=(Control const&) = delete;
    virtual ~Control() = default;

    /// What follows each edit, once the value is stored.
    Control& Then(std::function<void()> tail);
    /// A rule that holds after every update and every edit. A closed padlock overrides it.
    Control& EnabledWhen(std::function<bool()> rule);
    Control& EnabledWhen(Flag const& flag);
    Control& HelpFrom(Control const& other);

    ZYBString const& Name() const { return _name; }
    virtual bool Exists() const = 0;
    virtual void Enable(bool enable) = 0;

    /// Shows the setting's value, without notification.
    virtual void Show() {}
    void ApplyRule();
    /// Handles the notification if the sender is this control's, and says whether it was.
    bool Write(ZYBCommand* sender);

protected:
    /// Stores the value entered if the sender is this control's, and says whether it was.
    virtual bool Take(ZYBCommand* /*sender*/) { return false; }
    virtual ZYBUnicodeString GetHelp() const { return {}; }
    virtual void SetHelp(ZYBUnicodeString const& /*help*/) {}

    Form& _form;

private:
    ZYBString _name;
    std::function<void()> _tail;
    std::function<bool()> _rule;
};

/// The usual `Take`: `read` asks a settings service for the value, and what that delivers is stored.
template <class T>
bool StoreIfRead(Setting<T>& setting, auto read)
{
    T value{};
    if (read(value) < 0)
        return false;
    setting.Store(value);
    return true;
}

constexpr unsigned long Sensitivity(bool enabled)
{
    return enabled ? ZYBDlgState::Enabled : ZYBDlgState::Disabled;
}

/// A control of one widget. The widget's own type picks the operations, so a lockable control heeds its padlock.
template <class Widget>
class WidgetControl : public Control
{
public:
    WidgetControl(Place const& place, Widget* widget) : Control(place), _widget(widget) {}

    bool Exists() const override { return _widget != nullptr; }
    bool IsEnabled() const { return _widget && _widget->GetSensitivity() != ZYBDlgState::Disabled; }

    void Enable(bool enable) override
    {
        if (_widget)
            _widget->SetSensitivity(Sensitivity(enable));
    }

protected:
    ZYBUnicodeString GetHelp() const override { return _widget ? _widget->GetLongHelp() : ZYBUnicodeString(); }

    void SetHelp(ZYBUnicodeString const& help) override
    {
        if (_widget)
            _widget->SetLongHelp(help);
    }

    Widget* const _widget;
};

} // namespace drafting
