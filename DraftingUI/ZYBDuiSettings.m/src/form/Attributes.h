#pragma once

#include "ZYBDrwSetting.h"
#include "support/Report.h"
#include "support/Repositories.h"

// How a setting lies in the repository. An encoding has a `Get`, a `Set` and an `Info`, which return 0, or
// `ZYBResult::Unexpected` after a report; a failed `Get` leaves its output alone unless the encoding says otherwise.

namespace drafting {

/// Turns what a repository answered to a write into a result code, and reports a refusal.
long CheckWrite(long answer, SourceLine where = SourceLine());

/// The repository, which may be null, as one attribute uses it: failures are reported with that attribute's line.
class Store
{
public:
    explicit Store(ZYBSysSettingRepository* attributes, SourceLine declaration = SourceLine())
        : repository(attributes), where(declaration)
    {}

    template <class T>
    long Read(std::string const& key, T& value) const;
    template <class T>
    long Write(std::string const& key, T const& value) const;
    long Info(std::string const& key, ZYBSettingInfo& info) const;

    /// Reads without a report, and gives the fallback when that fails.
    int Peek(char const* key, int fallback) const;

    ZYBSysSettingRepository* const repository;
    SourceLine const where;
};

/// The base of encodings whose lock is that of one key.
struct Keyed {
    constexpr Keyed(char const* name) : key(name) {}
    long Info(Store const& store, ZYBSettingInfo& info) const { return store.Info(key, info); }

    char const* key;
};

/// Stored as it is.
template <class T>
struct Plain : Keyed {
    using Value = T;
    long Get(Store const& store, T& value) const { return store.Read(key, value); }
    long Set(Store const& store, T const& value) const { return store.Write(key, value); }
};

using Integer = Plain<int>;
using Unsigned = Plain<unsigned int>;
using Real = Plain<double>;
using Text = Plain<ZYBUnicodeString>;

/// Written as 0 or 1; anything but 0 reads as on.
struct Switch : Keyed {
    using Value = unsigned char;
    long Get(Store const& store, Value& on) const;
    long Set(Store const& store, Value on) const { return store.Write(key, on ? 1 : 0); }
};

/// Stored as 0 when on. What cannot be read counts as on, without a report.
struct InvertedSwitch : Keyed {
    using Value = unsigned char;
    long Get(Store const& store, Value& on) const;
    long Set(Store const& store, Value on) const { return store.Write(key, on ? 0 : 1); }
};

/// One unsigned 0x00RRGGBB.
struct PackedColor : Keyed {
    long Get(Store const& store, int& red, int& green, int& blue) const;
    long Set(Store const& store, int red, int green, int blue) const;
};

/// Three ints in 0..255, under the stem followed by R, G and B. The lock of the red one stands for the colour.
struct IntColor {
    long Get(Store const& store, int& red, int& green, int& blue) const;
    long Set(Store const& store, int red, int green, int blue) const;
    long Info(Store const& store, ZYBSettingInfo& info) const { return store.Info(stem + "R", info); }

    std::string stem;
};

/// Three floats in 0..1. A component that fails is reported and reads as 0, and the others are still served. The
/// lock of the red one stands for the colour.
struct FloatColor {
    long Get(Store const& store, int& red, int& green, int& blue) const;
    long Set(Store const& store, int red, int green, int blue) const;
    long Info(Store const& store, ZYBSettingInfo& info) const { return store.Info(redKey, info); }

    char const* redKey;
    char const* greenKey;
    char const* blueKey;
};

} // namespace drafting

// The macros below expect a member `_repository`, and take an encoding of the namespace above as their last argument.

#define ZYB_DRW_ENCODED(operation, encoding, ...) (encoding).operation(drafting::Store(_repository), __VA_ARGS__)

/// The accessors `Set<Stem>`, `Get<Stem>` and `Get<Stem>Info` over an encoding; `prefix` and `suffix` make them
/// `virtual` or `override`.
#define ZYB_DRW_ACCESSORS(prefix, suffix, Stem, encoding)                          \
protected:                                                                         \
    prefix long Set##Stem(decltype(drafting::encoding)::Value const& value) suffix \
    {                                                                              \
        return ZYB_DRW_ENCODED(Set, drafting::encoding, value);                    \
    }                                                                              \
    prefix long Get##Stem(decltype(drafting::encoding)::Value& value) suffix       \
    {                                                                              \
        return ZYB_DRW_ENCODED(Get, drafting::encoding, value);                    \
    }                                                                              \
    prefix long Get##Stem##Info(ZYBSettingInfo& info) suffix                       \
    {                                                                              \
        return ZYB_DRW_ENCODED(Info, drafting::encoding, info);                    \
    }

/// Binds a setting of the base page.
#define ZYB_DRW_ATTRIBUTE(X, encoding) ZYB_DRW_ACCESSORS(, override, Sys##X, encoding)

/// Binds a colour of the base page.
#define ZYB_DRW_COLOR_ATTRIBUTE(X, ...)                                         \
protected:                                                                      \
    long SetSys##X(int const& red, int const& green, int const& blue) override  \
    {                                                                           \
        return ZYB_DRW_ENCODED(Set, (drafting::__VA_ARGS__), red, green, blue); \
    }                                                                           \
    long GetSys##X(int& red, int& green, int& blue) override                    \
    {                                                                           \
        return ZYB_DRW_ENCODED(Get, (drafting::__VA_ARGS__), red, green, blue); \
    }                                                                           \
    long GetSys##X##Info(ZYBSettingInfo& info) override                         \
    {                                                                           \
        return ZYB_DRW_ENCODED(Info, (drafting::__VA_ARGS__), info);            \
    }

/// Declares and binds a setting of a stand-alone page.
#define ZYB_DRW_STORED_SETTING(X, encoding)        \
    ZYB_DRW_ACCESSORS(virtual, , Sys##X, encoding) \
    ZYB_DRW_MEMBER(X, Sys##X, decltype(drafting::encoding)::Value)
