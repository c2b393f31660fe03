// Pop-up menus: opening at a point, the one menu that is open, and how it closes.
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/widgetset.h"

namespace vcl {

namespace {

// Plain data: a menu leaves it in its destructor, so it never names a freed menu.
TPopupMenu* openMenu = nullptr;

// The visible and enabled command of `menu` whose caption marks `key` with "&".
TMenuItem* FindAccelerated(const TPopupMenu& menu, Char key) {
    const TMenuItem& root = *menu.Items();
    for (int i = 0; i < root.Count(); ++i) {
        TMenuItem* item = root.Items(i);
        if (item->Visible() && item->Enabled() && IsAccel(key, item->Caption())) return item;
    }
    return nullptr;
}

}  // namespace

TPopupMenu* OpenPopupMenu() {
    return openMenu;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

TPopupMenu::~TPopupMenu() {
    Destroying();
    CloseUp();
}

TComponent* TPopupMenu::PopupComponent() const {
    return static_cast<TComponent*>(FindLiveObject(popupComponent_, popupComponentId_));
}

void TPopupMenu::SetPopupComponent(TComponent* component) {
    popupComponent_ = component;
    popupComponentId_ = LiveObjectId(component);
}

bool TPopupMenu::IsOpen() const {
    return openMenu == this;
}

void TPopupMenu::Popup(int x, int y) {
    OnPopup(this);
    if (openMenu) openMenu->CloseUp();
    HookInput();
    popupPoint_ = {x, y};
    openMenu = this;
    if (HasWidgetSet()) WidgetSet().PopupMenuOpened(*this, popupPoint_);
}

void TPopupMenu::CloseUp() {
    if (openMenu != this) return;
    openMenu = nullptr;
    if (HasWidgetSet()) WidgetSet().PopupMenuClosed(*this);
}

void TPopupMenu::InputChoose(TMenuItem* item) {
    if (item == nullptr || item->GetParentMenu() != this) return;
    CloseUp();
    item->InputClick();
}

// The keyboard belongs to the open menu as it does on the desktop: a key that marks a
// command chooses it, and no key reaches the controls below.
void TPopupMenu::HookInput() {
    if (hooked_ || Application == nullptr) return;
    hooked_ = true;
    Application->AddKeyHook(this, [this](Word key, TShiftState) {
        if (!IsOpen()) return false;
        if (key == VK_ESCAPE)
            CloseUp();
        else if (TMenuItem* item = FindAccelerated(*this, static_cast<Char>(key)))
            InputChoose(item);
        return true;
    });
    Application->AddMouseHook(this, [this](TControl&, TMouseButton, TShiftState, TPoint) {
        if (!IsOpen()) return false;
        CloseUp();
        return true;
    });
}

void TWidgetSet::PopupMenuOpened(TPopupMenu&, TPoint) {}

void TWidgetSet::PopupMenuClosed(TPopupMenu&) {}

VCL_PUBLISHED(TPopupMenu, "Menus") {
    property("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
    property("OnPopup", &TPopupMenu::OnPopup);
}

}  // namespace vcl
