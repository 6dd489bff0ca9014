/*
 * Builds and runs the options dialog: three framed scroll bars, each with a low, value and high
 * label, plus OK and Cancel. BuildControls lays the controls out with Zudidu's ranges. Form_Load
 * renames and re-ranges them for Rovuz, loads the current settings into the bars, and captions
 * each value label. Each bar change snaps the first large step from 1 and rewrites its label,
 * using previous_ for the last value seen. OK copies the bars back into the shared settings
 * variables, and both buttons unload the form.
 */
#include "trailsworms/frmOptions.h"

#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "platform/basic/Basic.h"

namespace trailsworms {

using saver::EffectName;

namespace {

// "1 second", "5 seconds": the value with its unit, singular for 1.
String Counted(Integer v, const char* one, const char* many) {
    // For example, 1 gives "1 second", and 5 gives Str(5) followed by " seconds".
    return v == 1 ? String("1 ") + one : vb::Str(v) + " " + many;
}

}  // namespace

frmOptions::frmOptions() : vb::Form("frmOptions") {
    saver::ApplyFixedDialogStyle(*this, ClientWidth, ClientHeight);
    BuildControls();
    // Changes, and the scrolls that ForwardScrolls passes on, run the same handler.
    aHScrollBars.Bind(&vb::HScrollBar::Change, [this](Integer i) { aHScrollBars_Change(i); });
    saver::ForwardScrolls(aHScrollBars, [this](Integer i) { aHScrollBars_Change(i); });
    aCmdButtons.Bind(&vb::CommandButton::Click, [this](Integer i) { aCmdButtons_Click(i); });
}

void frmOptions::BuildControls() {
    struct Text {
        Long left, width;
        const char* caption;
    };
    struct Design {
        const char* caption;
        Long top;
        Integer max, large, value;
        Text low, value_label, high;
    };
    // The right label of the first frame is as wide as its text.
    const Long sixty = static_cast<Long>(TextWidth("60") + 0.5f);
    // Each frame lists its caption, top, Max, LargeChange and first Value, then the layouts of its
    // low, value and high labels.
    const Design frames[] = {
        {"Shape Duration", 240, 60, 5, 15, {120, 135, "1"}, {1560, 1095, ""}, {3840, sixty, "60"}},
        {"Color Duration", 1440, 60, 5, 5, {120, 135, "1"}, {1560, 1095, ""}, {3840, 255, "60"}},
        {"Trail Length", 2640, 500, 50, 25, {120, 135, "1"}, {1440, 1335, ""}, {3720, 375, "500"}},
    };
    // Frame i holds labels 3i to 3i + 2 (low, value, high) and bar i; the change handler relies on
    // this when it captions label 3 * Index + 1.
    for (Integer i = 0; i < 3; ++i) {
        const Design& d = frames[i];
        auto& frame = aFrames.Add(i);
        frame.Move(240, d.top, 4215, 975);
        frame.Caption(d.caption);
        const Text texts[] = {d.low, d.value_label, d.high};
        for (Integer k = 0; k < 3; ++k) {
            auto& label = aLabels.Add(3 * i + k, &frame);
            label.Move(texts[k].left, 360, texts[k].width, 255);
            label.BackStyle(0);
            label.Caption(texts[k].caption);
            if (k == 1) label.Alignment(vb::vbCenter);
        }
        auto& bar = aHScrollBars.Add(i, &frame);
        bar.Move(120, 600, 3975, 255);
        bar.Min(1);
        bar.Max(d.max);
        bar.SmallChange(1);
        bar.LargeChange(d.large);
        bar.Value(d.value);
    }
    const saver::OkCancel buttons = saver::AddOkCancel(aCmdButtons, 4800, 360, 4800, 840);
    // Enter presses the Default button and Esc the Cancel button.
    buttons.ok.Default(vb::True);
    buttons.cancel.Cancel(vb::True);
}

void frmOptions::Form_Load() {
    saver::trapAbort("Form_Load", "frmOptions", [&] {
        // Building the bars moved them; snapping starts from nothing known.
        previous_ = {};
        Caption(EffectName + " Options");
        saver::PlaceBesideSetup(*this);
        // A stored value outside its bar's range ends the load here.
        if (!IsZudidu()) {
            aFrames(0).Caption("Number of Rovuz");
            aFrames(1).Caption("Worm Width");
            aFrames(2).Caption("Worm Length");
            // Nine captions in label order, low, value and high for each frame; the change handler
            // replaces the value captions.
            const char* const texts[] = {"1", "100", "100", "1", "20 pixels", "20", "1", "100 segments", "100"};
            for (Integer i = 0; i < 9; ++i) aLabels(i).Caption(texts[i]);
            // Rovuz's first high label reads "100", so it is resized to that text.
            aLabels(2).Width(static_cast<Long>(TextWidth("100") + 0.5f));
            aHScrollBars(0).Max(100);
            aHScrollBars(1).Max(20);
            aHScrollBars(2).Max(100);
            aHScrollBars(2).LargeChange(10);
            aHScrollBars(0).Value(NumberOfWorms);
            aHScrollBars(1).Value(WormWidth);
            aHScrollBars(2).Value(WormLength);
        } else {
            // ShapeDuration and ColorDuration are Long, so CInt narrows them before they reach the
            // bar.
            aHScrollBars(0).Value(vb::CInt(ShapeDuration));
            aHScrollBars(1).Value(vb::CInt(ColorDuration));
            aHScrollBars(2).Value(TrailLength);
        }
        // Captions every value label; previous_ is all zero here, so the snap rule cannot fire.
        for (Integer i = 0; i < 3; ++i) aHScrollBars_Change(i);
        // Only from here on does a later change compare against the loaded values.
        for (Integer i = 0; i < 3; ++i) previous_[static_cast<size_t>(i)] = aHScrollBars(i).Value();
    });
}

void frmOptions::aHScrollBars_Change(Integer Index) {
    saver::ResumeNext step(saver::indexed("aHScrollBars_Change", Index), "frmOptions");
    // Only bars 0 to 2 exist; any other index does nothing.
    if (Index < 0 || Index > 2) return;
    auto& bar = aHScrollBars(Index);
    Integer& previous = previous_[static_cast<size_t>(Index)];
    const bool zudidu = IsZudidu();
    // The first large step from 1 would land one past a whole step (6, 51,
    // 11); the bar keeps to multiples of its step instead.
    step([&] {
        // The large steps are 5 for the first two bars and 50 or 10 for the third, matching the
        // LargeChange values that BuildControls and Form_Load set.
        const Integer large = Index < 2 ? 5 : (zudidu ? 50 : 10);
        // For example, Trail Length at 1 plus a large step lands on 51, and this puts it back to
        // 50.
        if (bar.Value() == large + 1 && previous == 1) bar.Value(large);
    });
    step([&] {
        const Integer v = bar.Value();
        String text;
        switch (Index) {
            // Zudidu shows seconds for both durations and a bare number for the trail length;
            // Rovuz shows a bare count, then pixels, then segments.
            case 0: text = zudidu ? Counted(v, "second", "seconds") : vb::Str(v); break;
            case 1: text = zudidu ? Counted(v, "second", "seconds") : Counted(v, "pixel", "pixels"); break;
            default: text = zudidu ? vb::Str(v) : Counted(v, "segment", "segments"); break;
        }
        aLabels(3 * Index + 1).Caption(text);
    });
    // Recorded last, after any snap, so the next change compares with the value actually shown.
    step([&] { previous = bar.Value(); });
}

void frmOptions::aCmdButtons_Click(Integer Index) {
    saver::ResumeNext step(saver::indexed("aCmdButtons_Click", Index), "frmOptions");
    // Index 0 stores the bars and then unloads, index 1 only unloads, and any other index does
    // nothing.
    if (Index == 0) {
        if (!IsZudidu()) {
            // Each copy is its own step, so one that fails is reported and the rest still run.
            step([&] { NumberOfWorms = aHScrollBars(0).Value(); });
            step([&] { WormWidth = aHScrollBars(1).Value(); });
            step([&] { WormLength = aHScrollBars(2).Value(); });
        } else {
            // The Integer bar values widen into the Long duration settings.
            step([&] { ShapeDuration = aHScrollBars(0).Value(); });
            step([&] { ColorDuration = aHScrollBars(1).Value(); });
            step([&] { TrailLength = aHScrollBars(2).Value(); });
        }
    }
    if (Index == 0 || Index == 1) step([&] { Unload(); });
}

}  // namespace trailsworms
