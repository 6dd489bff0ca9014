#include <QTimer>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace vb {

namespace {
constexpr Long MaxInterval = 65535;
}

Timer::Timer(Form& form, Control* container, Integer index)
    : Control(form, container, index), qtimer_(std::make_unique<QTimer>()) {
    qtimer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(qtimer_.get(), &QTimer::timeout, [this] { Guard([this] { Tick(); }); });
    // A timer starts enabled, as the design default; with interval 0 it
    // never ticks.
    enabled_ = True;
}

Timer::~Timer() = default;

void Timer::restart() {
    // A tick held back while the handler runs belonged to the old period.
    pending_ = false;
    if (enabled_ && interval_ > 0) {
        qtimer_->start(std::max<int>(MinimumPeriodMs, static_cast<int>(interval_)));
    } else {
        qtimer_->stop();
    }
}

void Timer::Interval(Long ms) {
    if (ms < 0 || ms > MaxInterval) Raise(err::InvalidPropertyValue);
    interval_ = ms;
    restart();
}

void Timer::Enabled(Boolean b) {
    const Boolean v = b ? True : False;
    if (v == enabled_) return;  // enabling a running timer keeps its period
    enabled_ = v;
    restart();
}

Long Timer::RemainingMs() const { return qtimer_->isActive() ? qtimer_->remainingTime() : -1; }

void Timer::Tick() {
    if (running_) {
        // Due while its own handler still runs (yielding): held back, and
        // every tick due meanwhile folds into this one.
        pending_ = true;
        return;
    }
    running_ = true;
    try {
        if (TimerEvent) TimerEvent(index_);
    } catch (...) {
        running_ = false;
        throw;
    }
    running_ = false;
    if (pending_) {
        pending_ = false;
        if (enabled_ && interval_ > 0)
            QTimer::singleShot(0, qtimer_.get(), [this] { Guard([this] { Tick(); }); });
    }
}

}  // namespace vb
