/*
 * Gives tests their own files and environment variables, and turns logs and Qt values into text.
 * In a Sandbox the order of members matters: the folder exists before the variables point into it,
 * and they are restored before it is removed. The JSON helpers go through WriteFile and ReadFile.
 */
#include "support/Sandbox.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

ScopedVariable::ScopedVariable(char const* name, std::string const& value) : _name(name)
{
    if (char const* before = std::getenv(name))
        _before = before;
    setenv(name, value.c_str(), 1);
}

ScopedVariable::~ScopedVariable()
{
    if (_before)
        setenv(_name, _before->c_str(), 1);
    else
        unsetenv(_name);
}

std::string Sandbox::Path(std::string const& relative) const
{
    // An empty `relative` yields the folder with a slash at its end. Throws if the folder does not
    // exist.
    return std::filesystem::canonical(_folder.path().toStdString()) / relative;
}

void WriteFile(std::string const& path, std::string const& content)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << content;
}

void WriteJson(std::string const& path, QJsonObject const& object)
{
    WriteFile(path, QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString());
}

std::string ReadFile(std::string const& path)
{
    // A file that cannot be opened reads as an empty string, which ReadJson turns into an empty
    // object.
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

QJsonObject ReadJson(std::string const& path)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(ReadFile(path))).object();
}

std::string LogOf(std::function<void()> const& action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

void PrintTo(QString const& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A document holds only an array or an object, so the value is wrapped: 5 prints as [5].
void PrintTo(QJsonValue const& value, std::ostream* out)
{
    *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

void PrintTo(QJsonObject const& object, std::ostream* out)
{
    *out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}
