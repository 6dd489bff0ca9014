// Tab order: only controls that can take the focus have positions; they
// start in creation order, a move shifts the others and keeps them 0..n-1,
// Tab walks the controls in that order, and a form opens with the focus on
// the first of them.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

#include "FormsTest.h"
#include "platform/basic/Errors.h"
#include "platform/forms/Controls.h"
#include "tests/support/ErrorOf.h"

using namespace vb;

namespace {

class TabForm : public Form {
public:
    TabForm() : Form("frmTabs") {}
    ControlArray<TextBox> aTxtBoxes{*this};
    ControlArray<Label> aLabels{*this};
    ControlArray<Frame> aFrames{*this};
    ControlArray<HScrollBar> aHScrollBars{*this};
    ControlArray<CommandButton> aCmdButtons{*this};
};

class TabOrder : public FormsTest {
protected:
    TabForm form;
    // Creation order: txt0, label, txt1, frame, bar (in the frame), cmd.
    TextBox& txt0 = form.aTxtBoxes.Add(0);
    Label& label = form.aLabels.Add(0);
    TextBox& txt1 = form.aTxtBoxes.Add(1);
    Frame& frame = form.aFrames.Add(0);
    HScrollBar& bar = form.aHScrollBars.Add(0, &frame);
    CommandButton& cmd = form.aCmdButtons.Add(0);
    std::vector<std::pair<Control*, const char*>> named{{&txt0, "txt0"}, {&label, "label"}, {&txt1, "txt1"},
                                                        {&frame, "frame"}, {&bar, "bar"},     {&cmd, "cmd"}};

    void SetUp() override {
        FormsTest::SetUp();
        Long top = 120;
        for (auto [c, name] : named) {
            c->Move(120, top, 1200, 300);
            top += 360;
        }
        bar.Move(60, 60, 900, 240);  // inside the frame
        form.Move(0, 0, 3000, top + 600);
    }
    const char* focused() const {
        for (auto [c, name] : named)
            if (c->HasFocus()) return name;
        return "none";
    }
    // Where the focus goes from `start` on each Tab (Shift+Tab when back).
    std::vector<std::string> walk(Control& start, int presses, bool back = false) {
        start.SetFocus();
        // The window takes the focus once the system has activated it.
        QElapsedTimer limit;
        limit.start();
        WaitUntil([&] { return start.HasFocus() || limit.elapsed() > 2000; });
        std::vector<std::string> seen{focused()};
        for (int i = 0; i < presses; ++i) {
            QWidget* w = QApplication::focusWidget();
            if (!w) break;
            QKeyEvent e(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
            QApplication::sendEvent(w, &e);
            seen.emplace_back(focused());
        }
        return seen;
    }
    // Of the controls that have one: txt0, txt1, bar, cmd (and any added).
    std::vector<Integer> positions() const {
        std::vector<Integer> p;
        for (auto [c, name] : named)
            if (c != &label && c != &frame) p.push_back(c->TabIndex());
        return p;
    }
    using Names = std::vector<std::string>;
};

TEST_F(TabOrder, StartsInCreationOrderAndOnlyControlsThatTakeTheFocusHavePositions) {
    EXPECT_EQ(positions(), (std::vector<Integer>{0, 1, 2, 3}));
    EXPECT_EQ(errorOf([&] { (void)label.TabIndex(); }), 438);
    EXPECT_EQ(errorOf([&] { frame.TabIndex(0); }), 438);
    EXPECT_EQ(form.TabOrder().size(), 4u);
    form.Show();
    EXPECT_EQ(walk(txt0, 4), (Names{"txt0", "txt1", "bar", "cmd", "txt0"}));
}

// The first control in the tab order that can take the focus has it when
// the form opens: a hidden or disabled one is passed over.
TEST_F(TabOrder, AFormOpensWithTheFocusOnTheFirstControlInTheOrder) {
    cmd.TabIndex(0);
    bar.TabIndex(1);
    bar.Enabled(False);
    form.Show();
    QElapsedTimer limit;
    limit.start();
    WaitUntil([&] { return std::string(focused()) != "none" || limit.elapsed() > 2000; });
    EXPECT_STREQ(focused(), "cmd");
}

TEST_F(TabOrder, AMoveShiftsTheOthersAndTabFollowsTheNewOrder) {
    struct Case {
        Control* moved;
        Integer to;
        std::vector<Integer> positions;  // of txt0, txt1, bar, cmd
        Names walk;                       // from txt0
    };
    const Case cases[] = {
        // Forward: the ones between move up by one.
        {&txt0, 2, {2, 0, 1, 3}, {"txt0", "cmd", "txt1", "bar", "txt0"}},
        // Back: the ones between move down by one.
        {&cmd, 0, {1, 2, 3, 0}, {"txt0", "txt1", "bar", "cmd", "txt0"}},
        // Past the end: the last position.
        {&txt1, 99, {0, 3, 1, 2}, {"txt0", "bar", "cmd", "txt1", "txt0"}},
        // Across containers: the bar in the frame goes first.
        {&bar, 0, {1, 2, 0, 3}, {"txt0", "txt1", "cmd", "bar", "txt0"}},
    };
    form.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        // Back to creation order first: each case starts from it.
        Integer at = 0;
        for (Control* c : {static_cast<Control*>(&txt0), static_cast<Control*>(&txt1), static_cast<Control*>(&bar),
                           static_cast<Control*>(&cmd)})
            c->TabIndex(at++);
        ASSERT_EQ(positions(), (std::vector<Integer>{0, 1, 2, 3}));
        c.moved->TabIndex(c.to);
        EXPECT_EQ(positions(), c.positions);
        EXPECT_EQ(walk(txt0, 4), c.walk);
        EXPECT_EQ(form.TabOrder().size(), 4u);
    }
}

TEST_F(TabOrder, BackTabWalksTheOrderBackwards) {
    cmd.TabIndex(1);
    form.Show();
    EXPECT_EQ(walk(txt0, 4, true), (Names{"txt0", "bar", "txt1", "cmd", "txt0"}));
}

TEST_F(TabOrder, AControlCreatedAfterAMoveComesLast) {
    txt1.TabIndex(0);
    TextBox& late = form.aTxtBoxes.Add(2);
    late.Move(1500, 120, 1200, 300);
    named.emplace_back(&late, "late");
    EXPECT_EQ(late.TabIndex(), 4);
    form.Show();
    EXPECT_EQ(walk(txt1, 5), (Names{"txt1", "txt0", "bar", "cmd", "late", "txt1"}));
}

TEST_F(TabOrder, RemovingAControlClosesTheGapAndNegativeIsError380) {
    std::optional<TextBox> gone;
    gone.emplace(form, nullptr, 7);
    gone->TabIndex(1);
    EXPECT_EQ(positions(), (std::vector<Integer>{0, 2, 3, 4}));
    gone.reset();
    EXPECT_EQ(positions(), (std::vector<Integer>{0, 1, 2, 3}));

    int error = 0;
    try {
        txt1.TabIndex(-1);
    } catch (const RuntimeError& e) {
        error = e.Number();
    }
    EXPECT_EQ(error, 380);
    EXPECT_EQ(txt1.TabIndex(), 1);
}

}  // namespace
