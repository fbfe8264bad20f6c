/*
 * Fills the drafting combos with samples and turns the user's choice into a number or a colour.
 * Each chooser creates its combo in the base class, adds entries through the Qt widget behind it
 * and then selects the initial one. A pick in the combo arrives at the virtual Picked(), which
 * sends the notification on from the chooser itself. The colour chooser overrides that step,
 * because its last line opens a dialog instead of standing for a colour. Where there is no combo,
 * the entries are left out.
 */
#include <host/drafting/ZYBChoosers.h>

#include <host/dialog/qt/ZYBDlgPeer.h>
#include <host/dialog/qt/ZYBQtIcons.h>
#include <host/drafting/ZYBDfuFrameToolbox.h>
#include <host/system/ZYBMsgCatalog.h>

#include <QColorDialog>
#include <QComboBox>
#include <QPainter>

namespace {

constexpr QSize lineSampleSize(56, 14);
constexpr QSize symbolSize(16, 16);
constexpr QSize swatchSize(28, 14);

// The key finds the colour's name in the catalogue. The top byte of the value is 0, as it is in
// ZYBComboColor::_rgb, since the two are compared as whole numbers.
struct NamedColor {
    char const* key;
    QRgb rgb;
};

constexpr NamedColor palette[] = {
    {"White", 0xFFFFFF},  {"LightGrey", 0xC0C0C0}, {"Grey", 0x808080},      {"Black", 0x000000},
    {"Red", 0xFF0000},    {"DarkRed", 0x800000},   {"Orange", 0xFF8000},    {"Brown", 0x804000},
    {"Yellow", 0xFFFF00}, {"Green", 0x00FF00},     {"DarkGreen", 0x008000}, {"Cyan", 0x00FFFF},
    {"Blue", 0x0000FF},   {"Violet", 0x8000FF},    {"Purple", 0x800080},    {"Magenta", 0xFF00FF},
};
// Also the index of the line for a colour outside the palette: the 16 palette colours take 0 to
// 15, so that line is 16.
constexpr int paletteSize = std::size(palette);

QString Text(ZYBString const& key)
{
    return ToQt(ZYBMsgCatalog::BuildMessage("ZYBChoosers", key, nullptr, 0, {}));
}

QComboBox* BoxOf(ZYBChooser const& chooser)
{
    return chooser.GetCombo() ? chooser.GetCombo()->GetPeer().Widget<QComboBox>() : nullptr;
}

void AddEntry(ZYBChooser const& chooser, QSize sampleSize, QIcon const& sample, QString const& text)
{
    if (QComboBox* box = BoxOf(chooser)) {
        // Qt selects the first item added to an empty box by itself. Putting the old index back,
        // -1 in that case, leaves the choice to SetSelect.
        int const selected = box->currentIndex();
        box->setIconSize(sampleSize);
        box->addItem(sample, text);
        box->setCurrentIndex(selected);
    }
}

// Draws a horizontal line through the middle of the sample. Qt measures dashes in pen widths, so
// {4, 2} with a width of 2 gives dashes of 8 and gaps of 4. The flat cap keeps the dashes from
// growing into the gaps.
QIcon LineSample(double width, QList<qreal> const& dashes)
{
    return ZYBQtIcon([=](QPainter& painter, QRectF const& area, ZYBQtInk const& ink) {
        // The area is larger than the sample on a screen of high resolution.
        QPen pen(ink.text, width * area.height() / lineSampleSize.height(), Qt::SolidLine, Qt::FlatCap);
        if (!dashes.isEmpty())
            pen.setDashPattern(dashes);
        painter.setPen(pen);
        painter.drawLine(QLineF(area.left(), area.center().y(), area.right(), area.center().y()));
    });
}

QIcon Swatch(QRgb rgb)
{
    return ZYBQtIcon([rgb](QPainter& painter, QRectF const& area, ZYBQtInk ink) {
        // The ink is taken by value so that its alpha can be changed here. The faint outline keeps
        // a swatch visible when its colour equals the background.
        ink.text.setAlphaF(0.5F);
        painter.setPen(ink.text);
        painter.setBrush(QColor(rgb));
        // Half a pixel inwards, so that an outline one pixel wide stays within the area.
        painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    });
}

} // namespace

ZYBChooser::ZYBChooser(ZYBDialog* parent, ZYBString const& name)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame),
      _combo(new ZYBDlgCombo(this, name + "Combo", ZYBDlgStyles::DropDown))
{
    if (!_combo)
        return;
    _combo->SetGridConstraints(0, 0, 1, 1, ZYBDlgAttach::Remainder);
    GetPeer().ShareTextsWith(_combo->GetPeer());
    // The lambda calls Picked() only when the user's choice arrives, so the override of the
    // derived class runs.
    AddAnalyseNotificationCB(
        _combo, _combo->GetComboSelectNotification(), [this](auto...) { Picked(); }, nullptr);
}

void ZYBChooser::Picked()
{
    SendNotification(_combo->GetComboSelectNotification());
}

unsigned int ZYBNumberedChooser::GetSelect() const
{
    // The combo counts from 0, so its first entry is 1 here.
    return GetCombo() ? GetCombo()->GetSelect() + 1 : 0;
}

void ZYBNumberedChooser::SetSelect(unsigned int entry)
{
    QComboBox* box = BoxOf(*this);
    // The comparison minds the sign: an initial value of -1 arrives as a huge unsigned number and
    // is refused, just as 0 is.
    if (box && entry >= 1 && std::cmp_less_equal(entry, box->count()))
        box->setCurrentIndex(static_cast<int>(entry) - 1);
}

ZYBComboDashed::ZYBComboDashed(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/, int initial,
                               int /*flags*/)
    : ZYBNumberedChooser(parent, name)
{
    // The order fixes the numbers that GetSelect() returns: Solid is 1 and LongDash is 7, and
    // added types follow from 8.
    std::pair<char const*, QList<qreal>> const types[] = {
        {"Solid", {}},
        {"Dotted", {1, 2}},
        {"Dashed", {4, 2}},
        {"DashDot", {7, 2, 1, 2}},
        {"DashDotDot", {6, 1.5, 1, 1.5, 1, 1.5}},
        {"ShortDash", {2, 1}},
        {"LongDash", {8, 2}},
    };
    for (auto const& [key, dashes] : types)
        AddEntry(*this, lineSampleSize, LineSample(2, dashes), Text(key));
    SetSelect(initial);
}

void ZYBComboDashed::AddOtherType(ZYBString const& icon, int /*flags*/)
{
    AddEntry(*this, lineSampleSize, ZYBQtIcon(ToQt(icon)), Text(icon));
}

ZYBComboWeight::ZYBComboWeight(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/, int initial,
                               int /*flags*/)
    : ZYBNumberedChooser(parent, name)
{
    // The thinnest line, 0.13 mm, is drawn 0.65 wide and the thickest, 2 mm, is 10 wide, which
    // still fits the sample's height of 14.
    constexpr double pixelsPerMillimetre = 5;
    // Ends at the first weight without a thickness, so the entries follow the table in
    // ZYBGetMMThickness and entry numbers equal weights.
    for (unsigned int weight = 1; float const thickness = ZYBGetMMThickness(weight, 0); ++weight)
        AddEntry(*this, lineSampleSize, LineSample(thickness * pixelsPerMillimetre, {}),
                 QLocale().toString(thickness) + " mm");
    SetSelect(initial);
}

ZYBComboSymbol::ZYBComboSymbol(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/, int initial,
                               int /*flags*/)
    : ZYBNumberedChooser(parent, name)
{
    for (char const* icon : {"S_PointCross", "S_PointPlus", "S_PointCircle", "S_PointTarget", "S_PointDisc",
                             "S_PointSquare", "S_PointStar", "S_PointDot"})
        AddEntry(*this, symbolSize, ZYBQtIcon(icon), Text(icon));
    SetSelect(initial);
}

ZYBComboColor::ZYBComboColor(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/, unsigned int red,
                             unsigned int green, unsigned int blue, int, int, int)
    : ZYBChooser(parent, name)
{
    if (QComboBox* box = BoxOf(*this)) {
        box->setIconSize(swatchSize);
        // Room for the palette, one colour outside it and the line that opens the dialog, 18 in
        // all, without scrolling.
        box->setMaxVisibleItems(paletteSize + 2);
        for (auto const& [key, rgb] : palette)
            box->addItem(Swatch(rgb), Text(key), rgb);
        // This line carries no data, which is how Picked() and ShowColor() tell it from a colour.
        box->addItem(Text("MoreColors"));
    }
    SetSelectedColor(red, green, blue);
}

unsigned int ZYBComboColor::GetSelectedColor(unsigned int* red, unsigned int* green, unsigned int* blue,
                                             ZYBUnicodeString* colorName) const
{
    *red = qRed(_rgb);
    *green = qGreen(_rgb);
    *blue = qBlue(_rgb);
    // The components come from _rgb, so they are filled in even without a combo. Only the number
    // and the name need one.
    if (!GetCombo())
        return 0;
    if (colorName)
        GetCombo()->GetLine(*colorName, GetCombo()->GetSelect());
    return GetCombo()->GetSelect() + 1;
}

void ZYBComboColor::SetSelectedColor(unsigned int red, unsigned int green, unsigned int blue)
{
    // An alpha of 0 makes the value equal to the palette's entries: red is 0xFF0000, not
    // 0xFFFF0000.
    _rgb = qRgba(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue), 0);
    ShowColor();
}

/// A colour outside the palette gets the line after it, in place of the last such colour.
void ZYBComboColor::ShowColor()
{
    QComboBox* box = BoxOf(*this);
    if (!box)
        return;
    if (box->findData(_rgb) < 0) {
        // Index 16 holds either an earlier colour from outside the palette, which has data, or the
        // line for the dialog, which must stay.
        if (box->itemData(paletteSize).isValid())
            box->removeItem(paletteSize);
        box->insertItem(paletteSize, Swatch(_rgb), QColor(_rgb).name().toUpper(), _rgb);
    }
    box->setCurrentIndex(box->findData(_rgb));
}

void ZYBComboColor::Picked()
{
    auto const take = [this](QColor const& color) {
        SetSelectedColor(color.red(), color.green(), color.blue());
        // Sent after the colour is stored, so that a listener asking for the selected colour gets
        // the new one.
        ZYBChooser::Picked();
    };
    QComboBox* box = BoxOf(*this);
    if (box->currentData().isValid())
        return take(box->currentData().toUInt());

    // Moves the selection from the dialog's line back to the current colour, which therefore stays
    // if the user cancels.
    ShowColor();
    auto* dialog = new QColorDialog(_rgb, GetPeer().Widget());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // With the box as context, the connection ends when the box is destroyed, and open() returns
    // before the user has chosen.
    QObject::connect(dialog, &QColorDialog::colorSelected, box, take);
    dialog->open();
}
