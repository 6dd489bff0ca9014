// Forms: load, show, unload, the default instance, resize events, modal show.
#include <QTimer>
#include <QWidget>

#include "FormsTest.h"
#include "platform/basic/Errors.h"
#include "platform/forms/Controls.h"
#include "tests/support/ErrorOf.h"

using namespace vb;

namespace {

// Raised in the LifeForm constructor and lowered in its destructor, so tests can see when an
// unloaded form is really deleted.
int liveForms = 0;

// Counts its load, unload, resize and activate events and records each resize's client size, with
// switches that cancel Unload and maximise on load.
class LifeForm : public Form {
public:
    LifeForm() : Form("frmLife") { ++liveForms; }
    ~LifeForm() override { --liveForms; }
    int loads = 0, unloads = 0, resizes = 0, activates = 0;
    // Copied into Cancel by Form_Unload; the tests set -1 to keep the form loaded and 0 to let it
    // go.
    Integer cancelUnload = 0;
    bool maximiseOnLoad = false;
    std::vector<QSize> resizeSizes;
    TimerArray aTimers{*this};

    void Form_Load() override {
        ++loads;
        // Pixels as scale mode make ScaleWidth and ScaleHeight, and so resizeSizes, read in
        // pixels.
        ScaleMode(vbPixels);
        if (maximiseOnLoad) WindowState(vbMaximized);
    }
    void Form_Resize() override {
        ++resizes;
        resizeSizes.emplace_back(static_cast<int>(ScaleWidth()), static_cast<int>(ScaleHeight()));
    }
    void Form_Activate() override { ++activates; }
    void Form_Unload(Integer& Cancel) override {
        ++unloads;
        Cancel = cancelUnload;
    }
};

using Life = DefaultInstance<LifeForm>;


// TearDown unloads a leftover default instance before the base teardown, then checks that no
// LifeForm is left alive, including the one that Unload released.
class FormLife : public FormsTest {
protected:
    void TearDown() override {
        if (Life::Exists()) Life::Get().Unload();
        FormsTest::TearDown();
        EXPECT_EQ(liveForms, 0);
    }
};

// Showing twice loads and activates only once; after Unload, Get builds a fresh instance whose
// load count starts again from zero.
TEST_F(FormLife, DefaultInstanceLoadsOnceAndIsReleasedOnUnload) {
    LifeForm& f = Life::Get();
    EXPECT_FALSE(f.Loaded());
    f.Show();
    f.Show();
    EXPECT_TRUE(f.Loaded());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(f.activates, 1);

    f.Unload();
    EXPECT_EQ(f.unloads, 1);
    EXPECT_FALSE(Life::Exists());
    EXPECT_EQ(liveForms, 1);  // deleted on the next turn of the loop, not inside Unload
    DoEvents();
    EXPECT_EQ(liveForms, 0);

    LifeForm& fresh = Life::Get();
    fresh.Show();
    EXPECT_EQ(fresh.loads, 1);
    EXPECT_EQ(liveForms, 1);
}

// With cancelUnload at -1, Unload still runs Form_Unload but the form stays loaded and remains the
// default instance; the free Unload succeeds once Cancel is left at 0.
TEST_F(FormLife, UnloadCanBeCancelled) {
    LifeForm& f = Life::Get();
    f.Show();
    f.cancelUnload = -1;
    f.Unload();
    EXPECT_TRUE(f.Loaded());
    EXPECT_TRUE(Life::Exists());
    f.cancelUnload = 0;
    Unload(f);
    EXPECT_FALSE(Life::Exists());
}

// The handler unloads its own form and turns the loop; the object must outlive its running
// handler, so Name still answers and liveForms is still 1 inside it, and only a later DoEvents
// brings the count to 0.
TEST_F(FormLife, InstanceUnloadedInsideItsOwnHandlerLivesUntilTheHandlerReturns) {
    LifeForm& f = Life::Get();
    f.Show();
    bool survived = false;
    f.aTimers.Add(0).TimerEvent = [&f, &survived](Integer) {
        Unload(f);
        DoEvents();  // a turn of the loop while this handler still runs
        survived = f.Name() == "frmLife" && liveForms == 1;
    };
    f.aTimers(0).Interval(10);
    f.aTimers(0).Enabled(True);
    WaitUntil([] { return !Life::Exists(); });
    DoEvents();
    EXPECT_TRUE(survived);
    EXPECT_EQ(liveForms, 0);
}

// Loading hidden and maximised raises no resize; showing raises exactly one, at the 1024 by 768
// pixel test screen, so the width is 1024 × 15 twips.
TEST_F(FormLife, HiddenLoadMaximisedThenShownResizesExactlyOnceAtScreenSize) {
    LifeForm& f = Life::Get();
    f.maximiseOnLoad = true;
    f.Load();
    EXPECT_EQ(f.resizes, 0);
    f.Show();
    DoEvents();
    ASSERT_EQ(f.resizes, 1);
    EXPECT_EQ(f.resizeSizes[0], QSize(1024, 768));
    EXPECT_EQ(f.Width(), 1024 * 15);
    EXPECT_EQ(f.Height(), 768 * 15);
    EXPECT_EQ(f.Widget()->geometry(), QRect(0, 0, 1024, 768));
}

// At 15 twips per pixel, 6000 by 4500 twips is 400 by 300 pixels outside; the client is 8 pixels
// narrower and 8 + 22 shorter, so 392 by 270.
TEST_F(FormLife, ResizeOnlyWhenTheClientSizeChanges) {
    LifeForm& f = Life::Get();
    f.Move(0, 0, 6000, 4500);
    f.Show();
    DoEvents();
    ASSERT_EQ(f.resizes, 1);
    const QSize first = f.resizeSizes[0];
    // The outer size holds the frame and title bar of this layer.
    EXPECT_EQ(first, QSize(400 - 8, 300 - 8 - 22));

    // Setting the same width and height and then only moving leaves the client size unchanged, so
    // no second resize follows.
    f.Width(6000);
    f.Height(4500);
    f.Move(300, 300);  // a move alone is no resize
    DoEvents();
    EXPECT_EQ(f.resizes, 1);

    // 7500 twips is 500 pixels, so the client becomes 492 wide and exactly one more resize fires.
    f.Width(7500);
    DoEvents();
    ASSERT_EQ(f.resizes, 2);
    EXPECT_EQ(f.resizeSizes[1], QSize(500 - 8, 300 - 8 - 22));
    EXPECT_EQ(f.Width(), 7500);
}

// ClientSize sets the inner size, and the outer size adds two frames in each direction plus the
// caption; ScaleWidth in pixels is then 4620 / 15 = 308.
TEST_F(FormLife, ClientSizeAndBorderlessAndMenuGeometry) {
    LifeForm& f = Life::Get();
    f.ClientSize(4620, 2685);
    EXPECT_EQ(f.Width(), 4620 + 2 * Form::FrameTwips);
    EXPECT_EQ(f.Height(), 2685 + 2 * Form::FrameTwips + Form::CaptionTwips);
    f.Show();
    EXPECT_EQ(f.ScaleWidth(), 4620 / 15);

    ControlArray<Menu> menus(f);
    menus.Add(0).Caption("&File");
    EXPECT_TRUE(f.HasMenu());
    // The menu bar takes its height from the client area.
    EXPECT_EQ(f.ScaleHeight(), (2685 - Form::MenuTwips) / 15);

    // Without a border the frames belong to the client, so the whole outer width, (4620 + 2 ×
    // FrameTwips) / 15, becomes ScaleWidth.
    f.BorderStyle(vbBSNone);
    EXPECT_EQ(f.ScaleWidth(), (4620 + 2 * Form::FrameTwips) / 15);
}

// Show with vbModal runs until the form unloads, whether one of the form's own timers or a posted
// single-shot call unloads it.
TEST_F(FormLife, ModalShowReturnsWhenTheFormUnloads) {
    LifeForm& f = Life::Get();
    f.aTimers.Add(0).TimerEvent = [&f](Integer) { Unload(f); };
    f.aTimers(0).Interval(20);
    f.Show(vbModal);  // returns only after the timer unloaded it
    EXPECT_FALSE(Life::Exists());

    // The same with a posted call.
    LifeForm& g = Life::Get();
    QTimer::singleShot(5, [&g] { g.Unload(); });
    g.Show(vbModal);
    EXPECT_FALSE(Life::Exists());
}

// Inside the modal loop the modal form is Qt's active modal widget, while the other form stays
// visible behind it.
TEST_F(FormLife, ModalFormBlocksInputToOtherForms) {
    LifeForm other;
    other.Show();
    LifeForm& f = Life::Get();
    bool otherBlocked = false;
    QTimer::singleShot(5, [&] {
        otherBlocked = QApplication::activeModalWidget() == f.Widget() && other.Widget()->isVisible();
        f.Unload();
    });
    f.Show(vbModal);
    EXPECT_TRUE(otherBlocked);
    other.Unload();
}

// Showing an already shown form modally raises 400 and leaves it visible, non-modal and not
// activated again; a hidden form may go modal, but a modal Show from inside its own modal loop
// raises 400 again.
TEST_F(FormLife, ShowingAShownFormModallyIsError400AndChangesNothing) {
    LifeForm& f = Life::Get();
    f.Show();
    EXPECT_EQ(errorOf([&] { f.Show(vbModal); }), 400);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Widget()->windowModality(), Qt::NonModal);
    EXPECT_EQ(f.activates, 1);

    // Loaded but hidden is fine; from inside its own modal loop it is not.
    f.Hide();
    int inner = -1;
    QTimer::singleShot(5, [&] {
        inner = errorOf([&] { f.Show(vbModal); });
        f.Unload();
    });
    f.Show(vbModal);
    EXPECT_EQ(inner, 400);
    EXPECT_FALSE(Life::Exists());
}

}  // namespace
