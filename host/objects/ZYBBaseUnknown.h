#pragma once

#include <host/objects/ZYBMetaClass.h>

#include <memory>
#include <vector>

/// Reference counting and the query for interfaces.
class ZYB_EXPORT IUnknown
{
public:
    /// Delivers a new reference to the interface, or null with a negative result.
    virtual long QueryInterface(IID const& identifier, void** result) = 0;
    virtual unsigned long AddRef() = 0;
    virtual unsigned long Release() = 0;

protected:
    ~IUnknown() = default;
};

/// The base of every host object. It starts with one reference, which belongs to its creator.
class ZYB_EXPORT ZYBBaseUnknown : public IUnknown
{
public:
    /// The host allocator: when memory runs out, `new` gives null and constructs nothing.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* memory) noexcept;

    ZYBBaseUnknown();
    /// References and ties belong to an object's identity and are not copied.
    ZYBBaseUnknown(ZYBBaseUnknown const&);
    ZYBBaseUnknown& operator=(ZYBBaseUnknown const&);
    virtual ~ZYBBaseUnknown();

    static ZYBMetaClass* MetaObject();
    virtual ZYBMetaClass* GetMetaObject() const;
    virtual char const* IsA() const;
    virtual int IsAKindOf(char const* name) const;

    long QueryInterface(IID const& identifier, void** result) final;
    /// A new reference to the interface of that name, or null.
    ZYBBaseUnknown* QueryInterface(char const* name);
    unsigned long AddRef() final;
    unsigned long Release() final;

    /// The object that does the work: the one behind a tie, else this one.
    virtual ZYBBaseUnknown* GetImpl() { return this; }

    /// Takes over a tie or an extension, which may be null, to destroy it with this object.
    ZYBBaseUnknown* Adopt(ZYBBaseUnknown* part);

protected:
    /// The object that counts the references and answers the queries.
    virtual ZYBBaseUnknown& Identity() { return *this; }

private:
    unsigned long _references = 1;
    std::vector<std::unique_ptr<ZYBBaseUnknown>> _parts;
};

/// The base of classes that add an interface to a component of somebody else.
class ZYB_EXPORT ZYBExtensionAdapter : public ZYBBaseUnknown
{
    ZYB_DECLARE_CLASS
};

struct ZYBReleaser {
    void operator()(IUnknown* object) const { object->Release(); }
};

/// Owns one reference.
template <class Object>
using ZYBReference = std::unique_ptr<Object, ZYBReleaser>;

/// The base of interface handles: it holds a reference to one interface of an object, or nothing.
class ZYB_EXPORT ZYBBaseUnknown_var
{
public:
    ZYBBaseUnknown_var() = default;
    ZYBBaseUnknown_var(ZYBBaseUnknown_var const& other);
    ZYBBaseUnknown_var& operator=(ZYBBaseUnknown_var const& other);

    explicit operator bool() const { return _pointer != nullptr; }

protected:
    void CastTo(IUnknown* object, IID const& identifier);
    ZYBBaseUnknown* Pointer() const { return _pointer.get(); }

private:
    ZYBReference<ZYBBaseUnknown> _pointer;
};
