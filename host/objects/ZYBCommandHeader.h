#pragma once

#include <host/system/ZYBString.h>

/// The entry through which users reach a command. It can be looked up by name while it lives.
class ZYB_EXPORT ZYBCommandHeader
{
public:
    explicit ZYBCommandHeader(ZYBString name);
    ZYBCommandHeader(ZYBCommandHeader const&) = delete;
    ZYBCommandHeader& operator=(ZYBCommandHeader const&) = delete;
    ~ZYBCommandHeader();

    /// Null when the host has no such command.
    static ZYBCommandHeader* GetHeaderFromList(ZYBString const& name, int flags);

    int IsAvailable() const { return _available; }
    void BecomeAvailable() { _available = true; }
    void BecomeUnavailable() { _available = false; }

private:
    ZYBString _name;
    bool _available = true;
};
