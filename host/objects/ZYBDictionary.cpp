#include <host/objects/ZYBDictionary.h>

#include <map>

namespace {

struct Contents {
    std::vector<ZYBFillDictionary const*> rows;
    std::map<std::string, ZYBMetaClass const*, std::less<>> interfaces;
};

// Behind a function, because plug-ins enter their rows during their static initialisation.
Contents& Dictionary()
{
    static Contents contents;
    return contents;
}

} // namespace

ZYBFillDictionary::ZYBFillDictionary(ZYBMetaClass const* implementation, ZYBMetaClass const* served,
                                     ZYBTieCreator creator, void* /*condition*/, int /*inherited*/)
    : _interface(served), _implementation(implementation), _creator(creator)
{
    Dictionary().rows.push_back(this);
}

ZYBFillDictionary::ZYBFillDictionary(IID const& identifier, CLSID const& /*describedBy*/, ZYBMetaClass const* served,
                                     void* /*condition*/)
    : _interface(served), _identifier(identifier)
{
    Dictionary().rows.push_back(this);
}

ZYBFillDictionary::~ZYBFillDictionary()
{
    std::erase(Dictionary().rows, this);
}

ZYBMetaClass const* ZYBDictionary::FindInterface(IID const& identifier)
{
    for (ZYBFillDictionary const* row : Dictionary().rows)
        if (!row->_implementation && row->_identifier == identifier)
            return row->_interface;
    return nullptr;
}

ZYBTieCreator ZYBDictionary::FindTieCreator(ZYBMetaClass const& objectClass, std::string_view interfaceName)
{
    auto const wanted = Dictionary().interfaces.find(interfaceName);
    if (wanted == Dictionary().interfaces.end())
        return nullptr;
    auto const covers = [&](ZYBMetaClass const* type) { return type && objectClass.IsAKindOf(type->IsA()); };
    for (ZYBFillDictionary const* row : Dictionary().rows) {
        ZYBMetaClass const* implementation = row->_implementation;
        if (implementation && row->_interface == wanted->second &&
            (covers(implementation) || covers(implementation->GetExtensionOf())))
            return row->_creator;
    }
    return nullptr;
}

std::vector<ZYBMetaClass const*> ZYBDictionary::InterfacesAddedTo(ZYBMetaClass const& component)
{
    std::vector<ZYBMetaClass const*> interfaces;
    for (ZYBFillDictionary const* row : Dictionary().rows)
        if (row->_implementation && row->_implementation->GetExtensionOf() == &component)
            interfaces.push_back(row->_interface);
    return interfaces;
}

ZYBInterfaceMetaClass::ZYBInterfaceMetaClass(IID const& identifier, char const* name, char const* framework)
    : ZYBMetaClass(identifier, name, ZYBBaseUnknown::MetaObject(), nullptr, ENUMTypeOfClass::Interface)
{
    AddDictionary(identifier, CLSID_ZYBMetaClass, name, "MetaObject", nullptr, this, nullptr, nullptr, 1, 0, 2,
                  nullptr);
    SetFWname(framework);
}

ZYBInterfaceMetaClass::~ZYBInterfaceMetaClass()
{
    Dictionary().interfaces.erase(IsA());
}

void AddDictionary(IID const& /*identifier*/, CLSID const& /*describedBy*/, char const* name,
                   char const* /*descriptionName*/, char const*, ZYBMetaClass const* metaClass, void*, void*, int, int,
                   int, void*)
{
    Dictionary().interfaces[name] = metaClass;
}
