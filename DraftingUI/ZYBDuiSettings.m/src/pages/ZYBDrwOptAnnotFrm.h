#pragma once

#include "form/Attributes.h"
#include "pages/ZYBDrwFrameAnnot.h"

/// The annotation page, bound to the repository.
class ZYBDrwOptAnnotFrm : public ZYBDrwFrameAnnot
{
public:
    ZYBDrwOptAnnotFrm(ZYBDialog* parent, ZYBString const& name) : ZYBDrwFrameAnnot(parent, name) {}

private:
    ZYBSysSettingRepository* _repository = drafting::OpenRepository();

    ZYB_DRW_ATTRIBUTE(TextSnappingOn, Switch{"DrwTextSnappingOn"})
    ZYB_DRW_ATTRIBUTE(TextLeadSnappingOn, Switch{"DrwTextLeadSnappingOn"})
    ZYB_DRW_ATTRIBUTE(GDTSnappingOn, Switch{"DrwGDTSnappingOn"})
    ZYB_DRW_ATTRIBUTE(AnnotActivSnap, Switch{"DrwAnnotActivSnap"})
    ZYB_DRW_ATTRIBUTE(DittoInvViewScale, Switch{"DrwDittoInvViewScale"})
    ZYB_DRW_ATTRIBUTE(PreventDittoDrag, Switch{"ZYBDrwPreventDittoDrag"})
    ZYB_DRW_ATTRIBUTE(PreventDittoScale, Switch{"ZYBDrwPreventDittoScale"})
    ZYB_DRW_ATTRIBUTE(BalloonAssoc, Switch{"DrwBalloonAssoc"})
    ZYB_DRW_ATTRIBUTE(ResizeTableEdition, Switch{"ZYBDrwResizeTableEdition"})
    ZYB_DRW_ATTRIBUTE(TableAutoSplit, InvertedSwitch{"ZYBDrwTableAutoSplit"})
    ZYB_DRW_ATTRIBUTE(BalloonAssocMod, Integer{"DrwBalloonAssocMod"})
    ZYB_DRW_ATTRIBUTE(AnnotSnapMod, Integer{"DrwAnnotSnapMod"})
    ZYB_DRW_ATTRIBUTE(AFAskForDelSupport, Switch{"ZYBDrwAFAskForDelSupport"})
    ZYB_DRW_ATTRIBUTE(AFOptimizationMode, Integer{"ZYBDrwAFOptimizationMode"})
    ZYB_DRW_ATTRIBUTE(TextRigidPosLink, Switch{"DrwTextRigidPosLink"})
    ZYB_DRW_ATTRIBUTE(TableRigidPosLink, Switch{"DrwTableRigidPosLink"})
    ZYB_DRW_ATTRIBUTE(GDTRigidPosLink, Switch{"DrwGDTRigidPosLink"})
    ZYB_DRW_ATTRIBUTE(TextOnAttachmentPtsOnly, Switch{"DrwTextOnAttachmentPtsOnly"})
};
