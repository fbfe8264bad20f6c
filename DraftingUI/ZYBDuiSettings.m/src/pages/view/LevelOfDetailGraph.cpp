#include "pages/view/LevelOfDetailGraph.h"

#include "form/Form.h"

namespace drafting {
namespace {

constexpr int pointCount = 75;
constexpr float extent = pointCount;
constexpr float curveOffset = 10;
constexpr float curveFactor = (extent - curveOffset) / (extent * extent);
constexpr double widthOfLevel = 5;

constexpr int viewerSize = 85;
constexpr float windowLow = -5, windowHigh = 85;

constexpr ZYBMathPoint2Df OnCurve(float x)
{
    return {x, x * curveFactor * x + curveOffset};
}

constexpr ZYBMathPoint2Df PointOf(int level)
{
    return OnCurve(static_cast<float>(widthOfLevel * level));
}

} // namespace

LevelOfDetailGraph::LevelOfDetailGraph(Place const& place, Setting<int>& level, bool withHandle)
    : WidgetControl(place, place.Create<ZYB2DViewer>(ZYBDlgStyles::Standard, viewerSize, viewerSize, 0)), _level(level),
      _bag(_widget ? new ZYB2DBagRep : nullptr)
{
    if (!_bag)
        return;
    BuildViewerHRVLOD();
    if (withHandle)
        BuildHandle();
}

LevelOfDetailGraph::~LevelOfDetailGraph()
{
    if (_bag) {
        _widget->RemoveRep(_bag);
        _bag->Destroy();
    }
    if (_widget)
        _widget->EndRemoveReps();
    if (_handle)
        _handle->Destroy();
}

template <class Rep, class... Arguments>
Rep* LevelOfDetailGraph::Draw(Arguments const&... arguments)
{
    auto* rep = new Rep(arguments...);
    if (rep)
        _bag->AddChild(*rep);
    return rep;
}

void LevelOfDetailGraph::BuildViewerHRVLOD()
{
    _widget->AddRep(_bag);
    _widget->SetBackgroundColor(255, 255, 255, 1);
    _widget->ReframeOn(windowLow, windowHigh, windowLow, windowHigh);

    using Vector = std::array<float, 2>;
    auto const drawAxis = [this](Vector end) { Draw<ZYB2DLineRep>(std::array{0.0F, 0.0F, end[0], end[1]}.data()); };
    auto const drawArrow = [this](Vector tip, Vector direction) {
        Draw<ZYB2DArrowSymbolRep>(tip.data(), direction.data(), 3.0F, 0.35F, ZYBSymbolType::FilledArrow, 0);
    };
    auto const drawCaption = [this](Vector position, char const* key, ZYBAnchorPoint anchor) {
        Draw<ZYB2DAnnotationTextRep>(position.data(), _form.Message(key), anchor, 0.0F, 0, nullptr, nullptr);
    };
    drawAxis({extent, 0});
    drawAxis({0, extent});
    drawArrow({0, extent}, {0, 1});
    drawCaption({5, extent}, "YGraph", ZYBAnchorPoint::TopLeft);
    drawArrow({extent, 0}, {1, 0});
    drawCaption({extent, 4}, "XGraph", ZYBAnchorPoint::BaseRight);

    for (int x = 1; x <= pointCount; ++x)
        Draw<ZYB2DPointRep>(OnCurve(static_cast<float>(x)), ZYBSymbolType::Dot);

    _cursor = Draw<ZYB2DPointRep>(PointOf(_level.Value()), ZYBSymbolType::Disc);
    if (_cursor)
        _cursor->SetHighlightMode(1, 0);
}

void LevelOfDetailGraph::BuildHandle()
{
    using Style = ZYBManipulator::ManipulationStyle;
    _handle = new ZYB2DManipulator(&_form.Page(), "GraphCursor", _cursor, Style::AlongX, Style::None);
    if (!_handle)
        return;
    auto const [x, y] = PointOf(_level.Value());
    ZYBMathAxis2D position;
    position.SetOrigin({x, y});
    _handle->SetPosition(position);
    _widget->SetManipulatorToActive(_handle);
    _form.Listen(_handle, ZYBManipulator::GetZYBManipulate());
}

void LevelOfDetailGraph::Show()
{
    if (!_cursor)
        return;
    _cursor->Modify(PointOf(_level.Value()));
    _widget->Draw();
}

bool LevelOfDetailGraph::Take(ZYBCommand* sender)
{
    if (!_handle || sender != _handle || !sender->IsAKindOf(ZYB2DManipulator::ClassName()))
        return false;
    double const x = _handle->GetPosition().GetOrigin().x;
    _level.Store(std::clamp(TruncateToInt(x / widthOfLevel + 0.5), lowest, highest));
    Show();
    return true;
}

} // namespace drafting
