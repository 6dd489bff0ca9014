#pragma once
// Driving the program's dialogs as a user does: keys to the focused
// control, clicks on a scroll bar's arrows and trough, and a modal dialog
// worked from inside its own event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/forms/App.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "tests/support/Keyboard.h"
#include "tests/support/SaverState.h"

namespace twtest {

inline void PressOn(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    saver_test::SendKey(w, key, text, mods);
}

// A key to whatever has the focus, as the keyboard delivers it.
inline void Key(int key, const QString& text = {}) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "no control has the focus";
    PressOn(w, key, text);
    vb::DoEvents();
}

// One left click on a part of a scroll bar: its arrows (SC_ScrollBarAddLine,
// SC_ScrollBarSubLine) or its trough beside the thumb (SC_ScrollBarAddPage,
// SC_ScrollBarSubPage).
inline void ClickBar(vb::HScrollBar& bar, QStyle::SubControl part) {
    auto* w = static_cast<QScrollBar*>(bar.Widget());
    QStyleOptionSlider opt;
    opt.initFrom(w);
    opt.subControls = QStyle::SC_All;
    opt.orientation = w->orientation();
    opt.minimum = w->minimum();
    opt.maximum = w->maximum();
    opt.sliderPosition = w->sliderPosition();
    opt.sliderValue = w->value();
    opt.singleStep = w->singleStep();
    opt.pageStep = w->pageStep();
    opt.upsideDown = w->invertedAppearance();
    const QPoint at = w->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, w).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Works a modal dialog from inside its event loop: `open` shows it
// modally and returns when it is gone; `work` runs once it is up. Should
// `work` leave the dialog open, it is unloaded so that `open` returns.
template <typename F>
void WhileModal(const std::function<void()>& open, const std::function<void(F&)>& work) {
    QTimer::singleShot(0, [work] {
        if (!vb::DefaultInstance<F>::Exists()) return;
        F& dialog = vb::DefaultInstance<F>::Get();
        work(dialog);
        if (vb::DefaultInstance<F>::Exists() && vb::DefaultInstance<F>::Get().Loaded()) {
            ADD_FAILURE() << dialog.Name() << " is still open";
            vb::DefaultInstance<F>::Get().Unload();
        }
    });
    open();
}

}  // namespace twtest
