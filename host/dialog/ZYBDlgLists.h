#pragma once

#include <host/dialog/ZYBDlgControl.h>

/// A drop-down list. Lines count from 0, and it notifies at every pick, also of the line already shown.
class ZYB_EXPORT ZYBDlgCombo : public ZYBDlgControl
{
public:
    static constexpr int AtEnd = -1;
    static constexpr int InsertLine = 64;

    ZYBDlgCombo(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style);

    void ClearLine();
    void SetLine(ZYBUnicodeString const& text, int position, int mode);
    /// Empty when there is no such line.
    void GetLine(ZYBUnicodeString& text, int line) const;

    /// -1 while no line is selected, as after selecting one that does not exist.
    int GetSelect() const;
    void SetSelect(int line, int notify);
    void SetSelect(ZYBUnicodeString const& text, int notify);

    /// In characters. The combo grows beyond it rather than cut a line off.
    int GetVisibleTextWidth() const;
    void SetVisibleTextWidth(int characters);
    void SetVisibleTextHeight(int lines);

    ZYBNotification* GetComboSelectNotification() const;
};

/// A drop-down list of icons, which count from 0.
class ZYB_EXPORT ZYBDlgIconBox : public ZYBDlgControl
{
public:
    ZYBDlgIconBox(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style);

    void AddIcon(ZYBString const& name);

    /// Each gives the index selected, or -1.
    int GetSelect() const;
    int SetSelect(int index, int notify);
    int SetSelect(ZYBString const& name, int notify);

    ZYBNotification* GetIBoxSelectNotification() const;
};
