/*
 * Gives a dialog its Qt widget, shows the dialog's texts on it and lays out its children. Adopt
 * must run first, since the texts, the enabled state and the grid all rest on the widget it sets.
 * Children and their grid live in the content, which is the widget itself until a part of it is
 * named. Placing a child also adjusts the grid's stretch and gaps, and the size policy by which a
 * parent grid recognises a spacer.
 */
#include <host/dialog/qt/ZYBDlgPeer.h>

#include <host/dialog/qt/ZYBQtIcons.h>

#include <QAbstractButton>
#include <QScrollArea>

#include <algorithm>

namespace {

/// Beyond every column in use. It takes the spare width, which keeps the controls together at the left.
constexpr int spareColumn = 7;
constexpr int columnGap = 10;
constexpr auto spacerPolicy = QSizePolicy::Maximum;

Qt::Alignment AlignmentOf(ZYBDlgAttach attach, QSizePolicy policy)
{
    if (policy.verticalStretch())
        return {};
    switch (attach) {
    case ZYBDlgAttach::Corner:
        return Qt::AlignTop | Qt::AlignLeft;
    case ZYBDlgAttach::Leading:
        return Qt::AlignVCenter | Qt::AlignLeft;
    case ZYBDlgAttach::Centre:
        return Qt::AlignCenter;
    default:
        return policy.horizontalPolicy() == QSizePolicy::Fixed ? Qt::AlignTop | Qt::AlignLeft : Qt::AlignTop;
    }
}

void CollectInReadingOrder(QWidget* widget, QList<QWidget*>& order)
{
    if (auto* area = qobject_cast<QScrollArea*>(widget))
        return CollectInReadingOrder(area->widget(), order);
    // Taken whole: its inner parts, such as a spin box's line edit, are no stops of their own.
    if (widget->focusPolicy() != Qt::NoFocus) {
        order.append(widget);
        return;
    }
    QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    children.removeIf([](QWidget const* child) { return child->isWindow(); });
    if (auto const* grid = qobject_cast<QGridLayout*>(widget->layout())) {
        // Cells (1,0), (0,2), (0,1) come out as (0,1), (0,2), (1,0). A child outside the grid has
        // index -1, keeps the zeros and so counts as (0,0).
        std::ranges::stable_sort(children, {}, [grid](QWidget const* child) {
            int row = 0, column = 0, span = 0;
            grid->getItemPosition(grid->indexOf(child), &row, &column, &span, &span);
            return std::pair(row, column);
        });
    }
    for (QWidget* child : children)
        CollectInReadingOrder(child, order);
}

} // namespace

ZYBDlgPeer::~ZYBDlgPeer()
{
    // Already null if a Qt parent destroyed the widget first, so it is not deleted twice.
    delete _widget;
}

int ZYBDlgPeer::RowHeight(QWidget const& widget)
{
    return widget.fontMetrics().height() + 10;
}

void ZYBDlgPeer::Adopt(QWidget* widget)
{
    _widget = _content = widget;
    widget->setObjectName(ToQt(_dialog.ZYBCommand::GetName()));
    ShowTitle(ToQt(_dialog.GetTitle()));
    ShowHelp(ToQt(_dialog.GetLongHelp()));
}

void ZYBDlgPeer::UseAsTitle(QLabel* label)
{
    _title = label;
    label->setTextFormat(Qt::PlainText);
    ShowTitle(ToQt(_dialog.GetTitle()));
}

// Hands over the present texts at once. Later ones follow through `_sharer`, a bare pointer, so
// the child must live as long as texts can change.
void ZYBDlgPeer::ShareTextsWith(ZYBDlgPeer& child)
{
    _sharer = &child;
    child.ShowTitle(_widget->accessibleName());
    child.ShowHelp(_widget->toolTip());
}

void ZYBDlgPeer::ShowTitle(QString const& title)
{
    if (_sharer)
        _sharer->ShowTitle(title);
    // A control that loses its visible title keeps its name for screen readers.
    if (!title.isEmpty())
        _widget->setAccessibleName(title);
    // Shown in one place only. A button takes a single & as a shortcut mark, so "Cut & Paste" is
    // set as "Cut && Paste".
    if (_title)
        _title->setText(title);
    else if (auto* button = qobject_cast<QAbstractButton*>(_widget))
        button->setText(QString(title).replace('&', "&&"));
    else if (_widget->isWindow())
        _widget->setWindowTitle(title);
}

void ZYBDlgPeer::ShowHelp(QString const& help)
{
    if (_sharer)
        _sharer->ShowHelp(help);
    _widget->setToolTip((_helpPrefix + help).trimmed());
}

void ZYBDlgPeer::PrefixHelp(QString const& line)
{
    _helpPrefix = line + '\n';
    ShowHelp(_widget->toolTip());
}

void ZYBDlgPeer::ShowIcon(QString const& name)
{
    if (auto* label = dynamic_cast<ZYBQtLabel*>(_widget.data())) {
        label->ShowIcon(name);
    } else if (auto* button = qobject_cast<QAbstractButton*>(_widget)) {
        button->setIcon(ZYBQtIcon(name));
        button->setFixedWidth(ZYBQtIconSize(name).width());
        // Hidden, it serves as a spacer of exactly the icon's width.
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    }
}

bool ZYBDlgPeer::IsEnabled() const
{
    // isEnabled would also be false under a disabled parent; this attribute tells of the widget
    // itself.
    return !_widget->testAttribute(Qt::WA_ForceDisabled);
}

void ZYBDlgPeer::Enable(bool enable)
{
    _widget->setEnabled(enable && !_held);
}

void ZYBDlgPeer::Hold()
{
    _held = true;
    Enable(false);
}

QGridLayout& ZYBDlgPeer::Grid()
{
    if (!_content->layout()) {
        auto* grid = new QGridLayout(_content);
        grid->setContentsMargins({});
        grid->setHorizontalSpacing(columnGap);
        grid->setVerticalSpacing(2);
        grid->setColumnStretch(spareColumn, 1);
    }
    // The cast holds only if the content's layout was made here. A sub-dialog has a box layout of
    // its own, so UseAsContent has to come before the first call.
    return *static_cast<QGridLayout*>(_content->layout());
}

void ZYBDlgPeer::Place(QWidget* child, QRect cells, ZYBDlgAttach attach)
{
    QSizePolicy const policy = child->sizePolicy();
    Grid().addWidget(child, cells.y(), cells.x(), cells.height(), cells.width(), AlignmentOf(attach, policy));
    if (attach == ZYBDlgAttach::Remainder || policy.horizontalStretch())
        StretchColumn(cells.x(), true);
    // What follows a padlock, or a spacer in its place, stands close to it.
    if (attach == ZYBDlgAttach::Remainder || (cells.x() == 0 && policy.horizontalPolicy() == spacerPolicy))
        Grid().setHorizontalSpacing(columnGap / 2);

    // A frame with nothing but a spacer is a spacer: a long text across its column must not widen it.
    QSizePolicy own = _content->sizePolicy();
    // Counted after the child was added, so a second child turns the frame back to Preferred. The
    // parent grid reads this policy when the frame is placed, and halves its gap from 10 to 5 for
    // a spacer in column 0.
    bool const isSpacer = policy.retainSizeWhenHidden() && Grid().count() == 1;
    own.setHorizontalPolicy(isSpacer ? spacerPolicy : QSizePolicy::Preferred);
    _content->setSizePolicy(own);
}

void ZYBDlgPeer::StretchColumn(int column, bool stretch)
{
    Grid().setColumnStretch(column, stretch ? 1 : 0);
    if (stretch)
        Grid().setColumnStretch(spareColumn, 0);
}

void ArrangeTabOrder(QList<QWidget*> const& parts)
{
    QList<QWidget*> order;
    for (QWidget* part : parts)
        CollectInReadingOrder(part, order);
    // Qt needs the pairs linked front to back: A, B, C gives A-B, then B-C. Fewer than two widgets
    // leave nothing to link.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
