#pragma once
// List boxes and combo boxes: a list of texts with at most one selected
// entry (ListIndex, -1 for none).
//
// Rules the programs rely on: AddItem never selects an entry; setting
// ListIndex from code raises Click as a pick by the user does, also when the
// value stays the same; removing the selected entry leaves none selected;
// an index out of range is the run-time error the language gives (5 for
// AddItem and RemoveItem, 380 for ListIndex, 381 for writing List).
#include <vector>

#include "platform/forms/Controls.h"

namespace vb {

class ListControl : public Control {
public:
    ListControl(Form& form, Control* container, Integer index);

    // Appends, or inserts before `at` (0..ListCount).
    void AddItem(const String& item);
    void AddItem(const String& item, Integer at);
    void RemoveItem(Integer at);
    void Clear();
    Integer ListCount() const { return static_cast<Integer>(items_.size()); }
    // Reading an index outside the list gives "".
    String List(Integer at) const;
    void List(Integer at, const String& item);
    Integer ListIndex() const { return listIndex_; }
    void ListIndex(Integer at);  // -1..ListCount-1, raises Click
    // The selected entry's text, "" with none selected.
    String Text() const { return List(listIndex_); }
    Long ForeColor() const { return foreColor_; }
    void ForeColor(Long c);
    Long BackColor() const { return backColor_; }
    void BackColor(Long c);
    bool CanFocus() const override { return true; }
    Event Click, GotFocus;

protected:
    // The widget follows the model, one change at a time.
    virtual void ShowInserted(int at) = 0;
    virtual void ShowRemoved(int at) = 0;
    virtual void ShowReplaced(int at) = 0;
    virtual void ShowCleared() = 0;
    virtual void ShowSelection() = 0;
    // From the widget: the user picked entry `at`.
    void UserPick(int at);

    std::vector<String> items_;
    Integer listIndex_ = -1;
    Long foreColor_ = 0x80000008, backColor_ = 0x80000005;  // window text, window
};

class ListBox : public ListControl {
public:
    ListBox(Form& form, Control* container, Integer index);

private:
    void ShowInserted(int at) override;
    void ShowRemoved(int at) override;
    void ShowReplaced(int at) override;
    void ShowCleared() override;
    void ShowSelection() override;
};

// A drop-down list: the user opens it with its button and picks an entry.
class ComboBox : public ListControl {
public:
    ComboBox(Form& form, Control* container, Integer index);

private:
    void ShowInserted(int at) override;
    void ShowRemoved(int at) override;
    void ShowReplaced(int at) override;
    void ShowCleared() override;
    void ShowSelection() override;
};

}  // namespace vb
