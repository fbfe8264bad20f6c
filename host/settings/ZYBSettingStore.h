#pragma once

#include <host/settings/ZYBSettingFiles.h>
#include <host/system/ZYBUnicodeString.h>

#include <string_view>
#include <unordered_map>

/// What a read or a write of an attribute answers.
namespace ZYBAttr {
constexpr long Done = 1;
constexpr long Refused = -1;
constexpr long CheckingError = -2;
constexpr long Undeclared = -3;
} // namespace ZYBAttr

/// The attributes of one named repository. A read gives the user's value (unless the key is locked), else the
/// administrator's, else the default. Writes and resets are pending until a save or a rollback.
class ZYB_EXPORT ZYBSettingStore
{
public:
    ZYBSettingStore(std::string name, std::filesystem::path userFile, ZYBPrescribedSettings const& administration = {});

    std::string const& Name() const { return _name; }

    /// For int, unsigned int, float, double and `ZYBUnicodeString`. A failed read leaves `value` alone.
    template <class T>
    long Read(std::string_view key, T& value) const;
    long Write(std::string_view key, ZYBSettingValue value);
    /// Makes the key known, for the types of `Read`. An administrator's value that is not of that type is dropped.
    template <class T>
    void SetDefault(std::string_view key, T const& value);
    /// Drops the user's value of a key that is not locked.
    void Reset(std::string_view key);

    bool IsDeclared(std::string_view key) const { return Find(key) != nullptr; }
    bool IsLocked(std::string_view key) const;
    /// The user's own values, by key.
    ZYBSettingValues UserValues() const;

    void Rollback();
    /// On failure the changes stay pending and `SaveError` says why.
    bool Save();
    /// Empty unless the latest save failed.
    std::string const& SaveError() const { return _saveError; }
    std::vector<std::string> const& Notices() const { return _file.Notices(); }
    /// Lines that name the administrator's keys that are unknown or had their value dropped. Ask once every default
    /// has been set.
    std::string AdministrationMistakes() const;

private:
    struct Attribute {
        std::optional<ZYBSettingValue> user, saved, administered, preset;
        bool locked = false;
        char const* missedKind = nullptr; ///< what the administrator's value should have been, once it is dropped

        std::optional<ZYBSettingValue> const& Inherited() const { return administered ? administered : preset; }
        std::optional<ZYBSettingValue> const& Current() const { return user && !locked ? user : Inherited(); }
    };

    /// Looks keys up without building a string: the sketcher reads while the mouse moves.
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Attribute const* Find(std::string_view key) const;
    Attribute& Declare(std::string_view key);
    void TakeAsSaved(ZYBSettingValues const& values);

    std::string _name;
    ZYBUserSettingFile _file;
    std::filesystem::path _administrationFile;
    std::unordered_map<std::string, Attribute, KeyHash, std::equal_to<>> _attributes;
    std::string _saveError;
};
