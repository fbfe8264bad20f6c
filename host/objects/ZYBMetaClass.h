#pragma once

#include <host/system/ZYBExport.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// A 16-byte identifier of a class or an interface.
struct GUID {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;

    bool operator==(GUID const&) const = default;
};
using IID = GUID;
using CLSID = GUID;

enum class ENUMTypeOfClass { Implementation = 1, DataExtension = 3, Tie = 6, Interface = 8 };

/// What the object modeler knows of a class or an interface at run time.
class ZYB_EXPORT ZYBMetaClass
{
public:
    /// `implementation` is the class behind a tie, and null for every other kind.
    ZYBMetaClass(GUID const& identifier, char const* name, ZYBMetaClass const* base, ZYBMetaClass const* implementation,
                 ENUMTypeOfClass kind);
    ZYBMetaClass(ZYBMetaClass const&) = delete;
    ZYBMetaClass& operator=(ZYBMetaClass const&) = delete;

    CLSID const& GetClassId() const { return _identifier; }
    char const* IsA() const { return _name.c_str(); }
    bool IsAKindOf(std::string_view name) const;
    ENUMTypeOfClass GetTypeOfClass() const { return _kind; }

    std::string const& GetFWname() const { return _framework; }
    void SetFWname(char const* framework) { _framework = framework; }

    /// The component that this class adds interfaces to, or null.
    ZYBMetaClass const* GetExtensionOf() const { return _extended; }
    void SetExtensionOf(ZYBMetaClass const* component) { _extended = component; }

private:
    GUID _identifier;
    std::string _name;
    ZYBMetaClass const* _base;
    ENUMTypeOfClass _kind;
    std::string _framework;
    ZYBMetaClass const* _extended = nullptr;
};

ZYB_EXPORT extern CLSID const CLSID_ZYBMetaClass;

/// The metaclass of that name, created at the first request and owned by the host.
ZYB_EXPORT ZYBMetaClass* fct_RetrieveMetaObject(char const* name, ENUMTypeOfClass kind, ZYBMetaClass const* base,
                                                char const* lateType, char const* framework, std::size_t size);

/// The metaclass of that name, or null when none was retrieved yet.
ZYB_EXPORT ZYBMetaClass* fct_FindMetaObject(char const* name);

/// Gives a class its metaclass operations.
#define ZYB_DECLARE_CLASS                         \
private:                                          \
    static ZYBMetaClass* meta_object;             \
                                                  \
public:                                           \
    static ZYBMetaClass* MetaObject();            \
    static CLSID const& ClassId();                \
    static char const* ClassName();               \
    ZYBMetaClass* GetMetaObject() const override; \
    char const* IsA() const override;             \
    int IsAKindOf(char const* name) const override;

/// Defines them; `creation` makes the metaclass at the first request.
#define ZYB_DEFINE_CLASS_WITH(Class, creation)                       \
    ZYBMetaClass* Class::meta_object = nullptr;                      \
    ZYBMetaClass* Class::MetaObject()                                \
    {                                                                \
        return meta_object ? meta_object : meta_object = (creation); \
    }                                                                \
    CLSID const& Class::ClassId()                                    \
    {                                                                \
        return MetaObject()->GetClassId();                           \
    }                                                                \
    char const* Class::ClassName()                                   \
    {                                                                \
        return MetaObject()->IsA();                                  \
    }                                                                \
    ZYBMetaClass* Class::GetMetaObject() const                       \
    {                                                                \
        return MetaObject();                                         \
    }                                                                \
    char const* Class::IsA() const                                   \
    {                                                                \
        return ClassName();                                          \
    }                                                                \
    int Class::IsAKindOf(char const* name) const                     \
    {                                                                \
        return MetaObject()->IsAKindOf(name);                        \
    }

/// Defines them for an ordinary class.
#define ZYB_DEFINE_CLASS(Class, Base, framework)                                                                     \
    ZYB_DEFINE_CLASS_WITH(Class, fct_RetrieveMetaObject(#Class, ENUMTypeOfClass::Implementation, Base::MetaObject(), \
                                                        "ZYBNull", framework, sizeof(Class)))
