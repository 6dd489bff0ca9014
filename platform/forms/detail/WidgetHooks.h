#pragma once
// Small helpers for the controls' widgets.
#include <QColor>
#include <QEvent>
#include <QObject>
#include <cmath>
#include <functional>

#include "platform/basic/Types.h"
#include "platform/drawing/Colors.h"
#include "platform/drawing/Surface.h"
#include "platform/drawing/detail/Raster.h"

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

// 0x00BBGGRR, or a system colour, to QColor.
inline QColor ToQColor(Long c) { return QColor::fromRgb(raster::ToPixel(NormalColor(c))); }

inline int TwipsToPixels(Long t) { return static_cast<int>(std::lround(static_cast<double>(t) / TwipsPerPixel)); }

}  // namespace vb
