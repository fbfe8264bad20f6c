/*
 * Builds the widgets that hold other widgets, from a plain box to a sub-dialog. Each constructor
 * first has its peer create the Qt widget. Where children belong in an inner part, it then names
 * that part before a child can be made, because a child's widget is parented to the content of
 * that moment. The sub-dialog reports its closing through a function that its constructor fills
 * in.
 */
#include <host/dialog/ZYBDlgFrames.h>

#include <host/dialog/qt/ZYBDlgPeer.h>
#include <host/dialog/qt/ZYBQtFields.h>
#include <host/dialog/qt/ZYBQtIcons.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

ZYB_DEFINE_CLASS(ZYBDlgFrame, ZYBDialog, "Host")

namespace {

ZYBNotification closeButtonPushed{"DiaCLOSE"};
ZYBNotification windowClosed{"WindClose"};

/// The title of a block, with a faint rule from its end to the right edge.
class Heading : public QLabel
{
public:
    explicit Heading(QWidget* parent) : QLabel(parent)
    {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QColor faint = palette().color(QPalette::WindowText);
        faint.setAlphaF(0.18F);
        int const start = fontMetrics().horizontalAdvance(text()) + 10;
        QPainter(this).fillRect(start, height() / 2, width() - start, 1, faint);
    }
};

/// Scrolls up and down only.
class Scroller : public ZYBQtScrollArea
{
public:
    using ZYBQtScrollArea::ZYBQtScrollArea;

    // The content's least width plus the scroll bar, so nothing is cut off sideways. The height
    // asks for six rows: with a font 16 pixels high, 6 * 26 = 156.
    QSize minimumSizeHint() const override
    {
        constexpr int fewestRows = 6;
        return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(),
                fewestRows * ZYBDlgPeer::RowHeight(*this)};
    }
};

class SubDialog : public QDialog
{
public:
    explicit SubDialog(QWidget* parent) : QDialog(parent)
    {
        setWindowModality(Qt::WindowModal);
        auto* layout = new QVBoxLayout(this);
        layout->setSpacing(2); // every block ends in a margin of its own
        layout->addWidget(content, 1);
        layout->addWidget(buttons);
    }

    void setVisible(bool visible) override
    {
        // The constructor is too early for this, as the content is still empty then. Close comes
        // last in the tab order, so one step on from it wraps to the start.
        if (visible && !isVisible()) {
            ArrangeTabOrder({content, buttons});
            buttons->button(QDialogButtonBox::Close)->setFocus();
            focusNextChild(); // round to the first control that can take it
            if (wishedRect)
                setGeometry(Usable(*wishedRect));
        }
        QDialog::setVisible(visible);
    }

    // QDialog calls this for Esc and the close box. The base version is not called, so Close does
    // all the closing.
    void reject() override { Close(&windowClosed); }

    // A number still being typed is taken first, so its notification comes before the closing one.
    // The window is still visible while the receiver runs. `closing` must be set by then, as
    // calling an empty function throws.
    void Close(ZYBNotification* notification)
    {
        FinishTyping(*this);
        closing(notification);
        hide();
    }

    QWidget* const content = new QWidget(this);
    QDialogButtonBox* const buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    std::function<void(ZYBNotification*)> closing;
    std::optional<ZYBDlgRect> wishedRect;

private:
    QRect Usable(ZYBDlgRect const& wish) const
    {
        constexpr QMargins decoration(8, 32, 8, 8);
        QScreen const* wishedScreen = QGuiApplication::screenAt({wish.x, wish.y});
        // A corner that lies on no screen falls back to the dialog's own screen. The margins leave
        // room for the title bar and borders, which setGeometry does not count.
        QRect const room = (wishedScreen ? wishedScreen : screen())->availableGeometry() - decoration;
        // The room wins over the least size, so std::clamp below gets its bounds in order. In a
        // room 1904 wide from x = 8, a wish of x = 1800 and width 400 moves to 8 + 1904 - 400 =
        // 1512.
        QSize const size = QSize(wish.width, wish.height).expandedTo(minimumSizeHint()).boundedTo(room.size());
        return {{std::clamp(wish.x, room.x(), room.x() + room.width() - size.width()),
                 std::clamp(wish.y, room.y(), room.y() + room.height() - size.height())},
                size};
    }
};

// ZYBDlgPeer::Place reads these factors, so set them before the widget is placed: a horizontal one
// stretches the column, a vertical one lets the widget fill its cell.
void TakeSpareSpace(QWidget& widget, Qt::Orientations directions)
{
    QSizePolicy policy = widget.sizePolicy();
    policy.setHorizontalStretch(directions.testFlag(Qt::Horizontal));
    policy.setVerticalStretch(directions.testFlag(Qt::Vertical));
    widget.setSizePolicy(policy);
}

} // namespace

ZYBDlgFrame::ZYBDlgFrame(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/) : ZYBDialog(parent, name)
{
    GetPeer().Create<QWidget>();
}

ZYBDlgFrame::ZYBDlgFrame(ZYBDlgFrame const& other) : ZYBDialog(other)
{
    GetPeer().Create<QWidget>();
}

ZYBDlgToolsOptionsFrame::ZYBDlgToolsOptionsFrame(ZYBDialog* parent, ZYBString const& name, ZYBString const& icon,
                                                 ZYBDlgStyle style)
    : ZYBDialog(parent, name)
{
    constexpr int iconColumnWidth = 32;
    ZYBDlgPeer& peer = GetPeer();
    auto* block = peer.Create<QWidget>();
    TakeSpareSpace(*block, Qt::Horizontal);

    QGridLayout& grid = peer.Grid();
    grid.setContentsMargins(0, 0, 0, 8);
    grid.setVerticalSpacing(4);
    grid.setHorizontalSpacing(0);
    grid.setColumnMinimumWidth(0, iconColumnWidth);
    peer.StretchColumn(1, true);

    auto* heading = new Heading(block);
    peer.UseAsTitle(heading);
    grid.addWidget(heading, 0, 0, 1, 2);

    if (!(style & ZYBDlgStyles::WithoutIcon)) {
        auto* picture = new ZYBQtLabel(block);
        picture->ShowIcon(ToQt(icon));
        grid.addWidget(picture, 1, 0, Qt::AlignTop | Qt::AlignLeft);
    }

    _options = new ZYBDlgFrame(this, name + "Options", ZYBDlgStyles::GridFrame);
    if (_options)
        _options->SetGridConstraints(1, 1, 1, 1, ZYBDlgAttach::Cell);
}

ZYBDlgContainer::ZYBDlgContainer(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/)
    : ZYBDialog(parent, name)
{
    auto* area = GetPeer().Create<Scroller>();
    TakeSpareSpace(*area, Qt::Horizontal | Qt::Vertical);
    area->setFrameShape(QFrame::NoFrame);
    GetPeer().UseAsContent(area->widget());
}

ZYBDlgDialog::ZYBDlgDialog(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style) : ZYBDialog(parent, name)
{
    auto* dialog = GetPeer().Create<SubDialog>();
    GetPeer().UseAsContent(dialog->content);
    if (style & ZYBDlgStyles::FitContent) {
        constexpr int roomForWindowTitle = 320;
        dialog->content->setMinimumWidth(roomForWindowTitle);
        // The layout now fixes the window to its size hint, so the user cannot resize it and it
        // follows its content.
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    dialog->closing = [this](ZYBNotification* notification) { SendNotification(notification); };
    // Goes to Close directly rather than through reject, which would report the window's close box
    // instead of the button.
    QObject::connect(dialog->buttons, &QDialogButtonBox::rejected, dialog,
                     [dialog] { dialog->Close(&closeButtonPushed); });
}

ZYBNotification* ZYBDlgDialog::GetDiaCLOSENotification() const
{
    return &closeButtonPushed;
}

ZYBNotification* ZYBDlgDialog::GetWindCloseNotification() const
{
    return &windowClosed;
}

ZYBDlgRect ZYBDlgDialog::GetRectDimensions() const
{
    QRect const rect = GetPeer().Widget()->geometry();
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

void ZYBDlgDialog::SetRectDimensions(ZYBDlgRect const& rect)
{
    // Only stored: it applies each time the dialog goes from hidden to shown, and does not move
    // one that is already open.
    GetPeer().Widget<SubDialog>()->wishedRect = rect;
}
