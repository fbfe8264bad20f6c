#include "pages/ZYBDrwOptPlixFrm.h"

#include "form/Form.h"
#include "options/GenerativeStyleFiles.h"

using namespace drafting;

ZYBDrwOptPlixFrm::ZYBDrwOptPlixFrm(ZYBDialog* parent, ZYBString const& name)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame), _form(std::make_unique<Form>(*this, "ZYBDrwOptPlixFrm"))
{}

ZYBDrwOptPlixFrm::~ZYBDrwOptPlixFrm() = default;

char* ZYBDrwOptPlixFrm::GetResourceFilename(int index) const
{
    return _form->ResourceFilename(index);
}

void ZYBDrwOptPlixFrm::Build()
{
    Grid& page = _form->Root();

    page.Block(0, "frameGeom", "I_CircleCtrRad").Check({0, 0}, "_checkCenterEndPoints", ImportCenterEndPoints);

    Grid const convert = page.Block(1, "frameConvertDimensionAsGraphic", "I_Dim2D");
    convert.Check({0, 0}, "checkConvertDimensionAsGraphic", ConvertDimensionAsGraphic);
    convert.Check({1, 0}, "chkConvertBalloonAsGraphic", ConvertBalloonAsGraphic);
    convert.Check({2, 0}, "chkConvertOtherAnnotAsGraphic", ConvertOtherAnnotAsGraphic);

    Grid const explode = page.Block(2, "frameExplode", "I_DrwDitto");
    explode.Check({0, 0}, "chkExplodeDitto", ExplodeDitto);
    explode.Check({1, 0}, "chkExplodeSymbolo", ExplodeSymbolo);

    page.Block(3, "frameBlinkRed").Check({0, 0}, "checkBlinkRed", BlinkRed);

    Grid const style = page.Block(4, "frameGVSXml");
    style.Label({0, 0}, "lbl");
    style.Add<NameComboControl>({0, 1}, "chkGVSXml", GVSXmlPlix, ZYBDrwListGenerativeStyleFiles, 15)
        .EnabledWhen([this] { return _stylesAllowed; });

    page.Block(5, "frmDetailSheet", "I_DrwDetail").Check({0, 0}, "chkAllDetailOneSheet", AllDetailOneSheet);

    Grid const bold = page.Block(6, "toolAnnotBold");
    bold.Label({0, 0}, "lblPlix_LimitThickBold");
    bold.Length({0, 1}, "spnPlix_LimitThickBold", PlixLimitThickBold, {.maximum = 3.2, .step = 0.1});
}

void ZYBDrwOptPlixFrm::Initialize()
{
    _form->Load();
    _stylesAllowed = Store(_repository).Peek("DrwPreventGVS", 1) == 0;
    _form->UpdateWidgets();
}
