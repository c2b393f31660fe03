/*
 * Carries out the session's commands and tells the views what came of them. The listing commands
 * run inside Listing and hand over to the methods ending in Now, where listing the roots goes on
 * to list the components and a reference found dead leads to a fresh listing. Stored pointers are
 * checked by identity before they are followed. Writes go through the journal, and the refresh
 * that WriteProperty asks for waits until the outermost Step has ended.
 */
#include "session/inspector_session.h"

#include <algorithm>

#include "rows/inspector_objects.h"
#include "session/fetch_ahead.h"
#include "vcl/forms.h"
#include "vcl/streaming.h"
#include "vcl/sysutils.h"

namespace orvex {

using namespace vcl;

TSessionView::TSessionView(TInspectorSession& session) : session_(session) {
    session_.views_.push_back(this);
}

// The session must outlive its views, since each one reaches into views_ here as well as when it
// is built.
TSessionView::~TSessionView() {
    std::erase(session_.views_, this);
}

// The journal calls back through this pointer, which stays good because a session can be neither
// copied nor assigned.
TInspectorSession::TInspectorSession()
    : journal_([this] { Tell(&TSessionView::JournalChanged); }) {}

TComponent* TInspectorSession::LiveRoot() const {
    return listedRoots_.Live(root_) ? root_ : nullptr;
}

TObject* TInspectorSession::LiveChosen() const {
    return listedComponents_.Live(state_.ChosenObject());
}

// The lists stay as they were last filled and no view is told. With root_ nil, the next ListRoots
// settles on the main form.
void TInspectorSession::Reset() {
    root_ = nullptr;
    state_.Reset();
}

// A view may go, or another come, while the views are told: each is told while it is
// still one of them.
template <class... Args>
void TInspectorSession::Tell(void (TSessionView::*what)(Args...),
                             const std::remove_cvref_t<Args>&... args) {
    // A copy is walked, because a view built or destroyed during a call changes views_ and would
    // upset a loop over it. A view that enters meanwhile is not told of this event.
    const std::vector<TSessionView*> views = views_;
    for (TSessionView* view : views)
        if (std::find(views_.begin(), views_.end(), view) != views_.end()) (view->*what)(args...);
}

// The switch is taken up again only while the editor that it belongs to is open: a
// listing that took the editor's row away closed it.
template <class List>
void TInspectorSession::Listing(List&& list) {
    TObject* subObject = state_.SwitchedSubObject();
    state_.EndSubObjectSwitch();
    TryFinally(list, [&] {
        if (subObject != nullptr && state_.EditorOpen()) state_.BeginSubObjectSwitch(subObject);
    });
}

void TInspectorSession::ListRoots() {
    Listing([this] { ListRootsNow(); });
}

void TInspectorSession::ListComponents() {
    Listing([this] { RelistComponentsNow(); });
}

void TInspectorSession::ChooseRoot(TObject* root) {
    Listing([&] {
        // A dead entry leaves root_ untouched, so the new listing keeps the former choice if that
        // one still lives.
        if (!listedRoots_.Live(root)) return ListRootsNow();
        root_ = As<TComponent>(root);
        RelistComponentsNow();
    });
}

void TInspectorSession::ChooseComponent(TObject* component) {
    Listing([&] {
        if (!listedComponents_.Live(component)) return RelistComponentsNow();
        state_.Inspect(As<TComponent>(component));
        Tell(&TSessionView::ComponentChosen);
    });
}

// A dotted path goes one step into a sub-object, as far as the rows show them.
bool TInspectorSession::ChooseProperty(const String& path) {
    TObject* object = LiveChosen();
    // For "Font.Height" the dot is at 4: the object held by Font replaces the component, and
    // Height is then looked up on it. Without a dot the component itself is asked.
    const size_t dot = path.find('.');
    if (object != nullptr && dot != String::npos) {
        const PPropInfo holder = GetPropInfo(object, path.substr(0, dot));
        object = holder != nullptr && holder->PropType->Kind == tkClass
                     ? GetObjectProp(object, holder)
                     : nullptr;
        if (!IsLiveObject(object)) object = nullptr;
    }
    const String name = dot == String::npos ? path : path.substr(dot + 1);
    if (object == nullptr || GetPropInfo(object, name) == nullptr) return false;
    Tell(&TSessionView::PropertyChosen, path);
    return true;
}

void TInspectorSession::RefreshValues() {
    Listing([this] { ShowValuesNow(); });
}

// Counts on Listing having ended the sub-object switch: a sub-object need not be among the listed
// components, and would then bring on a new listing instead of a refresh.
void TInspectorSession::ShowValuesNow() {
    if (listedComponents_.Live(state_.InspectedObj()))
        Tell(&TSessionView::ValuesChanged);
    else
        RelistComponentsNow();
}

void TInspectorSession::ListRootsNow() {
    roots_.clear();
    listedRoots_.Clear();
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* form = Screen->Forms(i);
        if (IsInspectorObject(*form)) continue;
        roots_.push_back(form);
        listedRoots_.Add(form);
    }
    for (int i = 0; i < Screen->DataModuleCount(); ++i) {
        TDataModule* module = Screen->DataModules(i);
        roots_.push_back(module);
        listedRoots_.Add(module);
    }
    // A nil root_ is never live, so a first listing lands here too. The main form is not looked up
    // among the roots at this point; LiveRoot does that next, and treats an unlisted one as none.
    if (!listedRoots_.Live(root_)) root_ = Application->MainForm();
    // While this is told, Components() still holds the previous listing.
    Tell(&TSessionView::RootsListed);
    ListComponentsNow();
}

void TInspectorSession::RelistComponentsNow() {
    if (root_ != nullptr && !listedRoots_.Live(root_))
        ListRootsNow();
    else
        ListComponentsNow();
}

// A root that is not a live listed one counts as none.
void TInspectorSession::ListComponentsNow() {
    components_.clear();
    listedComponents_.Clear();
    // Without a live root both lists stay empty, the search below finds nothing and Inspect is
    // given nil.
    TComponent* root = LiveRoot();
    if (root != nullptr) {
        components_.push_back(root);
        listedComponents_.Add(root);
        const int count = root->ComponentCount();
        components_.reserve(static_cast<size_t>(count) + 1);
        for (int i = 0; i < count; ++i) {
            // The test keeps the index in range: with 20 components the last one fetched ahead is
            // 19, at i = 11.
            if (i + kFetchAhead < count) FetchAhead(root->Components(i + kFetchAhead));
            TComponent* component = root->Components(i);
            components_.push_back(component);
            listedComponents_.Add(component);
        }
    }
    // Every listed object lives now: the address alone tells whether one is listed, and
    // the liveness record need not be sorted for it.
    if (std::find(components_.begin(), components_.end(), state_.InspectedObj()) ==
        components_.end())
        state_.Inspect(root);
    Tell(&TSessionView::ComponentsListed);
}

bool TInspectorSession::Write(TObject* object, TObjectId identity, const String& label,
                              const std::vector<String>& paths, const std::function<void()>& write,
                              TComponent* root) {
    TObject* live = FindLiveObject(object, identity);
    if (live == nullptr) return false;
    journal_.Write(live, label, paths, write, root);
    return true;
}

bool TInspectorSession::WriteProperty(TObject* object, TObjectId identity, const String& path,
                                      const String& text, TComponent* root) {
    TObject* live = FindLiveObject(object, identity);
    if (live == nullptr) return false;
    // The refresh must follow a raise as well, since a setter may have changed something before it
    // failed.
    TryFinally(
        [&] {
            Write(
                live, identity, JournalLabel(live, path), {path},
                [&] { AssignPropertyText(live, path, text, root); }, root);
        },
        [this] { ValuesWritten(); });
    return true;
}

void TInspectorSession::ValuesWritten() {
    if (stepDepth_ > 0)
        refreshAtStepEnd_ = true;
    else
        RefreshValues();
}

void TInspectorSession::Step(const std::function<void()>& writes) {
    ++stepDepth_;
    TryFinally([&] { journal_.Step(writes); },
               [this] {
                   // Only the outermost step refreshes: an inner one brings the depth from 2 to 1
                   // and leaves the flag standing for the outer one. The flag is cleared before
                   // the refresh, so that a step run by a view during it starts afresh.
                   if (--stepDepth_ > 0 || !refreshAtStepEnd_) return;
                   refreshAtStepEnd_ = false;
                   RefreshValues();
               });
}

bool TInspectorSession::Undo() {
    if (!journal_.Undo()) return false;
    RefreshValues();
    return true;
}

bool TInspectorSession::Redo() {
    if (!journal_.Redo()) return false;
    RefreshValues();
    return true;
}

}  // namespace orvex
