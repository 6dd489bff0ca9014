/*
 * Shows the About box. The constructor places three text panels, the contact panel, six black
 * shadow boxes, OK and Clear, and one timer. Form_Load fills the panels and calls Initialize,
 * which gives random end points and steps to a line. It then starts the 50 ms timer. Each tick
 * turns the ends back at the edges, moves them and draws the line again, so the earlier positions
 * stay on screen as a trail until Clear wipes them.
 */
#include "framework/frmAbout.h"

#include "framework/BuildConstants.h"
#include "framework/DialogStyle.h"
#include "framework/ErrorTraps.h"
#include "platform/basic/Basic.h"

namespace saver {

const char* const frmAbout::CreditLine = "Free screen savers";
const char* const frmAbout::ContactLines =
    "Settings live in control.ini; see the README.\r\nQuestions and bug reports: the project's issue tracker.";

namespace {
// Rnd lies in [0, 1), so the step is a whole number from 20 to 100.
vb::Integer RandomStep() { return vb::CInt(vb::Int(81 * vb::Rnd() + 20)); }

void Bounce(vb::Integer& pos, vb::Integer& step, vb::Integer limit) {
    // The check uses the next position. With pos 5000, step 60 and limit 5020, the sum 5060
    // reaches the limit, so the step becomes a random value from -20 to -100. A sum below 0 gives
    // a positive step instead.
    if (vb::IAdd(pos, step) >= limit)
        step = vb::INeg(RandomStep());
    else if (vb::IAdd(pos, step) < 0)
        step = RandomStep();
}
}  // namespace

frmAbout::frmAbout() : vb::Form("frmAbout") {
    ApplyFixedDialogStyle(*this, 5535, 4935);
    ControlBox(vb::False);
    ForeColor(vb::vbBlack);

    // Each row gives left, top, width and height in twips for one text panel.
    const vb::Long panels[3][4] = {{240, 360, 4935, 735}, {1200, 1560, 3015, 615}, {1680, 2640, 2055, 495}};
    for (vb::Integer i = 0; i < 3; ++i) aTxtBoxes.Add(i).Move(panels[i][0], panels[i][1], panels[i][2], panels[i][3]);
    // The contact panel spans the bottom, and its Top is the lower bound of the bouncing line.
    pnlEMail.Move(0, 4440, 5535, 495);

    const vb::Long shadows[6][4] = {{480, 1080, 4695, 135}, {5160, 600, 135, 615}, {1440, 2160, 2775, 135},
                                    {4200, 1800, 135, 495}, {1920, 3120, 1815, 135}, {3720, 2880, 135, 375}};
    for (vb::Integer i = 0; i < 6; ++i) {
        auto& p = aPicBoxes.Add(i);
        p.Move(shadows[i][0], shadows[i][1], shadows[i][2], shadows[i][3]);
        p.BorderStyle(0);
        p.BackColor(vb::vbBlack);
        // The shadow boxes are black, borderless and disabled.
        p.Enabled(vb::False);
    }

    auto& ok = aCmdButtons.Add(0);
    ok.Move(1440, 3720, 1215, 375);
    ok.Caption("&OK");
    ok.Default(vb::True);
    // As both the default and the cancel button, OK answers both Enter and Esc.
    ok.Cancel(vb::True);
    auto& clear = aCmdButtons.Add(1);
    clear.Move(2760, 3720, 1215, 375);
    clear.Caption("&Clear");

    aTimers.Add(0);
    aCmdButtons.Bind(&vb::CommandButton::Click, [this](vb::Integer i) { aCmdButtons_Click(i); });
    aTimers.Bind(&vb::Timer::TimerEvent, [this](vb::Integer i) { aTimers_Timer(i); });
}

void frmAbout::Form_Load() {
    trapClose("Form_Load", "frmAbout", *this, [&] {
        aTimers(0).Interval(50);
        CentreOnScreen(*this);
        Caption("About " + EffectName + " Screen Saver");

        auto setPanel = [](vb::Panel3D& p, const vb::String& text, const char* font, vb::Single size, bool bold,
                           bool italic) {
            p.Caption(text);
            p.Font().Name = font;
            p.Font().Size = size;
            p.Font().Bold = vb::CBool(bold);
            p.Font().Italic = vb::CBool(italic);
            p.FontChanged();
        };
        setPanel(aTxtBoxes(0), EffectName + " Screen Saver", "Times New Roman", 18, true, false);
        setPanel(aTxtBoxes(1), CreditLine, "Times New Roman", 14, true, false);
        setPanel(aTxtBoxes(2), "Version " + ProgramVersion, "Times New Roman", 12, false, true);
        setPanel(pnlEMail, ContactLines, "MS Sans Serif", 8.25f, true, false);
        // Initialize runs before the timer is enabled, so the first tick finds positions and steps
        // already set.
        Initialize();
        aTimers(0).Enabled(vb::True);
    });
}

void frmAbout::Form_Unload(vb::Integer&) {}

void frmAbout::Initialize() {
    trapClose("Initialize", "frmAbout", *this, [&] {
        vb::Randomize();
        // End points are drawn at random across the client width and above the contact panel.
        double width = ScaleWidth();
        double bottom = pnlEMail.Top();
        X1 = vb::CInt(vb::Int(vb::Rnd() * width));
        Y1 = vb::CInt(vb::Int(vb::Rnd() * bottom));
        X2 = vb::CInt(vb::Int(vb::Rnd() * width));
        Y2 = vb::CInt(vb::Int(vb::Rnd() * bottom));
        vb::Integer* steps[4] = {&DX1, &DY1, &DX2, &DY2};
        for (auto* s : steps) *s = RandomStep();
        for (auto* s : steps)
            if (vb::Int(2 * vb::Rnd()) == 0) *s = vb::INeg(*s);
        N = 0;
        // C is a colour index from 8 to 15 for QBColor.
        C = vb::CInt(vb::Int(8 * vb::Rnd() + 8));
    });
}

void frmAbout::aTimers_Timer(vb::Integer Index) {
    trapClose(indexed("aTimers_Timer", Index), "frmAbout", *this, [&] {
        vb::Integer width = vb::CInt(ScaleWidth());
        vb::Integer bottom = vb::CInt(pnlEMail.Top());
        Bounce(X1, DX1, width);
        Bounce(Y1, DY1, bottom);
        Bounce(X2, DX2, width);
        Bounce(Y2, DY2, bottom);
        // N counts ticks. When it passes 10 it starts again at 0 and C is chosen anew, so the
        // colour changes every 11 ticks.
        N = vb::IAdd(N, 1);
        if (N > 10) {
            N = 0;
            C = vb::CInt(vb::Int(8 * vb::Rnd() + 8));
        }
        X1 = vb::IAdd(X1, DX1);
        Y1 = vb::IAdd(Y1, DY1);
        X2 = vb::IAdd(X2, DX2);
        Y2 = vb::IAdd(Y2, DY2);
        // The line is drawn at the moved positions, and earlier lines are not erased.
        Line(X1, Y1, X2, Y2, vb::QBColor(C));
    });
}

void frmAbout::aCmdButtons_Click(vb::Integer Index) {
    trapClose(indexed("aCmdButtons_Click", Index), "frmAbout", *this, [&] {
        // Button 0 closes the box. Button 1 clears only the drawn trail.
        if (Index == 0)
            Unload();
        else if (Index == 1)
            Cls();
    });
}

}  // namespace saver
