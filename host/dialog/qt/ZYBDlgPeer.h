#pragma once

#include <host/dialog/ZYBDialog.h>

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QWidget>

inline QString ToQt(ZYBUnicodeString const& text)
{
    return QString::fromStdString(text.Text());
}

inline QString ToQt(ZYBString const& name)
{
    return QString::fromStdString(name.Text());
}

/// The Qt side of a dialog: it owns the widget and lays out the children.
class ZYB_EXPORT ZYBDlgPeer
{
public:
    ZYBDlgPeer(ZYBDialog const& dialog, ZYBDlgPeer const* parent) : _dialog(dialog), _parent(parent) {}
    ZYBDlgPeer(ZYBDlgPeer const&) = delete;
    ZYBDlgPeer& operator=(ZYBDlgPeer const&) = delete;
    ~ZYBDlgPeer();

    /// Makes the widget. The constructor of every concrete dialog calls this once.
    template <class QtWidget>
    QtWidget* Create()
    {
        auto* widget = new QtWidget(_parent ? _parent->_content : nullptr);
        Adopt(widget);
        return widget;
    }

    /// Makes a widget as high as a row, so that the texts of neighbouring cells line up.
    template <class QtWidget>
    QtWidget* CreateRow()
    {
        auto* widget = Create<QtWidget>();
        widget->setMinimumHeight(RowHeight(*widget));
        return widget;
    }

    template <class QtWidget = QWidget>
    QtWidget* Widget() const
    {
        return static_cast<QtWidget*>(_widget.data());
    }

    static int RowHeight(QWidget const& widget);

    /// Has the children live in a part of the widget.
    void UseAsContent(QWidget* content) { _content = content; }
    /// Has the title shown by a part of the widget.
    void UseAsTitle(QLabel* label);
    /// Has the child that takes the focus show this widget's title and help too.
    void ShareTextsWith(ZYBDlgPeer& child);

    void ShowTitle(QString const& title);
    void ShowHelp(QString const& help);
    /// Has every help of this widget begin with a line of the toolkit's own.
    void PrefixHelp(QString const& line);
    void ShowIcon(QString const& name);

    bool IsEnabled() const;
    void Enable(bool enable);
    /// Disables the widget for good.
    void Hold();

    QGridLayout& Grid();
    /// `cells` counts columns along x and rows along y.
    void Place(QWidget* child, QRect cells, ZYBDlgAttach attach);
    void StretchColumn(int column, bool stretch);

private:
    void Adopt(QWidget* widget);

    ZYBDialog const& _dialog;
    ZYBDlgPeer const* _parent;
    QPointer<QWidget> _widget;
    QWidget* _content = nullptr;
    QLabel* _title = nullptr;
    ZYBDlgPeer* _sharer = nullptr;
    QString _helpPrefix;
    bool _held = false;
};

/// Has the Tab key walk the widgets of a window as they are read: along each row, then down.
void ArrangeTabOrder(QList<QWidget*> const& parts);
