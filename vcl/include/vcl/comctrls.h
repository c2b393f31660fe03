// ComCtrls: the page control and its tab sheets, and the tree view (comctrls_treeview.h).
#pragma once

#include <vector>

#include "vcl/controls.h"

namespace vcl {

class TPageControl;

VCL_EVENT_TYPE(TTabChangingEvent, void(TObject* Sender, Boolean& AllowChange))

// One page of a page control; only the active sheet is visible.
class TTabSheet : public TWinControl {
    VCL_CLASS(TTabSheet, TWinControl)
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* pageControl);
    int PageIndex() const;
    void SetPageIndex(int index);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool value);
    // The index among the visible tabs, -1 when the tab is hidden.
    int TabIndex() const;

    void SetParent(TWinControl* parent) override;

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    void TextChanged() override;

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
};

// Pages behind a row of tabs; each page is a TTabSheet filling the display area.
class TPageControl : public TWinControl {
    VCL_CLASS(TPageControl, TWinControl)
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const;  // raises EListError out of range
    TTabSheet* ActivePage() const { return activePage_; }
    // Shows `page` and hides the one shown before; nil shows none. From code this
    // fires neither OnChanging nor OnChange. When the focus is on the page that hides,
    // it moves to the page control first; if it cannot, the page stays.
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    // The index of the active page among the visible tabs, -1 for none.
    int TabIndex() const;
    TTabSheet* FindNextPage(TTabSheet* current, bool forward, bool checkTabVisible) const;
    void SelectNextPage(bool forward);

    // The tab row: a tab's rectangle in client coordinates, each tab as wide as its
    // caption needs.
    TRect TabRect(int tabIndex) const;
    // The tab whose rectangle holds the client point, -1 for none.
    int IndexOfTabAt(int x, int y) const;
    // The user's choice of a tab: OnChanging may refuse it; then OnChange. A left press
    // on a tab chooses it so, once the press has given the control the focus.
    void InputSelectTab(int tabIndex);
    // The accelerator of a tab's caption chooses that tab as the user would and takes
    // the focus.
    bool DialogChar(Char key) override;
    // Ctrl+Tab and Ctrl+Shift+Tab choose the next and the previous visible tab, going
    // round at either end.
    bool PageKey(bool forward) override;

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

protected:
    TRect AlignRect() const override;
    void Resize() override;
    // Drops a page that goes; each page is linked.
    void Notification(TComponent* component, TOperation operation) override;
    using NotifiedOfLinksOnly = TPageControl;
    void Loaded() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void PlacePages();
    TTabSheet* VisibleTab(int tabIndex) const;
    bool FocusLeavesPage(const TTabSheet* page);

    std::vector<TTabSheet*> pages_;
    TTabSheet* activePage_ = nullptr;
};

}  // namespace vcl

#include "vcl/comctrls_treeview.h"
