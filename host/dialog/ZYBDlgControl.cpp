#include <host/dialog/ZYBDlgControl.h>

#include <host/dialog/qt/ZYBDlgPeer.h>
#include <host/dialog/qt/ZYBQtIcons.h>

#include <numbers>

ZYB_DEFINE_CLASS(ZYBDlgControl, ZYBDialog, "Host")

void ZYBDlgControl::SetUnit(Unit unit)
{
    _unit = unit;
    ShowFormat();
}

void ZYBDlgControl::SetPrecision(int precision, int /*flags*/)
{
    _precision = precision;
    ShowFormat();
}

double ZYBDlgControl::SizeOf(Unit unit)
{
    switch (unit) {
    case Millimetre:
        return 0.001;
    case Degree:
        return std::numbers::pi / 180;
    default:
        return 1;
    }
}

ZYBDlgLabel::ZYBDlgLabel(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/) : ZYBDlgControl(parent, name)
{
    GetPeer().UseAsTitle(GetPeer().CreateRow<ZYBQtLabel>());
}
