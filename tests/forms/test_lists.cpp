// List boxes and combo boxes: selection rules, errors, and the user's pick.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>

#include "FormsTest.h"
#include "platform/forms/Lists.h"
#include "tests/support/ErrorOf.h"

using namespace vb;

namespace {

class ListsForm : public Form {
public:
    ListsForm() : Form("frmLists") {
        combo.Click = [this](Integer i) { clicks.push_back(i * 100 + combo.ListIndex()); };
        list.Click = [this](Integer i) { clicks.push_back(i * 100 + list.ListIndex()); };
    }
    ComboBox combo{*this, nullptr, 1};
    ListBox list{*this, nullptr, 2};
    std::vector<int> clicks;
};

class Lists : public FormsTest {
protected:
    ListsForm form;
    QComboBox* qcombo() { return static_cast<QComboBox*>(form.combo.Widget()); }
};

}  // namespace

// Both kinds follow the same rules; each case runs on both.
TEST_F(Lists, AddingNeverSelectsAndCodeSelectionClicksEvenWhenUnchanged) {
    for (ListControl* l : {static_cast<ListControl*>(&form.combo), static_cast<ListControl*>(&form.list)}) {
        SCOPED_TRACE(l->Index());
        form.clicks.clear();
        l->AddItem("first");
        l->AddItem("second");
        EXPECT_EQ(l->ListIndex(), -1);
        EXPECT_EQ(l->Text(), "");
        EXPECT_TRUE(form.clicks.empty());

        l->ListIndex(1);
        l->ListIndex(1);
        const int base = l->Index() * 100;
        EXPECT_EQ(form.clicks, (std::vector<int>{base + 1, base + 1}));
        EXPECT_EQ(l->Text(), "second");

        l->AddItem("zero", 0);  // the selection stays on its entry
        EXPECT_EQ(l->ListIndex(), 2);
        EXPECT_EQ(l->List(0), "zero");
        l->RemoveItem(0);
        EXPECT_EQ(l->ListIndex(), 1);
        l->RemoveItem(1);  // the selected one: none left selected
        EXPECT_EQ(l->ListIndex(), -1);
        EXPECT_EQ(l->ListCount(), 1);
        l->List(0, "renamed");
        EXPECT_EQ(l->List(0), "renamed");
        l->Clear();
        EXPECT_EQ(l->ListCount(), 0);
        EXPECT_EQ(form.clicks.size(), 2u);  // none of these clicked
    }
    EXPECT_EQ(qcombo()->currentIndex(), -1);
}

TEST_F(Lists, IndicesOutOfRangeRaiseTheLanguagesErrors) {
    ListControl& l = form.combo;
    l.AddItem("a");
    struct Row { const char* what; std::function<void()> f; int err; };
    const Row rows[] = {
        {"ListIndex 1 of 1", [&] { l.ListIndex(1); }, 380},
        {"ListIndex -2", [&] { l.ListIndex(-2); }, 380},
        {"RemoveItem -1", [&] { l.RemoveItem(-1); }, 5},
        {"RemoveItem 1", [&] { l.RemoveItem(1); }, 5},
        {"AddItem at 2", [&] { l.AddItem("x", 2); }, 5},
        {"List(1) written", [&] { l.List(1, "x"); }, 381},
        {"List(-1) read", [&] { EXPECT_EQ(l.List(-1), ""); }, 0},
        {"ListIndex -1", [&] { l.ListIndex(-1); }, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(errorOf(r.f), r.err) << r.what;
    EXPECT_EQ(l.ListCount(), 1);
}

TEST_F(Lists, QtsOwnSelectionNeverLeaksIntoTheModel) {
    // An empty QComboBox selects the first entry it gets, and moves the
    // selection to a neighbour when the selected entry goes.
    form.combo.AddItem("a");
    EXPECT_EQ(qcombo()->currentIndex(), -1);
    form.combo.AddItem("b");
    form.combo.ListIndex(0);
    form.combo.RemoveItem(0);
    EXPECT_EQ(qcombo()->currentIndex(), -1);
    EXPECT_EQ(qcombo()->count(), 1);
    EXPECT_EQ(qcombo()->itemText(0), "b");
}

TEST_F(Lists, TheUsersPickSelectsAndClicks) {
    form.combo.AddItem("a");
    form.combo.AddItem("b");
    form.list.AddItem("x");
    form.list.AddItem("y");
    form.clicks.clear();
    // What the widgets report when the user picks an entry, the shown one included.
    emit qcombo()->activated(1);
    emit qcombo()->activated(1);
    auto* qlist = static_cast<QListWidget*>(form.list.Widget());
    emit qlist->itemClicked(qlist->item(0));
    EXPECT_EQ(form.clicks, (std::vector<int>{101, 101, 200}));
    EXPECT_EQ(form.combo.Text(), "b");
    EXPECT_EQ(form.list.Text(), "x");
}

TEST_F(Lists, ArrowKeysOnAComboBoxPickAsTheMouseDoes) {
    form.Show();
    form.combo.AddItem("a");
    form.combo.AddItem("b");
    form.combo.SetFocus();
    form.clicks.clear();
    auto press = [&](int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(form.combo.Widget(), &e);
    };
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);  // already on the last: nothing new
    press(Qt::Key_Up);
    EXPECT_EQ(form.combo.ListIndex(), 0);
    EXPECT_EQ(form.clicks, (std::vector<int>{100, 101, 100}));
    form.Unload();
}

// A form minimised and restored by the window manager.
namespace {
class StateForm : public Form {
public:
    StateForm() : Form("frmState") {}
    std::vector<Integer> resizes;
    void Form_Resize() override { resizes.push_back(WindowState()); }
};
}  // namespace

TEST_F(Lists, WindowMinimisedOrRestoredFromOutsideUpdatesStateWithOneResize) {
    for (Integer start : {Integer(vbNormal), Integer(vbMaximized)}) {
        SCOPED_TRACE(start);
        StateForm f;
        f.WindowState(start);
        f.Show();
        f.resizes.clear();
        f.Widget()->setWindowState(f.Widget()->windowState() | Qt::WindowMinimized);
        vb::DoEvents();  // the platform's own report of the change comes queued
        EXPECT_EQ(f.WindowState(), vbMinimized);
        EXPECT_EQ(f.resizes, std::vector<Integer>{vbMinimized});
        f.Widget()->setWindowState(f.Widget()->windowState() & ~Qt::WindowMinimized);
        vb::DoEvents();
        EXPECT_EQ(f.WindowState(), start);
        EXPECT_EQ(f.resizes, (std::vector<Integer>{vbMinimized, start}));
        // The program's own change is no outside change.
        f.resizes.clear();
        f.WindowState(vbMinimized);
        EXPECT_TRUE(f.resizes.empty());
        f.Unload();
    }
}
