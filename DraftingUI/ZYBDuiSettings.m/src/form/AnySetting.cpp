/*
 * Enrols a setting with its form and fetches its lock information, so that a query made to decide
 * whether to offer the setting can serve once more when the information is taken.
 */
#include "ZYBDrwSetting.h"

#include "form/Form.h"

#include <utility>

namespace drafting {

AnySetting::AnySetting(Form& form, char const* name, InfoAccessor getInfo)
    : _page(form.Page()), _name(name), _getInfo(getInfo)
{
    form.Enrol(*this);
}

bool AnySetting::IsOffered()
{
    if (GetInfo(_offeredInfo.emplace()) != ZYBResult::Ok)
        _offeredInfo.reset();
    return _offeredInfo.has_value();
}

ZYBSettingInfo AnySetting::TakeInfo()
{
    // Taking empties the cache, so a second call asks the page again.
    if (auto const offered = std::exchange(_offeredInfo, std::nullopt))
        return *offered;
    ZYBSettingInfo info;
    GetInfo(info);
    return info;
}

} // namespace drafting
