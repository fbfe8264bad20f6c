#pragma once

#include "form/Attributes.h"

/// The generation page: dimensions and balloons that are generated from the 3D model.
class ZYBDrwOptGenFrm : public ZYBDlgFrame
{
public:
    ZYBDrwOptGenFrm(ZYBDialog* parent, ZYBString const& name);
    ~ZYBDrwOptGenFrm() override;

    void Build();
    /// Reads every value and shows it.
    void Initialize();

    ZYB_DRW_PAGE(ZYBDrwOptGenFrm)

    ZYB_DRW_STORED_SETTING(GenDim, Switch{"GenDim"})
    ZYB_DRW_STORED_SETTING(GenDimFilter, Switch{"GenDimFilter"})
    ZYB_DRW_STORED_SETTING(GenDimAutoPos, Switch{"GenDimAutoPos"})
    ZYB_DRW_STORED_SETTING(GenDimAutoTrans, Switch{"GenDimAutoTrans"})
    ZYB_DRW_STORED_SETTING(GenDimAnal, Switch{"GenDimAnal"})
    ZYB_DRW_STORED_SETTING(GenDimFromPart, Switch{"DrwGenDimFromPart"})
    ZYB_DRW_STORED_SETTING(GenBalloonByInstance, Switch{"GenBalloonByInstance"})
    ZYB_DRW_STORED_SETTING(GenDimSemiAutoTimeOut, Integer{"GenDimSemiAutoTimeOut"})

private:
    ZYBSysSettingRepository* _repository = drafting::OpenRepository();
    bool _exactViews = true; ///< the view page's choice: only exact views can get generated dimensions
};
