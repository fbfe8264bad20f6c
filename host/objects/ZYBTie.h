#pragma once

#include <host/objects/ZYBBaseUnknown.h>

#include <type_traits>

/// The base of ties. A tie stands for one interface of an object and forwards its operations to the
/// implementation. The object owns its ties, and they share its reference count.
template <class Interface, class Class>
class ZYBTie : public Interface
{
public:
    using Implementation = Class;

    ZYBTie(ZYBBaseUnknown& object, Implementation& implementation) : _object(object), _implementation(implementation) {}

    ZYBMetaClass* GetMetaObject() const override
    {
        ZYBMetaClass const* served = Interface::MetaObject();
        static ZYBMetaClass metaClass(served->GetClassId(), served->IsA(), served, Implementation::MetaObject(),
                                      ENUMTypeOfClass::Tie);
        return &metaClass;
    }

    ZYBBaseUnknown* GetImpl() override { return &_implementation; }

protected:
    Implementation& Impl() const { return _implementation; }
    ZYBBaseUnknown& Identity() override { return _object; }

private:
    ZYBBaseUnknown& _object;
    Implementation& _implementation;
};

/// The body of every tie creator. When `object` is a component that the implementation extends, the extension
/// is made here and lives as long as the component.
template <class Tie>
ZYBBaseUnknown* ZYBCreateTie(ZYBBaseUnknown* object)
{
    using Implementation = typename Tie::Implementation;
    auto* implementation = dynamic_cast<Implementation*>(object);
    if constexpr (std::is_base_of_v<ZYBExtensionAdapter, Implementation>) {
        if (!implementation)
            implementation = static_cast<Implementation*>(object->Adopt(Implementation::CreateItself()));
    }
    return implementation ? new Tie(*object, *implementation) : nullptr;
}
