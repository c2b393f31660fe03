// The headless widget set: installation, peers, the screen and the reset between runs.
#include "headless.h"
#include "vcl/dispatch.h"

namespace vcl {

// Sets up the back end without windows, links it with the peers of controls, and keeps the
// simulated screen and the records of what happened. The widget set and its peers point at each
// other, so its destructor cuts the link from the peers' side.
THeadlessWidgetSet::THeadlessWidgetSet() = default;

THeadlessWidgetSet::~THeadlessWidgetSet() {
    // Peers of controls that outlive the widget set stop reporting to it.
    for (THeadlessPeer* peer : peers_) peer->widgetSet_ = nullptr;
}

THeadlessWidgetSet& UseHeadlessWidgetSet() {
    if (HasWidgetSet())
        if (auto* headless = dynamic_cast<THeadlessWidgetSet*>(&WidgetSet())) return *headless;
    auto headless = std::make_unique<THeadlessWidgetSet>();
    // Taken before the move, which leaves `headless` null; SetWidgetSet then owns the object and
    // deletes the one before it.
    THeadlessWidgetSet& installed = *headless;
    SetWidgetSet(std::move(headless));
    return installed;
}

std::unique_ptr<TWidgetPeer> THeadlessWidgetSet::CreatePeer(TControl* control) {
    return std::make_unique<THeadlessPeer>(*this, *control);
}

THeadlessPeer* THeadlessWidgetSet::PeerOf(const TControl& control) {
    // The cast also gives nil for a peer that belongs to another widget set.
    return dynamic_cast<THeadlessPeer*>(control.Peer());
}

void THeadlessWidgetSet::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

TRect THeadlessWidgetSet::WorkArea(const TRect& bounds) const {
    return workArea_ ? *workArea_ : TWidgetSet::WorkArea(bounds);
}

void THeadlessWidgetSet::SetScreenCursor(TCursor cursor) {
    cursorHistory_.push_back(cursor);
}

void THeadlessWidgetSet::MenuChanged(const TMenu&, const TMenuItem*) {
    ++menuChanges_;
}

void THeadlessWidgetSet::Deliver(const std::function<void()>& call) {
    const TMessageScope message;
    if (Application)
        Application->Dispatch(call);
    else
        call();
}

void THeadlessWidgetSet::Reset() {
    posted_.clear();
    modalAnswers_.clear();
    modalCaptions_.clear();
    messageBoxAnswers_.clear();
    messageBoxes_.clear();
    colorAnswers_.clear();
    colorDialogs_.clear();
    fontAnswers_.clear();
    fontDialogs_.clear();
    cursorHistory_.clear();
    screenWidth_ = 1024;
    screenHeight_ = 768;
    workArea_.reset();
    menuChanges_ = 0;
    runLimit_ = 600000;
}

}  // namespace vcl
