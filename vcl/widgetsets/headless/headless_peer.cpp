// The headless peer: a record of what its control told it.
#include "headless.h"

namespace vcl {

THeadlessPeer::THeadlessPeer(THeadlessWidgetSet& widgetSet, TControl& control)
    : widgetSet_(&widgetSet), control_(control) {
    widgetSet.peers_.insert(this);
}

THeadlessPeer::~THeadlessPeer() {
    if (widgetSet_) widgetSet_->peers_.erase(this);
}

void THeadlessPeer::Changed(TChange change) {
    ++counts_[static_cast<size_t>(change)];
    if (change != TChange::Cursor) ++redraws_;
}

}  // namespace vcl
