#pragma once

#include "ZYBDrwSetting.h"

/// The annotation options: snapping, links, dittos, balloons, tables and area fills. A derived page says where they are
/// stored.
class ZYBDrwFrameAnnot : public ZYBDlgFrame
{
public:
    ~ZYBDrwFrameAnnot() override;

    void Build();
    /// Reads every value and shows it.
    void Initialize();

protected:
    ZYBDrwFrameAnnot(ZYBDialog* parent, ZYBString const& name);

    ZYB_DRW_PAGE(ZYBDrwFrameAnnot)

    ZYB_DRW_SETTING(TextSnappingOn, unsigned char)
    ZYB_DRW_SETTING(TextLeadSnappingOn, unsigned char)
    ZYB_DRW_SETTING(GDTSnappingOn, unsigned char)
    ZYB_DRW_SETTING(AnnotActivSnap, unsigned char)
    ZYB_DRW_SETTING(DittoInvViewScale, unsigned char)
    ZYB_DRW_SETTING(PreventDittoDrag, unsigned char)
    ZYB_DRW_SETTING(PreventDittoScale, unsigned char)
    ZYB_DRW_SETTING(BalloonAssoc, unsigned char)
    ZYB_DRW_SETTING(ResizeTableEdition, unsigned char)
    ZYB_DRW_SETTING(TableAutoSplit, unsigned char)
    ZYB_DRW_SETTING(BalloonAssocMod, int)
    ZYB_DRW_SETTING(AnnotSnapMod, int)
    ZYB_DRW_SETTING(AFAskForDelSupport, unsigned char)
    ZYB_DRW_SETTING(AFOptimizationMode, int)
    ZYB_DRW_SETTING(TextRigidPosLink, unsigned char)
    ZYB_DRW_SETTING(TableRigidPosLink, unsigned char)
    ZYB_DRW_SETTING(GDTRigidPosLink, unsigned char)
    ZYB_DRW_SETTING(TextOnAttachmentPtsOnly, unsigned char)

private:
    void BuildCreation(drafting::Grid block);
    void BuildDlgAnnotSnap(drafting::Grid dialog);
};
