#pragma once

#include <host/dialog/ZYBDlgFrames.h>

/// A label that leaves room for a padlock, so that it lines up with the lockable controls. Without its label it
/// is an empty spacer as wide as a padlock.
class ZYB_EXPORT ZYBDrwLockLabel : public ZYBDlgFrame
{
public:
    ZYBDrwLockLabel(ZYBDialog* parent, ZYBString const& name, int withLabel);
    ~ZYBDrwLockLabel() override;

    ZYBString GetName() const override;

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

private:
    ZYBDialog const& TextHolder() const;

    ZYBDialog* _label = nullptr;
};
