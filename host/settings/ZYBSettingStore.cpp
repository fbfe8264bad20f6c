#include <host/settings/ZYBSettingStore.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace {

template <class Number>
bool Convert(ZYBSettingValue const& stored, Number& value)
{
    using Limits = std::numeric_limits<Number>;
    double const* number = std::get_if<double>(&stored);
    if (!number || *number < Limits::lowest() || *number > Limits::max())
        return false;
    if (Limits::is_integer && *number != std::trunc(*number))
        return false;
    value = static_cast<Number>(*number);
    return true;
}

bool Convert(ZYBSettingValue const& stored, ZYBUnicodeString& value)
{
    auto const* text = std::get_if<std::string>(&stored);
    if (text)
        value = *text;
    return text != nullptr;
}

ZYBSettingValue ToStored(double number)
{
    return number;
}

ZYBSettingValue ToStored(ZYBUnicodeString const& text)
{
    return text.Text();
}

template <class T>
constexpr char const* kindOf = "a number";
template <>
constexpr char const* kindOf<int> = "a whole number";
template <>
constexpr char const* kindOf<unsigned int> = "a whole number from 0 up";
template <>
constexpr char const* kindOf<ZYBUnicodeString> = "a text";

bool IsStorable(ZYBSettingValue const& value)
{
    double const* number = std::get_if<double>(&value);
    return number ? std::isfinite(*number) : std::holds_alternative<std::string>(value);
}

} // namespace

ZYBSettingStore::ZYBSettingStore(std::string name, std::filesystem::path userFile,
                                 ZYBPrescribedSettings const& administration)
    : _name(std::move(name)), _file(std::move(userFile)), _administrationFile(administration.file)
{
    for (auto const& [key, value] : administration.values)
        Declare(key).administered = value;
    for (std::string const& key : administration.locked)
        Declare(key).locked = true;
    TakeAsSaved(_file.Load());
}

template <class T>
long ZYBSettingStore::Read(std::string_view key, T& value) const
{
    Attribute const* attribute = Find(key);
    if (!attribute || !attribute->Current())
        return ZYBAttr::Undeclared;
    return Convert(*attribute->Current(), value) ? ZYBAttr::Done : ZYBAttr::CheckingError;
}

template long ZYBSettingStore::Read(std::string_view, int&) const;
template long ZYBSettingStore::Read(std::string_view, unsigned int&) const;
template long ZYBSettingStore::Read(std::string_view, float&) const;
template long ZYBSettingStore::Read(std::string_view, double&) const;
template long ZYBSettingStore::Read(std::string_view, ZYBUnicodeString&) const;

long ZYBSettingStore::Write(std::string_view key, ZYBSettingValue value)
{
    Attribute& attribute = Declare(key);
    if (attribute.locked)
        return ZYBAttr::Refused;
    if (!IsStorable(value) || (attribute.preset && attribute.preset->index() != value.index()))
        return ZYBAttr::CheckingError;
    attribute.user = std::move(value);
    return ZYBAttr::Done;
}

template <class T>
void ZYBSettingStore::SetDefault(std::string_view key, T const& value)
{
    ZYBSettingValue preset = ToStored(value);
    if (!IsStorable(preset))
        return;
    Attribute& attribute = Declare(key);
    attribute.preset = std::move(preset);
    if (T converted{}; attribute.administered && !Convert(*attribute.administered, converted)) {
        attribute.administered.reset();
        attribute.missedKind = kindOf<T>;
    }
}

template void ZYBSettingStore::SetDefault(std::string_view, int const&);
template void ZYBSettingStore::SetDefault(std::string_view, unsigned int const&);
template void ZYBSettingStore::SetDefault(std::string_view, float const&);
template void ZYBSettingStore::SetDefault(std::string_view, double const&);
template void ZYBSettingStore::SetDefault(std::string_view, ZYBUnicodeString const&);

void ZYBSettingStore::Reset(std::string_view key)
{
    if (!IsLocked(key))
        Declare(key).user.reset();
}

bool ZYBSettingStore::IsLocked(std::string_view key) const
{
    Attribute const* attribute = Find(key);
    return attribute && attribute->locked;
}

ZYBSettingValues ZYBSettingStore::UserValues() const
{
    ZYBSettingValues values;
    for (auto const& [key, attribute] : _attributes)
        if (attribute.user)
            values.emplace_back(key, *attribute.user);
    std::ranges::sort(values, {}, &ZYBSettingValues::value_type::first);
    return values;
}

std::string ZYBSettingStore::AdministrationMistakes() const
{
    std::map<std::string, std::set<std::string>> keysByMistake;
    for (auto const& [key, attribute] : _attributes) {
        if (attribute.missedKind)
            keysByMistake[std::string("not ") + attribute.missedKind + ", so the default applies"].insert(key);
        else if (!attribute.preset && (attribute.administered || attribute.locked))
            keysByMistake["no such setting"].insert(key);
    }
    std::ostringstream lines;
    for (auto const& [mistake, keys] : keysByMistake) {
        lines << _administrationFile.string() << ": " << mistake;
        for (char const* separator = ": "; std::string const& key : keys)
            lines << std::exchange(separator, ", ") << std::quoted(key);
        lines << ".\n";
    }
    return lines.str();
}

void ZYBSettingStore::Rollback()
{
    for (auto& [key, attribute] : _attributes)
        attribute.user = attribute.saved;
}

bool ZYBSettingStore::Save()
{
    std::vector<ZYBUserSettingFile::Change> changes;
    for (auto const& [key, attribute] : _attributes) {
        // Writing down what applied anyway, as a first start does, must not undo another process's choice.
        if (attribute.user != attribute.saved)
            changes.push_back({key, attribute.user, !attribute.saved && attribute.user == attribute.Inherited()});
    }
    _saveError.clear();
    try {
        if (!changes.empty())
            TakeAsSaved(_file.Save(changes));
    } catch (ZYBSettingError const& error) {
        _saveError = error.what();
    }
    return _saveError.empty();
}

ZYBSettingStore::Attribute const* ZYBSettingStore::Find(std::string_view key) const
{
    auto const found = _attributes.find(key);
    if (found == _attributes.end())
        return nullptr;
    Attribute const& attribute = found->second;
    return attribute.Current() || attribute.saved || attribute.locked ? &attribute : nullptr;
}

ZYBSettingStore::Attribute& ZYBSettingStore::Declare(std::string_view key)
{
    auto const found = _attributes.find(key);
    return found != _attributes.end() ? found->second : _attributes[std::string(key)];
}

void ZYBSettingStore::TakeAsSaved(ZYBSettingValues const& values)
{
    for (auto& [key, attribute] : _attributes)
        attribute.saved.reset();
    for (auto const& [key, value] : values)
        Declare(key).saved = value;
    Rollback();
}
