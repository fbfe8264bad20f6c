#include <host/objects/ZYBMetaClass.h>

#include <QUuid>

#include <algorithm>
#include <map>

namespace {

// Behind a function, because plug-ins ask during their static initialisation.
std::map<std::string, ZYBMetaClass>& Classes()
{
    static std::map<std::string, ZYBMetaClass> classes;
    return classes;
}

CLSID IdentifierFromName(char const* name)
{
    QUuid const uuid = QUuid::createUuidV5(QUuid(), QByteArray(name));
    CLSID identifier{uuid.data1, uuid.data2, uuid.data3, {}};
    std::ranges::copy(uuid.data4, identifier.data4.begin());
    return identifier;
}

} // namespace

CLSID const CLSID_ZYBMetaClass{0x5A594200, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};

ZYBMetaClass::ZYBMetaClass(GUID const& identifier, char const* name, ZYBMetaClass const* base,
                           ZYBMetaClass const* implementation, ENUMTypeOfClass kind)
    : _identifier(identifier), _name(name), _base(base), _kind(kind),
      _framework(implementation ? implementation->_framework : "")
{}

bool ZYBMetaClass::IsAKindOf(std::string_view name) const
{
    return _name == name || (_base && _base->IsAKindOf(name));
}

ZYBMetaClass* fct_RetrieveMetaObject(char const* name, ENUMTypeOfClass kind, ZYBMetaClass const* base,
                                     char const* /*lateType*/, char const* framework, std::size_t /*size*/)
{
    auto& metaClass = Classes().try_emplace(name, IdentifierFromName(name), name, base, nullptr, kind).first->second;
    metaClass.SetFWname(framework);
    return &metaClass;
}

ZYBMetaClass* fct_FindMetaObject(char const* name)
{
    auto const found = Classes().find(name);
    return found == Classes().end() ? nullptr : &found->second;
}
