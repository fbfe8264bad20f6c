#pragma once

#include <host/dialog/ZYBDlgFrames.h>
#include <host/settings/ZYBSettingInfo.h>
#include <host/system/ZYBResult.h>

#include <optional>

// How a page declares its settings. A page derived from an exported one needs none of this: it only overrides
// the virtual accessors, three for each setting X, which return a result code:
//
//     long SetSys<X>(T const& value);   long GetSys<X>(T& value);   long GetSys<X>Info(ZYBSettingInfo& info);
//
// A colour is passed as three `int`: red, green, blue.

namespace drafting {

class Form;
class Grid;

struct Rgb {
    int red = 0, green = 0, blue = 0;
};

/// What the settings of all types have in common. Each is a member of its page and enrols with the page's form.
class AnySetting
{
public:
    AnySetting(AnySetting const&) = delete;
    AnySetting& operator=(AnySetting const&) = delete;

    /// The X of its accessors.
    char const* Name() const { return _name; }

    /// Calls the Get accessor, whose result is of no interest: what it leaves in the value is shown.
    virtual void Load() = 0;

    /// Calls the Info accessor.
    long GetInfo(ZYBSettingInfo& info) const { return (_page.*_getInfo)(info); }
    /// Whether the Info accessor returns 0, for controls that exist only then. The next `TakeInfo` reuses its record.
    bool IsOffered();
    /// The record for a new control: a default one, as far as the Info accessor does not fill it.
    ZYBSettingInfo TakeInfo();

protected:
    using InfoAccessor = long (ZYBDlgFrame::*)(ZYBSettingInfo&);

    AnySetting(Form& form, char const* name, InfoAccessor getInfo);
    ~AnySetting() = default;

    ZYBDlgFrame& _page;

private:
    char const* _name;
    InfoAccessor _getInfo;
    std::optional<ZYBSettingInfo> _offeredInfo;
};

/// The value that a page holds of one setting, with the way to its accessors.
template <class T>
class Setting final : public AnySetting
{
    static constexpr bool isColor = std::is_same_v<T, Rgb>;
    using Setter = std::conditional_t<isColor, long (ZYBDlgFrame::*)(int const&, int const&, int const&),
                                      long (ZYBDlgFrame::*)(T const&)>;
    using Getter = std::conditional_t<isColor, long (ZYBDlgFrame::*)(int&, int&, int&), long (ZYBDlgFrame::*)(T&)>;

public:
    Setting(Form& form, char const* name, auto set, auto get, auto getInfo)
        : AnySetting(form, name, static_cast<InfoAccessor>(getInfo)), _set(static_cast<Setter>(set)),
          _get(static_cast<Getter>(get))
    {}

    T const& Value() const { return _value; }
    bool IsOn() const { return _value != 0; }

    void Load() override
    {
        if constexpr (isColor)
            (_page.*_get)(_value.red, _value.green, _value.blue);
        else
            (_page.*_get)(_value);
    }

    /// Takes the value and calls the Set accessor. A failure is the accessor's to report.
    void Store(T const& value)
    {
        _value = value;
        if constexpr (isColor)
            (_page.*_set)(_value.red, _value.green, _value.blue);
        else
            (_page.*_set)(_value);
    }

    void StoreIfChanged(T const& value)
    {
        if (value != _value)
            Store(value);
    }

    /// Takes the value without storing it.
    void Assume(T const& value) { _value = value; }

private:
    Setter _set;
    Getter _get;
    T _value{};
};

using Flag = Setting<unsigned char>;

/// The body of a Get accessor that no page has overridden.
template <class... Outputs>
long Unserved(long result, Outputs&... outputs)
{
    ((outputs = {}), ...);
    return result;
}

} // namespace drafting

/// Gives a page its form and its catalogue. It comes before the page's settings.
#define ZYB_DRW_PAGE(Class)                              \
public:                                                  \
    char* GetResourceFilename(int index) const override; \
                                                         \
private:                                                 \
    using Page = Class;                                  \
    std::unique_ptr<drafting::Form> _form;

/// The member X, which reaches the accessors `Set<Stem>`, `Get<Stem>` and `Get<Stem>Info`.
#define ZYB_DRW_MEMBER(X, Stem, T) \
private:                           \
    drafting::Setting<T> X{*_form, #X, &Page::Set##Stem, &Page::Get##Stem, &Page::Get##Stem##Info};

/// A setting whose accessors fail with `result` until a derived page overrides them.
#define ZYB_DRW_UNSERVED_SETTING(X, Stem, T, result) \
protected:                                           \
    virtual long Set##Stem(T const&)                 \
    {                                                \
        return result;                               \
    }                                                \
    virtual long Get##Stem(T& value)                 \
    {                                                \
        return drafting::Unserved(result, value);    \
    }                                                \
    virtual long Get##Stem##Info(ZYBSettingInfo&)    \
    {                                                \
        return result;                               \
    }                                                \
    ZYB_DRW_MEMBER(X, Stem, T)

/// A setting of a base page.
#define ZYB_DRW_SETTING(X, T) ZYB_DRW_UNSERVED_SETTING(X, Sys##X, T, ZYBResult::NotImplemented)

/// A colour of a base page.
#define ZYB_DRW_COLOR_SETTING(X)                                                \
protected:                                                                      \
    virtual long SetSys##X(int const&, int const&, int const&)                  \
    {                                                                           \
        return ZYBResult::NotImplemented;                                       \
    }                                                                           \
    virtual long GetSys##X(int& red, int& green, int& blue)                     \
    {                                                                           \
        return drafting::Unserved(ZYBResult::NotImplemented, red, green, blue); \
    }                                                                           \
    virtual long GetSys##X##Info(ZYBSettingInfo&)                               \
    {                                                                           \
        return ZYBResult::NotImplemented;                                       \
    }                                                                           \
    ZYB_DRW_MEMBER(X, Sys##X, drafting::Rgb)
