// Tab order: positions start in creation order, a move shifts the others and
// keeps them 0..n-1, and Tab walks the focusable controls in that order.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

#include "FormsTest.h"
#include "platform/basic/Errors.h"
#include "platform/forms/Controls.h"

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
    std::vector<Integer> positions() const {
        std::vector<Integer> p;
        for (auto [c, name] : named) p.push_back(c->TabIndex());
        return p;
    }
    using Names = std::vector<std::string>;
};

TEST_F(TabOrder, StartsInCreationOrderAndTabSkipsWhatCannotTakeTheFocus) {
    EXPECT_EQ(positions(), (std::vector<Integer>{0, 1, 2, 3, 4, 5}));
    form.Show();
    EXPECT_EQ(walk(txt0, 4), (Names{"txt0", "txt1", "bar", "cmd", "txt0"}));
}

TEST_F(TabOrder, AMoveShiftsTheOthersAndTabFollowsTheNewOrder) {
    struct Case {
        Control* moved;
        Integer to;
        std::vector<Integer> positions;  // of txt0, label, txt1, frame, bar, cmd
        Names walk;                       // from txt0
    };
    const Case cases[] = {
        // Forward: the ones between move up by one.
        {&txt0, 4, {4, 0, 1, 2, 3, 5}, {"txt0", "cmd", "txt1", "bar", "txt0"}},
        // Back: the ones between move down by one.
        {&cmd, 0, {1, 2, 3, 4, 5, 0}, {"txt0", "txt1", "bar", "cmd", "txt0"}},
        // Past the end: the last position.
        {&txt1, 99, {0, 1, 5, 2, 3, 4}, {"txt0", "bar", "cmd", "txt1", "txt0"}},
        // Across containers: the bar in the frame goes first.
        {&bar, 0, {1, 2, 3, 4, 0, 5}, {"txt0", "txt1", "cmd", "bar", "txt0"}},
    };
    form.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        // Back to creation order first: each case starts from it.
        for (Integer i = 0; i < static_cast<Integer>(named.size()); ++i) named[i].first->TabIndex(i);
        ASSERT_EQ(positions(), (std::vector<Integer>{0, 1, 2, 3, 4, 5}));
        c.moved->TabIndex(c.to);
        EXPECT_EQ(positions(), c.positions);
        EXPECT_EQ(walk(txt0, 4), c.walk);
        EXPECT_EQ(form.TabOrder().size(), named.size());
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
    EXPECT_EQ(late.TabIndex(), 6);
    form.Show();
    EXPECT_EQ(walk(txt1, 5), (Names{"txt1", "txt0", "bar", "cmd", "late", "txt1"}));
}

TEST_F(TabOrder, RemovingAControlClosesTheGapAndNegativeIsError380) {
    std::optional<TextBox> gone;
    gone.emplace(form, nullptr, 7);
    gone->TabIndex(1);
    EXPECT_EQ(positions(), (std::vector<Integer>{0, 2, 3, 4, 5, 6}));
    gone.reset();
    EXPECT_EQ(positions(), (std::vector<Integer>{0, 1, 2, 3, 4, 5}));

    int error = 0;
    try {
        txt1.TabIndex(-1);
    } catch (const RuntimeError& e) {
        error = e.Number();
    }
    EXPECT_EQ(error, 380);
    EXPECT_EQ(txt1.TabIndex(), 2);
}

}  // namespace
