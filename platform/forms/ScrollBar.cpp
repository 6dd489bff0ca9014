#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace vb {

namespace {
QScrollBar* bar(QWidget* w) { return static_cast<QScrollBar*>(w); }

// Qt inverts a scroll bar's keys (Right would lower the value). A
// horizontal bar here moves as the classic runtime's does: Right and Down
// add the small change, Left and Up take it away, Page Down and Page Up
// the large one, Home and End go to the ends.
class HorizontalBar : public QScrollBar {
public:
    explicit HorizontalBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QScrollBar::keyPressEvent(e);
        switch (e->key()) {
            case Qt::Key_Right:
            case Qt::Key_Down: return triggerAction(SliderSingleStepAdd);
            case Qt::Key_Left:
            case Qt::Key_Up: return triggerAction(SliderSingleStepSub);
            case Qt::Key_PageDown: return triggerAction(SliderPageStepAdd);
            case Qt::Key_PageUp: return triggerAction(SliderPageStepSub);
            case Qt::Key_Home: return triggerAction(SliderToMinimum);
            case Qt::Key_End: return triggerAction(SliderToMaximum);
            default: return QScrollBar::keyPressEvent(e);
        }
    }
};
}  // namespace

HScrollBar::HScrollBar(Form& form, Control* container, Integer index) : Control(form, container, index) {
    auto* b = new HorizontalBar(ParentWidget());
    // Without tracking, valueChanged comes for arrow and trough clicks and
    // when a drag ends; sliderMoved comes while the thumb is dragged.
    b->setTracking(false);
    QObject::connect(b, &QScrollBar::sliderMoved, [this](int v) {
        Guard([this, v] { UserValue(static_cast<Integer>(v), true); });
    });
    QObject::connect(b, &QScrollBar::valueChanged, [this](int v) {
        Guard([this, v] { UserValue(static_cast<Integer>(v), false); });
    });
    AttachWidget(b);
    sync();
}

void HScrollBar::sync() {
    if (!widget_) return;
    const QSignalBlocker block(widget_);
    bar(widget_)->setRange(std::min(min_, max_), std::max(min_, max_));
    bar(widget_)->setSingleStep(small_);
    bar(widget_)->setPageStep(large_);
    bar(widget_)->setValue(value_);
}

void HScrollBar::Min(Integer v) {
    min_ = v;
    const Integer old = value_;
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    sync();
    if (value_ != old && Change) Change(index_);
}

void HScrollBar::Max(Integer v) {
    max_ = v;
    const Integer old = value_;
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    sync();
    if (value_ != old && Change) Change(index_);
}

void HScrollBar::Value(Integer v) {
    if (v < std::min(min_, max_) || v > std::max(min_, max_)) Raise(err::InvalidPropertyValue);
    if (v == value_) return;
    value_ = v;
    sync();
    if (Change) Change(index_);
}

void HScrollBar::SmallChange(Integer v) {
    if (v < 1) Raise(err::InvalidPropertyValue);
    small_ = v;
    sync();
}

void HScrollBar::LargeChange(Integer v) {
    if (v < 1) Raise(err::InvalidPropertyValue);
    large_ = v;
    sync();
}

void HScrollBar::UserValue(Integer v, bool dragging) {
    if (dragging) {
        // Value follows the thumb; Change comes when it is let go.
        value_ = v;
        if (Scroll) Scroll(index_);
        return;
    }
    // Arrow and trough clicks, and the end of a drag.
    value_ = v;
    if (Change) Change(index_);
}

}  // namespace vb
