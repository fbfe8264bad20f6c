#include <host/objects/ZYBComponent.h>

#include <host/system/ZYBResult.h>

#include <map>

namespace {
std::map<std::string, ZYBComponentOffer::Creator> offers;
}

ZYBComponentOffer::ZYBComponentOffer(char const* name, Creator creator) : _name(name)
{
    offers[_name] = creator;
}

ZYBComponentOffer::~ZYBComponentOffer()
{
    offers.erase(_name);
}

long ZYBInstantiateComponent(char const* name, IID const& identifier, void** result)
{
    *result = nullptr;
    auto const offer = offers.find(name);
    ZYBReference<ZYBBaseUnknown> const component(offer == offers.end() ? nullptr : offer->second());
    return component ? component->QueryInterface(identifier, result) : ZYBResult::Failure;
}
