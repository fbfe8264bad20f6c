#include <host/objects/ZYBCommandHeader.h>

#include <algorithm>
#include <vector>

namespace {
std::vector<ZYBCommandHeader*> headers;
}

ZYBCommandHeader::ZYBCommandHeader(ZYBString name) : _name(std::move(name))
{
    headers.push_back(this);
}

ZYBCommandHeader::~ZYBCommandHeader()
{
    std::erase(headers, this);
}

ZYBCommandHeader* ZYBCommandHeader::GetHeaderFromList(ZYBString const& name, int /*flags*/)
{
    auto const found = std::ranges::find(headers, name, &ZYBCommandHeader::_name);
    return found == headers.end() ? nullptr : *found;
}
