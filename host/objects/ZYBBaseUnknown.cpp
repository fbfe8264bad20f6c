#include <host/objects/ZYBBaseUnknown.h>

#include <host/objects/ZYBDictionary.h>
#include <host/system/ZYBResult.h>

#include <algorithm>
#include <new>

ZYB_DEFINE_CLASS(ZYBExtensionAdapter, ZYBBaseUnknown, "Host")

void* ZYBBaseUnknown::operator new(std::size_t size) noexcept
{
    return ::operator new(size, std::nothrow);
}

void ZYBBaseUnknown::operator delete(void* memory) noexcept
{
    ::operator delete(memory);
}

ZYBBaseUnknown::ZYBBaseUnknown() = default;

ZYBBaseUnknown::ZYBBaseUnknown(ZYBBaseUnknown const& /*other*/) : ZYBBaseUnknown() {}

ZYBBaseUnknown& ZYBBaseUnknown::operator=(ZYBBaseUnknown const& /*other*/)
{
    return *this;
}

ZYBBaseUnknown::~ZYBBaseUnknown() = default;

ZYBMetaClass* ZYBBaseUnknown::MetaObject()
{
    static ZYBMetaClass* const metaClass = fct_RetrieveMetaObject("ZYBBaseUnknown", ENUMTypeOfClass::Implementation,
                                                                  nullptr, "ZYBNull", "Host", sizeof(ZYBBaseUnknown));
    return metaClass;
}

ZYBMetaClass* ZYBBaseUnknown::GetMetaObject() const
{
    return MetaObject();
}

char const* ZYBBaseUnknown::IsA() const
{
    return GetMetaObject()->IsA();
}

int ZYBBaseUnknown::IsAKindOf(char const* name) const
{
    return GetMetaObject()->IsAKindOf(name);
}

long ZYBBaseUnknown::QueryInterface(IID const& identifier, void** result)
{
    ZYBMetaClass const* wanted = ZYBDictionary::FindInterface(identifier);
    *result = wanted ? QueryInterface(wanted->IsA()) : nullptr;
    return *result ? ZYBResult::Ok : ZYBResult::NoInterface;
}

ZYBBaseUnknown* ZYBBaseUnknown::QueryInterface(char const* name)
{
    ZYBBaseUnknown& object = Identity();
    ZYBTieCreator const createTie = ZYBDictionary::FindTieCreator(*object.GetMetaObject(), name);
    if (!createTie)
        return nullptr;
    auto const known = std::ranges::find_if(object._parts, [&](auto& part) { return part->IsAKindOf(name); });
    ZYBBaseUnknown* tie = known != object._parts.end() ? known->get() : object.Adopt(createTie(&object));
    if (tie)
        tie->AddRef();
    return tie;
}

unsigned long ZYBBaseUnknown::AddRef()
{
    return ++Identity()._references;
}

unsigned long ZYBBaseUnknown::Release()
{
    ZYBBaseUnknown& object = Identity();
    unsigned long const left = --object._references;
    if (left == 0)
        delete &object;
    return left;
}

ZYBBaseUnknown* ZYBBaseUnknown::Adopt(ZYBBaseUnknown* part)
{
    if (part)
        _parts.emplace_back(part);
    return part;
}

ZYBBaseUnknown_var::ZYBBaseUnknown_var(ZYBBaseUnknown_var const& other)
{
    *this = other;
}

ZYBBaseUnknown_var& ZYBBaseUnknown_var::operator=(ZYBBaseUnknown_var const& other)
{
    if (other._pointer)
        other._pointer->AddRef();
    _pointer.reset(other._pointer.get());
    return *this;
}

void ZYBBaseUnknown_var::CastTo(IUnknown* object, IID const& identifier)
{
    void* found = nullptr;
    if (object)
        object->QueryInterface(identifier, &found);
    _pointer.reset(static_cast<ZYBBaseUnknown*>(found));
}
