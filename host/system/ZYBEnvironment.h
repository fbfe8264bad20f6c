#pragma once

#include <host/system/ZYBUnicodeString.h>

/// The text of an environment variable, or null when it is undefined.
ZYB_EXPORT char const* ZYBGetEnv(char const* name);

/// A variable of the installation, or null. This host keeps them in the environment.
ZYB_EXPORT char const* ZYBGetOfficialVariable(char const* name);

/// Replaces `${NAME}`, `$NAME` and `%NAME%` by the variable's text. Undefined references stay as they are.
ZYB_EXPORT void ZYBExpandString(ZYBUnicodeString& text);

/// True while the variable "ZYBDevelopmentStage" is defined.
ZYB_EXPORT bool ZYBIsDevelopmentStage();
