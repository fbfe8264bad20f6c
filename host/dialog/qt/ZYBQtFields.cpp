#include <host/dialog/qt/ZYBQtFields.h>

#include <QApplication>
#include <QLineEdit>

ZYBQtSpinBox::ZYBQtSpinBox(QWidget* parent) : ZYBQtWheelSafe(parent)
{
    setKeyboardTracking(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QDoubleSpinBox::valueChanged, this, &ZYBQtSpinBox::Report);
    connect(this, &QDoubleSpinBox::editingFinished, this, &ZYBQtSpinBox::FinishTyping);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        _typing = true;
        _typedValidNumber = hasAcceptableInput();
    });
}

void ZYBQtSpinBox::SetVisibleDigits(int digits)
{
    _visibleDigits = digits;
    updateGeometry();
}

void ZYBQtSpinBox::FinishTyping()
{
    interpretText();
    // Qt is silent when the number typed is the one that was shown, but that one may have been rounded.
    if (std::exchange(_typing, false) && _typedValidNumber)
        Report();
}

void ZYBQtSpinBox::Report()
{
    _typing = false;
    {
        // Qt rounds a value that is set or typed, but not the sum of a step.
        QSignalBlocker const silence(this);
        setValue(value());
    }
    entered(value());
}

QSize ZYBQtSpinBox::sizeHint() const
{
    constexpr int fewestDigits = 5;
    constexpr int frameAndArrows = 28;
    // Room for a sign or a decimal point, and for a unit, so that all fields of a column are alike.
    QString const sample = QString(std::max(_visibleDigits, fewestDigits), '0') + ". mm";
    return {fontMetrics().horizontalAdvance(sample) + frameAndArrows, QDoubleSpinBox::sizeHint().height()};
}

QString ZYBQtSpinBox::textFromValue(double value) const
{
    QLocale format = locale();
    format.setNumberOptions(QLocale::OmitGroupSeparator);
    return format.toString(value, 'f', QLocale::FloatingPointShortest);
}

QValidator::State ZYBQtSpinBox::validate(QString& text, int& position) const
{
    // Qt would drop the mark that is not the locale's own, and the digits would run together.
    for (QChar const mark : {u'.', u','})
        text.replace(mark, locale().decimalPoint());
    return QDoubleSpinBox::validate(text, position);
}

void ZYBQtSpinBox::keyPressEvent(QKeyEvent* event)
{
    bool const endsTyping = _typing && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    QDoubleSpinBox::keyPressEvent(event);
    if (endsTyping) // the user wants to see the number taken, not the window closed
        event->accept();
}

ZYBQtScrollArea::ZYBQtScrollArea(QWidget* parent)
    : QScrollArea(parent),
      _following(connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); }))
{
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(new QWidget);
}

ZYBQtScrollArea::~ZYBQtScrollArea()
{
    disconnect(_following); // the focus moves while the base destroys the content
}

void ZYBQtScrollArea::Follow(QWidget* focus)
{
    if (!focus || focus->window() != window())
        return;
    // Nothing may move under a click, nor when the window only gets its focus back, which a click may be doing.
    bool const moved = std::exchange(_lastFocus, focus) != focus;
    if (!moved || QApplication::mouseButtons() != Qt::NoButton || !widget()->isAncestorOf(focus))
        return;
    // ensureWidgetVisible would be content with a field's text cursor.
    QPoint const centre = focus->mapTo(widget(), focus->rect().center());
    ensureVisible(centre.x(), centre.y(), focus->width() / 2, focus->height());
}

void FinishTyping(QWidget const& window)
{
    for (QDoubleSpinBox* field : window.findChildren<QDoubleSpinBox*>())
        if (auto* spinBox = dynamic_cast<ZYBQtSpinBox*>(field))
            spinBox->FinishTyping();
}
