/*
 * Lays out and fills a settings page whose storage is left to a derived class. `Build` makes the
 * controls, with the `With...` hooks deciding on the optional ones, and `Initialize` then puts the
 * current values into them, so the two belong in that order. The settings declared through the
 * macros are the state both work on.
 */
#pragma once

#include "ZYBDrwSetting.h"

/// The dimension options: creation, moving, lining up and analysis colours. A derived page says where they are stored.
class ZYB_EXPORT ZYB2DBaseOptDimFrm : public ZYBDlgFrame
{
    // No access label stands between here and `protected`, so `CreateItself`, the destructor,
    // `Build` and `Initialize` get the access this macro leaves in force.
    ZYB_DECLARE_CLASS

    /// Null: only a derived page can be made.
    static ZYBBaseUnknown* CreateItself();
    ~ZYB2DBaseOptDimFrm() override;

    void Build();
    /// Reads every value and shows it.
    void Initialize();

protected:
    // While this constructor runs, a call to a `With...` hook reaches the version below and not a
    // derived override. Layout that depends on the hooks therefore has to wait for `Build`.
    ZYB2DBaseOptDimFrm(ZYBDialog* parent, ZYBString const& name);

    // Which of the optional controls exist.
    virtual unsigned char WithFrmCreateDriveAndChamfer() { return true; }
    virtual unsigned char WithLineUpValues() { return true; }
    // Unlike the other three hooks this one is off by default, so a page that wants the control
    // must override it.
    virtual unsigned char WithFrmDimOrigin() { return false; }
    virtual unsigned char WithBasicAnalysisColors() { return true; }

    ZYB_DRW_PAGE(ZYB2DBaseOptDimFrm)

    ZYB_DRW_SETTING(DimFollowMouse, unsigned char)
    ZYB_DRW_SETTING(DimConstantOffset, unsigned char)
    ZYB_DRW_SETTING(DimConstantOffsetValue, double)
    ZYB_DRW_SETTING(DimAssoc3DMod, int)
    ZYB_DRW_SETTING(AssocDimOnApproximate, unsigned char)
    ZYB_DRW_SETTING(DimCreateDrive, unsigned char)
    ZYB_DRW_SETTING(DimDetectChamfer, unsigned char)
    ZYB_DRW_SETTING(DimCreateCircle, int)
    ZYB_DRW_SETTING(DimActivateSnap, unsigned char)
    ZYB_DRW_SETTING(DimSnapMod, int)
    ZYB_DRW_SETTING(DimMoveSubPart, unsigned char)
    ZYB_DRW_SETTING(DimOffsetRefMM, double)
    ZYB_DRW_SETTING(DimOffsetRefDeg, double)
    ZYB_DRW_SETTING(DimOffsetBetMM, double)
    ZYB_DRW_SETTING(DimOffsetBetDeg, double)
    ZYB_DRW_SETTING(DimAlignStackValue, unsigned char)
    ZYB_DRW_SETTING(DimAlignCumulValue, unsigned char)
    ZYB_DRW_SETTING(DimCumulAddFunnel, unsigned char)
    ZYB_DRW_SETTING(DimOriginSymb, unsigned char)
    ZYB_DRW_SETTING(DimAnalysisDisplay, unsigned char)
    ZYB_DRW_SETTING(DimNotUpToDate, unsigned char)
    ZYB_DRW_COLOR_SETTING(DimNotUpToDateColor)
    ZYB_DRW_SETTING(DimNonAssoc, unsigned char)
    ZYB_DRW_COLOR_SETTING(DimNonAssocColor)
    ZYB_DRW_SETTING(DimIsolated, unsigned char)
    ZYB_DRW_COLOR_SETTING(DimIsolatedColor)
    ZYB_DRW_SETTING(DimBroken, unsigned char)
    ZYB_DRW_COLOR_SETTING(DimBrokenColor)
    ZYB_DRW_SETTING(DimFake, unsigned char)
    ZYB_DRW_COLOR_SETTING(DimFakeColor)
    ZYB_DRW_SETTING(DimDriving, unsigned char)
    ZYB_DRW_COLOR_SETTING(DimDrivingColor)
    ZYB_DRW_SETTING(Dim3DCst, unsigned char)
    ZYB_DRW_COLOR_SETTING(Dim3DCstColor)
    ZYB_DRW_SETTING(DimNUTD3DCst, unsigned char)
    ZYB_DRW_COLOR_SETTING(DimNUTD3DCstColor)
    ZYB_DRW_SETTING(DimTrue, unsigned char)
    ZYB_DRW_COLOR_SETTING(DimTrueColor)
    ZYB_DRW_SETTING(DimOnNonVisGeom, unsigned char)
    ZYB_DRW_COLOR_SETTING(DimOnNonVisGeomColor)
    ZYB_DRW_SETTING(DimClipped, unsigned char)
    ZYB_DRW_COLOR_SETTING(DimClippedColor)
    ZYB_DRW_SETTING(TechFeatDim, unsigned char)
    ZYB_DRW_COLOR_SETTING(TechFeatDimColor)

private:
    // The block builders are private and not virtual: a derived page changes the layout through
    // the hooks, not by replacing a block.
    void BuildCreation(drafting::Grid block);
    void BuildLineUp(drafting::Grid block);
    void BuildDlgAssoc3D(drafting::Grid dialog);
    void BuildDlgSnapMod(drafting::Grid dialog);
    // Twelve kinds of dimension have both a switch and a colour above; a new kind needs an entry
    // of each sort.
    void BuildDlgAnalysisDisplay(drafting::Grid dialog);
};
