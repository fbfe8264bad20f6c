#pragma once

#include "ZYB2DBasePrimaryViewFrm.h"

/// No page of the plug-in derives from the primary view page. This one does, just far enough to get every control.
class SamplePrimaryViewPage : public ZYB2DBasePrimaryViewFrm
{
public:
    explicit SamplePrimaryViewPage(ZYBDialog* parent) : ZYB2DBasePrimaryViewFrm(parent) {}

    double offset = 25;

private:
    long SetSysDefaultOffsetBetViews(double const& value) override
    {
        offset = value;
        return ZYBResult::Ok;
    }

    long GetSysDefaultOffsetBetViews(double& value) override
    {
        value = offset;
        return ZYBResult::Ok;
    }

    long GetSysDefaultOffsetBetViewsInfo(ZYBSettingInfo& /*info*/) override { return ZYBResult::Ok; }
    long GetSysManage3DGridLabelDisplayInfo(ZYBSettingInfo& /*info*/) override { return ZYBResult::Ok; }
};
