#pragma once

#include <host/dialog/ZYBDlgFrames.h>
#include <host/settings/ZYBSettingInfo.h>

class ZYBDlgLock;
class ZYBSettingRepository;

/// The base of the lockable controls: a frame with the administrator's padlock at the left of a widget. Texts go
/// to the widget, and the padlock has the last word on its sensitivity. Padlock and widget belong to the dialog
/// tree; either is null when it could not be created, and a copy shares both with its source.
class ZYB_EXPORT ZYBDrwLockDialog : public ZYBDlgFrame
{
public:
    ZYBDrwLockDialog(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info);
    /// Asks the repository, which may be null, for the lock of the attribute.
    ZYBDrwLockDialog(ZYBSettingRepository* repository, ZYBString const& attribute, ZYBDialog* parent,
                     ZYBString const& name);
    ZYBDrwLockDialog(ZYBDrwLockDialog const& other);
    ZYBDrwLockDialog& operator=(ZYBDrwLockDialog const& other);
    ~ZYBDrwLockDialog() override;

    ZYBString GetName() const override;
    /// The widget, which is also the sender of the control's notifications.
    virtual ZYBDialog* GetDialog();

    ZYBUnicodeString GetTitle() const;
    ZYBUnicodeString GetHelp() const;
    ZYBUnicodeString GetShortHelp() const;
    ZYBUnicodeString GetLongHelp() const;
    void SetTitle(ZYBUnicodeString const& title);
    void SetHelp(ZYBUnicodeString const& help);
    void SetShortHelp(ZYBUnicodeString const& help);
    void SetLongHelp(ZYBUnicodeString const& help);
    void SetIconName(ZYBString const& normal, ZYBString const& selected, ZYBString const& focused,
                     ZYBString const& disabled);

    /// While the padlock is closed every request is dropped, and the control reports `Disabled`.
    void SetSensitivity(unsigned long state);
    unsigned long GetSensitivity() const;

protected:
    /// Pairs the padlock with the widget.
    void Initialize();

    /// Creates the widget under its usual name and pairs it with the padlock.
    template <class Widget, class... Arguments>
    Widget* CreateWidget(Arguments... arguments)
    {
        auto* widget = new Widget(this, ZYBDlgFrame::GetName() + "_dialog", arguments...);
        _widget = widget;
        Initialize();
        return widget;
    }

    /// The widget if it is of that kind, else null.
    template <class Widget>
    Widget* WidgetAs() const
    {
        return dynamic_cast<Widget*>(_widget);
    }

    ZYBDialog* _widget = nullptr;

private:
    ZYBDialog const& TextHolder() const;
    /// `preset` is what counts when the padlock gives no answer.
    bool IsFree(unsigned long preset) const;
    void SetOnBoth(void (ZYBDialog::*set)(ZYBUnicodeString const&), ZYBUnicodeString const& help);

    ZYBDlgLock* _padlock;
};
