#include <host/settings/ZYBSettingStore.h>

#include <algorithm>
#include <cmath>
#include <limits>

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

bool IsStorable(ZYBSettingValue const& value)
{
    double const* number = std::get_if<double>(&value);
    return number ? std::isfinite(*number) : std::holds_alternative<std::string>(value);
}

} // namespace

ZYBSettingStore::ZYBSettingStore(std::string name, std::filesystem::path userFile,
                                 ZYBPrescribedSettings const& administration)
    : _name(std::move(name)), _file(std::move(userFile))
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

void ZYBSettingStore::SetDefault(std::string_view key, ZYBSettingValue value)
{
    if (IsStorable(value))
        Declare(key).preset = std::move(value);
}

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
