// Menus: menu items in a tree, main menus of forms and pop-up menus.
#pragma once

#include <vector>

#include "vcl/classes.h"
#include "vcl/controls.h"

namespace vcl {

// A key with modifiers, as menu items show it: 0 for none. The virtual key is the low
// byte; the modifiers are the bits scShift, scCtrl and scAlt.
enum TShortCut : uint16_t {};
VCL_ORDINAL_TYPE(TShortCut, tkInteger, otUWord, 0, 65535)
constexpr int scShift = 0x2000;
constexpr int scCtrl = 0x4000;
constexpr int scAlt = 0x8000;
// The shortcut of a key with the modifiers held (Shift, Ctrl, Alt; others count not).
TShortCut ShortCut(Word key, TShiftState shift);

class TMenu;

// One command of a menu, or a submenu holding more items; "-" as caption makes a
// separator line.
class TMenuItem : public TComponent {
    VCL_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool value);
    uint8_t GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(uint8_t value);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut value);
    const String& Hint() const { return hint_; }
    void SetHint(const String& hint) { hint_ = hint; }
    bool IsLine() const { return caption_ == "-"; }

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;  // raises EListError out of range
    TMenuItem* Parent() const { return parent_; }
    int MenuIndex() const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    void Delete(int index);
    void Clear();  // frees the items
    int IndexOf(const TMenuItem* item) const;
    // The item below this one whose caption, without its "&" markers, is `caption`
    // (ignoring letter case); nil if none.
    TMenuItem* Find(const String& caption) const;
    // The menu this item belongs to, through its parents; nil if none.
    TMenu* GetParentMenu() const;

    // Runs OnClick; a radio item checks itself and unchecks its group.
    virtual void Click();
    // The user's choice of this command: nothing happens for a disabled or hidden item
    // or a submenu.
    void InputClick();

    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;
    bool HasParent() const override { return true; }

    TNotifyEvent OnClick;

private:
    void Changed();

    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;  // set on a menu's root item
    String caption_;
    String hint_;
    TShortCut shortCut_ = TShortCut(0);
    uint8_t groupIndex_ = 0;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    bool radioItem_ = false;
    friend class TMenu;
};

// A tree of menu items under one root item.
class TMenu : public TComponent {
    VCL_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;
    TMenuItem* Items() const { return items_; }
    // The command at the end of a path of captions ("Options|Refresh Forms"), without
    // "&" markers and ignoring letter case; nil if none.
    TMenuItem* FindItemByPath(const String& path) const;
    // The command whose ShortCut is `shortCut`, among the items that the user could
    // reach (visible and enabled, and so are their parents); nil if none.
    TMenuItem* FindItemByShortCut(TShortCut shortCut) const;
    // Tells the widget set that `item` (or the whole menu, for nil) changed.
    void Changed(TMenuItem* item) const;

private:
    TMenuItem* items_;
};

class TMainMenu : public TMenu {
    VCL_CLASS(TMainMenu, TMenu)
public:
    using TMenu::TMenu;
};

// A menu that opens at a point of the screen: from code with Popup, or by a right click
// on a control whose PopupMenu it is (while AutoPopup is set). It stays open until the
// user chooses one of its commands, presses Escape or presses a mouse button elsewhere;
// at most one pop-up menu of the program is open at a time.
class TPopupMenu : public TMenu {
    VCL_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool value) { autoPopup_ = value; }
    // The control that the right click opened the menu on; for Popup from code,
    // whatever the program set. Nil once that component is gone.
    TComponent* PopupComponent() const;
    void SetPopupComponent(TComponent* component);
    // Where the menu opened last, in screen coordinates.
    TPoint PopupPoint() const { return popupPoint_; }
    bool IsOpen() const;

    // Runs OnPopup (which may change the items), closes the menu that is open, then
    // opens this one with its top left corner at the screen point (x, y). Returns at
    // once; the choice comes later, as the user's input.
    virtual void Popup(int x, int y);
    // Closes the menu without a choice, as Escape or a press elsewhere does.
    void CloseUp();
    // The user's choice of `item`, one of this menu's commands: the menu closes, then
    // the item runs as TMenuItem::InputClick says.
    void InputChoose(TMenuItem* item);

    TNotifyEvent OnPopup;

private:
    // While the menu is open, Escape and any press of a mouse button close it and go no
    // further.
    void HookInput();

    TComponent* popupComponent_ = nullptr;
    TObjectId popupComponentId_ = 0;
    TPoint popupPoint_;
    bool autoPopup_ = true;
    bool hooked_ = false;
};

// The pop-up menu that is open now; nil when none is.
TPopupMenu* OpenPopupMenu();

// A caption without its "&" markers ("&&" stands for one "&").
String StripHotkey(const String& caption);
// The character that a caption marks with "&" ("&File": 'F'); 0 for none.
Char GetHotkey(const String& caption);
// Whether `key` is the caption's marked character, ignoring letter case.
bool IsAccel(Char key, const String& caption);

}  // namespace vcl
