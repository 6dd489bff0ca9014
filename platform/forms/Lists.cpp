/*
 * ListControl keeps the items and the selected index as the model. Each change updates them first,
 * then calls the Show hooks, which ListBox and ComboBox implement on a QListWidget or QComboBox.
 * User picks come back through UserPick, which sets listIndex_ and raises Click. Signals are
 * blocked while the model is copied over, so changes made in code never come back as user picks.
 */
#include "platform/forms/Lists.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include "platform/basic/Errors.h"
#include "platform/basic/detail/QtText.h"

namespace vb {

// ---- The list itself ------------------------------------------------------

ListControl::ListControl(Form& form, Control* container, Integer index) : Control(form, container, index) {}

void ListControl::AddItem(const String& item) { AddItem(item, ListCount()); }

void ListControl::AddItem(const String& item, Integer at) {
    // at may equal ListCount, which appends. The 32768th item raises OutOfMemory.
    if (at < 0 || at > ListCount()) Raise(err::InvalidProcedureCall);
    if (ListCount() == 32767) Raise(err::OutOfMemory);
    items_.insert(items_.begin() + at, item);
    // Example: with entry 2 selected, inserting at 1 or at 2 moves the selection to 3.
    if (listIndex_ >= at) ++listIndex_;  // the selection stays on its entry
    ShowInserted(at);
    ShowSelection();
}

void ListControl::RemoveItem(Integer at) {
    if (at < 0 || at >= ListCount()) Raise(err::InvalidProcedureCall);
    items_.erase(items_.begin() + at);
    // Removing the selected entry clears the selection; a selection after it shifts up by one.
    if (listIndex_ == at)
        listIndex_ = -1;
    else if (listIndex_ > at)
        --listIndex_;
    ShowRemoved(at);
    ShowSelection();
}

void ListControl::Clear() {
    items_.clear();
    listIndex_ = -1;
    ShowCleared();
}

String ListControl::List(Integer at) const {
    // An out-of-range read returns an empty string, while the setter below raises.
    if (at < 0 || at >= ListCount()) return {};
    return items_[static_cast<size_t>(at)];
}

void ListControl::List(Integer at, const String& item) {
    if (at < 0 || at >= ListCount()) Raise(err::InvalidPropertyArrayIndex);
    items_[static_cast<size_t>(at)] = item;
    ShowReplaced(at);
}

void ListControl::ListIndex(Integer at) {
    // -1 clears the selection.
    if (at < -1 || at >= ListCount()) Raise(err::InvalidPropertyValue);
    listIndex_ = at;
    ShowSelection();
    // Click is raised even when the index is unchanged or set to -1.
    if (Click) Click(index_);
}

void ListControl::UserPick(int at) {
    // Out-of-range rows, such as -1 from an unknown item, are ignored.
    if (at < 0 || at >= ListCount()) return;
    // No ShowSelection is needed, because the widget already shows the user's pick.
    listIndex_ = static_cast<Integer>(at);
    Guard([this] {
        if (Click) Click(index_);
    });
}

// ---- List box -------------------------------------------------------------

namespace {
QListWidget* listOf(QWidget* w) { return static_cast<QListWidget*>(w); }
QComboBox* comboOf(QWidget* w) { return static_cast<QComboBox*>(w); }
}  // namespace

ListBox::ListBox(Form& form, Control* container, Integer index) : ListControl(form, container, index) {
    auto* w = new QListWidget(ParentWidget());
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only clicks on an item count as picks.
    QObject::connect(w, &QListWidget::itemClicked, [this, w](QListWidgetItem* item) { UserPick(w->row(item)); });
    AttachWidget(w);
    DeliverGotFocus(&GotFocus);
}

// Code's own changes never reach the program as picks: the widget's signals
// are blocked while the model is copied over.
void ListBox::ShowInserted(int at) {
    if (!widget_) return;
    const QSignalBlocker block(widget_);
    listOf(widget_)->insertItem(at, ToQString(items_[static_cast<size_t>(at)]));
}

void ListBox::ShowRemoved(int at) {
    if (!widget_) return;
    const QSignalBlocker block(widget_);
    delete listOf(widget_)->takeItem(at);
}

void ListBox::ShowReplaced(int at) {
    if (!widget_) return;
    listOf(widget_)->item(at)->setText(ToQString(items_[static_cast<size_t>(at)]));
}

void ListBox::ShowCleared() {
    if (!widget_) return;
    const QSignalBlocker block(widget_);
    listOf(widget_)->clear();
}

void ListBox::ShowSelection() {
    if (!widget_) return;
    const QSignalBlocker block(widget_);
    listOf(widget_)->setCurrentRow(listIndex_);
    // Clearing the selection explicitly ensures row -1 leaves no item highlighted.
    if (listIndex_ < 0) listOf(widget_)->clearSelection();
}

// ---- Combo box ------------------------------------------------------------

void ListControl::ForeColor(Long c) {
    foreColor_ = c;
    // The colour is stored, then painted through PaintForeColor.
    PaintForeColor(c);
}

void ListControl::BackColor(Long c) {
    backColor_ = c;
    PaintBackColor(c);
}

ComboBox::ComboBox(Form& form, Control* container, Integer index) : ListControl(form, container, index) {
    auto* w = new QComboBox(ParentWidget());
    w->setEditable(false);
    // activated: the user's pick, also of the entry already shown.
    QObject::connect(w, &QComboBox::activated, [this](int at) { UserPick(at); });
    AttachWidget(w);
    DeliverGotFocus(&GotFocus);
}

void ComboBox::ShowInserted(int at) {
    if (!widget_) return;
    const QSignalBlocker block(widget_);
    comboOf(widget_)->insertItem(at, ToQString(items_[static_cast<size_t>(at)]));
}

void ComboBox::ShowRemoved(int at) {
    if (!widget_) return;
    const QSignalBlocker block(widget_);
    comboOf(widget_)->removeItem(at);
}

void ComboBox::ShowReplaced(int at) {
    if (!widget_) return;
    const QSignalBlocker block(widget_);
    comboOf(widget_)->setItemText(at, ToQString(items_[static_cast<size_t>(at)]));
}

void ComboBox::ShowCleared() {
    if (!widget_) return;
    const QSignalBlocker block(widget_);
    comboOf(widget_)->clear();
}

// Qt selects the first entry an empty combo box receives, and moves the
// selection when the selected one goes; ShowSelection after every change
// puts the model's selection back.
void ComboBox::ShowSelection() {
    if (!widget_) return;
    const QSignalBlocker block(widget_);
    // Index -1 leaves the combo box showing no entry.
    comboOf(widget_)->setCurrentIndex(listIndex_);
}

}  // namespace vb
