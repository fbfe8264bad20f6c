#include <host/viewer/ZYB2DViewer.h>

#include <host/dialog/qt/ZYBDlgPeer.h>
#include <host/viewer/qt/ZYBCanvas.h>

#include <QMouseEvent>

ZYB_DEFINE_CLASS(ZYB2DManipulator, ZYBBaseUnknown, "Host")

namespace {
ZYBNotification manipulated{"ZYBManipulate"};
}

char const* ZYBManipulator::GetZYBManipulate()
{
    return manipulated.name;
}

ZYB2DManipulator::ZYB2DManipulator(ZYBCommand* /*father*/, ZYBString const& name, ZYB2DRep* rep,
                                   ManipulationStyle translation, ManipulationStyle /*rotation*/)
    : ZYBManipulator(name), _rep(rep), _translation(translation)
{}

ZYBMathPoint2D ZYB2DManipulator::GetGrip() const
{
    auto const* marker = dynamic_cast<ZYB2DPointRep const*>(_rep);
    return marker ? ZYBMathPoint2D{marker->GetPoint().x, marker->GetPoint().y} : _position.GetOrigin();
}

void ZYB2DManipulator::DragTo(ZYBMathPoint2D const& point)
{
    if (_translation == ManipulationStyle::AlongX)
        _position.SetOrigin({point.x, _position.GetOrigin().y});
    SendNotification(&manipulated);
}

class ZYBViewer::View : public QWidget
{
public:
    explicit View(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

    std::vector<ZYB2DRep const*> reps;
    std::weak_ptr<ZYBManipulator*> handle;
    QColor background = Qt::white;
    QRectF window{0, 0, 1, 1};

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), background);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));

        QColor const ink = background.lightness() > 127 ? QColor(0x30, 0x36, 0x3d) : QColor(Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(ink);
        painter.setBrush(ink);
        ZYBCanvas canvas(painter, ModelToPixels(), palette().color(QPalette::Active, QPalette::Highlight));
        for (ZYB2DRep const* rep : reps)
            rep->Draw(canvas);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        _dragging = event->button() == Qt::LeftButton && IsOnHandle(event->position());
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        auto const manipulator = handle.lock();
        if (_dragging && manipulator) {
            QPointF const point = ModelToPixels().inverted().map(event->position());
            (*manipulator)->DragTo({point.x(), point.y()});
        } else {
            setCursor(IsOnHandle(event->position()) ? Qt::SizeHorCursor : Qt::ArrowCursor);
        }
    }

    void mouseReleaseEvent(QMouseEvent* /*event*/) override { _dragging = false; }

private:
    QTransform ModelToPixels() const
    {
        return QTransform::fromTranslate(-window.left(), -window.bottom()) *
               QTransform::fromScale(width() / window.width(), -height() / window.height());
    }

    bool IsOnHandle(QPointF const& pixel) const
    {
        constexpr double reach = 14;
        auto const manipulator = handle.lock();
        if (!manipulator)
            return false;
        auto const [x, y] = (*manipulator)->GetGrip();
        return QLineF(pixel, ModelToPixels().map(QPointF(x, y))).length() <= reach;
    }

    bool _dragging = false;
};

ZYBViewer::ZYBViewer(ZYBDialog* parent, ZYBString const& name) : ZYBDialog(parent, name)
{
    GetPeer().Create<View>();
}

ZYBViewer::View& ZYBViewer::GetView() const
{
    return *GetPeer().Widget<View>();
}

void ZYBViewer::AddRep(ZYB2DRep* rep)
{
    GetView().reps.push_back(rep);
    Draw();
}

void ZYBViewer::RemoveRep(ZYB2DRep* rep)
{
    std::erase(GetView().reps, rep);
}

void ZYBViewer::SetBackgroundColor(float red, float green, float blue, int /*flags*/)
{
    GetView().background = QColor(qRound(red), qRound(green), qRound(blue));
    Draw();
}

void ZYBViewer::SetManipulatorToActive(ZYBManipulator* manipulator)
{
    GetView().handle = manipulator->_self;
}

void ZYBViewer::Draw()
{
    GetView().update();
}

ZYB2DViewer::ZYB2DViewer(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/, int width, int height,
                         int /*flags*/)
    : ZYBViewer(parent, name)
{
    GetView().setFixedSize(QSize(width, height) * GetView().fontMetrics().height() / 4);
}

void ZYB2DViewer::ReframeOn(float left, float right, float bottom, float top)
{
    GetView().window = QRectF(left, bottom, right - left, top - bottom);
    Draw();
}
