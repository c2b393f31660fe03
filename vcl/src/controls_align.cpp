// The align layout of a windowed control's children.
#include <algorithm>

#include "scoped_flag.h"
#include "vcl/controls.h"

namespace vcl {

namespace {

// Where a control stands in the stack of its alignment: the first to take room first.
int StackPosition(const TControl* control, TAlign align) {
    switch (align) {
        case alTop:
            return control->Top();
        case alBottom:
            return -(control->Top() + control->Height());
        case alLeft:
            return control->Left();
        case alRight:
            return -(control->Left() + control->Width());
        default:
            return 0;
    }
}

// Gives `control` its place at the side of `rest` that `align` names and takes that
// room from `rest`.
void Place(TControl* control, TAlign align, TRect& rest) {
    switch (align) {
        case alTop:
            control->SetBounds(rest.Left, rest.Top, rest.Width(), control->Height());
            rest.Top += control->Height();
            break;
        case alBottom:
            control->SetBounds(rest.Left, rest.Bottom - control->Height(), rest.Width(),
                               control->Height());
            rest.Bottom -= control->Height();
            break;
        case alLeft:
            control->SetBounds(rest.Left, rest.Top, control->Width(), rest.Height());
            rest.Left += control->Width();
            break;
        case alRight:
            control->SetBounds(rest.Right - control->Width(), rest.Top, control->Width(),
                               rest.Height());
            rest.Right -= control->Width();
            break;
        case alClient:
            control->SetBounds(rest.Left, rest.Top, rest.Width(), rest.Height());
            break;
        case alNone:
            break;
    }
}

}  // namespace

void TWinControl::Realign() {
    if (aligning_) {
        realignPending_ = true;
        return;
    }
    AlignControls();
}

void TWinControl::EnableAlign() {
    if (alignLock_ > 0 && --alignLock_ == 0) Realign();
}

void TWinControl::AlignControls() {
    if (alignLock_ > 0 || Loading() || DestroyingNow()) return;
    detail::TScopedFlag aligning(aligning_);
    // A handler run by the layout (OnResize) may ask for another one; a few passes
    // settle any sensible layout.
    constexpr int maxPasses = 4;
    int pass = 0;
    do {
        realignPending_ = false;
        AlignPass();
    } while (realignPending_ && ++pass < maxPasses);
}

void TWinControl::AlignPass() {
    TRect rest = AlignRect();
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> stack;
        for (TControl* control : controls_)
            if (control->align_ == align && control->visible_) stack.push_back(control);
        std::stable_sort(stack.begin(), stack.end(), [align](TControl* a, TControl* b) {
            return StackPosition(a, align) < StackPosition(b, align);
        });
        for (TControl* control : stack)
            // A handler of an earlier placement may have taken a control out.
            if (std::find(controls_.begin(), controls_.end(), control) != controls_.end())
                Place(control, align, rest);
    }
}

}  // namespace vcl
