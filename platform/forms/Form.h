#pragma once
// A form: a top-level window with a drawing surface, controls and the events
// the savers handle. Derived forms override the Form_* handlers; every call
// from Qt into a handler is a catch boundary, so no C++ exception reaches
// Qt's event dispatch.
//
// Places and sizes are in twips (15 per pixel). The outer size includes a
// frame and, with a menu, a menu bar whose sizes this layer defines:
// FrameTwips on each side, CaptionTwips for the title bar, MenuTwips for the
// menu bar.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/basic/Types.h"
#include "platform/drawing/Surface.h"

class QWidget;

namespace vb {

class Control;
class FormWidget;

enum WindowStateKind : Integer { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum BorderStyleKind : Integer { vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3 };
enum ShowMode : Integer { vbModeless = 0, vbModal = 1 };

class Form : public Surface {
public:
    static constexpr int FrameTwips = 60;     // 4 px each side
    static constexpr int CaptionTwips = 330;  // 22 px title bar
    static constexpr int MenuTwips = 300;     // 20 px menu bar

    explicit Form(String name);
    ~Form() override;

    const String& Name() const { return name_; }

    // Events.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_Unload(Integer& Cancel) { (void)Cancel; }
    virtual void Form_Click() {}
    virtual void Form_MouseMove(Integer Button, Integer Shift, Single X, Single Y) {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }
    virtual void Form_KeyDown(Integer& KeyCode, Integer& Shift) { (void)KeyCode, (void)Shift; }
    virtual void Form_KeyPress(Integer& KeyAscii) { (void)KeyAscii; }

    // Life: Load runs Form_Load once; Show loads when needed. Modal show runs
    // a nested event loop until the form unloads; other forms get no input
    // meanwhile but timers tick. Unload runs Form_Unload (which may cancel),
    // hides the window and releases the default instance, if this is one.
    void Load();
    void Show(Integer modal = vbModeless);
    void Hide();
    void Unload();
    bool Loaded() const { return loaded_; }
    void Refresh();

    // Properties.
    const String& Caption() const { return caption_; }
    void Caption(const String& c);
    Long Left() const;
    Long Top() const;
    Long Width() const;   // outer, twips
    Long Height() const;  // outer, twips
    void Left(Long v);
    void Top(Long v);
    void Width(Long v);
    void Height(Long v);
    void Move(Long left, Long top, Long width = -1, Long height = -1);
    // Sets the outer size from a client size in twips.
    void ClientSize(Long width, Long height);
    Integer WindowState() const { return windowState_; }
    void WindowState(Integer s);  // vbMaximized: borderless and covering the screen
    Integer BorderStyle() const { return borderStyle_; }
    void BorderStyle(Integer s);
    Boolean ControlBox() const { return controlBox_; }
    void ControlBox(Boolean b);
    Boolean MinButton() const { return minButton_; }
    void MinButton(Boolean b);
    Boolean MaxButton() const { return maxButton_; }
    void MaxButton(Boolean b);
    Boolean KeyPreview() const { return keyPreview_; }
    void KeyPreview(Boolean b) { keyPreview_ = b; }
    Boolean Visible() const;
    void Visible(Boolean b);
    Boolean Enabled() const { return enabled_; }
    void Enabled(Boolean b);
    bool HasMenu() const { return hasMenu_; }
    // After the form's Font() was set: every control without a font of its
    // own takes it. Showing the form does the same, so a font set while the
    // form is being built reaches the controls made before it.
    void FontChanged();

    // The form's device context: a handle to its drawing surface.
    Long hDC();
    Long hWnd();

    // Controls register themselves with their form.
    void AddControl(Control* c);
    void RemoveControl(Control* c);
    const std::vector<Control*>& Controls() const { return controls_; }
    // The tab order. Only controls that can take the focus have a position
    // in it (labels, frames, lines, pictures and timers have none), at first
    // their place in creation order. Moving one shifts the others, so
    // positions stay 0..n-1; a position past the end means the last.
    const std::vector<Control*>& TabOrder() const { return tabOrder_; }
    void AddToTabOrder(Control* c);
    Integer TabPosition(const Control* c) const;
    void MoveInTabOrder(Control* c, Integer position);
    // The command buttons that Enter and Esc press.
    Control* DefaultButton() const { return defaultButton_; }
    Control* CancelButton() const { return cancelButton_; }
    void SetDefaultButton(Control* c) { defaultButton_ = c; }
    void SetCancelButton(Control* c) { cancelButton_ = c; }
    Control* ActiveControl() const;
    void MenuAdded();  // the form gets its menu bar

    QWidget* Widget();  // the window, made with the form
    FormWidget* Window() { return widget_.get(); }

    // Called when a default instance unloads, to release it.
    std::function<void()> onRelease;

    // Dispatch from the window (used by the layer itself).
    void DispatchResize();
    void DispatchUnload(bool fromUser);
    void DispatchActivate();
    // The window was minimised or restored from outside (the window manager,
    // the user): WindowState follows and the form sees one Resize.
    void DispatchMinimized(bool minimized);
    // The window was moved (from outside too): Left and Top follow.
    void DispatchMoved();

private:
    void applyGeometry();
    void applyFlags();
    bool hasTitleBar() const;
    bool hasMinimizeButton() const;
    void applyTabOrder();

    String name_;
    String caption_;
    std::unique_ptr<FormWidget> widget_;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    Control* defaultButton_ = nullptr;
    Control* cancelButton_ = nullptr;
    bool loaded_ = false;
    bool unloading_ = false;
    bool hasMenu_ = false;
    Integer windowState_ = vbNormal;
    Integer stateBeforeMinimized_ = vbNormal;
    Integer borderStyle_ = vbSizable;
    Boolean controlBox_ = True, minButton_ = True, maxButton_ = True;
    Boolean keyPreview_ = False;
    Boolean enabled_ = True;
    int lastResizeW_ = -1, lastResizeH_ = -1;
    int modalDepth_ = 0;
    bool asDialog_ = false;  // shown modally: a dialog to the window manager
    bool placing_ = false;   // the form places its window itself
};

// One process-wide default instance per form class, loaded on first use and
// released when it unloads, so the next use starts from a fresh form.
template <typename F>
class DefaultInstance {
public:
    static F& Get() {
        F*& p = slot();
        if (!p) {
            p = new F();
            p->onRelease = [] { Release(); };
        }
        return *p;
    }
    static bool Exists() { return slot() != nullptr; }
    static void Release();

private:
    // A plain pointer: an instance still loaded when the process ends is left
    // to the end of the process, never destroyed after the toolkit has gone.
    static F*& slot() {
        static F* p = nullptr;
        return p;
    }
};

// Deletes a form once no handler of it is running any more.
void DeleteFormLater(std::unique_ptr<Form> f);

template <typename F>
void DefaultInstance<F>::Release() {
    F*& p = slot();
    if (p) DeleteFormLater(std::unique_ptr<Form>(std::exchange(p, nullptr)));
}

// Unload a form: `Unload frmX` in the language.
inline void Unload(Form& f) { f.Unload(); }

// The forms of the program, as the language's collection of them.
namespace Forms {
// How many forms are loaded: once none is, the event loop ends.
Integer Count();
}  // namespace Forms

}  // namespace vb
