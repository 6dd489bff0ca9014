#include "platform/forms/detail/FormWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/forms/Form.h"
#include "platform/forms/detail/KeyRouting.h"
#include "platform/display/detail/FrameTrace.h"
#include "platform/forms/detail/QtInput.h"
#include "platform/forms/detail/Runtime.h"
#include "platform/drawing/detail/SurfaceImages.h"
#include "platform/forms/detail/WidgetHooks.h"
#include "platform/forms/detail/WindowRegistry.h"
#include "platform/win32/Win32.h"

namespace vb {

namespace {

int frameIntervalMs() {
    double hz = 60;
    if (QScreen* s = QGuiApplication::primaryScreen())
        if (s->refreshRate() >= 20) hz = s->refreshRate();
    return std::max(1, static_cast<int>(1000.0 / hz));
}

// The client area: shows the surface and takes the mouse.
class ClientArea : public QWidget {
public:
    ClientArea(Form& form, detail::DirectPut& direct, QWidget* parent) : QWidget(parent), form_(form), direct_(direct) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const QImage& img = detail::ImagesOf(form_).shown;
        const QRect bounds = img.rect();
        for (const QRect& r : e->region()) {
            const QRect in = r & bounds;
            if (!in.isEmpty()) p.drawImage(in.topLeft(), img, in);
            // Beyond the image (never smaller than the client area in
            // practice) the background shows.
            if (in != r) {
                QRegion rest = QRegion(r) - QRegion(in);
                for (const QRect& o : rest) p.fillRect(o, ToQColor(form_.BackColor()));
            }
        }
        direct_.Painted(e->region());
        detail::TraceFirstFrame();
        // What this paint showed (an expose paints the whole window) need
        // not be sent again at the next frame.
        detail::ImagesOf(form_).dirty.Subtract(e->region(), QSize(form_.ClientWidthPixels(), form_.ClientHeightPixels()));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        deliverMove(e->position(), ButtonState(e->buttons()), ShiftState(e->modifiers()));
    }
    // The pointer arriving over the window counts as a move there, as it
    // does on the system the savers come from. Qt reports only the enter,
    // and then drops a motion to the same spot as no motion at all, so a
    // saver would miss the first move after its window appears under the
    // pointer.
    void enterEvent(QEnterEvent* e) override {
        deliverMove(e->position(), ButtonState(QGuiApplication::mouseButtons()),
                    ShiftState(QGuiApplication::keyboardModifiers()));
    }
    void deliverMove(QPointF pos, Integer button, Integer shift) {
        Form& f = form_;
        runtime::Entry(&f, [&f, pos, button, shift] {
            f.Form_MouseMove(button, shift, static_cast<Single>(f.FromPixelX(pos.x())),
                             static_cast<Single>(f.FromPixelY(pos.y())));
        });
    }
    void mousePressEvent(QMouseEvent* e) override {
        pressed_ = true;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!pressed_) return;
        pressed_ = false;
        if (!rect().contains(e->position().toPoint())) return;
        Form& f = form_;
        runtime::Entry(&f, [&f] { f.Form_Click(); });
    }

private:
    Form& form_;
    detail::DirectPut& direct_;
    bool pressed_ = false;
};

}  // namespace

FormWidget::FormWidget(Form& form) : QWidget(nullptr), form_(form), client_(new ClientArea(form, direct_, this)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_DeleteOnClose, false);
    frame_.setSingleShot(true);
    frameMs_ = frameIntervalMs();
    connect(&frame_, &QTimer::timeout, this, &FormWidget::frameDue);
    form_.onDirty = [this] { surfaceChanged(); };
    ApplyCursor(hooks::CursorCount() < 0);
    registry::Register(this);
}

FormWidget::~FormWidget() {
    registry::Unregister(this);
    form_.onDirty = nullptr;
    std::erase(pending(), this);
}

QMenuBar* FormWidget::MenuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->show();
        layoutChildren();
    }
    return menuBar_;
}

void FormWidget::ApplyCursor(bool hidden) {
    if (hidden)
        setCursor(Qt::BlankCursor);
    else
        unsetCursor();
}

std::vector<FormWidget*>& FormWidget::pending() {
    static std::vector<FormWidget*> p;
    return p;
}

void FormWidget::surfaceChanged() {
    if (frame_.isActive()) return;
    // Changes go out at the end of the first event handled once most of a
    // frame has passed (FlushDueFrames). The timer stands in only when no
    // event comes: it fires half a frame after that, so that a program
    // drawing on a timer's ticks is not woken once more between them.
    const qint64 since = sinceFlush_.isValid() ? sinceFlush_.elapsed() : frameMs_;
    frame_.start(static_cast<int>(std::max<qint64>(0, frameMs_ - since) + frameMs_ / 2));
    pending().push_back(this);
}

void FormWidget::frameDue() { showChanges(false); }

void FormWidget::FlushNow() { showChanges(true); }

void FormWidget::showChanges(bool now) {
    frame_.stop();
    std::erase(pending(), this);
    sinceFlush_.start();
    QRegion r = detail::TakeDirty(form_);
    if (r.isEmpty() || !isVisible()) return;
    const QRegion rest = direct_.Send(client_, detail::ImagesOf(form_).shown, r);
    if (rest != r) watchWindow();
    if (rest.isEmpty()) return;
    // What only the toolkit can show: from now on it paints the window.
    if (selfPainted()) setAttribute(Qt::WA_Mapped);
    if (now)
        client_->repaint(rest);
    else
        client_->update(rest);
}

void FormWidget::watchWindow() {
    // Frames sent around the toolkit leave its copy stale: its window's
    // exposes come here first, so that it repaints before showing that copy.
    if (QObject* wh = windowHandle(); wh && wh != watchedWindow_) {
        wh->installEventFilter(this);
        watchedWindow_ = wh;
    }
}

bool FormWidget::selfPainted() const {
    // The toolkit takes a window as on the screen once it has handled an
    // expose; until then the exposes were answered here.
    const QWindow* wh = windowHandle();
    return wh && wh->isExposed() && !testAttribute(Qt::WA_Mapped);
}

bool FormWidget::surfaceIsAll() const {
    if (menuBar_) return false;
    for (QObject* o : client_->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisible()) return false;
    return true;
}

bool FormWidget::exposeDirectly() {
    // A window that shows nothing but the surface gets its pixels the way
    // every later frame does, straight from the surface's shared image: the
    // toolkit would first copy them all into its own store and then send
    // that, and a full-screen window is megabytes.
    if (!surfaceIsAll()) return false;
    const QRegion all(client_->rect());
    if (!direct_.Send(client_, detail::ImagesOf(form_).shown, all).isEmpty()) return false;
    detail::ImagesOf(form_).dirty.Subtract(all, QSize(form_.ClientWidthPixels(), form_.ClientHeightPixels()));
    detail::TraceFirstFrame();
    return true;
}

void FormWidget::FlushDueFrames() {
    if (pending().empty()) return;
    const std::vector<FormWidget*> now = pending();
    for (FormWidget* w : now)
        if (!w->sinceFlush_.isValid() || w->sinceFlush_.elapsed() >= w->frameMs_ * 3 / 4) w->showChanges(false);
}

void FormWidget::layoutChildren() {
    const int menuH = menuBar_ ? Form::MenuTwips / TwipsPerPixel : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuH);
    client_->setGeometry(0, menuH, width(), std::max(0, height() - menuH));
}

void FormWidget::resizeEvent(QResizeEvent* e) {
    layoutChildren();
    if (e->size() == expected_) return;
    // Sized from outside (the window manager, the user).
    expected_ = e->size();
    Form& f = form_;
    runtime::Entry(&f, [&f] { f.DispatchResize(); });
}

void FormWidget::keyPressEvent(QKeyEvent* e) {
    // A key that a control's widget let through has been routed already.
    if (runtime::ControlKeyDepth() > 0) {
        e->ignore();
        return;
    }
    bool used = false;
    Form& f = form_;
    runtime::Entry(&f, [&] { used = RouteKey(f, nullptr, *e); });
    (void)used;
    e->accept();
}

void FormWidget::closeEvent(QCloseEvent* e) {
    // The form decides: Form_Unload may cancel; unloading hides the window.
    e->ignore();
    Form& f = form_;
    runtime::Entry(&f, [&f] { f.DispatchUnload(true); });
}

bool FormWidget::eventFilter(QObject* watched, QEvent* e) {
    if (watched == watchedWindow_ && e->type() == QEvent::Expose) {
        if (static_cast<QWindow*>(watched)->isExposed() && !testAttribute(Qt::WA_Mapped) && exposeDirectly())
            return true;
        // Marked before the toolkit handles the expose, so that it repaints
        // these parts from the surface instead of showing its stale copy.
        const QRegion stale = direct_.TakeStale();
        if (!stale.isEmpty()) client_->update(stale);
    }
    return QWidget::eventFilter(watched, e);
}

bool FormWidget::event(QEvent* e) {
    if (e->type() == QEvent::Show) {
        watchWindow();
    } else if (e->type() == QEvent::UpdateRequest) {
        // A control shown over the surface, say: the toolkit paints the
        // window from now on, beginning with all of it.
        if (selfPainted() && !surfaceIsAll()) setAttribute(Qt::WA_Mapped);
    } else if (e->type() == QEvent::WindowActivate) {
        Form& f = form_;
        runtime::Entry(&f, [&f] { f.DispatchActivate(); });
    } else if (e->type() == QEvent::Move) {
        form_.DispatchMoved();
    } else if (e->type() == QEvent::WindowStateChange) {
        // Minimised from outside, or back from it.
        Form& f = form_;
        const bool minimized = windowState().testFlag(Qt::WindowMinimized);
        runtime::Entry(&f, [&f, minimized] { f.DispatchMinimized(minimized); });
    }
    return QWidget::event(e);
}

}  // namespace vb
