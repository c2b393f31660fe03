// AutoScroll: the scroll bars of a form and the scrolling of its unaligned controls.
#include <algorithm>

#include "scoped_flag.h"
#include "vcl/forms.h"

namespace vcl {

namespace {

struct TBarsNeeded {
    bool Horz = false;
    bool Vert = false;
    friend bool operator==(const TBarsNeeded&, const TBarsNeeded&) = default;
};

// The bars that controls reaching `extent` need in an area of `inner`. Each bar takes
// room from the other axis, which may then need its bar too; bars only come, never go,
// from one round to the next, so this settles within three rounds.
TBarsNeeded BarsNeeded(TPoint extent, TPoint inner) {
    const int vertBar = GetSystemMetrics(SM_CXVSCROLL);
    const int horzBar = GetSystemMetrics(SM_CYHSCROLL);
    TBarsNeeded bars;
    for (;;) {
        const TBarsNeeded next{extent.X > inner.X - (bars.Vert ? vertBar : 0),
                               extent.Y > inner.Y - (bars.Horz ? horzBar : 0)};
        if (next == bars) return bars;
        bars = next;
    }
}

// How far to scroll for the span from `low` to `high` to show in a page of `page`: its
// start wins when it is longer than the page.
int DistanceIntoView(int low, int high, int page) {
    if (low < 0) return low;
    if (high > page) return std::min(low, high - page);
    return 0;
}

// How far a control from `start`, `size` long, reaches when not scrolled: at most
// 2 * MaxCoordinate, the farthest far edge, so that the scroll range, the positions and
// the distances between them stay in an int.
int Reach(int start, int size, int position) {
    return static_cast<int>(std::min<int64_t>(int64_t{start} + size + position, 2 * MaxCoordinate));
}

// What a peer shows of a bar: nothing while it is hidden.
TFormScrollBar Shown(const TFormScrollBar& bar) {
    return bar.Visible ? bar : TFormScrollBar{};
}

}  // namespace

void TCustomForm::Resize() {
    UpdateScrollBars();
    TWinControl::Resize();
}

TPoint TCustomForm::ControlsExtent() const {
    if (extent_.Known) return extent_.Extent;
    TPoint extent;
    for (const TControl* control : controls_) {
        if (control->Align() != alNone || !control->Visible()) continue;
        extent.X =
            std::max(extent.X, Reach(control->Left(), control->Width(), horzScrollBar_.Position));
        extent.Y =
            std::max(extent.Y, Reach(control->Top(), control->Height(), vertScrollBar_.Position));
    }
    extent_ = {extent, true};
    return extent;
}

void TCustomForm::FollowExtent(const TControl& child, const TChildPlacement& before) {
    TPoint& extent = extent_.Extent;
    if (!extent_.Known) return;
    // The extent is never below 0, so a control that stood at 0 leaves it where it is.
    if (before.ByBounds &&
        ((extent.X > 0 && before.Bounds.Right + horzScrollBar_.Position >= extent.X) ||
         (extent.Y > 0 && before.Bounds.Bottom + vertScrollBar_.Position >= extent.Y))) {
        extent_.Known = false;
        return;
    }
    if (child.Parent() != this || child.Align() != alNone || !child.Visible()) return;
    extent.X = std::max(extent.X, Reach(child.Left(), child.Width(), horzScrollBar_.Position));
    extent.Y = std::max(extent.Y, Reach(child.Top(), child.Height(), vertScrollBar_.Position));
}

void TCustomForm::ApplyClientSize(int clientWidth, int clientHeight) {
    const TPoint client{clientWidth < 0 ? ClientWidth() : clientWidth,
                        clientHeight < 0 ? ClientHeight() : clientHeight};
    // The bars that, once there, leave that client area; none if no choice of bars does.
    TPoint inner = client;
    if (autoScroll_) {
        const TPoint extent = ControlsExtent();
        for (const TBarsNeeded bars : {TBarsNeeded{false, false}, TBarsNeeded{false, true},
                                       TBarsNeeded{true, false}, TBarsNeeded{true, true}}) {
            const TPoint candidate{client.X + (bars.Vert ? GetSystemMetrics(SM_CXVSCROLL) : 0),
                                   client.Y + (bars.Horz ? GetSystemMetrics(SM_CYHSCROLL) : 0)};
            if (BarsNeeded(extent, candidate) == bars) {
                inner = candidate;
                break;
            }
        }
    }
    const TPoint now = InnerSize();
    SetBounds(Left(), Top(), Width() - now.X + inner.X, Height() - now.Y + inner.Y);
}

void TCustomForm::ChildPlacementChanged(const TControl& child, const TChildPlacement& before) {
    TWinControl::ChildPlacementChanged(child, before);
    // A scroll moves every control, and the extent is worked out again after it.
    if (scrollingControls_) return;
    FollowExtent(child, before);
    ScrollBarsChanged();
}

bool TCustomForm::UpdateScrollBars() {
    if (Loading() || DestroyingNow()) return false;
    const TFormScrollBar oldHorz = horzScrollBar_;
    const TFormScrollBar oldVert = vertScrollBar_;
    const TPoint extent = ControlsExtent();
    const TBarsNeeded bars = autoScroll_ ? BarsNeeded(extent, InnerSize()) : TBarsNeeded{};
    horzScrollBar_.Visible = bars.Horz;
    vertScrollBar_.Visible = bars.Vert;
    horzScrollBar_.Range = extent.X;
    vertScrollBar_.Range = extent.Y;
    horzScrollBar_.Page = ClientWidth();
    vertScrollBar_.Page = ClientHeight();
    MoveScrollPositions(horzScrollBar_.Position, vertScrollBar_.Position);
    if (Shown(horzScrollBar_) != Shown(oldHorz) || Shown(vertScrollBar_) != Shown(oldVert))
        Changed(TChange::Style);
    return bars.Horz != oldHorz.Visible || bars.Vert != oldVert.Visible;
}

void TCustomForm::ScrollBarsChanged() {
    if (UpdateScrollBars()) ClientAreaChanged();
}

bool TCustomForm::MoveScrollPositions(int horzPosition, int vertPosition) {
    horzPosition = std::clamp(horzPosition, 0, horzScrollBar_.MaxPosition());
    vertPosition = std::clamp(vertPosition, 0, vertScrollBar_.MaxPosition());
    const int dx = horzPosition - horzScrollBar_.Position;
    const int dy = vertPosition - vertScrollBar_.Position;
    if (dx == 0 && dy == 0) return false;
    horzScrollBar_.Position = horzPosition;
    vertScrollBar_.Position = vertPosition;
    // Only the places change, so no handler runs meanwhile.
    {
        const detail::TScopedFlag scrolling(scrollingControls_);
        for (TControl* control : controls_)
            if (control->Align() == alNone)
                control->SetBounds(control->Left() - dx, control->Top() - dy, control->Width(),
                                   control->Height());
    }
    extent_.Known = false;
    return true;
}

void TCustomForm::ScrollTo(int horzPosition, int vertPosition) {
    ScrollBarsChanged();
    if (MoveScrollPositions(horzPosition, vertPosition)) Changed(TChange::Style);
}

void TCustomForm::ScrollInView(const TControl* control) {
    if (control == nullptr || control == this || !ContainsControl(control)) return;
    ScrollBarsChanged();
    const TPoint at =
        ScreenToClient(control->Parent()->ClientToScreen({control->Left(), control->Top()}));
    ScrollBy(DistanceIntoView(at.X, at.X + control->Width(), ClientWidth()),
             DistanceIntoView(at.Y, at.Y + control->Height(), ClientHeight()));
}

}  // namespace vcl
