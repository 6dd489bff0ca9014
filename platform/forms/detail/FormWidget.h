#pragma once
// The window behind a form: a top-level QWidget holding an optional menu bar
// and the client area, which shows the form's surface and parents the
// controls. It paints the surface's shown image, coalescing the surface's
// changes to one repaint per display frame, and delivers mouse, keys, close,
// resize and activation to the form.
#include <QRect>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/basic/Types.h"
#include "platform/display/detail/DirectPut.h"

class QMenuBar;

namespace vb {

class Form;

class FormWidget : public QWidget {
    Q_OBJECT
public:
    explicit FormWidget(Form& form);
    ~FormWidget() override;

    Form& OwnerForm() const { return form_; }
    // Where the controls live and the surface is painted.
    QWidget* Client() const { return client_; }
    QMenuBar* MenuBar();  // created on first use
    bool HasMenuBar() const { return menuBar_ != nullptr; }

    // The size the form last gave the window: a resize to it is the form's
    // own; any other comes from outside and is reported to the form.
    void SetExpectedSize(QSize s) { expected_ = s; }

    void ApplyCursor(bool hidden);
    // Repaints what changed on the surface now, without waiting for the
    // next frame.
    void FlushNow();
    // Called whenever a handler returns to the event loop: windows whose
    // frame is due show their changes now, in the wakeup that made them,
    // instead of waking the process again for it.
    static void FlushDueFrames();

    // Quits the modal loop of Show while one runs.
    std::function<void()> modalQuit;
    // The outer place and size of the window in its normal state, in pixels,
    // frame and menu included; kept while the window is maximised.
    QRect normalOuter{0, 0, 320, 240};
    Long hWnd = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void layoutChildren();
    void surfaceChanged();
    static std::vector<FormWidget*>& pending();  // frame timer running
    void frameDue();
    void showChanges(bool now);
    void watchWindow();
    // On the screen, with every expose so far answered straight from the
    // surface: the toolkit has painted nothing of the window yet.
    bool selfPainted() const;
    // Nothing but the surface shows in the window (no menu, no control).
    bool surfaceIsAll() const;
    bool exposeDirectly();

    Form& form_;
    detail::DirectPut direct_;  // before client_, which paints through it
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    QTimer frame_;  // shows the changes when no event comes to carry them
    int frameMs_;   // one frame of the screen
    QElapsedTimer sinceFlush_;
    QSize expected_;
    QObject* watchedWindow_ = nullptr;  // the native window whose exposes we see first
};

}  // namespace vb
