#pragma once

#include <host/settings/ZYBSettingInfo.h>
#include <host/settings/ZYBSettingStore.h>

#include <concepts>

/// The types of number that an attribute can have. Attributes hold one value, so every count is 1.
template <class T>
concept ZYBSettingNumber =
    std::same_as<T, int> || std::same_as<T, unsigned int> || std::same_as<T, float> || std::same_as<T, double>;

/// What the interfaces to a store have in common. An interface can be found under the name of its store while
/// it lives; callers share it and never release it.
class ZYB_EXPORT ZYBRepository
{
public:
    explicit ZYBRepository(ZYBSettingStore& store);
    ZYBRepository(ZYBRepository const&) = delete;
    ZYBRepository& operator=(ZYBRepository const&) = delete;
    virtual ~ZYBRepository();

    /// 0 when the record was filled.
    long GetInfo(char const* key, ZYBSettingInfo* info, int flags) const;
    long ResetToAdminValues(char const* const* keys, int count);

    // These three fail with a negative result.
    virtual long SaveRepository(char const* otherFile);
    /// Returns to the last save, whatever was committed since.
    virtual long Rollback();
    /// Writes are visible at once, so closing a transaction has nothing left to do.
    virtual long Commit(int flags);

protected:
    /// The newest interface of that type to the store of that name, or null.
    template <class Repository>
    static Repository* Find(char const* name);

    ZYBSettingStore& Store() const { return _store; }

private:
    ZYBSettingStore& _store;
};

/// The settings interface. Reads and writes answer with a `ZYBAttr` code.
class ZYB_EXPORT ZYBSysSettingRepository : public ZYBRepository
{
public:
    using ZYBRepository::ZYBRepository;
    static ZYBSysSettingRepository* GetRepository(char const* name, int flags);

    template <ZYBSettingNumber T>
    long ReadAttr(char const* key, T* value, long /*count*/) const
    {
        return Store().Read(key, *value);
    }

    template <ZYBSettingNumber T>
    long WriteAttr(char const* key, T const* value, long /*count*/)
    {
        return WriteDeclared(key, static_cast<double>(*value));
    }

    long ReadAttr(char const* key, ZYBUnicodeString* value) const { return Store().Read(key, *value); }
    long WriteAttr(char const* key, ZYBUnicodeString const* value) { return WriteDeclared(key, value->Text()); }

private:
    long WriteDeclared(char const* key, ZYBSettingValue value);
};

/// The older settings interface to the same store. It is the one that declares attributes: what the variable
/// holds before a read becomes the key's default.
class ZYB_EXPORT ZYBSettingRepository : public ZYBRepository
{
public:
    static constexpr std::size_t NameSize = 256;

    using ZYBRepository::ZYBRepository;
    static ZYBSettingRepository* GetRepository(char const* name, int flags, int accessType, char const* path);

    template <ZYBSettingNumber T>
    long ReadSetting(char const* key, T* value, long /*count*/)
    {
        Store().SetDefault(key, *value);
        return Store().Read(key, *value);
    }

    template <ZYBSettingNumber T>
    long WriteSetting(char const* key, T const* value, long /*count*/, int /*flags*/)
    {
        return Store().Write(key, static_cast<double>(*value));
    }

    long ReadSetting(char const* key, ZYBUnicodeString* value);
    long WriteSetting(char const* key, ZYBUnicodeString const* value, int flags);

    /// Walks the user's own values, from the first when `restart` is set, into two buffers of `NameSize`.
    /// 0 when it delivered one.
    long NextAttribute(char* name, char* type, long* count, int restart);

private:
    std::size_t _nextAttribute = 0;
};

/// The interface to a store of preferences: what the user never sets on purpose, such as window positions.
class ZYB_EXPORT ZYBSysPreferenceRepository : public ZYBRepository
{
public:
    using ZYBRepository::ZYBRepository;
    static ZYBSysPreferenceRepository* GetPreferenceRepository(char const* name);

    long ReadPreference(char const* key, int* value, long count) const;
    long WritePreference(char const* key, int const* value, long count);
};
