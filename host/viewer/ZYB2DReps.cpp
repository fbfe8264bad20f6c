#include <host/viewer/ZYB2DReps.h>

#include <host/dialog/qt/ZYBDlgPeer.h>
#include <host/viewer/qt/ZYBCanvas.h>

#include <cmath>

void ZYB2DBagRep::Draw(ZYBCanvas& canvas) const
{
    for (auto const& child : _children) {
        canvas.painter.save();
        child->Draw(canvas);
        canvas.painter.restore();
    }
}

void ZYB2DLineRep::Draw(ZYBCanvas& canvas) const
{
    canvas.painter.drawLine(canvas.ToPixels(_from), canvas.ToPixels(_to));
}

ZYB2DArrowSymbolRep::ZYB2DArrowSymbolRep(float const* position, float const* direction, float length, float halfAngle,
                                         ZYBSymbolType /*symbol*/, int /*flags*/)
    : _tip{position[0], position[1]}, _heading(std::atan2(direction[1], direction[0])), _length(length),
      _halfAngle(halfAngle)
{}

void ZYB2DArrowSymbolRep::Draw(ZYBCanvas& canvas) const
{
    auto const barb = [&](float angle) {
        return canvas.ToPixels({_tip.x - _length * std::cos(angle), _tip.y - _length * std::sin(angle)});
    };
    canvas.painter.drawPolygon(
        QPolygonF{canvas.ToPixels(_tip), barb(_heading - _halfAngle), barb(_heading + _halfAngle)});
}

ZYB2DAnnotationTextRep::ZYB2DAnnotationTextRep(float const* position, ZYBUnicodeString text, ZYBAnchorPoint anchor,
                                               float /*angle*/, int /*flags*/, ZYBGraphicAttributeSet const* /*look*/,
                                               ZYBGraphicAttributeSet const* /*frame*/)
    : _position{position[0], position[1]}, _text(std::move(text)), _anchor(anchor)
{}

void ZYB2DAnnotationTextRep::Draw(ZYBCanvas& canvas) const
{
    QString const text = ToQt(_text);
    QFontMetricsF const metrics(canvas.painter.font());
    QPointF const toBaseLeft = _anchor == ZYBAnchorPoint::TopLeft ? QPointF(0, metrics.capHeight())
                                                                  : QPointF(-metrics.horizontalAdvance(text), 0);
    canvas.painter.drawText(canvas.ToPixels(_position) + toBaseLeft, text);
}

void ZYB2DPointRep::Draw(ZYBCanvas& canvas) const
{
    QPointF const centre = canvas.ToPixels(_point);
    if (!canvas.painter.viewport().toRectF().contains(centre))
        return;
    double const radius = _symbol == ZYBSymbolType::Disc ? 7 : 1.3;
    canvas.painter.setPen(Qt::NoPen);
    if (IsHighlighted())
        canvas.painter.setBrush(canvas.highlight);
    canvas.painter.drawEllipse(centre, radius, radius);
}
