#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace vb {

namespace {
QScrollBar* bar(QWidget* w) { return static_cast<QScrollBar*>(w); }
}  // namespace

HScrollBar::HScrollBar(Form& form, Control* container, Integer index) : Control(form, container, index) {
    auto* b = new QScrollBar(Qt::Horizontal, ParentWidget());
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
