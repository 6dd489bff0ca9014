/*
 * Picks a random sweep kind, sweeps the window's picture, then pauses, in an endless loop inside
 * the start of the run. Each kind names a sweep routine and a pair step, passed as a member
 * pointer. The sweeps walk rows or columns from the edge to the middle or back, call the step on
 * each pixel and its mirror partner, and yield after every pair. Every pixel passes through Read
 * and Write, which work on the window's drawing as it stands.
 */
#include "multieffect/effects/Invertigo.h"

#include "multieffect/frmSaver.h"
#include "platform/basic/Basic.h"
#include "platform/forms/App.h"

namespace multieffect {

using vb::Integer;
using vb::Long;

namespace {
// Inverting is White minus the colour, which flips every bit of each channel: 0x0000FF becomes
// 0xFFFF00.
constexpr Long White = 0xFFFFFF;
}  // namespace

// For u below 1, 8u floors to 0..7, so kinds run from 1 to 8: u = 0.3 gives Int(2.4) + 1 = 3.
Integer Invertigo::Kind(double u) { return vb::CInt(vb::Int(8 * u) + 1); }

void Invertigo::Start() {
    // An error ends the effect: the reporter has turned the window black,
    // and it waits to be dismissed.
    window_.trapToSaverReporter("Invertigo", [&] {
        for (;;) {
            Sweep(Kind(vb::Rnd()));
            Pause();
        }
    });
}

void Invertigo::Pause() {
    if (window_.Speed < 1) return;
    auto& pace = window_.aTimers(frmSaver::PaceTimer);
    // Speed counts seconds: Speed 3 gives a 3000 ms interval.
    pace.Interval(vb::LMul(window_.Speed, 1000));
    pace.Enabled(vb::True);
    vb::WaitWhileEnabled(pace);
}

void Invertigo::Sweep(Integer kind) {
    const Long w = Width(), h = Height();
    // The first kind of each pair sweeps inward and the second outward; kind 5 inverts on the way
    // in and inverts back on the way out.
    switch (kind) {
        case 1:
        case 2:
            RowSweep(&Invertigo::RowSwap, kind == 1, 0, w);
            break;
        case 3:
        case 4:
            ColumnSweep(&Invertigo::ColumnSwap, kind == 3, 0, h);
            break;
        case 5:
            RowSweep(&Invertigo::RowInversion, true, 0, w);
            ColumnSweep(&Invertigo::ColumnInversion, false, 0, h);
            break;
        case 6:
            InFifths(true, &Invertigo::RowSwap, true);
            break;
        case 7:
            InFifths(false, &Invertigo::ColumnSwap, true);
            break;
        case 8:
            InFifths(true, &Invertigo::RowInversion, true);
            InFifths(false, &Invertigo::ColumnInversion, false);
            break;
    }
}

void Invertigo::InFifths(bool strips, PairStep step, bool oddInward) {
    // A fifth of the width, for the bands as well as the strips.
    const Long fifth = vb::CLng(Width() / 5.0);
    for (Long i = 0; i < 5; ++i) {
        // A width of 800 gives a fifth of 160 and spans 0–160, 161–320, … 641–800, so each shared
        // edge is taken only once.
        const Long from = i == 0 ? 0 : vb::LAdd(vb::LMul(i, fifth), 1);
        const Long to = vb::LMul(i + 1, fifth);
        // With oddInward, i = 0, 2 and 4 go inward; without it, i = 1 and 3 do.
        const bool inward = (i % 2 == 0) == oddInward;
        if (strips)
            RowSweep(step, inward, from, to);
        else
            ColumnSweep(step, inward, from, to);
    }
}

void Invertigo::RowSweep(PairStep step, bool inward, Long x1, Long x2) {
    const Long mid = vb::CLng(Height() / 2.0);
    // Only rows 0 to mid are visited, because each visit also handles the partner row below the
    // middle; visiting both halves would undo the swap.
    for (Long i = 0; i <= mid; ++i) {
        const Long y = inward ? i : mid - i;
        for (Long x = x1; x <= x2; ++x) {
            (this->*step)(x, y);
            vb::DoEvents();
        }
    }
}

void Invertigo::ColumnSweep(PairStep step, bool inward, Long y1, Long y2) {
    const Long mid = vb::CLng(Width() / 2.0);
    for (Long i = 0; i <= mid; ++i) {
        const Long x = inward ? i : mid - i;
        for (Long y = y1; y <= y2; ++y) {
            (this->*step)(x, y);
            vb::DoEvents();
        }
    }
}

// Each step reads both pixels before it writes either. The partner of row y
// is row H - y and of column x column W - x, so row 0 and column 0 pair with
// the row and column just outside the window, which read as black.
void Invertigo::RowSwap(Long x, Long y) {
    const Long partnerY = vb::LSub(Height(), y);
    const Long here = Read(x, y), there = Read(x, partnerY);
    Write(x, partnerY, here);
    Write(x, y, there);
}

void Invertigo::ColumnSwap(Long x, Long y) {
    const Long partnerX = vb::LSub(Width(), x);
    const Long here = Read(x, y), there = Read(partnerX, y);
    Write(partnerX, y, here);
    Write(x, y, there);
}

void Invertigo::RowInversion(Long x, Long y) {
    const Long partnerY = vb::LSub(Height(), y);
    const Long here = Read(x, y), there = Read(x, partnerY);
    Write(x, y, vb::LSub(White, here));
    Write(x, partnerY, vb::LSub(White, there));
}

void Invertigo::ColumnInversion(Long x, Long y) {
    const Long partnerX = vb::LSub(Width(), x);
    const Long here = Read(x, y), there = Read(partnerX, y);
    Write(x, y, vb::LSub(White, here));
    Write(partnerX, y, vb::LSub(White, there));
}

Long Invertigo::Read(Long x, Long y) const {
    const Long c = window_.Point(static_cast<vb::Single>(x), static_cast<vb::Single>(y));
    // Point gives -1 off the window, and that reads here as 0, black.
    return c == -1 ? 0 : c;
}

void Invertigo::Write(Long x, Long y, Long colour) {
    window_.PSet(static_cast<vb::Single>(x), static_cast<vb::Single>(y), colour);
}

Long Invertigo::Width() const { return vb::CLng(window_.ScaleWidth()); }
Long Invertigo::Height() const { return vb::CLng(window_.ScaleHeight()); }

}  // namespace multieffect
