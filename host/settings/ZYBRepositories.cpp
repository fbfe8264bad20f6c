/*
 * Lets callers find an interface by the name of its store and passes their calls on to that store.
 * An interface enters a shared list when it is constructed and leaves it when it is destroyed, so
 * a lookup only meets living ones. Interfaces to the same store hold no values of their own, and
 * what one writes the others can read.
 */
#include <host/settings/ZYBRepositories.h>

#include <host/system/ZYBResult.h>

#include <cstdio>
#include <span>

namespace {
std::vector<ZYBRepository*> newestFirst;
}

ZYBRepository::ZYBRepository(ZYBSettingStore& store) : _store(store)
{
    // Going in at the front is what lets the newest interface hide an older one of the same type
    // and name.
    newestFirst.insert(newestFirst.begin(), this);
}

ZYBRepository::~ZYBRepository()
{
    std::erase(newestFirst, this);
}

template <class Repository>
Repository* ZYBRepository::Find(char const* name)
{
    // The name alone does not decide, since a settings store and a preference store may share it.
    // The cast gives null for an interface of another type, and the search goes on.
    for (ZYBRepository* candidate : newestFirst)
        if (auto* repository = dynamic_cast<Repository*>(candidate); repository && candidate->_store.Name() == name)
            return repository;
    return nullptr;
}

long ZYBRepository::GetInfo(char const* key, ZYBSettingInfo* info, int /*flags*/) const
{
    // For an undeclared key the record stays untouched.
    if (!_store.IsDeclared(key))
        return ZYBAttr::Undeclared;
    info->locked = _store.IsLocked(key);
    return ZYBResult::Ok;
}

long ZYBRepository::ResetToAdminValues(char const* const* keys, int count)
{
    for (char const* key : std::span(keys, count))
        _store.Reset(key);
    return ZYBResult::Ok;
}

long ZYBRepository::SaveRepository(char const* /*otherFile*/)
{
    return _store.Save() ? ZYBResult::Ok : ZYBResult::Failure;
}

long ZYBRepository::Rollback()
{
    _store.Rollback();
    return ZYBResult::Ok;
}

long ZYBRepository::Commit(int /*flags*/)
{
    return ZYBResult::Ok;
}

ZYBSysSettingRepository* ZYBSysSettingRepository::GetRepository(char const* name, int /*flags*/)
{
    return Find<ZYBSysSettingRepository>(name);
}

long ZYBSysSettingRepository::WriteDeclared(char const* key, ZYBSettingValue value)
{
    // Stricter than ZYBSettingRepository, which hands its writes to the store without this test.
    return Store().IsDeclared(key) ? Store().Write(key, std::move(value)) : ZYBAttr::Undeclared;
}

ZYBSettingRepository* ZYBSettingRepository::GetRepository(char const* name, int /*flags*/, int /*accessType*/,
                                                          char const* /*path*/)
{
    return Find<ZYBSettingRepository>(name);
}

long ZYBSettingRepository::ReadSetting(char const* key, ZYBUnicodeString* value)
{
    // The default has to be taken first, because the read may overwrite the caller's variable.
    Store().SetDefault(key, *value);
    return Store().Read(key, *value);
}

long ZYBSettingRepository::WriteSetting(char const* key, ZYBUnicodeString const* value, int /*flags*/)
{
    return Store().Write(key, value->Text());
}

long ZYBSettingRepository::NextAttribute(char* name, char* type, long* count, int restart)
{
    if (restart)
        _nextAttribute = 0;
    // The values are fetched anew at each call and only the position is kept, so a walk should not
    // be mixed with writes that add or remove keys.
    ZYBSettingValues const values = Store().UserValues();
    if (_nextAttribute >= values.size())
        return ZYBResult::Failure;
    auto const& [key, value] = values[_nextAttribute++];
    // A longer name is cut to 255 bytes, and the terminating zero always fits.
    std::snprintf(name, NameSize, "%s", key.c_str());
    std::snprintf(type, NameSize, "%s", std::holds_alternative<double>(value) ? "number" : "text");
    *count = 1;
    return ZYBResult::Ok;
}

ZYBSysPreferenceRepository* ZYBSysPreferenceRepository::GetPreferenceRepository(char const* name)
{
    return Find<ZYBSysPreferenceRepository>(name);
}

long ZYBSysPreferenceRepository::ReadPreference(char const* key, int* value, long /*count*/) const
{
    return Store().Read(key, *value);
}

long ZYBSysPreferenceRepository::WritePreference(char const* key, int const* value, long /*count*/)
{
    return Store().Write(key, static_cast<double>(*value));
}
