#pragma once

#include "form/Attributes.h"

/// The legacy-interoperability page: how old drawings are converted.
class ZYBDrwOptPlixFrm : public ZYBDlgFrame
{
public:
    ZYBDrwOptPlixFrm(ZYBDialog* parent, ZYBString const& name);
    ~ZYBDrwOptPlixFrm() override;

    void Build();
    /// Reads every value and shows it.
    void Initialize();

    ZYB_DRW_PAGE(ZYBDrwOptPlixFrm)

    ZYB_DRW_STORED_SETTING(ImportCenterEndPoints, Switch{"ImportCenterEndPoints"})
    ZYB_DRW_STORED_SETTING(ConvertDimensionAsGraphic, Switch{"ConvertDimensionAsGraphic"})
    ZYB_DRW_STORED_SETTING(ExplodeDitto, Switch{"ExplodeDitto"})
    ZYB_DRW_STORED_SETTING(ExplodeSymbolo, Switch{"DrwExplodeSymbolo"})
    ZYB_DRW_STORED_SETTING(BlinkRed, Switch{"DrwBlinkRed"})
    ZYB_DRW_STORED_SETTING(GVSXmlPlix, Text{"DrwGVSXmlPlix"})
    ZYB_DRW_STORED_SETTING(AllDetailOneSheet, Switch{"DrwAllDetailOneSheet"})
    ZYB_DRW_STORED_SETTING(ConvertBalloonAsGraphic, Switch{"ConvertBalloonAsGraphic"})
    ZYB_DRW_STORED_SETTING(ConvertOtherAnnotAsGraphic, Switch{"ConvertOtherAnnotAsGraphic"})
    ZYB_DRW_STORED_SETTING(PlixLimitThickBold, Real{"Plix_LimitThickBold"})

private:
    ZYBSysSettingRepository* _repository = drafting::OpenRepository();
    bool _stylesAllowed = false; ///< the administration page's choice
};
