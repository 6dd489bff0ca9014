#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

#include "platform/drawing/detail/QtFont.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/detail/FormWidget.h"
#include "platform/forms/detail/KeyRouting.h"
#include "platform/forms/detail/QtInput.h"
#include "platform/forms/detail/Runtime.h"
#include "platform/forms/detail/WidgetHooks.h"

namespace vb {

Control::Control(Form& form, Control* container, Integer index)
    : form_(form), container_(container), index_(index), font_(form.Font()) {
    // A control placed on a form starts with the form's font, as designed controls do.
    form_.AddControl(this);
}

Control::~Control() {
    // Deleting the widget below sends it events (losing the focus); the
    // derived control, whose handlers they would reach, is gone already.
    dying_ = true;
    form_.RemoveControl(this);
    // The widget may be gone already with its container's.
    delete widget_;
}

void Control::Move(Long left, Long top, Long width, Long height) {
    left_ = left;
    top_ = top;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    Relayout();
}

void Control::Relayout() {
    if (widget_)
        widget_->setGeometry(TwipsToPixels(left_), TwipsToPixels(top_), TwipsToPixels(width_), TwipsToPixels(height_));
}

void Control::Visible(Boolean b) {
    visible_ = b ? True : False;
    if (widget_) widget_->setVisible(b != 0);
}

bool Control::ShownOnScreen() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

void Control::Enabled(Boolean b) {
    enabled_ = b ? True : False;
    if (widget_) widget_->setEnabled(b != 0);
}

void Control::FontChanged() {
    ownFont_ = true;
    ApplyFont();
}

void Control::FormFontChanged() {
    if (ownFont_ || font_ == form_.Font()) return;
    font_ = form_.Font();
    ApplyFont();
}

void Control::ApplyFont() {
    if (widget_) widget_->setFont(ToQFont(font_));
}

void Control::SetFocus() {
    if (!CanFocus() || !enabled_ || !ShownOnScreen()) Raise(err::InvalidProcedureCall);
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

Integer Control::TabIndex() const {
    if (!CanFocus()) Raise(err::NotSupported);
    return form_.TabPosition(this);
}

void Control::TabIndex(Integer v) {
    if (!CanFocus()) Raise(err::NotSupported);
    form_.MoveInTabOrder(this, v);
}

void Control::ZOrder(Integer position) {
    if (position != 0 && position != 1) Raise(err::InvalidPropertyValue);
    if (!widget_) return;
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

void Control::PaintForeColor(Long fore) {
    if (!widget_) return;
    QPalette p = widget_->palette();
    const QColor text = ToQColor(fore);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::ButtonText, text);
        p.setColor(g, QPalette::Text, text);
    }
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, r, ToQColor(0x80000011));  // the system's grey text
    widget_->setPalette(p);
}

void Control::PaintBackColor(Long back) {
    if (!widget_) return;
    QPalette p = widget_->palette();
    const QColor face = ToQColor(back);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Base, face);
    widget_->setPalette(p);
}

void Control::DeliverMouseMoves(MouseEvent* event) {
    if (!widget_) return;
    widget_->setMouseTracking(true);
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    new EventHook(widget_, [this, event](QEvent* e) {
        if (e->type() != QEvent::MouseMove) return false;
        const auto* m = static_cast<QMouseEvent*>(e);
        const QPointF at = m->position();
        const Integer button = ButtonState(m->buttons()), shift = ShiftState(m->modifiers());
        Guard([&] {
            if (*event)
                (*event)(index_, button, shift, static_cast<Single>(at.x() * TwipsPerPixel),
                         static_cast<Single>(at.y() * TwipsPerPixel));
        });
        return false;  // the widget's own handling (a drag selecting text) goes on
    });
}

void Control::DeliverGotFocus(Event* event) {
    if (!widget_) return;
    new EventHook(widget_, [this, event](QEvent* e) {
        if (e->type() == QEvent::FocusIn)
            Guard([&] {
                if (*event) (*event)(index_);
            });
        return false;
    });
}

bool Control::HasFocus() const { return widget_ && widget_->hasFocus(); }

void Control::Guard(const std::function<void()>& f) const {
    if (dying_) return;
    runtime::Entry(&form_, f);
}

QWidget* Control::ParentWidget() const {
    if (container_ && container_->Widget()) return container_->Widget();
    return form_.Window()->Client();
}

void Control::AttachWidget(QWidget* w) {
    widget_ = w;
    QObject::connect(w, &QObject::destroyed, [this] { widget_ = nullptr; });
    if (w->parentWidget() != ParentWidget()) w->setParent(ParentWidget());
    w->setFont(ToQFont(font_));
    w->setEnabled(enabled_ != 0);
    if (CanFocus()) {
        // Called from the control's own constructor, so CanFocus is the
        // control's kind's: only these take a place in the tab order.
        form_.AddToTabOrder(this);
        w->setFocusPolicy(Qt::StrongFocus);
        new EventHook(w, [this, w](QEvent* e) {
            if (e->type() != QEvent::KeyPress || runtime::ControlKeyDepth() > 0) return false;
            bool used = false;
            Guard([&] { used = RouteKey(form_, this, *static_cast<QKeyEvent*>(e)); });
            if (used) {
                e->accept();
                return true;
            }
            // The widget's own handling, marked so that the form, where an
            // ignored key goes next, does not take it a second time.
            const runtime::ControlKey mark;
            QCoreApplication::sendEvent(w, e);
            e->accept();  // it went as far as it should
            return true;
        });
    } else {
        w->setFocusPolicy(Qt::NoFocus);
    }
    Relayout();
    w->setVisible(visible_ != 0);
}

}  // namespace vb
