#pragma once

#include <host/objects/ZYBBaseUnknown.h>

/// Offers a component under a name for as long as it lives.
class ZYB_EXPORT ZYBComponentOffer
{
public:
    using Creator = ZYBBaseUnknown* (*)();

    ZYBComponentOffer(char const* name, Creator creator);
    ZYBComponentOffer(ZYBComponentOffer const&) = delete;
    ZYBComponentOffer& operator=(ZYBComponentOffer const&) = delete;
    ~ZYBComponentOffer();

private:
    std::string _name;
};

/// Makes a new instance of a component and delivers a reference to one of its interfaces, or null.
ZYB_EXPORT long ZYBInstantiateComponent(char const* name, IID const& identifier, void** result);
