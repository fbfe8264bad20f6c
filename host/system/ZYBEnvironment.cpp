#include <host/system/ZYBEnvironment.h>

#include <QRegularExpression>

#include <cstdlib>

char const* ZYBGetEnv(char const* name)
{
    return std::getenv(name);
}

char const* ZYBGetOfficialVariable(char const* name)
{
    return ZYBGetEnv(name);
}

void ZYBExpandString(ZYBUnicodeString& text)
{
    // Latin-1 maps bytes one to one, so positions carry over to the original.
    static QRegularExpression const reference(R"((?|\$\{(\w+)\}|\$(\w+)|%(\w+)%))");
    std::string const& original = text.Text();
    std::string expanded;
    std::size_t copied = 0;
    for (auto const& match : reference.globalMatch(QString::fromLatin1(original.c_str()))) {
        if (char const* value = ZYBGetEnv(match.captured(1).toLatin1().constData())) {
            expanded.append(original, copied, match.capturedStart() - copied).append(value);
            copied = match.capturedEnd();
        }
    }
    text = expanded.append(original, copied);
}

bool ZYBIsDevelopmentStage()
{
    return ZYBGetEnv("ZYBDevelopmentStage") != nullptr;
}
