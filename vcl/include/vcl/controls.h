// Controls: the visual component tree.
//
// Every control keeps its whole state here: bounds, visibility, text, colour, font,
// focus. A widget set mirrors that state through one peer per control (TWidgetPeer,
// told of each change by TChange) and feeds native input back through the Input*
// operations below, which the headless simulation calls too. So focus moves, OnExit
// refusals and change events behave alike on every back end.
#pragma once

#include <memory>
#include <vector>

#include "vcl/graphics.h"
#include "vcl/widgetset.h"

namespace vcl {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint p) const {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int x, int y) {
    return {x, y};
}
inline TRect Rect(int left, int top, int right, int bottom) {
    return {left, top, right, bottom};
}
inline TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

// The platform's window handles: its own 32-bit numbers, 0 for none.
using HWND = uint32_t;

VCL_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)
VCL_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle)
VCL_ENUM(TShiftStateItem, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
VCL_SET(TShiftState, TShiftStateItem)
VCL_ENUM(TControlStateItem, csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded,
         csFocusing, csCreating, csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking)
VCL_SET(TControlState, TControlStateItem)
VCL_ENUM(TControlStyleItem, csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents,
         csFramed, csSetCaption, csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight,
         csNoDesignVisible, csReplicatable, csNoStdEvents, csDisplayDragImage, csReflector,
         csActionClient, csMenuEvents)
VCL_SET(TControlStyle, TControlStyleItem)
VCL_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
// The border of a control: the first two values of the forms' border styles.
VCL_ENUM_SUBRANGE(TBorderStyle, TFormBorderStyle, bsNone, bsSingle)
VCL_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

VCL_EVENT_TYPE(TMouseEvent,
               void(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y))
VCL_EVENT_TYPE(TMouseMoveEvent, void(TObject* Sender, TShiftState Shift, Integer X, Integer Y))
VCL_EVENT_TYPE(TKeyEvent, void(TObject* Sender, Word& Key, TShiftState Shift))
VCL_EVENT_TYPE(TKeyPressEvent, void(TObject* Sender, Char& Key))

// Virtual key codes the model interprets.
constexpr Word VK_BACK = 8;
constexpr Word VK_TAB = 9;
constexpr Word VK_RETURN = 13;
constexpr Word VK_ESCAPE = 27;
constexpr Word VK_SPACE = 32;
constexpr Word VK_PRIOR = 33;  // Page Up
constexpr Word VK_NEXT = 34;   // Page Down
constexpr Word VK_END = 35;
constexpr Word VK_HOME = 36;
constexpr Word VK_LEFT = 37;
constexpr Word VK_UP = 38;
constexpr Word VK_RIGHT = 39;
constexpr Word VK_DOWN = 40;
constexpr Word VK_DELETE = 46;
constexpr Word VK_F1 = 112;
constexpr Word VK_F2 = 113;
constexpr Word VK_F4 = 115;

class TWinControl;
class TCustomForm;
class TPopupMenu;

// Where a child stood before its placement changed: its bounds, and whether it was
// shown without an alignment, so that its bounds placed it.
struct TChildPlacement {
    TRect Bounds;
    bool ByBounds = false;
};

// A visual component: placed in a parent, with bounds, text, colour and font.
class TControl : public TComponent {
    VCL_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    // Moves the control into `parent` (nil takes it out), at the top of its z-order and
    // the end of its tab order. Raises EInvalidOperation for the control itself or one
    // of its children. A control that had a window handle gets a new one in its new
    // parent, once that parent has one.
    virtual void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
    void SetTop(int value) { SetBounds(left_, value, width_, height_); }
    void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
    void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
    // Moves and sizes at once (sizes below 0 count as 0, each of the four is held to
    // MaxCoordinate either side of 0, then Constraints apply, then LimitSize); realigns
    // the parent's aligned controls and, when the size changed, this control's own, then
    // fires OnResize.
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }

    // The client area, from (0, 0): the whole control unless a frame takes some.
    virtual TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    // Sizes the control so that its client area gets the given size.
    virtual void SetClientWidth(int value);
    virtual void SetClientHeight(int value);
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    TColor Color() const { return color_; }
    // An explicit colour ends ParentColor.
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool value);
    TFont* Font() const { return font_.get(); }
    // A change of the font from outside ends ParentFont.
    void SetFont(TFont* font) { font_->Assign(font); }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool value);
    // Caption and Text are one string; a class publishes whichever it shows.
    const String& Text() const { return text_; }
    void SetText(const String& text);
    const String& Caption() const { return text_; }
    void SetCaption(const String& text) { SetText(text); }
    // The text the control shows as its tool tip while ShowHint is on.
    const String& Hint() const { return hint_; }
    void SetHint(const String& hint);
    // An explicit ShowHint ends ParentShowHint.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool value);
    // What follows the parent is not stored in form files.
    bool IsColorStored() const { return !parentColor_; }
    bool IsFontStored() const { return !parentFont_; }
    bool IsShowHintStored() const { return !parentShowHint_; }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    TSizeConstraints* Constraints() const { return constraints_.get(); }
    void SetConstraints(TSizeConstraints* value) { constraints_->Assign(value); }
    // The menu that a right click on the control opens, or on a child control without
    // one of its own, while the menu's AutoPopup is set; nil for none or once it is gone.
    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* menu);

    TControlState ControlState() const { return controlState_; }
    void SetControlState(TControlState state) { controlState_ = state; }
    TControlStyle ControlStyle() const { return controlStyle_; }
    void SetControlStyle(TControlStyle style) { controlStyle_ = style; }

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Puts the control above (below) its siblings: last (first) in the parent's Controls.
    void BringToFront();
    void SendToBack();
    // Asks the peer to draw the control again.
    void Invalidate();
    void Repaint() { Invalidate(); }
    void Refresh() { Invalidate(); }
    // Visible and every parent up to a shown form visible too.
    virtual bool IsShowing() const;

    virtual void Click();
    virtual void DblClick();
    // Return or Escape that the focused control left to its form: a button that answers
    // to the key presses itself and says true.
    virtual bool DialogKey(Word /*key*/) { return false; }
    // An accelerator key (Alt with a letter or digit, as the upper-case character) that
    // the focused control left to its form: a control whose caption marks `key` with
    // "&" does what its accelerator does and says true.
    virtual bool DialogChar(Char /*key*/) { return false; }
    // Ctrl+Tab (`forward`) or Ctrl+Shift+Tab that the focused control left to its form,
    // offered to it and then to each of its parents: a control with pages shows the
    // next one as the user's choice and says true.
    virtual bool PageKey(bool /*forward*/) { return false; }

    // Native and simulated input, in client coordinates of this control; `shift` holds
    // the keys held down (and ssDouble), the pressed button joins it. A press goes to
    // the application's mouse hooks first (TApplication::AddMouseHook); one that a hook
    // takes, and its release, never reach the control. A press on a windowed control
    // that can take the focus moves the focus there first; when that move does not
    // arrive (an OnExit took the focus back), the press and its release are dropped. A
    // release over the control after a left press is a click, for a control with
    // csClickEvents; the release of a right press, after OnMouseUp, opens the
    // PopupMenu at that point.
    void InputMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void InputMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void InputMouseMove(TShiftState shift, int x, int y);
    // A press and a release at one point.
    void InputClick(int x, int y, TMouseButton button = mbLeft, TShiftState shift = {});
    // A click, then a second press (ssDouble) that fires OnDblClick for a control with
    // csDoubleClicks, and its release.
    void InputDblClick(int x, int y);

    TWidgetPeer* Peer() const { return peer_.get(); }
    // Creates the peer through the widget set, once the parent has one (a form: once it
    // has its window handle).
    void PeerNeeded();
    void DestroyPeer();

    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;
    bool HasParent() const override { return true; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    // Tells the peer, if any, what changed.
    void Changed(TChange change) const;
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void TextChanged() {}
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void ShowHintChanged();
    // The size changed: fires OnResize (not while the control is being read).
    virtual void Resize();
    // The last say on a size that SetBounds takes, after Constraints: none here.
    virtual void LimitSize(int& /*width*/, int& /*height*/) const {}
    virtual void VisibleChanging() {}
    // Where the client area starts within the control's bounds.
    virtual TPoint ClientOffset() const { return {}; }
    // The form, if any, that this control sits on; nil for a form itself.
    TCustomForm* ParentForm() const;
    // Parent colour, font and ShowHint follow the parent's when the Parent* flags are set.
    void ParentColorChanged();
    void ParentFontChanged();
    void ParentShowHintChanged();

private:
    friend class TWinControl;
    friend class TCustomForm;
    void FontChange(TObject* sender);
    void ConstraintsChange(TObject* sender);
    TChildPlacement Placement() const { return {BoundsRect(), align_ == alNone && visible_}; }
    void RequestAlign() const;
    // Opens the PopupMenu of this control or of its nearest parent that has one, at `at`
    // of this control's client area.
    void ContextPopup(TPoint at);
    // The peers (and for windowed controls the handles) of this control and its
    // children, made once the parent has a window and dropped when it leaves it.
    virtual void CreateWindowTree() { PeerNeeded(); }
    virtual void DestroyWindowTree() { DestroyPeer(); }

    TWinControl* parent_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;  // followed only while popupMenuId_ lives
    TObjectId popupMenuId_ = 0;
    std::unique_ptr<TWidgetPeer> peer_;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TSizeConstraints> constraints_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
    bool parentColor_ = false;
    bool parentFont_ = true;
    bool followingParentFont_ = false;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    bool inTabOrder_ = false;   // a windowed control in its parent's tab order
    bool pressed_ = false;      // a press went through and waits for its release
    bool doublePress_ = false;  // that press was the second one of a double click
    TMouseButton pressedButton_ = mbLeft;
    TColor color_ = clWindow;
    TCursor cursor_ = crDefault;
    String text_;
    String hint_;
    TControlState controlState_;
    TControlStyle controlStyle_ = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
};

// A control that holds other controls and takes the keyboard focus; it has a window
// handle from the widget set, made on first use.
class TWinControl : public TControl {
    VCL_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* owner);
    // Takes the children out (they live on, without a parent) before it goes.
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;  // raises EListError out of range
    // SetParent(this) and SetParent(nil) of a child.
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // This control or a child of it at any depth.
    bool ContainsControl(const TControl* control) const;

    // The window handle, created with the handles of the whole subtree when first
    // asked for. A control that is not a form and has no parent window raises
    // EInvalidOperation ("Control 'Name' has no parent window").
    HWND Handle();
    bool HandleAllocated() const { return handle_ != 0; }
    void HandleNeeded() { (void)Handle(); }
    // Drops the handles and peers of this control and its children.
    void DestroyHandle();
    bool Showing() const { return IsShowing(); }

    // The position among the parent's windowed children in tab order, -1 without a
    // parent. Setting it moves the control there (clamped to the list); the others
    // close up. While the control is being read the value waits for the parent's
    // Loaded, which sorts the children by the values read.
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool value) { tabStop_ = value; }
    // Visible and enabled, with every parent, on a visible form.
    virtual bool CanFocus() const;
    // The control that has the focus of the active form.
    virtual bool Focused() const;
    // Moves the keyboard focus here through the form; raises EInvalidOperation ("Cannot
    // focus a disabled or invisible window") when the control cannot take it.
    virtual void SetFocus();
    // The windowed children in tab order.
    std::vector<TWinControl*> TabList() const;
    // Lays out the aligned children in the client area: alTop, alBottom, alLeft,
    // alRight, then alClient takes what is left. Within one alignment the controls
    // stack by their position (alTop by Top, alBottom from the lowest up, ...), ties in
    // the order of Controls. Hidden controls take no room.
    void Realign();
    void DisableAlign() { ++alignLock_; }
    void EnableAlign();

    // Keyboard input for the focused control: the application's key hooks first
    // (TApplication::AddKeyHook, for a key going down), the form with KeyPreview, then
    // OnKeyDown (OnKeyPress), then the control's default handling, then the form's
    // (Tab and Shift+Tab move through the tab order, Alt+F4 closes). A handler that
    // sets the key to 0 ends it.
    void InputKeyDown(Word key, TShiftState shift = {});
    void InputKeyUp(Word key, TShiftState shift = {});
    void InputKeyPress(Char key);
    // Types each character through InputKeyPress.
    void InputType(const String& text);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    friend class TCustomForm;
    // The area the aligned children share; a frame or tab row may take some.
    virtual TRect AlignRect() const { return ClientRect(); }
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(Word& key, TShiftState shift);
    virtual void KeyUp(Word& key, TShiftState shift);
    // Default handling of a typed character that OnKeyPress let through.
    virtual void KeyPress(Char& key);
    // Allocates the handle and the peer, then those of the children.
    virtual void CreateHandle();
    void Resize() override;
    void FontChanged() override;
    void ColorChanged() override;
    void ShowHintChanged() override;
    void Loaded() override;
    // `child` came or went, or its place, size, visibility or alignment changed from
    // `before` (a child that came was not placed before).
    virtual void ChildPlacementChanged(const TControl& /*child*/,
                                       const TChildPlacement& /*before*/) {}

private:
    friend class TControl;
    void AlignControls();
    void AlignPass();
    void AttachControl(TControl* control);
    void DetachControl(TControl* control);
    void SortTabOrderAsRead();
    void CreateWindowTree() override { CreateHandle(); }
    void DestroyWindowTree() override { DestroyHandle(); }

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabOrder_;
    HWND handle_ = 0;
    int alignLock_ = 0;
    int tabOrderRead_ = -1;  // the TabOrder read, until the parent's Loaded sorts
    bool tabStop_ = false;
    bool aligning_ = false;
    bool realignPending_ = false;
};

// A control without a window of its own, drawn on its parent (labels, shapes).
class TGraphicControl : public TControl {
    VCL_CLASS(TGraphicControl, TControl)
public:
    using TControl::TControl;
};

// A windowed control that draws itself (grids, panels).
class TCustomControl : public TWinControl {
    VCL_CLASS(TCustomControl, TWinControl)
public:
    using TWinControl::TWinControl;
};

// A window handle's number, for a control that has one.
HWND AllocateWindowHandle();

// A hint "short|long" holds the tool tip before the bar and the longer text after it;
// a hint without a bar is both.
String GetShortHint(const String& hint);
String GetLongHint(const String& hint);

}  // namespace vcl
