// Picture boxes, image controls and line controls.
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/drawing/detail/PictureImage.h"
#include "platform/drawing/detail/SurfaceImages.h"
#include "platform/forms/detail/QtInput.h"
#include "platform/forms/detail/WidgetHooks.h"

namespace vb {

namespace {

// A widget that paints through a function and reports clicks and moves.
class PaintedWidget : public QWidget {
public:
    // An unset callback makes the matching event be ignored, so the parent widget gets it instead.
    std::function<void(QPainter&, const QRect&)> paint;
    std::function<void()> click;
    std::function<void(QMouseEvent*)> move;

    explicit PaintedWidget(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!paint) return;
        QPainter p(this);
        paint(p, e->rect());
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The press is accepted when a click or move handler exists, so the release and later
        // moves come back to this widget.
        if (click || move)
            e->accept();
        else
            e->ignore();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!click) {
            e->ignore();
            return;
        }
        // Click fires only when the button is released inside the widget, so dragging off the
        // widget before release drops the click.
        if (rect().contains(e->position().toPoint())) click();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (move)
            move(e);
        else
            e->ignore();
    }
};

// Border width in pixels for BorderStyle 1; the client area is inset by this much on every side.
constexpr int PictureBorderPx = 1;

}  // namespace

// ---- PictureBox -----------------------------------------------------------

PictureBox::PictureBox(Form& form, Control* container, Integer index) : Control(form, container, index) {
    auto* w = new PaintedWidget(ParentWidget());
    // Qt does not clear the background before paint; the paint draws the image over the client
    // area and the border line around it.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    w->paint = [this](QPainter& p, const QRect& r) {
        const int b = borderStyle_ ? PictureBorderPx : 0;
        const QRect client(b, b, ClientWidthPixels(), ClientHeightPixels());
        // Image pixel (0,0) sits at (b,b), so the source rectangle is the target shifted back by
        // b. Example: with b = 1 and a repaint of (0,0,10,10), area is (1,1,9,9) and the source is
        // (0,0,9,9).
        const QRect area = r & client;
        if (!area.isEmpty()) p.drawImage(area.topLeft(), detail::ImagesOf(*this).shown, area.translated(-b, -b));
        if (b) {
            p.setPen(Qt::black);
            p.drawRect(widget_->rect().adjusted(0, 0, -1, -1));
        }
    };
    w->click = [this] {
        Guard([this] {
            if (Click) Click(index_);
        });
    };
    onDirty = [this] {
        if (widget_) {
            const int b = borderStyle_ ? PictureBorderPx : 0;
            // TakeDirty gives the changed part in image coordinates; shifting it by the border
            // turns it into widget coordinates.
            widget_->update(detail::TakeDirty(*this).translated(b, b));
        }
    };
    AttachWidget(w);
}

void PictureBox::Move(Long left, Long top, Long width, Long height) {
    Control::Move(left, top, width, height);
    const int b = borderStyle_ ? PictureBorderPx : 0;
    // The client size is the outer size minus two borders, never below 0. Example: a
    // 100-pixel-wide box with a border gets a 98-pixel client.
    SetClientSizePixels(std::max(0, TwipsToPixels(width_) - 2 * b), std::max(0, TwipsToPixels(height_) - 2 * b));
}

void PictureBox::BorderStyle(Integer s) {
    // Only 0 and 1 are accepted; other values raise before anything changes.
    if (s != 0 && s != 1) Raise(err::InvalidPropertyValue);
    borderStyle_ = s;
    // Moving again recomputes the client size for the new border width.
    Move(left_, top_, width_, height_);
    if (widget_) widget_->update();
}

void PictureBox::Picture(const vb::Picture& picture) {
    // The picture becomes the background that Cls brings back.
    detail::SurfaceImages& images = detail::ImagesOf(*this);
    // The picture is drawn into both the persistent image and the shown image. A null image, one
    // with no size yet, is skipped.
    for (QImage* target : {&images.persistent.pixels(), &images.shown}) {
        if (target->isNull()) continue;
        QPainter p(target);
        p.drawImage(0, 0, detail::ImageOf(picture));
    }
    detail::ChangedAll(*this);
}

Long PictureBox::hDC() { return detail::RegisterDC(*this); }

// ---- Image ----------------------------------------------------------------

Image::Image(Form& form, Control* container, Integer index) : Control(form, container, index) {
    auto* w = new PaintedWidget(ParentWidget());
    w->paint = [this](QPainter& p, const QRect& r) {
        if (picture_.Empty()) return;
        const QImage& img = detail::ImageOf(picture_);
        // Only what lies inside the container is ever seen. A control grown
        // far beyond it scales just that part, never its whole picture.
        QRect visible = r & widget_->rect();
        // The visible part is clipped to the parent's rectangle, expressed in this widget's
        // coordinates.
        if (QWidget* parent = widget_->parentWidget()) visible &= parent->rect().translated(-widget_->pos());
        if (visible.isEmpty()) return;
        if (!stretch_) {
            p.drawImage(visible.topLeft(), img, visible);
            return;
        }
        // Source pixels per widget pixel. Example: a 200-pixel image in a 100-pixel widget gives
        // sx = 2, so the visible part (10,0,20,5) reads the source (20,0,40,10).
        const double sx = double(img.width()) / widget_->width(), sy = double(img.height()) / widget_->height();
        p.drawImage(QRectF(visible), img,
                    QRectF(visible.x() * sx, visible.y() * sy, visible.width() * sx, visible.height() * sy));
    };
    w->click = [this] {
        Guard([this] {
            if (Click) Click(index_);
        });
    };
    w->move = [this](QMouseEvent* e) {
        const QPointF pos = e->position();
        // The button and shift state are read from the event here, so the guarded lambda copies
        // only plain values.
        const Integer button = ButtonState(e->buttons());
        const Integer shift = ShiftState(e->modifiers());
        Guard([this, pos, button, shift] {
            // In the form's scale, from the control's corner.
            const Single x = static_cast<Single>(form_.FromPixelX(pos.x()) - form_.FromPixelX(0));
            const Single y = static_cast<Single>(form_.FromPixelY(pos.y()) - form_.FromPixelY(0));
            if (MouseMove) MouseMove(index_, button, shift, x, y);
        });
    };
    // Mouse tracking makes MouseMove arrive with no button held.
    w->setMouseTracking(true);
    AttachWidget(w);
}

void Image::Picture(const vb::Picture& picture) {
    picture_ = picture;
    // Without stretching the control takes the picture's size.
    if (!stretch_ && !picture.Empty())
        Move(left_, top_, picture.Width() * TwipsPerPixel, picture.Height() * TwipsPerPixel);
    if (widget_) widget_->update();
}

void Image::Stretch(Boolean b) {
    stretch_ = b ? True : False;
    // Changing Stretch does not resize the control; only the painting changes.
    if (widget_) widget_->update();
}

// ---- LineControl ----------------------------------------------------------

LineControl::LineControl(Form& form, Control* container, Integer index) : Control(form, container, index) {
    auto* w = new PaintedWidget(ParentWidget());
    // Mouse events pass through the line to whatever lies under it.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->paint = [this](QPainter& p, const QRect&) {
        // The endpoints are in container pixels; subtracting the widget's position gives widget
        // coordinates. Equal endpoints are drawn as a single point.
        const QPoint origin = widget_->pos();
        const QPoint a(TwipsToPixels(x1_), TwipsToPixels(y1_));
        const QPoint b(TwipsToPixels(x2_), TwipsToPixels(y2_));
        p.setPen(QPen(ToQColor(color_), 1));
        if (a == b)
            p.drawPoint(a - origin);
        else
            p.drawLine(a - origin, b - origin);
    };
    AttachWidget(w);
    place();
}

void LineControl::place() {
    const QPoint a(TwipsToPixels(x1_), TwipsToPixels(y1_));
    const QPoint b(TwipsToPixels(x2_), TwipsToPixels(y2_));
    // The widget is the endpoints' bounding box, with +1 so that both end pixels fall inside it.
    // Example: a = (10,5) and b = (4,8) give l = 4, t = 5, w = 7, h = 4.
    const int l = std::min(a.x(), b.x()), t = std::min(a.y(), b.y());
    const int w = std::abs(a.x() - b.x()) + 1, h = std::abs(a.y() - b.y()) + 1;
    // The widget covers the line's pixels.
    left_ = static_cast<Long>(l) * TwipsPerPixel;
    top_ = static_cast<Long>(t) * TwipsPerPixel;
    width_ = static_cast<Long>(w) * TwipsPerPixel;
    height_ = static_cast<Long>(h) * TwipsPerPixel;
    if (widget_) {
        widget_->setGeometry(l, t, w, h);
        widget_->update();
    }
}

void LineControl::X1(Long v) {
    // Each endpoint setter places the widget again.
    x1_ = v;
    place();
}
void LineControl::Y1(Long v) {
    y1_ = v;
    place();
}
void LineControl::X2(Long v) {
    x2_ = v;
    place();
}
void LineControl::Y2(Long v) {
    y2_ = v;
    place();
}

void LineControl::BorderColor(Long c) {
    color_ = c;
    if (widget_) widget_->update();
}

void LineControl::Visible(Boolean b) { Control::Visible(b); }

}  // namespace vb
