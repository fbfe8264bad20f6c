#pragma once

#include <host/objects/ZYBTie.h>
#include <host/system/ZYBUnicodeString.h>

class ZYBDialog;

ZYB_EXPORT extern IID const IID_ZYBIUserSettings;

/// What the options window asks of the editor of a page. The pointer arguments are reserved.
class ZYB_EXPORT ZYBIUserSettings : public ZYBBaseUnknown
{
public:
    static ZYBMetaClass* MetaObject();

    /// Creates the page, which then belongs to `parent`.
    virtual void BuildFrame(ZYBDialog* parent) = 0;
    /// Has the page show the stored values.
    virtual void InitializeFrame(void*) = 0;
    virtual void SaveSettings(void*) = 0;
    virtual void CancelSettings(void*) = 0;
    virtual void CloseWindowFromEditor() = 0;
    virtual void ResetToAdminValues() = 0;
};

/// The base of editors.
class ZYB_EXPORT ZYBEditor : public ZYBBaseUnknown
{
    ZYB_DECLARE_CLASS

    virtual void BuildFrame(ZYBDialog* parent) = 0;
    /// The window is closing, after the save or the cancel.
    virtual void CloseWindowFromEditor() {}
};

/// Serves `ZYBIUserSettings` from an editor's operations of the same names.
template <class Editor>
class ZYBIUserSettingsTie final : public ZYBTie<ZYBIUserSettings, Editor>
{
public:
    using ZYBTie<ZYBIUserSettings, Editor>::ZYBTie;

    void BuildFrame(ZYBDialog* parent) override { this->Impl().BuildFrame(parent); }
    void InitializeFrame(void*) override { this->Impl().InitializeFrame(); }
    void SaveSettings(void*) override { this->Impl().SaveSettings(); }
    void CancelSettings(void*) override { this->Impl().CancelSettings(); }
    void CloseWindowFromEditor() override { this->Impl().CloseWindowFromEditor(); }
    void ResetToAdminValues() override { this->Impl().ResetToAdminValues(); }
};

/// The base of the extensions through which plug-ins give the settings manager their editors.
class ZYB_EXPORT ZYBEditorFactory : public ZYBExtensionAdapter
{
public:
    virtual unsigned char Support(ZYBUnicodeString const& editorName) const = 0;
    /// A reference to that interface of a new editor, or null.
    virtual ZYBBaseUnknown* Create(ZYBUnicodeString const& interfaceName) const = 0;
};

/// The component that editor factories extend. Its factories live as long as it does.
class ZYB_EXPORT ZYBUserSettingsManager : public ZYBBaseUnknown
{
    ZYB_DECLARE_CLASS

    /// A new editor of that name, from the first factory that supports it, or null.
    ZYBReference<ZYBIUserSettings> CreateEditor(ZYBUnicodeString const& name);
};
