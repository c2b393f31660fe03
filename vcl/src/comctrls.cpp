/*
 * Implements a control that holds pages and shows one at a time, chosen by a row of tabs. A page
 * joins or leaves through SetPageControl, which uses InsertPage and RemovePage to keep the page
 * list and the page's back pointer in step. Mouse and keyboard choices go through InputSelectTab,
 * which asks OnChanging and then raises OnChange; SetActivePage itself raises just the pages'
 * OnShow and OnHide. Two numberings coexist: page indexes count all pages, tab indexes only those
 * with a visible tab.
 */
#include "vcl/comctrls.h"

#include <algorithm>

#include "publish_controls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

// Width of a tab: its caption at an average character width plus padding.
constexpr int TabCharWidth = 6;
constexpr int TabPadding = 12;

}  // namespace

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
    SetControlStyle(ControlStyle().Include(csAcceptsControls));
    SetColor(clBtnFace);
    // A page stays hidden until SetActivePage shows it.
    SetVisible(false);
}

TTabSheet::~TTabSheet() {
    Destroying();
    // Makes the page control drop its pointer to this page before the page is gone.
    SetPageControl(nullptr);
}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
    if (pageControl_ == pageControl) return;
    if (pageControl_) pageControl_->RemovePage(this);
    // Named with its class because this class's own SetParent would lead back here. The old
    // control has already let go of the page, and InsertPage sets the new back pointer.
    TWinControl::SetParent(pageControl);
    if (pageControl) pageControl->InsertPage(this);
}

void TTabSheet::SetParent(TWinControl* parent) {
    if (auto* pageControl = dynamic_cast<TPageControl*>(parent)) {
        SetPageControl(pageControl);
        return;
    }
    // Any parent that is not a page control, null included, takes the page out of its control
    // first.
    if (pageControl_) pageControl_->RemovePage(this);
    TWinControl::SetParent(parent);
}

int TTabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int index) {
    if (!pageControl_) return;
    auto& pages = pageControl_->pages_;
    if (index < 0 || index >= static_cast<int>(pages.size()))
        throw EListError(Format("List index out of bounds (%d)", {index}));
    // An index valid before the removal is still valid for the insertion: with A B C, moving A to
    // 2 leaves B C and inserts at the end, giving B C A.
    pages.erase(pages.begin() + PageIndex());
    pages.insert(pages.begin() + index, this);
    pageControl_->Changed(TChange::Items);
}

void TTabSheet::SetTabVisible(bool value) {
    if (tabVisible_ == value) return;
    tabVisible_ = value;
    if (pageControl_) pageControl_->Changed(TChange::Items);
}

// Counts visible tabs before this one. With pages A, B and C where B's tab is hidden, C answers 1
// and B answers -1.
int TTabSheet::TabIndex() const {
    if (!pageControl_ || !tabVisible_) return -1;
    int index = 0;
    for (TTabSheet* page : pageControl_->pages_) {
        if (page == this) return index;
        if (page->tabVisible_) ++index;
    }
    return -1;
}

void TTabSheet::TextChanged() {
    if (pageControl_) pageControl_->Changed(TChange::Items);
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
    SetColor(clBtnFace);
}

TPageControl::~TPageControl() {
    // Each call ends in RemovePage, which shortens the list, so the loop finishes. RemovePage
    // selects no other page while the control is being destroyed.
    Destroying();
    while (!pages_.empty()) pages_.back()->SetPageControl(nullptr);
}

TTabSheet* TPageControl::Pages(int index) const {
    if (index < 0 || index >= PageCount())
        throw EListError(Format("List index out of bounds (%d)", {index}));
    return pages_[static_cast<size_t>(index)];
}

void TPageControl::InsertPage(TTabSheet* page) {
    pages_.push_back(page);
    page->pageControl_ = this;
    FreeNotification(page);
    PlacePages();
    Changed(TChange::Items);
    // During loading the choice is left to the stored ActivePage or, failing that, to Loaded.
    if (!activePage_ && !Loading()) SetActivePage(page);
}

void TPageControl::RemovePage(TTabSheet* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    // Chosen before the erase, because the search starts from the page's index. It wraps: when the
    // last of three pages goes, (2 + 1) % 3 leads to page 0.
    TTabSheet* next = page == activePage_ ? FindNextPage(page, true, false) : activePage_;
    pages_.erase(it);
    page->pageControl_ = nullptr;
    // With a single page the search comes round to the page that is leaving.
    if (next == page) next = nullptr;
    if (page == activePage_) {
        // Cleared first so that SetActivePage does not treat the leaving page as the old one,
        // moving focus off it, hiding it and raising its OnHide.
        activePage_ = nullptr;
        if (!DestroyingNow()) SetActivePage(next);
    }
    if (!DestroyingNow()) Changed(TChange::Items);
}

void TPageControl::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == opRemove) {
        if (auto* page = dynamic_cast<TTabSheet*>(component); page && page->pageControl_ == this)
            RemovePage(page);
    }
}

// The focus would stay on a control that no longer shows: it goes to the page control
// first. An OnExit that keeps it where it is keeps the page too.
bool TPageControl::FocusLeavesPage(const TTabSheet* page) {
    TCustomForm* form = GetParentForm(this);
    // There is nothing to move if the form is inactive, the focus lies outside the page or this
    // control cannot take it; the page may then change.
    if (page == nullptr || form == nullptr || !form->Active() ||
        !page->ContainsControl(form->ActiveControl()) || !CanFocus())
        return true;
    return form->FocusControl(this);
}

void TPageControl::SetActivePage(TTabSheet* page) {
    // A page of another control is ignored, while null is accepted and leaves no page active.
    if (page && page->pageControl_ != this) return;
    if (page == activePage_) return;
    if (!FocusLeavesPage(activePage_)) {
        Changed(TChange::Selection);
        return;
    }
    TTabSheet* old = activePage_;
    // Set before the events, so that OnShow and OnHide handlers already see the new page as
    // active. The new page is shown before the old one is hidden.
    activePage_ = page;
    if (page) {
        page->BringToFront();
        page->SetVisible(true);
        page->OnShow(page);
    }
    if (old) {
        old->SetVisible(false);
        old->OnHide(old);
    }
    Changed(TChange::Selection);
}

int TPageControl::ActivePageIndex() const {
    return activePage_ ? activePage_->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int index) {
    // An index out of range deselects the page instead of throwing as Pages does.
    SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr);
}

int TPageControl::TabIndex() const {
    return activePage_ ? activePage_->TabIndex() : -1;
}

// Null past the last visible tab, which is what ends the loops in IndexOfTabAt and DialogChar.
TTabSheet* TPageControl::VisibleTab(int tabIndex) const {
    for (TTabSheet* page : pages_)
        if (page->TabIndex() == tabIndex) return page;
    return nullptr;
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool forward,
                                      bool checkTabVisible) const {
    if (pages_.empty()) return nullptr;
    int count = PageCount();
    // Without a current page the start is set so that the first step lands on page 0 going
    // forward, or on the last page going back.
    int start = current ? current->PageIndex() : (forward ? count - 1 : 0);
    if (start < 0) start = forward ? count - 1 : 0;
    int index = start;
    for (int step = 0; step < count; ++step) {
        // Adding count - 1 steps back without going negative: from 0 of 4 pages, (0 + 3) % 4 is 3.
        // After `count` steps the search is back at the start, so the current page itself can be
        // the answer.
        index = (index + (forward ? 1 : count - 1)) % count;
        TTabSheet* page = pages_[static_cast<size_t>(index)];
        if (!checkTabVisible || page->TabVisible()) return page;
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool forward) {
    if (TTabSheet* page = FindNextPage(activePage_, forward, true))
        InputSelectTab(page->TabIndex());
}

TRect TPageControl::TabRect(int tabIndex) const {
    int left = 2;
    int height = GetSystemMetrics(SM_CYTABS);
    for (TTabSheet* page : pages_) {
        if (!page->TabVisible()) continue;
        // The hotkey mark takes no room: "&File" counts 4 characters, 4 * 6 + 12 = 36. As the
        // first tab it spans 2 to 38, and the next one starts at 38.
        int width =
            static_cast<int>(StripHotkey(page->Caption()).size()) * TabCharWidth + TabPadding;
        if (page->TabIndex() == tabIndex) return Rect(left, 0, left + width, height);
        left += width;
    }
    return {};
}

int TPageControl::IndexOfTabAt(int x, int y) const {
    for (int tab = 0; VisibleTab(tab) != nullptr; ++tab)
        if (TabRect(tab).Contains(Point(x, y))) return tab;
    return -1;
}

void TPageControl::InputSelectTab(int tabIndex) {
    TTabSheet* page = VisibleTab(tabIndex);
    if (!page || page == activePage_) return;
    Boolean allow = true;
    // A handler that clears `allow` keeps the old page; the selection is then announced again
    // although it has not changed.
    OnChanging(this, allow);
    if (!allow) {
        Changed(TChange::Selection);
        return;
    }
    SetActivePage(page);
    // SetActivePage may have kept the old page because the focus would not leave it, and then
    // OnChange must not be raised.
    if (activePage_ == page) OnChange(this);
}

bool TPageControl::DialogChar(Char key) {
    for (int tab = 0; TTabSheet* page = VisibleTab(tab); ++tab) {
        if (!IsAccel(key, page->Caption()) || !CanFocus()) continue;
        SetFocus();
        // If the focus did not arrive, the tab stays as it is, yet the key still counts as
        // handled.
        if (Focused()) InputSelectTab(tab);
        return true;
    }
    return false;
}

bool TPageControl::PageKey(bool forward) {
    // With no visible tab at all the key is left for others to handle.
    if (TabIndex() < 0 && VisibleTab(0) == nullptr) return false;
    SelectNextPage(forward);
    return true;
}

// A double press is a second press on the tab chosen by the first.
void TPageControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && !shift.Contains(ssDouble)) {
        if (const int tab = IndexOfTabAt(x, y); tab >= 0) InputSelectTab(tab);
    }
    TWinControl::MouseDown(button, shift, x, y);
}

TRect TPageControl::AlignRect() const {
    TRect client = ClientRect();
    int inset = GetSystemMetrics(SM_CXSHEETINSET);
    int tabs = pages_.empty() ? 0 : GetSystemMetrics(SM_CYTABS);
    // Without pages no room is kept for tabs. The std::max calls give a control smaller than its
    // insets an empty area rather than one whose right edge lies before its left.
    return Rect(client.Left + inset, client.Top + tabs + inset,
                std::max(client.Left + inset, client.Right - inset),
                std::max(client.Top + tabs + inset, client.Bottom - inset));
}

void TPageControl::PlacePages() {
    TRect display = AlignRect();
    // Hidden pages are placed too, so each already has its size when it is shown.
    for (TTabSheet* page : pages_) page->SetBoundsRect(display);
}

void TPageControl::Resize() {
    TWinControl::Resize();
    PlacePages();
}

void TPageControl::Loaded() {
    TWinControl::Loaded();
    PlacePages();
    // Makes up for InsertPage, which activates nothing during loading, when no active page was
    // set.
    if (!activePage_ && !pages_.empty()) SetActivePage(pages_.front());
}

VCL_PUBLISHED(TTabSheet, "ComCtrls") {
    property("Caption", &TTabSheet::Caption, &TTabSheet::SetCaption);
    property("Enabled", &TTabSheet::Enabled, &TTabSheet::SetEnabled).Default(true);
    property("Font", &TTabSheet::Font, &TTabSheet::SetFont).Stored(&TTabSheet::IsFontStored);
    // Not stored, since the order in which pages are inserted already determines it.
    property("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex).Stored(false);
    property("ParentFont", &TTabSheet::ParentFont, &TTabSheet::SetParentFont).Default(true);
    property("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible).Default(true);
    property("OnEnter", &TTabSheet::OnEnter);
    property("OnExit", &TTabSheet::OnExit);
    property("OnHide", &TTabSheet::OnHide);
    property("OnShow", &TTabSheet::OnShow);
}

VCL_PUBLISHED(TPageControl, "ComCtrls") {
    property("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
    detail::PublishAppearance(*this, clBtnFace, false);
    detail::PublishFocus(*this, true);
    property("OnChange", &TPageControl::OnChange);
    property("OnChanging", &TPageControl::OnChanging);
}

}  // namespace vcl
