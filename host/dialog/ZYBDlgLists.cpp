/*
 * Puts a list of texts and a list of icons on a Qt combo box each. Neither keeps a selection of
 * its own: the box holds it. Qt's activated signal comes only from the user's picks, so a
 * selection made by code notifies only when the caller asks for it.
 */
#include <host/dialog/ZYBDlgLists.h>

#include <host/dialog/qt/ZYBDlgPeer.h>
#include <host/dialog/qt/ZYBQtFields.h>
#include <host/dialog/qt/ZYBQtIcons.h>

namespace {

ZYBNotification lineSelected{"ComboSelect"};
ZYBNotification iconSelected{"IBoxSelect"};

QComboBox* CreateBox(ZYBDialog const& list)
{
    auto* box = list.GetPeer().CreateRow<ZYBQtWheelSafe<QComboBox>>();
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QComboBox& Box(ZYBDialog const& list)
{
    return *list.GetPeer().Widget<QComboBox>();
}

} // namespace

ZYBDlgCombo::ZYBDlgCombo(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/) : ZYBDlgControl(parent, name)
{
    QObject::connect(CreateBox(*this), &QComboBox::activated, [this] { SendNotification(&lineSelected); });
}

void ZYBDlgCombo::ClearLine()
{
    Box(*this).clear();
}

void ZYBDlgCombo::SetLine(ZYBUnicodeString const& text, int position, int /*mode*/)
{
    // Qt would put a line at -1 first, so AtEnd becomes the count: 3 in a box of three lines. The
    // first line put into an empty box gets selected, without a notification.
    Box(*this).insertItem(position == AtEnd ? Box(*this).count() : position, ToQt(text));
}

void ZYBDlgCombo::GetLine(ZYBUnicodeString& text, int line) const
{
    text = Box(*this).itemText(line).toStdString();
}

int ZYBDlgCombo::GetSelect() const
{
    return Box(*this).currentIndex();
}

void ZYBDlgCombo::SetSelect(int line, int notify)
{
    Box(*this).setCurrentIndex(line);
    if (notify)
        SendNotification(&lineSelected);
}

void ZYBDlgCombo::SetSelect(ZYBUnicodeString const& text, int notify)
{
    // An exact match that minds case. Without one, findText gives -1, which clears the selection,
    // and `notify` still sends.
    SetSelect(Box(*this).findText(ToQt(text)), notify);
}

int ZYBDlgCombo::GetVisibleTextWidth() const
{
    return Box(*this).minimumContentsLength();
}

void ZYBDlgCombo::SetVisibleTextWidth(int characters)
{
    Box(*this).setMinimumContentsLength(characters);
}

void ZYBDlgCombo::SetVisibleTextHeight(int lines)
{
    Box(*this).setMaxVisibleItems(lines);
}

ZYBNotification* ZYBDlgCombo::GetComboSelectNotification() const
{
    return &lineSelected;
}

ZYBDlgIconBox::ZYBDlgIconBox(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/)
    : ZYBDlgControl(parent, name)
{
    QObject::connect(CreateBox(*this), &QComboBox::activated, [this] { SendNotification(&iconSelected); });
}

void ZYBDlgIconBox::AddIcon(ZYBString const& name)
{
    // The name travels as item data, with no visible text, so that SetSelect can find the icon by
    // it.
    Box(*this).addItem(ZYBQtIcon(ToQt(name)), {}, ToQt(name));
}

int ZYBDlgIconBox::GetSelect() const
{
    return Box(*this).currentIndex();
}

int ZYBDlgIconBox::SetSelect(int index, int notify)
{
    Box(*this).setCurrentIndex(index);
    if (notify)
        SendNotification(&iconSelected);
    // Asked anew, because the box turns an index out of range into -1.
    return GetSelect();
}

int ZYBDlgIconBox::SetSelect(ZYBString const& name, int notify)
{
    return SetSelect(Box(*this).findData(ToQt(name)), notify);
}

ZYBNotification* ZYBDlgIconBox::GetIBoxSelectNotification() const
{
    return &iconSelected;
}
