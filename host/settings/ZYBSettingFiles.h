#pragma once

#include <host/system/ZYBExport.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

/// A stored value: a number, a text, or (`monostate`) something else that fits no type.
using ZYBSettingValue = std::variant<std::monostate, double, std::string>;
using ZYBSettingValues = std::vector<std::pair<std::string, ZYBSettingValue>>;

/// A settings file could not be read or written. The message names the file and is meant for the user.
struct ZYB_EXPORT ZYBSettingError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The values and locks that an administrator, or the host itself, prescribes.
struct ZYB_EXPORT ZYBPrescribedSettings {
    ZYBSettingValues values;
    std::vector<std::string> locked;
    std::filesystem::path file{};

    /// Reads `{"values": {...}, "locked": [...]}`, with no other member. Throws `ZYBSettingError`.
    static ZYBPrescribedSettings Read(std::filesystem::path const& file);
};

/// The file of a user's values: one flat JSON object that several processes may share.
class ZYB_EXPORT ZYBUserSettingFile
{
public:
    struct Change {
        std::string key;
        std::optional<ZYBSettingValue> value; ///< none removes the key
        bool onlyIfAbsent = false;            ///< gives way to a value that another process saved meanwhile
    };

    explicit ZYBUserSettingFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// A missing file holds nothing, and so does one that is damaged or unreadable, which leaves a notice.
    ZYBSettingValues Load();

    /// Locks, re-reads, overlays the changes and replaces the file atomically. Returns what it holds then.
    /// Throws `ZYBSettingError`, leaving the file as it was.
    ZYBSettingValues Save(std::vector<Change> const& changes);

    /// What the user has to be told about the file; each went to the error log too.
    std::vector<std::string> const& Notices() const { return _notices; }

private:
    class Transaction;

    void Notify(std::string const& notice);

    std::filesystem::path _path;
    std::string _lastContent = "{}";
    bool _awaitsRebuild = false; ///< it was set aside, and no save has succeeded since
    std::vector<std::string> _notices;
};
