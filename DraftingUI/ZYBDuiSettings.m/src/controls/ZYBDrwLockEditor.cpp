/*
 * Puts a text editor behind the padlock and hands it out through GetEditor, which gives null if
 * there is none.
 */
#include "ZYBDrwLockEditor.h"

ZYBDrwLockEditor::ZYBDrwLockEditor(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info,
                                   ZYBDlgStyle style)
    : ZYBDrwLockControl(parent, name, info)
{
    CreateWidget<ZYBDlgEditor>(style);
}

ZYBDrwLockEditor::~ZYBDrwLockEditor() = default;

ZYBDlgEditor* ZYBDrwLockEditor::GetEditor() const
{
    return WidgetAs<ZYBDlgEditor>();
}
