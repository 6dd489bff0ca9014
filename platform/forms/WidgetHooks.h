#pragma once
// Small helpers for the controls' widgets.
#include <QColor>
#include <QEvent>
#include <QObject>
#include <cmath>
#include <functional>

#include "platform/basic/Types.h"

namespace vb {

// An event filter that calls a function: true swallows the event.
class EventHook : public QObject {
public:
    EventHook(QObject* target, std::function<bool(QEvent*)> f) : QObject(target), f_(std::move(f)) {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override { return f_(e); }

private:
    std::function<bool(QEvent*)> f_;
};

// 0x00BBGGRR to QColor.
inline QColor ToQColor(Long c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

inline int TwipsToPixels(Long t) { return static_cast<int>(std::lround(t / 15.0)); }

}  // namespace vb
