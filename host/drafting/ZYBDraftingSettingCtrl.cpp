/*
 * Implements the component for the drafting administration switches on top of the settings
 * repository "DraftingOptions". One class reads and writes attributes, and three ties expose it as
 * the controller, the reader and the writer interface. The methods for each switch are generated
 * from ZYB_DRAFTING_SWITCHES, so a switch added to that list appears in all three. Dictionary rows
 * connect each interface with its tie, and the offer at the end supplies the function that creates
 * an instance.
 */
#include <host/drafting/ZYBDraftingSettingCtrl.h>

#include <host/objects/ZYBDictionary.h>
#include <host/objects/ZYBTie.h>
#include <host/settings/ZYBRepositories.h>
#include <host/system/ZYBResult.h>

#include <algorithm>

IID const IID_ZYBORSettingController{0x5A594200, 0, 0, {0, 0, 0, 0, 0, 0, 1, 1}};
IID const IID_ZYBIDrwDraftingSettingAtt{0x5A594200, 0, 0, {0, 0, 0, 0, 0, 0, 1, 2}};
IID const IID_ZYBORDraftingSettingAtt{0x5A594200, 0, 0, {0, 0, 0, 0, 0, 0, 1, 3}};

ZYB_DEFINE_INTERFACE(ZYBORSettingController, "Host")
ZYB_DEFINE_INTERFACE(ZYBIDrwDraftingSettingAtt, "Host")
ZYB_DEFINE_INTERFACE(ZYBORDraftingSettingAtt, "Host")

class ZYBDrwDraftingSettingCtrl : public ZYBBaseUnknown
{
    ZYB_DECLARE_CLASS

    explicit ZYBDrwDraftingSettingCtrl(ZYBSysSettingRepository& attributes) : repository(attributes) {}

    long Read(char const* key, int& value) const { return ResultOf(repository.ReadAttr(key, &value, 1)); }

    long Read(char const* key, unsigned char& value) const
    {
        // The repository stores an int, so it is read into one and then reduced to 0 or 1: a
        // stored 5 reads as 1. On failure the caller's value is left alone.
        int stored = 0;
        long const result = Read(key, stored);
        if (result >= 0)
            value = stored != 0;
        return result;
    }

    long Write(char const* key, int value) { return ResultOf(repository.WriteAttr(key, &value, 1)); }

    // Not owned: it has to outlive this object.
    ZYBSysSettingRepository& repository;

private:
    // Turns the repository's answer into the result that the interfaces promise, where a failure
    // is negative.
    static long ResultOf(long answer) { return answer == ZYBAttr::Done ? ZYBResult::Ok : ZYBResult::Failure; }
};

ZYB_DEFINE_CLASS(ZYBDrwDraftingSettingCtrl, ZYBBaseUnknown, "Host")

namespace {

struct Controller : ZYBTie<ZYBORSettingController, ZYBDrwDraftingSettingCtrl> {
    using ZYBTie::ZYBTie;

    long Rollback() override { return Impl().repository.Rollback(); }
    long SaveRepository() override { return Impl().repository.SaveRepository(nullptr); }

    long ResetToAdminValuesByName(ZYBSafeArrayVariant const& switchNames) override
    {
#define ZYB_SWITCH(Name, Type, key) {#Name, key},
        constexpr std::pair<char const*, char const*> switches[] = {ZYB_DRAFTING_SWITCHES(ZYB_SWITCH)};
#undef ZYB_SWITCH
        // Goes through the known switches rather than the names given, so an unknown name is
        // passed over and a repeated one resets its switch once.
        for (auto const& [name, key] : switches)
            if (std::ranges::count(switchNames.texts, ZYBUnicodeString(name)) != 0)
                Impl().repository.ResetToAdminValues(&key, 1);
        return ZYBResult::Ok;
    }
};

struct Reader : ZYBTie<ZYBIDrwDraftingSettingAtt, ZYBDrwDraftingSettingCtrl> {
    using ZYBTie::ZYBTie;

// Expands to two methods for each switch; PreventFileNew yields GetPreventFileNew and
// GetPreventFileNewInfo. The type selects the overload of Read.
#define ZYB_SWITCH(Name, Type, key)                      \
    long Get##Name(Type& value) override                 \
    {                                                    \
        return Impl().Read(key, value);                  \
    }                                                    \
    long Get##Name##Info(ZYBSettingInfo& info) override  \
    {                                                    \
        return Impl().repository.GetInfo(key, &info, 0); \
    }
    ZYB_DRAFTING_SWITCHES(ZYB_SWITCH)
#undef ZYB_SWITCH
};

struct Writer : ZYBTie<ZYBORDraftingSettingAtt, ZYBDrwDraftingSettingCtrl> {
    using ZYBTie::ZYBTie;

#define ZYB_SWITCH(Name, Type, key)      \
    long Set##Name(int value) override   \
    {                                    \
        return Impl().Write(key, value); \
    }
    ZYB_DRAFTING_SWITCHES(ZYB_SWITCH)
#undef ZYB_SWITCH
};

template <class Tie>
struct Rows {
    // Has to stay the first member, because the rows below are initialised from it in the order of
    // declaration.
    ZYBMetaClass const* served = Tie::MetaObject();
    ZYBFillDictionary identifier{served->GetClassId(), CLSID_ZYBMetaClass, served, nullptr};
    ZYBFillDictionary implementation{ZYBDrwDraftingSettingCtrl::MetaObject(), served, ZYBCreateTie<Tie>, nullptr, 1};
};

} // namespace

ZYBComponentOffer ZYBOfferDraftingSettingCtrl()
{
    // Built on the first call and kept until the program exits, so further calls add no second
    // set.
    static std::tuple<Rows<Controller>, Rows<Reader>, Rows<Writer>> const rows;
    return {ZYBDrwDraftingSettingCtrl::ClassName(), []() -> ZYBBaseUnknown* {
                auto* repository = ZYBSysSettingRepository::GetRepository("DraftingOptions", 0);
                // Without the repository there is no instance, as the class holds a reference that
                // cannot be null.
                return repository ? new ZYBDrwDraftingSettingCtrl(*repository) : nullptr;
            }};
}
