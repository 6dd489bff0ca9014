#include "platform/forms/Form.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "platform/basic/Text.h"
#include "platform/basic/detail/QtText.h"
#include "platform/forms/App.h"
#include "platform/forms/Controls.h"
#include "platform/forms/detail/FormWidget.h"
#include "platform/display/detail/FrameTrace.h"
#include "platform/drawing/detail/SurfaceImages.h"
#include "platform/forms/detail/Runtime.h"
#include "platform/drawing/detail/ScreenSize.h"
#include "platform/forms/detail/WidgetHooks.h"

namespace vb {

namespace {

Form* activeForm = nullptr;
Long nextHWnd = 0x10000;

constexpr int FramePx = Form::FrameTwips / TwipsPerPixel;
constexpr int CaptionPx = Form::CaptionTwips / TwipsPerPixel;
constexpr int MenuPx = Form::MenuTwips / TwipsPerPixel;
constexpr int FormAlreadyDisplayed = 400;

}  // namespace

Form::Form(String name) : name_(std::move(name)) {
    App();
    widget_ = std::make_unique<FormWidget>(*this);
    runtime::RegisterForm(this);
    DispatchResize();  // the surface takes the window's client size
}

Form::~Form() {
    if (activeForm == this) activeForm = nullptr;
    runtime::UnregisterForm(this);
    widget_.reset();
}

// ---- Geometry -------------------------------------------------------------

namespace {

// The frame and title bar around the window's client part (menu excluded).
QMargins decoration(const Form& f) {
    if (f.WindowState() == vbMaximized || f.BorderStyle() == vbBSNone) return {};
    return {FramePx, FramePx + CaptionPx, FramePx, FramePx};
}

QRect screenRect() { return QRect(QPoint(0, 0), ScreenSizePixels()); }

}  // namespace

void Form::Caption(const String& c) {
    caption_ = c;
    widget_->setWindowTitle(ToQString(c));
}

static QRect outerRect(const Form& f, const FormWidget& w) {
    return f.WindowState() == vbMaximized ? screenRect() : w.normalOuter;
}

Long Form::Left() const { return outerRect(*this, *widget_).left() * TwipsPerPixel; }
Long Form::Top() const { return outerRect(*this, *widget_).top() * TwipsPerPixel; }
Long Form::Width() const { return outerRect(*this, *widget_).width() * TwipsPerPixel; }
Long Form::Height() const { return outerRect(*this, *widget_).height() * TwipsPerPixel; }

void Form::Left(Long v) { Move(v, Top(), -1, -1); }
void Form::Top(Long v) { Move(Left(), v, -1, -1); }
void Form::Width(Long v) { Move(widget_->normalOuter.left() * TwipsPerPixel, widget_->normalOuter.top() * TwipsPerPixel, v, -1); }
void Form::Height(Long v) { Move(widget_->normalOuter.left() * TwipsPerPixel, widget_->normalOuter.top() * TwipsPerPixel, -1, v); }

void Form::Move(Long left, Long top, Long width, Long height) {
    QRect& r = widget_->normalOuter;
    const int w = width >= 0 ? TwipsToPixels(width) : r.width();
    const int h = height >= 0 ? TwipsToPixels(height) : r.height();
    r = QRect(TwipsToPixels(left), TwipsToPixels(top), w, h);
    if (windowState_ == vbNormal) {
        applyGeometry();
    }
}

void Form::ClientSize(Long width, Long height) {
    const QMargins m = decoration(*this);
    const int menu = hasMenu_ ? MenuPx : 0;
    QRect& r = widget_->normalOuter;
    r.setSize(QSize(TwipsToPixels(width) + m.left() + m.right(), TwipsToPixels(height) + m.top() + m.bottom() + menu));
    if (windowState_ == vbNormal) applyGeometry();
}

namespace {
// While the form places or re-creates its window itself, the window's
// passing positions are no moves of the user's.
struct Placing {
    explicit Placing(bool& flag) : flag_(flag), was_(flag) { flag = true; }
    ~Placing() { flag_ = was_; }
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;
    bool& flag_;
    bool was_;
};
}  // namespace

void Form::applyGeometry() {
    const Placing placing(placing_);
    const QRect outer = outerRect(*this, *widget_);
    const QRect inner = outer.marginsRemoved(decoration(*this));
    const QSize size(std::max(1, inner.width()), std::max(1, inner.height()));
    widget_->SetExpectedSize(size);
    const bool fixed = windowState_ == vbNormal && (borderStyle_ == vbFixedSingle || borderStyle_ == vbFixedDialog);
    if (fixed) {
        widget_->setFixedSize(size);
    } else {
        widget_->setMinimumSize(0, 0);
        widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    widget_->setGeometry(QRect(inner.topLeft(), size));
    DispatchResize();
}

bool Form::hasTitleBar() const { return windowState_ != vbMaximized && borderStyle_ != vbBSNone; }

// As designed: a maximised form that has one keeps it.
bool Form::hasMinimizeButton() const { return controlBox_ && minButton_ && borderStyle_ == vbSizable; }

void Form::applyFlags() {
    // A modal form is a dialog to the window manager.
    Qt::WindowFlags flags = asDialog_ ? Qt::Dialog : Qt::Window;
    if (!hasTitleBar()) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox_) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (hasMinimizeButton()) flags |= Qt::WindowMinimizeButtonHint;
            if (maxButton_ && borderStyle_ == vbSizable) flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (widget_->windowFlags() == flags) return;
    const Placing placing(placing_);
    const bool shown = widget_->isVisible();
    widget_->setWindowFlags(flags);  // hides the window
    if (shown) widget_->show();
}

void Form::WindowState(Integer s) {
    if (s != vbNormal && s != vbMinimized && s != vbMaximized) Raise(err::InvalidPropertyValue);
    if (s == windowState_) return;
    windowState_ = s;
    applyFlags();
    if (s == vbMinimized) {
        if (widget_->isVisible()) widget_->showMinimized();
        return;
    }
    if (widget_->isMinimized()) widget_->showNormal();
    applyGeometry();
}

void Form::BorderStyle(Integer s) {
    if (s < vbBSNone || s > 5) Raise(err::InvalidPropertyValue);
    borderStyle_ = s;
    applyFlags();
    applyGeometry();
}

void Form::ControlBox(Boolean b) {
    controlBox_ = b ? True : False;
    applyFlags();
}

void Form::MinButton(Boolean b) {
    minButton_ = b ? True : False;
    applyFlags();
}

void Form::MaxButton(Boolean b) {
    maxButton_ = b ? True : False;
    applyFlags();
}

void Form::FontChanged() {
    for (Control* c : controls_) c->FormFontChanged();
}

void Form::MenuAdded() {
    if (hasMenu_) return;
    hasMenu_ = true;
    widget_->MenuBar();
    DispatchResize();  // the menu bar takes its height from the client area
}

// ---- Life -----------------------------------------------------------------

void Form::Load() {
    if (loaded_) return;
    runtime::FormBusy keep(this);
    loaded_ = true;
    lastResizeW_ = lastResizeH_ = -1;
    Form_Load();
}

void Form::Show(Integer modal) {
    if (modal == vbModal && loaded_ && widget_->isVisible()) Raise(FormAlreadyDisplayed);
    runtime::FormBusy keep(this);
    std::optional<runtime::ModalOwner> owner;
    if (modal == vbModal) owner.emplace();
    // Before the load, which may size the window to the screen: what it
    // shows is made once, where the display can read it.
    detail::ShowOnScreen(*this);
    Load();
    if (!loaded_) return;  // unloaded by its own load handler
    // Form_Load may have shown the form itself; a modal show then hides it
    // first, as Qt sets the modality of hidden windows only.
    if (modal == vbModal) {
        if (widget_->isVisible() && widget_->windowModality() != Qt::ApplicationModal) widget_->hide();
        widget_->setWindowModality(Qt::ApplicationModal);
    }
    if (!widget_->isVisible()) asDialog_ = modal == vbModal;
    FontChanged();
    applyFlags();
    if (asDialog_) runtime::MakeTransientFor(widget_.get(), runtime::DialogOwner(widget_.get()));
    applyTabOrder();
    if (!widget_->isVisible()) {
        if (windowState_ == vbMinimized)
            widget_->showMinimized();
        else
            widget_->show();
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) widget_->raise();
    widget_->activateWindow();
    detail::TracePhase("window-shown");
    DispatchResize();
    if (!loaded_) return;
    DispatchActivate();
    if (modal != vbModal || !loaded_ || !widget_->isVisible()) return;

    QEventLoop loop;
    ++modalDepth_;
    auto previous = widget_->modalQuit;
    widget_->modalQuit = [&loop] { loop.exit(0); };
    {
        runtime::LoopScope scope([&loop] { loop.exit(0); });
        loop.exec();
    }
    widget_->modalQuit = previous;
    --modalDepth_;
    if (modalDepth_ == 0) {
        const bool shown = widget_->isVisible();
        if (shown) widget_->hide();
        widget_->setWindowModality(Qt::NonModal);
        if (shown) widget_->show();
    }
    runtime::RethrowPendingEnd();
}

void Form::Hide() {
    if (widget_->isVisible()) widget_->hide();
    if (activeForm == this) activeForm = nullptr;
    if (widget_->modalQuit) widget_->modalQuit();
}

Boolean Form::Visible() const { return CBool(widget_->isVisible()); }

void Form::Visible(Boolean b) {
    if (b)
        Show();
    else
        Hide();
}

void Form::Enabled(Boolean b) {
    enabled_ = b ? True : False;
    widget_->setEnabled(b != 0);
}

void Form::Unload() {
    if (!loaded_ || unloading_) return;
    runtime::FormBusy keep(this);
    unloading_ = true;
    Integer cancel = 0;
    try {
        Form_Unload(cancel);
    } catch (...) {
        unloading_ = false;
        throw;
    }
    unloading_ = false;
    if (cancel) return;
    loaded_ = false;
    for (Control* c : controls_)
        if (auto* t = dynamic_cast<Timer*>(c)) t->Enabled(False);
    if (widget_->isVisible()) widget_->hide();
    widget_->setWindowModality(Qt::NonModal);
    lastResizeW_ = lastResizeH_ = -1;
    if (activeForm == this) activeForm = nullptr;
    if (widget_->modalQuit) widget_->modalQuit();
    runtime::FormUnloaded();
    if (onRelease) {
        auto release = onRelease;  // may queue this form for deletion
        release();
    }
}

void Form::Refresh() { widget_->FlushNow(); }

// ---- Dispatch from the window -----------------------------------------------

void Form::DispatchResize() {
    runtime::FormBusy keep(this);
    const int menu = hasMenu_ ? MenuPx : 0;
    const int cw = widget_->width();
    const int ch = std::max(0, widget_->height() - menu);
    SetClientSizePixels(cw, ch);
    if (windowState_ == vbNormal) {
        // An outside resize (the user) changes the normal size too.
        const QMargins m = decoration(*this);
        widget_->normalOuter.setSize(QSize(cw + m.left() + m.right(), widget_->height() + m.top() + m.bottom()));
    }
    if (!loaded_ || !widget_->isVisible() || windowState_ == vbMinimized) return;
    if (cw == lastResizeW_ && ch == lastResizeH_) return;
    lastResizeW_ = cw;
    lastResizeH_ = ch;
    Form_Resize();
}

void Form::DispatchUnload(bool fromUser) {
    (void)fromUser;
    Unload();
}

void Form::DispatchMinimized(bool minimized) {
    // Our own changes arrive here too, with the state already set.
    if (minimized == (windowState_ == vbMinimized)) return;
    runtime::FormBusy keep(this);
    if (minimized) {
        stateBeforeMinimized_ = windowState_;
        windowState_ = vbMinimized;
    } else {
        windowState_ = stateBeforeMinimized_;
    }
    if (!loaded_ || !widget_->isVisible()) return;
    if (minimized && !hasMinimizeButton()) {
        // A window without a minimise button (a dialog, the saver) that the
        // window manager minimised all the same comes straight back: hidden,
        // it would wait for input that cannot reach it.
        windowState_ = stateBeforeMinimized_;
        QTimer::singleShot(0, widget_.get(), [w = widget_.get()] {
            if (!w->isVisible() || !w->isMinimized()) return;
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            w->show();
            w->raise();
            w->activateWindow();
        });
        return;
    }
    // The client size is unchanged, so the size check of DispatchResize
    // would swallow it; the state change is the resize.
    Form_Resize();
}

void Form::DispatchMoved() {
    // Moved from outside (the user, the window manager): Left and Top follow.
    if (windowState_ != vbNormal || placing_) return;
    const QMargins m = decoration(*this);
    widget_->normalOuter.moveTopLeft(widget_->geometry().topLeft() - QPoint(m.left(), m.top()));
}

void Form::DispatchActivate() {
    if (activeForm == this || !loaded_) return;
    activeForm = this;
    Form_Activate();
}

// ---- Handles and controls -------------------------------------------------

Long Form::hDC() { return detail::RegisterDC(*this); }

Long Form::hWnd() {
    if (!widget_->hWnd) widget_->hWnd = nextHWnd++;
    return widget_->hWnd;
}

void Form::AddControl(Control* c) { controls_.push_back(c); }

void Form::AddToTabOrder(Control* c) {
    if (std::find(tabOrder_.begin(), tabOrder_.end(), c) == tabOrder_.end()) tabOrder_.push_back(c);
}

void Form::RemoveControl(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), c), tabOrder_.end());
    if (defaultButton_ == c) defaultButton_ = nullptr;
    if (cancelButton_ == c) cancelButton_ = nullptr;
}

Integer Form::TabPosition(const Control* c) const {
    const auto it = std::find(tabOrder_.begin(), tabOrder_.end(), c);
    return it == tabOrder_.end() ? Integer(-1) : static_cast<Integer>(it - tabOrder_.begin());
}

void Form::MoveInTabOrder(Control* c, Integer position) {
    if (position < 0) Raise(err::InvalidPropertyValue);
    const auto it = std::find(tabOrder_.begin(), tabOrder_.end(), c);
    if (it == tabOrder_.end()) return;
    tabOrder_.erase(it);
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(position), tabOrder_.size());
    tabOrder_.insert(tabOrder_.begin() + static_cast<std::ptrdiff_t>(at), c);
    applyTabOrder();
}

// Qt chains the focus through widgets in their creation order; relinking the
// focusable ones in our order makes Tab follow it. Controls that cannot take
// the focus stay out of the chain, so they never split a pair. The window
// itself leaves the Tab cycle while a control can hold the focus, so Tab
// wraps from the last control to the first.
void Form::applyTabOrder() {
    QWidget* previous = nullptr;
    for (Control* c : tabOrder_) {
        QWidget* w = c->Widget();
        if (!w || !c->CanFocus()) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    widget_->setFocusPolicy(previous ? Qt::ClickFocus : Qt::StrongFocus);
}

Control* Form::ActiveControl() const {
    // The control that has the focus in this form, whether or not the form
    // is the active window at the moment.
    QWidget* focus = widget_->focusWidget();
    if (!focus) return nullptr;
    // The control whose widget holds the focus (a part of it, for the
    // widgets made of several); frames holding it do not count.
    for (Control* c : controls_) {
        QWidget* w = c->Widget();
        if (w && c->CanFocus() && (w == focus || w->isAncestorOf(focus))) return c;
    }
    return nullptr;
}

QWidget* Form::Widget() { return widget_.get(); }

namespace Forms {
Integer Count() {
    const auto& all = runtime::AllForms();
    return static_cast<Integer>(std::count_if(all.begin(), all.end(), [](const Form* f) { return f->Loaded(); }));
}
}  // namespace Forms

}  // namespace vb
