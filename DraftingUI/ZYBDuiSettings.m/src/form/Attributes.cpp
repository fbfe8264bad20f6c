/*
 * Reads and writes settings through the repository and turns its answers into result codes. The
 * encodings convert between what a page handles and what is stored; apart from `FloatColor`, they
 * go through `Store`, which checks for a null repository and reports with the line of the
 * attribute concerned. Reads go into locals first, so a failure does not leave a half-changed
 * value, save where an encoding promises otherwise.
 */
#include "form/Attributes.h"

#include "support/Colors.h"
#include "support/Numbers.h"

namespace drafting {
namespace {

// Only `Done` counts as success. An answer outside the four known ones is reported as well, so it
// cannot pass for success.
long Check(long answer, std::string const& action, SourceLine where)
{
    switch (answer) {
    case ZYBAttr::Done:
        return ZYBResult::Ok;
    case ZYBAttr::Refused:
        return ReportFailure((action + " fails").c_str(), where);
    case ZYBAttr::CheckingError:
        return ReportFailure((action + " fails on checking error").c_str(), where);
    case ZYBAttr::Undeclared:
        return ReportFailure((action + " fails: undeclared attribute").c_str(), where);
    default:
        return ReportFailure("unexpected return code", where);
    }
}

constexpr double fullIntensity = 255.0;

} // namespace

long CheckWrite(long answer, SourceLine where)
{
    return Check(answer, "Write", where);
}

template <class T>
long Store::Read(std::string const& key, T& value) const
{
    if (!repository)
        return ReportNullPointer(where);
    // The repository fills this local, and `value` is assigned only after `Done`, which keeps the
    // caller's value intact on failure.
    T stored{};
    long answer = 0;
    // Numbers are passed with a count of 1, as an array of one element; text uses the overload
    // without a count.
    if constexpr (ZYBSettingNumber<T>)
        answer = repository->ReadAttr(key.c_str(), &stored, 1);
    else
        answer = repository->ReadAttr(key.c_str(), &stored);
    if (answer == ZYBAttr::Done)
        value = stored;
    return Check(answer, "Read", where);
}

template <class T>
long Store::Write(std::string const& key, T const& value) const
{
    if (!repository)
        return ReportNullPointer(where);
    if constexpr (ZYBSettingNumber<T>)
        return CheckWrite(repository->WriteAttr(key.c_str(), &value, 1), where);
    else
        return CheckWrite(repository->WriteAttr(key.c_str(), &value), where);
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated here. A `Plain` of another type needs its own pair of lines.
template long Store::Read(std::string const&, int&) const;
template long Store::Read(std::string const&, unsigned int&) const;
template long Store::Read(std::string const&, double&) const;
template long Store::Read(std::string const&, ZYBUnicodeString&) const;
template long Store::Write(std::string const&, int const&) const;
template long Store::Write(std::string const&, unsigned int const&) const;
template long Store::Write(std::string const&, double const&) const;
template long Store::Write(std::string const&, ZYBUnicodeString const&) const;

long Store::Info(std::string const& key, ZYBSettingInfo& info) const
{
    if (!repository)
        return ReportNullPointer(where);
    return repository->GetInfo(key.c_str(), &info, 0) == 0 ? ZYBResult::Ok : ReportFalse(where);
}

int Store::Peek(char const* key, int fallback) const
{
    // The fallback serves as the read buffer, so it is returned as it came unless the read writes
    // over it. The answer is deliberately not reported.
    if (repository)
        repository->ReadAttr(key, &fallback, 1);
    return fallback;
}

long Switch::Get(Store const& store, Value& on) const
{
    int stored = 0;
    long const result = store.Read(key, stored);
    if (result == ZYBResult::Ok)
        on = stored != 0;
    return result;
}

long InvertedSwitch::Get(Store const& store, Value& on) const
{
    // A stored 1 reads as off and 0 as on; the fallback of 0 is what makes a missing key read as
    // on.
    on = store.Peek(key, 0) == 0;
    return ZYBResult::Ok;
}

long PackedColor::Get(Store const& store, int& red, int& green, int& blue) const
{
    unsigned int packed = 0;
    long const result = store.Read(key, packed);
    if (result == ZYBResult::Ok)
        UnpackColor(packed, red, green, blue);
    return result;
}

long PackedColor::Set(Store const& store, int red, int green, int blue) const
{
    // The range is checked only when there is a repository. With a null one, control goes on to
    // `Write`, which reports the null pointer instead.
    if (store.repository && !IsColor(red, green, blue))
        return ReportFalse(store.where);
    return store.Write(key, PackColor(red, green, blue));
}

long IntColor::Get(Store const& store, int& red, int& green, int& blue) const
{
    int r = 0, g = 0, b = 0;
    // Stops at the first component that fails. `Read` has already reported it, so nothing more is
    // reported here.
    if (store.Read(stem + "R", r) < 0 || store.Read(stem + "G", g) < 0 || store.Read(stem + "B", b) < 0)
        return ZYBResult::Unexpected;
    if (!IsColor(r, g, b))
        return ReportFalse(store.where);
    // The outputs change together, once all three components have been read and found in range.
    std::tie(red, green, blue) = std::tuple(r, g, b);
    return ZYBResult::Ok;
}

long IntColor::Set(Store const& store, int red, int green, int blue) const
{
    if (store.repository && !IsColor(red, green, blue))
        return ReportFalse(store.where);
    // A refused component ends the chain, so those after it are not attempted.
    if (store.Write(stem + "R", red) < 0 || store.Write(stem + "G", green) < 0 || store.Write(stem + "B", blue) < 0)
        return ZYBResult::Unexpected;
    return ZYBResult::Ok;
}

long FloatColor::Get(Store const& store, int& red, int& green, int& blue) const
{
    if (!store.repository)
        return ReportNullPointer(store.where);
    long result = ZYBResult::Ok;
    // The first element spells out `std::pair` to fix the element type, which the two braced ones
    // then follow.
    for (auto const& [key, component] : {std::pair(redKey, &red), {greenKey, &green}, {blueKey, &blue}}) {
        // Starts at 0 for each component, so one that fails does not inherit the value of the one
        // before. A stored 1.0 gives 255.
        float stored = 0;
        if (store.repository->ReadAttr(key, &stored, 1) != ZYBAttr::Done)
            result = ReportFalse(store.where);
        *component = TruncateToInt(stored * fullIntensity);
    }
    return result;
}

long FloatColor::Set(Store const& store, int red, int green, int blue) const
{
    if (!store.repository)
        return ReportNullPointer(store.where);
    long result = ZYBResult::Ok;
    for (auto const& [key, component] : {std::pair(redKey, red), {greenKey, green}, {blueKey, blue}}) {
        // Dividing by a `double` keeps the fraction: 51 is stored as 0.2, where integer division
        // would give 0.
        auto const stored = static_cast<float>(component / fullIntensity);
        // A refusal is remembered in `result` but does not end the loop, so the remaining
        // components are still written.
        if (store.repository->WriteAttr(key, &stored, 1) != ZYBAttr::Done)
            result = ReportFalse(store.where);
    }
    return result;
}

} // namespace drafting
