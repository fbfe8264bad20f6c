#pragma once

#include <host/objects/ZYBBaseUnknown.h>

/// Makes the tie through which `object` serves one interface, or gives null.
using ZYBTieCreator = ZYBBaseUnknown* (*)(ZYBBaseUnknown* object);

/// One row of the dictionary. It is in force while it lives, so the rows of a plug-in leave with it.
class ZYB_EXPORT ZYBFillDictionary
{
public:
    /// Says that a class implements an interface.
    ZYBFillDictionary(ZYBMetaClass const* implementation, ZYBMetaClass const* served, ZYBTieCreator creator,
                      void* condition, int inherited);
    /// Says which interface an identifier stands for.
    ZYBFillDictionary(IID const& identifier, CLSID const& describedBy, ZYBMetaClass const* served, void* condition);
    ZYBFillDictionary(ZYBFillDictionary const&) = delete;
    ZYBFillDictionary& operator=(ZYBFillDictionary const&) = delete;
    ~ZYBFillDictionary();

private:
    friend class ZYBDictionary;

    ZYBMetaClass const* _interface;
    ZYBMetaClass const* _implementation = nullptr;
    ZYBTieCreator _creator = nullptr;
    IID _identifier{};
};

/// Answers from the rows in force.
class ZYB_EXPORT ZYBDictionary
{
public:
    static ZYBMetaClass const* FindInterface(IID const& identifier);
    /// Looks at the class, its bases and its extensions.
    static ZYBTieCreator FindTieCreator(ZYBMetaClass const& objectClass, std::string_view interfaceName);
    /// The interfaces that extensions add to a component, in the order of their rows.
    static std::vector<ZYBMetaClass const*> InterfacesAddedTo(ZYBMetaClass const& component);
};

/// The metaclass of an interface, as its library holds it.
class ZYB_EXPORT ZYBInterfaceMetaClass : public ZYBMetaClass
{
public:
    ZYBInterfaceMetaClass(IID const& identifier, char const* name, char const* framework);
    ~ZYBInterfaceMetaClass();
};

/// Makes an interface known by name; only such an interface can be queried for. This host has no use for the
/// arguments without a name.
ZYB_EXPORT void AddDictionary(IID const& identifier, CLSID const& describedBy, char const* name,
                              char const* descriptionName, char const*, ZYBMetaClass const* metaClass, void*, void*,
                              int, int, int, void*);

/// Defines `Interface::MetaObject()` from the identifier `IID_<Interface>`.
#define ZYB_DEFINE_INTERFACE(Interface, framework)                                      \
    ZYBMetaClass* Interface::MetaObject()                                               \
    {                                                                                   \
        static ZYBInterfaceMetaClass metaClass(IID_##Interface, #Interface, framework); \
        return &metaClass;                                                              \
    }
