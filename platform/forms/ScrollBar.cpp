#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace vb {

namespace {
QScrollBar* bar(QWidget* w) { return static_cast<QScrollBar*>(w); }

// A horizontal bar whose keys go the way the savers' dialogs expect: Right
// and Down add the small change, Left and Up subtract it, Page Down and Page
// Up the large change, Home and End go to Min and Max. Qt inverts the keys
// of a scroll bar (so that they scroll a document), which would turn Right
// into a smaller value.
class ScrollBarWidget : public QScrollBar {
public:
    explicit ScrollBarWidget(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        SliderAction action = SliderNoAction;
        switch (e->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: action = SliderSingleStepAdd; break;
        case Qt::Key_Left:
        case Qt::Key_Up: action = SliderSingleStepSub; break;
        case Qt::Key_PageDown: action = SliderPageStepAdd; break;
        case Qt::Key_PageUp: action = SliderPageStepSub; break;
        case Qt::Key_Home: action = SliderToMinimum; break;
        case Qt::Key_End: action = SliderToMaximum; break;
        default: QScrollBar::keyPressEvent(e); return;
        }
        triggerAction(action);
        e->accept();
    }
};
}  // namespace

HScrollBar::HScrollBar(Form& form, Control* container, Integer index) : Control(form, container, index) {
    auto* b = new ScrollBarWidget(ParentWidget());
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
