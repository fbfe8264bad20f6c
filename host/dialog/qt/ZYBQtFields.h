#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPointer>
#include <QScrollArea>
#include <QWheelEvent>

#include <functional>

/// Leaves the wheel to the page unless the field has the focus, so that scrolling never changes a setting.
template <class Field>
class ZYBQtWheelSafe : public Field
{
public:
    explicit ZYBQtWheelSafe(QWidget* parent) : Field(parent) { this->setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (this->hasFocus())
            Field::wheelEvent(event);
        else
            event->ignore();
    }
};

/// A number field that reports what the user enters, once it is complete, and nothing else. In every locale both
/// "." and "," are the decimal mark.
class ZYBQtSpinBox : public ZYBQtWheelSafe<QDoubleSpinBox>
{
public:
    explicit ZYBQtSpinBox(QWidget* parent);

    std::function<void(double shown)> entered;

    int VisibleDigits() const { return _visibleDigits; }
    void SetVisibleDigits(int digits);
    /// Takes the text being typed as complete.
    void FinishTyping();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QString textFromValue(double value) const override;
    QValidator::State validate(QString& text, int& position) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Report();

    int _visibleDigits = 0;
    bool _typing = false;
    bool _typedValidNumber = false;
};

/// A scroll area that brings the focused control into view, wherever the focus came from.
class ZYBQtScrollArea : public QScrollArea
{
public:
    explicit ZYBQtScrollArea(QWidget* parent);
    ~ZYBQtScrollArea() override;

private:
    void Follow(QWidget* focus);

    QMetaObject::Connection _following;
    QPointer<QWidget> _lastFocus;
};

/// Takes whatever is being typed in the window as complete.
void FinishTyping(QWidget const& window);
