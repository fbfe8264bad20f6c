#pragma once

#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

/// Sets an environment variable for as long as it lives.
class ScopedVariable
{
public:
    ScopedVariable(char const* name, std::string const& value);
    ScopedVariable(ScopedVariable const&) = delete;
    ~ScopedVariable();

private:
    char const* _name;
    std::optional<std::string> _before;
};

/// A temporary folder that holds the user's and the administrator's settings for as long as it lives.
class Sandbox
{
public:
    std::string Path(std::string const& relative = "") const;
    std::string UserFile() const { return Path("user/drafting-options/DraftingOptions.json"); }
    std::string PreferencesFile() const { return Path("user/drafting-options/DraftingOptions.preferences.json"); }
    std::string AdminFile() const { return Path("admin/drafting-options/DraftingOptions.admin.json"); }

private:
    QTemporaryDir _folder;
    ScopedVariable _user{"XDG_CONFIG_HOME", Path("user")};
    ScopedVariable _admin{"XDG_CONFIG_DIRS", Path("admin")};
};

/// Creates the folders too.
void WriteFile(std::string const& path, std::string const& content);
void WriteJson(std::string const& path, QJsonObject const& object);
std::string ReadFile(std::string const& path);
QJsonObject ReadJson(std::string const& path);

/// What the action writes to the error log.
std::string LogOf(std::function<void()> const& action);

void PrintTo(QString const& text, std::ostream* out);
void PrintTo(QJsonValue const& value, std::ostream* out);
void PrintTo(QJsonObject const& object, std::ostream* out);
