// The inspector's state and its commands, with no window: the roots (forms and data
// modules) and the chosen root's components as the lists show them, the inspected object
// and the in-place editor's state, the journal of the inspector's writes and the one
// path that every write takes into it. The debugger window and the Changes window are
// views of a session: they call its commands and are told what each one did
// (TSessionView). A session without a window, as a script or a remote caller has it,
// lists, chooses, writes and undoes alike.
//
//   TInspectorSession& session = window.Session();
//   session.ListRoots();                      // the forms list, then the root's components
//   session.ChooseComponent(button);          // the views show its rows
//   session.WriteProperty(button, button->ObjectId(), "Caption", "'OK'", form);
//   session.Undo();                           // the caption as it was, the views refreshed
//
// A command that lists ends a sub-object switch for the listing and takes it up again
// afterwards while the editor it belongs to is still open, so that a listing settles on
// the chosen component, never on a sub-object.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "session/edit_state.h"
#include "session/editor_controls.h"
#include "session/journal.h"
#include "session/listed_objects.h"

namespace orvex {

class TInspectorSession;

// Told what its session did. A view enters its session when it is built and leaves it
// when it goes; the views are told in the order they were built, and a view that goes
// while the others are told is not told any more.
class TSessionView {
public:
    explicit TSessionView(TInspectorSession& session);
    virtual ~TSessionView();
    TSessionView(const TSessionView&) = delete;
    TSessionView& operator=(const TSessionView&) = delete;

    TInspectorSession& Session() const { return session_; }

    // The roots were listed again and the chosen one settled among them; the chosen
    // root's components are listed next.
    virtual void RootsListed() {}
    // The chosen root's components were listed again and the inspected object settled
    // among them.
    virtual void ComponentsListed() {}
    // Another of the listed components is inspected.
    virtual void ComponentChosen() {}
    // The property at `path` of the chosen component was chosen (ChooseProperty).
    virtual void PropertyChosen(const vcl::String& path) { (void)path; }
    // The inspected object's values may have changed: what shows them reads them again.
    virtual void ValuesChanged() {}
    // The journal recorded, undid or redid writes: at the end of a step, once for it.
    virtual void JournalChanged() {}

private:
    TInspectorSession& session_;
};

class TInspectorSession {
public:
    TInspectorSession();
    TInspectorSession(const TInspectorSession&) = delete;
    TInspectorSession& operator=(const TInspectorSession&) = delete;

    // ---- State ----------------------------------------------------------------------

    TEditState& EditState() { return state_; }
    const TEditState& EditState() const { return state_; }
    // What the inspector wrote, for undo and redo; it changes only through the writes
    // and the undo and redo below.
    const TEditJournal& Journal() const { return journal_; }

    // The root chosen in the forms list, not checked for liveness; LiveRoot is that root
    // while the very object listed lives, else nil.
    vcl::TComponent* Root() const { return root_; }
    vcl::TComponent* LiveRoot() const;
    // The component chosen in the components list (the edit state's ChosenObject) while
    // the very object listed lives; nil otherwise.
    vcl::TObject* LiveChosen() const;

    // What the lists hold since they were last listed, in their order: the forms (but
    // the inspector's own) and then the data modules; the chosen root and then the
    // components it owns. The objects are only compared here: any may be gone by now.
    const std::vector<vcl::TComponent*>& Roots() const { return roots_; }
    const std::vector<vcl::TComponent*>& Components() const { return components_; }
    // The identities of what the lists and the property grid's sub-object rows referred
    // to when they were filled, for the liveness of those references.
    const TListedObjects& ListedRoots() const { return listedRoots_; }
    const TListedObjects& ListedComponents() const { return listedComponents_; }
    TListedObjects& ListedSubObjects() { return listedSubObjects_; }
    const TListedObjects& ListedSubObjects() const { return listedSubObjects_; }

    // The controls of the in-place editors; all nil until a window hands them over.
    const TEditorControls& Controls() const { return controls_; }
    void SetControls(const TEditorControls& controls) { controls_ = controls; }

    // ---- Commands -------------------------------------------------------------------

    // No root chosen, nothing inspected, no switch.
    void Reset();
    // Lists the forms and data modules again and keeps the chosen root while it is still
    // listed, else chooses the main form; then lists its components.
    void ListRoots();
    // Lists the chosen root's components again and keeps the inspected component while
    // it is still listed, else inspects the root. A root freed since the roots were
    // listed lists the roots again instead, which settles a live root or none.
    void ListComponents();
    // Chooses `root`, an entry of Roots(), and lists its components. An entry freed
    // since the listing lists the roots again instead.
    void ChooseRoot(vcl::TObject* root);
    // Inspects `component`, an entry of Components(), wherever its owner has moved it
    // since. An entry freed since the listing lists the components again instead.
    void ChooseComponent(vcl::TObject* component);
    // Chooses the property at `path` of the chosen component ("Caption", an event
    // "OnClick", "Font.Height" of a sub-object the rows show): the views make its row
    // their current one, as a click on its name does, and edit nothing. False, choosing
    // nothing, when the chosen component is not the live one listed or publishes nothing
    // at that path.
    bool ChooseProperty(const vcl::String& path);
    // The views show the inspected object's values again. An inspected component freed
    // since the listing lists the components again instead, which falls back to the root.
    void RefreshValues();

    // The one path of every write. When `object` is still the live object of `identity`,
    // reads `paths` of it ("Count", "Font.Height", "Strings" of a string list), runs
    // `write` and records in the journal what changed, the entries undone before
    // dropped; references and handlers among the values are spelled by their names in
    // `root`. False, writing nothing, when the object is gone. What `write` raises
    // passes, and nothing is recorded.
    bool Write(vcl::TObject* object, vcl::TObjectId identity, const vcl::String& label,
               const std::vector<vcl::String>& paths, const std::function<void()>& write,
               vcl::TComponent* root = nullptr);
    // Writes `text`, a value as a form text spells it, to the property at `path` of
    // `object` (sub-object paths, string lists, references and handlers named in `root`
    // included) through Write, then refreshes the values, also when the write raised.
    // Raises EReadError when the text cannot be assigned.
    bool WriteProperty(vcl::TObject* object, vcl::TObjectId identity, const vcl::String& path,
                       const vcl::String& text, vcl::TComponent* root);
    // Runs `writes` as one step of the journal, which one undo takes back whole; the
    // values are refreshed once, at its end. Steps within a step are the one step.
    void Step(const std::function<void()>& writes);
    // Takes back the last step that is not undone, or does again the first undone one,
    // then refreshes the values; false, doing nothing, when there is none. Entries of
    // objects freed since are dropped.
    bool Undo();
    bool Redo();

private:
    friend class TSessionView;

    template <class List>
    void Listing(List&& list);
    void ListRootsNow();
    void ListComponentsNow();
    void RelistComponentsNow();
    void ShowValuesNow();
    void ValuesWritten();
    template <class... Args>
    void Tell(void (TSessionView::*what)(Args...), const std::remove_cvref_t<Args>&... args);

    TEditState state_;
    TEditJournal journal_;
    vcl::TComponent* root_ = nullptr;
    std::vector<vcl::TComponent*> roots_;
    std::vector<vcl::TComponent*> components_;
    TListedObjects listedRoots_;
    TListedObjects listedComponents_;
    TListedObjects listedSubObjects_;
    TEditorControls controls_;
    std::vector<TSessionView*> views_;
    int stepDepth_ = 0;
    bool refreshAtStepEnd_ = false;
};

}  // namespace orvex
