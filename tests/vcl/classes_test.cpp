// Persistent objects and components: assignment, ownership, names, published field
// references, designing state and notifications under every order of destruction.
#include "vcl/classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "vcl/graphics.h"
#include "vcl/sysutils.h"

namespace vcl {

// A component that records what it is told, in logs that outlive it: every notification
// in one, its own destruction and the loss of its Target in the other.
struct TNoteEntry {
    // Kept as text, so an entry can still be read after the listener that wrote it has been freed.
    String listener;
    // Compared by address alone: by the time a test looks at the log, the component may already be
    // destroyed, so the pointer must not be followed.
    TComponent* component;
    TOperation operation;
    // Member-wise equality lets a test compare a whole log with a vector, or look for one entry
    // with std::find.
    friend bool operator==(const TNoteEntry&, const TNoteEntry&) = default;
};

// The workhorse of these tests. Each test picks its reactions through the public fields: follow a
// target, free a victim, or refuse an insertion. Both logs are borrowed and may be null, which
// turns that recording off.
class TClsListener : public TComponent {
    VCL_CLASS(TClsListener, TComponent)
public:
    // The owner hears of the new component from within the TComponent constructor, before the body
    // below has run. At that moment the component has no name, and its own Notification override
    // is not yet in force.
    TClsListener(TComponent* owner, const String& name, std::vector<TNoteEntry>* log,
                 std::vector<String>* journal = nullptr)
        : TComponent(owner), log_(log), journal_(journal) {
        // Set in the body, when the object is already a complete TClsListener, so an owner that
        // checks the class of a named component sees the right one.
        SetName(name);
    }
    // Runs ahead of ~TComponent, so Name() can still be read and an owner's entry comes before
    // those of the components it owns.
    ~TClsListener() override {
        if (journal_) journal_->push_back(Name());
    }

    // Followed only while it is alive: cleared when it is removed.
    TComponent* Target = nullptr;
    // Freed when the listener is told that `Trigger` goes.
    TComponent* Trigger = nullptr;
    // Not owned in the usual sense: deleted when Trigger goes, and dropped if it is destroyed by
    // another route first.
    TComponent* Victim = nullptr;
    bool ThrowOnInsert = false;

protected:
    // The entry is logged before any reaction, so the log shows the news even when the reaction is
    // to throw or to delete another component.
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (log_) log_->push_back({Name(), component, operation});
        // An exception here leaves through whoever is inserting, which lets a test refuse a
        // component that is already in the owner's list.
        if (operation == opInsert && ThrowOnInsert && component != this)
            throw EComponentError("refused");
        if (operation != opRemove) return;
        if (component == Target) {
            Target = nullptr;
            if (journal_) journal_->push_back(Name() + " lost its target");
        }
        if (component == Trigger && Victim) {
            // The field is cleared before the delete because the victim's destruction can call
            // back into this method. With Victim already null, a nested call finds nothing left to
            // free.
            TComponent* victim = Victim;
            Victim = nullptr;
            delete victim;
        }
        // Covers a victim destroyed by someone else: without this, a later removal of Trigger
        // would delete it a second time.
        if (component == Victim) Victim = nullptr;
    }

private:
    std::vector<TNoteEntry>* log_;
    std::vector<String>* journal_;
};

// Overrides Notification without calling the inherited one.
class TClsDeaf : public TComponent {
    VCL_CLASS(TClsDeaf, TComponent)
public:
    using TComponent::TComponent;
    // Counts insertions and removals alike.
    int Told = 0;

protected:
    // Whatever bookkeeping TComponent does in its own Notification is bypassed here, so links to
    // and from this component have to be undone by some other path.
    void Notification(TComponent*, TOperation) override { ++Told; }
};

// Asks its owner for a component by name whenever it hears of a removal.
class TClsSeeker : public TComponent {
    VCL_CLASS(TClsSeeker, TComponent)
public:
    TClsSeeker(TComponent* owner, std::vector<TComponent*>* found)
        : TComponent(owner), found_(found) {}

protected:
    // The look-up runs in the middle of a removal, when the owner's list and names are being
    // changed. The result is recorded even when it is null, so a failed look-up shows in the log.
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        // A component without an owner can still hear of removals through FreeNotification, hence
        // the null test.
        if (operation == opRemove && Owner() != nullptr)
            found_->push_back(Owner()->FindComponent("first"));
    }

private:
    std::vector<TComponent*>* found_;
};

// A component whose destructor reports the state it saw.
class TClsProbe : public TComponent {
    VCL_CLASS(TClsProbe, TComponent)
public:
    TClsProbe(TComponent* owner, bool* destroyingSeen) : TComponent(owner), seen_(destroyingSeen) {}
    // Read before the probe's own ~TComponent has begun, so a true value must come from something
    // that happened earlier, such as the owner's teardown. The pointer is written unconditionally
    // and must not be null.
    ~TClsProbe() override { *seen_ = DestroyingNow(); }

private:
    bool* seen_;
};

// An owner with published fields that named components fill.
class TClsForm : public TComponent {
    VCL_CLASS(TClsForm, TComponent)
public:
    using TComponent::TComponent;
    // A plain reference, filled and cleared by the component machinery under the name registered
    // below; the form owns the component through its list, not through this field.
    TComponent* Button1 = nullptr;
    // Narrower than TComponent*, so a component of another class must not be stored here even when
    // its name fits.
    TClsListener* Watcher = nullptr;
};

// Refuses every component offered to it.
class TClsClosedBox : public TComponent {
    VCL_CLASS(TClsClosedBox, TComponent)
public:
    using TComponent::TComponent;

protected:
    // Refuses before the component joins the list, whereas ThrowOnInsert in TClsListener refuses
    // afterwards. The two together cover both points at which a construction can fail.
    void ValidateInsert(TComponent*) override { throw EComponentError("closed"); }
};

// Copies itself into string lists only: the AssignTo side of an assignment.
class TClsPoem : public TPersistent {
    VCL_CLASS(TClsPoem, TPersistent)
public:
    String Lines;

protected:
    // Reached when the destination's Assign does not know this class. Any destination other than a
    // string list goes on to the inherited method, which raises the conversion error.
    void AssignTo(TPersistent* dest) override {
        if (auto* strings = dynamic_cast<TStrings*>(dest))
            strings->SetText(Lines);
        else
            TPersistent::AssignTo(dest);
    }
};

// An empty body registers the class without published members of its own.
VCL_PUBLISHED(TClsListener, "ClassesTest") {}
VCL_PUBLISHED(TClsProbe, "ClassesTest") {}
VCL_PUBLISHED(TClsDeaf, "ClassesTest") {}
VCL_PUBLISHED(TClsSeeker, "ClassesTest") {}
VCL_PUBLISHED(TClsForm, "ClassesTest") {
    // This string, not the C++ identifier, is what a component's name is matched with.
    field("Button1", &TClsForm::Button1);
    field("Watcher", &TClsForm::Watcher);
}
VCL_PUBLISHED(TClsClosedBox, "ClassesTest") {}
VCL_PUBLISHED(TClsPoem, "ClassesTest") {}

namespace {

// Returns the message of a library exception, or "no error" when the action completes, so a
// missing exception shows up as a text mismatch. The exception's class is not checked, which is
// why some tests pair it with EXPECT_THROW. Exceptions of other kinds pass through.
String ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.Message;
    }
    return "no error";
}

// --- TPersistent -------------------------------------------------------------------

TEST(Persistent, AssignWithoutEitherSideRaisesConvertErrorNamingBothClasses) {
    TFont font;
    TBrush brush;
    TStringList list;
    TClsPoem poem;
    // Destination comes first here, but the message names the source first. A null source is
    // reported as "nil", and the poem appears on both sides: as a source its AssignTo gives up, as
    // a destination it accepts nothing.
    struct Case {
        TPersistent* dest;
        TPersistent* source;
        const char* message;
    } cases[] = {
        {&font, &brush, "Cannot assign a TBrush to a TFont"},
        {&font, nullptr, "Cannot assign a nil to a TFont"},
        {&list, &font, "Cannot assign a TFont to a TStringList"},
        {&font, &poem, "Cannot assign a TClsPoem to a TFont"},
        {&poem, &list, "Cannot assign a TStringList to a TClsPoem"},
    };
    for (const Case& c : cases) {
        // The assignment is made twice for each case, once for the class of the exception and once
        // for its text, so a failed attempt must leave both objects fit for another.
        EXPECT_THROW(c.dest->Assign(c.source), EConvertError) << c.message;
        EXPECT_EQ(ErrorOf([&] { c.dest->Assign(c.source); }), c.message);
    }
}

TEST(Persistent, AssignFallsBackToTheSourcesAssignTo) {
    TClsPoem poem;
    poem.Lines = "roses\r\nviolets\r\n";
    TStringList list;
    // An earlier line shows that the assignment replaces the content: the count must become 2, not
    // 3. The final line break of the poem must not add an empty line either.
    list.Add("old");
    list.Assign(&poem);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], "roses");
    EXPECT_EQ(list[1], "violets");
}

TEST(Persistent, NamePathJoinsTheOwnersPath) {
    TClsPoem poem;
    EXPECT_EQ(poem.GetNamePath(), "TClsPoem");
    // The owner has no name, so the expected path is the child's name alone, with nothing in front
    // of it.
    TComponent owner(nullptr);
    auto* child = new TComponent(&owner);
    child->SetName("Child1");
    EXPECT_EQ(child->GetNamePath(), "Child1");
}

// --- Ownership ---------------------------------------------------------------------

TEST(Component, OwnerListsItsComponentsInOrderAndRejectsBadIndexes) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    auto* c = new TComponent(&owner);
    ASSERT_EQ(owner.ComponentCount(), 3);
    EXPECT_EQ(owner.Components(0), a);
    EXPECT_EQ(owner.Components(2), c);
    EXPECT_EQ(b->Owner(), &owner);
    EXPECT_EQ(b->ComponentIndex(), 1);
    // Without an owner there is no position to report, and -1 stands for that.
    EXPECT_EQ(owner.ComponentIndex(), -1);
    // With three components the valid indexes are 0 to 2, so these are one below, one past the end
    // and far beyond.
    for (int bad : {-1, 3, 100}) {
        EXPECT_THROW(owner.Components(bad), EListError) << bad;
        EXPECT_EQ(ErrorOf([&] { owner.Components(bad); }),
                  "List index out of bounds (" + IntToStr(bad) + ")");
    }
}

TEST(Component, SetComponentIndexMovesWithinTheOwnerAndClamps) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    auto* c = new TComponent(&owner);
    // From a, b, c this gives c, a, b. Index 99 is then cut to the last place, giving a, b, c
    // again, and -5 is cut to 0, where a already stands. Neither out-of-range index raises an
    // error, unlike reading through Components.
    c->SetComponentIndex(0);
    EXPECT_EQ(owner.Components(0), c);
    EXPECT_EQ(owner.Components(1), a);
    c->SetComponentIndex(99);
    EXPECT_EQ(owner.Components(2), c);
    a->SetComponentIndex(-5);
    EXPECT_EQ(owner.Components(0), a);
    EXPECT_EQ(owner.Components(1), b);
}

TEST(Component, InsertComponentTakesItFromItsOldOwner) {
    TComponent first(nullptr);
    TComponent second(nullptr);
    auto* child = new TComponent(&first);
    second.InsertComponent(child);
    EXPECT_EQ(first.ComponentCount(), 0);
    ASSERT_EQ(second.ComponentCount(), 1);
    EXPECT_EQ(child->Owner(), &second);
    // Removal ends the ownership without freeing the component, so the test has to delete it
    // itself.
    second.RemoveComponent(child);
    EXPECT_EQ(child->Owner(), nullptr);
    EXPECT_EQ(second.ComponentCount(), 0);
    delete child;
}

TEST(Component, OwnershipCyclesAreRefused) {
    auto* root = new TComponent(nullptr);
    auto* child = new TComponent(root);
    auto* grandchild = new TComponent(child);
    // The root would become its own descendant, and no destructor could then tell where to start.
    // Inserting a component into itself is the same cycle with a single member.
    EXPECT_THROW(grandchild->InsertComponent(root), EComponentError);
    EXPECT_THROW(child->InsertComponent(child), EComponentError);
    // The refused calls must leave the tree intact, because the single delete of the root below
    // has to free all three components exactly once.
    EXPECT_EQ(root->Owner(), nullptr);
    EXPECT_EQ(child->Owner(), root);
    delete root;
}

TEST(Component, DestructorFreesOwnedComponentsLastFirstAndSetsDestroying) {
    std::vector<String> journal;
    bool destroyingSeen = false;
    {
        // The inner scope ends the owner's life while the journal and the flag still exist for the
        // destructors to write to.
        TComponent owner(nullptr);
        // Created first and therefore freed last.
        new TClsProbe(&owner, &destroyingSeen);
        new TClsListener(&owner, "A", nullptr, &journal);
        auto* b = new TClsListener(&owner, "B", nullptr, &journal);
        // Owned by B, so it goes as part of B's destruction: after B's own entry, but before A,
        // which the outer owner reaches only when B is completely gone.
        new TClsListener(b, "BChild", nullptr, &journal);
        new TClsListener(&owner, "C", nullptr, &journal);
    }
    // A derived destructor runs before the owned components go.
    EXPECT_EQ(journal, (std::vector<String>{"C", "B", "BChild", "A"}));
    EXPECT_TRUE(destroyingSeen);
}

TEST(Component, DeletingAComponentLeavesItsOwnerAndTellsIt) {
    // Declared before the owner so that it is destroyed after it: notifications sent during
    // teardown still have a log to write to. The other tests with logs keep the same order.
    std::vector<TNoteEntry> log;
    TClsListener owner(nullptr, "Owner", &log);
    auto* child = new TComponent(&owner);
    // Drops the entry for the child's insertion, leaving just the news of the deletion to be
    // counted.
    log.clear();
    delete child;
    EXPECT_EQ(owner.ComponentCount(), 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], (TNoteEntry{"Owner", child, opRemove}));
}

TEST(Component, InsertAndRemoveNotifyTheOwnerAndItsComponents) {
    std::vector<TNoteEntry> log;
    TClsListener owner(nullptr, "Owner", &log);
    new TClsListener(&owner, "Sibling", &log);
    // The owner has logged the sibling's arrival, which is not part of this check.
    log.clear();
    auto* child = new TComponent(&owner);
    // The order is part of the expectation: the components already present hear first, the owner
    // last. The child is a plain TComponent and logs nothing.
    EXPECT_EQ(log,
              (std::vector<TNoteEntry>{{"Sibling", child, opInsert}, {"Owner", child, opInsert}}));
    log.clear();
    owner.RemoveComponent(child);
    EXPECT_EQ(log,
              (std::vector<TNoteEntry>{{"Sibling", child, opRemove}, {"Owner", child, opRemove}}));
    delete child;
}

// A listener of a C++ class that names no class record of its own.
class TClsUnnamedListener : public TComponent {
public:
    // The pointer to the list must not be null: Notification writes through it without a test.
    TClsUnnamedListener(TComponent* owner, std::vector<TComponent*>* told)
        : TComponent(owner), told_(told) {}

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        told_->push_back(component);
    }

private:
    std::vector<TComponent*>* told_;
};

// Plain components in between that were quiet when the owner last looked (they owned
// nothing) pass the news on once they own a listener; a listener of an unnamed class
// hears too.
TEST(Component, NewsReachesListenersBehindComponentsThatStartedOwningLater) {
    std::vector<TNoteEntry> log;
    std::vector<TComponent*> told;
    TComponent root(nullptr);
    auto* middle = new TComponent(&root);
    // Each of these insertions sends news around while the middle component still owns nothing,
    // giving the root a chance to regard it as having no one to tell.
    for (int i = 0; i < 3; ++i) new TComponent(&root);
    auto* grandchild = new TClsListener(middle, "Grandchild", &log);
    new TClsUnnamedListener(&root, &told);
    log.clear();
    told.clear();
    // The news has to travel from the root through the middle component to the grandchild, which
    // is not in the root's own list.
    auto* late = new TComponent(&root);
    EXPECT_EQ(log, (std::vector<TNoteEntry>{{"Grandchild", late, opInsert}}));
    EXPECT_EQ(told, (std::vector<TComponent*>{late}));
    log.clear();
    delete late;
    EXPECT_EQ(log, (std::vector<TNoteEntry>{{"Grandchild", late, opRemove}}));
    // Leaves the middle component empty again before the root frees what remains.
    delete grandchild;
}

// A quiet component that links another one needs none of their owner's news: the link
// outlasts the other's leaving the owner, and still tells of a destruction.
TEST(Component, ALinkOutlastsTheLinkedComponentsLeavingTheOwner) {
    std::vector<TNoteEntry> log;
    TComponent root(nullptr);
    auto* watcher = new TComponent(&root);
    auto* target = new TClsListener(&root, "Target", &log);
    new TComponent(&root);
    watcher->FreeNotification(target);
    // From here on the target has no owner, so the link is the one remaining way for it to hear of
    // the watcher.
    root.RemoveComponent(target);
    log.clear();
    delete watcher;
    EXPECT_EQ(log, (std::vector<TNoteEntry>{{"Target", watcher, opRemove}}));
    // No longer owned by the root, so it has to be freed by hand.
    delete target;
}

TEST(Component, AFailedConstructionLeavesTheOwnerUntouched) {
    TClsClosedBox box(nullptr);
    // ValidateInsert throws from inside the constructor; C++ then releases the memory of the
    // unfinished object, and there is no pointer to delete.
    EXPECT_THROW(new TComponent(&box), EComponentError);
    EXPECT_EQ(box.ComponentCount(), 0);

    // Refused after the insertion, by the owner's Notification: the half-built
    // component must not stay in the list.
    TClsListener owner(nullptr, "Owner", nullptr);
    // Off until now, and set after the owner itself has been built.
    owner.ThrowOnInsert = true;
    EXPECT_THROW(new TComponent(&owner), EComponentError);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

// --- Names -------------------------------------------------------------------------

TEST(Component, NamesMustBeIdentifiers) {
    // Covers a leading digit, spaces, punctuation, a control character and bytes outside ASCII.
    // The empty string is accepted, since it is the way to take a name away.
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {
        {"Button1", true}, {"_hidden", true},  {"x", true},          {"", true},
        {"A_1_b", true},   {"1Button", false}, {"Two Words", false}, {"a.b", false},
        {"a-b", false},    {" lead", false},   {"\xE9t\xE9", false}, {"tab\t", false},
    };
    for (const Case& c : cases) {
        TComponent component(nullptr);
        // A known earlier name shows that a refused one changes nothing.
        component.SetName("Before");
        if (c.valid) {
            EXPECT_NO_THROW(component.SetName(c.name)) << c.name;
            EXPECT_EQ(component.Name(), c.name);
        } else {
            EXPECT_EQ(ErrorOf([&] { component.SetName(c.name); }),
                      String("Component name \"") + c.name + "\" is not a valid identifier");
            EXPECT_EQ(component.Name(), "Before") << c.name;
        }
    }
}

TEST(Component, NamesAreUniqueAmongTheOwnersComponentsIgnoringCase) {
    TComponent owner(nullptr);
    auto* first = new TComponent(&owner);
    auto* second = new TComponent(&owner);
    first->SetName("Button1");
    // The message repeats the spelling that was asked for, not that of the component already
    // holding the name.
    EXPECT_EQ(ErrorOf([&] { second->SetName("BUTTON1"); }),
              "A component named BUTTON1 already exists");
    EXPECT_TRUE(second->Name().empty());
    first->SetName("BUTTON1");  // the same component in other letter case
    EXPECT_EQ(first->Name(), "BUTTON1");
    EXPECT_EQ(owner.FindComponent("button1"), first);
    // The second component is unnamed, yet an empty string must not find it: no name is not a name
    // to search for.
    EXPECT_EQ(owner.FindComponent(""), nullptr);

    // Two unnamed components never clash, nor do components without an owner.
    auto* third = new TComponent(&owner);
    EXPECT_TRUE(third->Name().empty());
    TComponent loose1(nullptr);
    TComponent loose2(nullptr);
    loose1.SetName("Same");
    EXPECT_NO_THROW(loose2.SetName("Same"));
}

TEST(Component, InsertingADuplicateNameFailsAndLeavesTheComponentWhereItWas) {
    TComponent owner(nullptr);
    (new TComponent(&owner))->SetName("Edit1");
    TComponent elsewhere(nullptr);
    auto* stranger = new TComponent(&elsewhere);
    // Allowed here, because uniqueness holds within one owner. The clash with "Edit1" arises when
    // the component is offered to the other owner.
    stranger->SetName("edit1");
    EXPECT_EQ(ErrorOf([&] { owner.InsertComponent(stranger); }),
              "A component named edit1 already exists");
    // The name has to be checked before the old owner lets go, otherwise a refused move would
    // leave the component with no owner at all.
    EXPECT_EQ(stranger->Owner(), &elsewhere);
    EXPECT_EQ(owner.ComponentCount(), 1);
}

// Renames, removals, moves and letter case, over enough components that a look-up by
// a scan and one by an index could tell apart.
TEST(Component, FindComponentFollowsRenamesRemovalsAndMoves) {
    TComponent owner(nullptr);
    TComponent other(nullptr);
    std::vector<TComponent*> components;
    // The position in the vector equals the number in the name, so components[250] is the one
    // created as "Item250" whatever it is called later.
    for (int n = 0; n < 500; ++n) {
        components.push_back(new TComponent(&owner));
        components.back()->SetName("Item" + IntToStr(n));
    }
    EXPECT_EQ(owner.FindComponent("ITEM250"), components[250]);
    EXPECT_EQ(owner.FindComponent("item499"), components[499]);
    components[250]->SetName("Renamed");
    EXPECT_EQ(owner.FindComponent("Item250"), nullptr);
    EXPECT_EQ(owner.FindComponent("RENAMED"), components[250]);
    EXPECT_NO_THROW(components[251]->SetName("item250"));  // the old name is free again
    components[7]->SetName("");
    EXPECT_EQ(owner.FindComponent("Item7"), nullptr);
    // A move must take the name out of one owner's look-up and put it into the other's.
    other.InsertComponent(components[9]);
    EXPECT_EQ(owner.FindComponent("Item9"), nullptr);
    EXPECT_EQ(other.FindComponent("item9"), components[9]);
    // The clash is with a name gained by renaming, so the look-up has to know current names and
    // not just those first given.
    EXPECT_EQ(ErrorOf([&] { components[10]->SetName("RENAMED"); }),
              "A component named RENAMED already exists");
    delete components[499];
    EXPECT_EQ(owner.FindComponent("Item499"), nullptr);
}

// Removals from the middle of long runs of the name index move the later entries back:
// after many of them every name left is still found, and none of the removed ones.
TEST(Component, FindComponentFindsEveryNameLeftAfterManyRemovals) {
    TComponent owner(nullptr);
    std::vector<TComponent*> components;
    for (int n = 0; n < 3000; ++n) {
        components.push_back(new TComponent(&owner));
        components.back()->SetName("Part" + IntToStr(n));
    }
    // A third of the names go by destruction and the next third by clearing the name, two
    // different ways out of the index. The remaining 1000, with n % 3 == 2, must still be found.
    for (int n = 0; n < 3000; n += 3) delete components[static_cast<size_t>(n)];
    for (int n = 1; n < 3000; n += 3) components[static_cast<size_t>(n)]->SetName("");
    for (int n = 0; n < 3000; ++n) {
        // The pointers at multiples of three are left dangling in the vector, so the test expects
        // null for them and does not touch them.
        const TComponent* expected = n % 3 == 2 ? components[static_cast<size_t>(n)] : nullptr;
        ASSERT_EQ(owner.FindComponent("PART" + IntToStr(n)), expected) << n;
    }
}

// While an owner frees its components, a look-up finds what is still there; afterwards
// the owner finds new components again.
TEST(Component, FindComponentAnswersWhileTheOwnerFreesItsComponents) {
    std::vector<TComponent*> found;
    TComponent owner(nullptr);
    auto* first = new TComponent(&owner);
    first->SetName("First");
    new TClsSeeker(&owner, &found);
    for (int n = 0; n < 3; ++n) (new TComponent(&owner))->SetName("Other" + IntToStr(n));
    // Starts from an empty record, so the count below covers the teardown alone.
    found.clear();
    // Frees from the end: Other2, Other1, Other0, the seeker, then First. The fourth entry needs
    // the seeker to hear of its own removal while it is still a TClsSeeker, that is, before its
    // destructor has finished.
    owner.DestroyComponents();
    // Three removals before the seeker's own, each seeing First still there.
    EXPECT_EQ(found, (std::vector<TComponent*>(4, first)));
    // The owner lives on after DestroyComponents, and the freed "First" must not block the same
    // name in other letter case.
    auto* again = new TComponent(&owner);
    again->SetName("FIRST");
    EXPECT_EQ(owner.FindComponent("first"), again);
}

TEST(Component, NameAndTagArePublished) {
    TComponent owner(nullptr);
    auto* component = new TComponent(&owner);
    (new TComponent(&owner))->SetName("Taken");
    // Writing through the published property has to pass the same checks as SetName: duplicates
    // are refused ignoring case, and so are invalid identifiers.
    SetStrProp(component, "Name", "Label1");
    EXPECT_EQ(component->Name(), "Label1");
    EXPECT_THROW(SetStrProp(component, "Name", "taken"), EComponentError);
    EXPECT_THROW(SetStrProp(component, "Name", "9lives"), EComponentError);
    SetOrdProp(component, "Tag", -7);
    EXPECT_EQ(component->Tag(), -7);
    // The component has a name at this point, and the property still reports that it is not to be
    // stored.
    EXPECT_FALSE(IsStoredProp(component, GetPropInfo(component, "Name")));
    EXPECT_EQ(GetPropInfo(component, "Tag")->Default, 0);
}

// --- Published field references -----------------------------------------------------

TEST(Component, ANamedComponentFillsTheOwnersFieldOfThatName) {
    TClsForm form(nullptr);
    auto* button = new TComponent(&form);
    // Belonging to the form is not enough: without a name there is no field to fill.
    EXPECT_EQ(form.Button1, nullptr);
    button->SetName("button1");  // field names match ignoring case
    EXPECT_EQ(form.Button1, button);
    // Giving up the matching name clears the field although the component stays with the form.
    button->SetName("Other");
    EXPECT_EQ(form.Button1, nullptr);
    button->SetName("Button1");
    EXPECT_EQ(form.Button1, button);
    delete button;
    EXPECT_EQ(form.Button1, nullptr);
}

TEST(Component, RemovingOrMovingAComponentClearsTheField) {
    TClsForm form(nullptr);
    TComponent other(nullptr);
    auto* button = new TComponent(&form);
    button->SetName("Button1");
    // The component keeps its name while it moves, so the field must be cleared because of the
    // change of owner.
    other.InsertComponent(button);
    EXPECT_EQ(form.Button1, nullptr);
    // Here the name is already set when the component arrives, so insertion has to fill the field
    // just as renaming does.
    form.InsertComponent(button);
    EXPECT_EQ(form.Button1, button);
    form.RemoveComponent(button);
    EXPECT_EQ(form.Button1, nullptr);
    delete button;
}

TEST(Component, AFieldOfAnotherClassIsLeftAlone) {
    TClsForm form(nullptr);
    auto* plain = new TComponent(&form);
    plain->SetName("Watcher");  // the field holds a TClsListener
    EXPECT_EQ(form.Watcher, nullptr);
    // Frees the name "Watcher" for the component created next.
    delete plain;
    auto* watcher = new TClsListener(&form, "Watcher", nullptr);
    EXPECT_EQ(form.Watcher, watcher);
    delete watcher;  // by ~TComponent it is no TClsListener any more
    EXPECT_EQ(form.Watcher, nullptr);
}

// --- Designing and loading ---------------------------------------------------------

TEST(Component, DesigningIsPassedToComponentsInsertedLater) {
    TComponent owner(nullptr);
    auto* before = new TComponent(&owner);
    auto* nested = new TComponent(before);
    // With the second argument left out, the change goes down the whole tree, including the
    // component nested one level deeper.
    owner.SetDesigning(true);
    EXPECT_TRUE(before->Designing());
    EXPECT_TRUE(nested->Designing());
    auto* after = new TComponent(&owner);
    EXPECT_TRUE(after->Designing());
    // The second argument false limits the change to the owner itself, so its components keep the
    // state they had.
    owner.SetDesigning(false, false);
    EXPECT_FALSE(owner.Designing());
    EXPECT_TRUE(after->Designing());
}

TEST(Component, LoadingStateEndsWithLoaded) {
    TComponent component(nullptr);
    component.SetLoadingState(true);
    EXPECT_TRUE(component.Loading());
    EXPECT_TRUE(component.ComponentState().Contains(csReading));
    component.SetLoadingState(false);
    EXPECT_FALSE(component.ComponentState().Contains(csReading));
    // Entered again because Loaded is a separate way out: it has to end the loading state without
    // SetLoadingState(false) being called first.
    component.SetLoadingState(true);
    component.Loaded();
    EXPECT_FALSE(component.Loading());
}

// --- Free notification ---------------------------------------------------------------

// Two components linked by FreeNotification, with the watcher's Target set.
struct Linked {
    // The listeners hold the address of this vector, so a Linked must stay where it is while they
    // live. It is filled in place by Link and not returned by value.
    std::vector<TNoteEntry> log;
    // Set in the sameOwner layout only. These three pointers free nothing by themselves; each test
    // deletes what is not owned by another component.
    TComponent* owner = nullptr;
    TClsListener* watcher = nullptr;
    TComponent* target = nullptr;
};

// The last two make one end of the link the owner of the other, so the link has to be undone while
// one of its ends is already being destroyed.
enum class Ownership { none, sameOwner, targetOwnsWatcher, watcherOwnsTarget };

// Builds one layout and ends with an empty log, so what a test finds there comes from its own
// actions. The targetFirst argument has no effect when one end owns the other, because the owning
// end has to exist first.
void Link(Linked& l, Ownership ownership, bool targetFirst) {
    l.owner = ownership == Ownership::sameOwner ? new TComponent(nullptr) : nullptr;
    auto makeTarget = [&](TComponent* owner) {
        l.target = new TClsListener(owner, "Target", &l.log);
    };
    auto makeWatcher = [&](TComponent* owner) {
        l.watcher = new TClsListener(owner, "Watcher", &l.log);
    };
    switch (ownership) {
        case Ownership::none:
        case Ownership::sameOwner:
            // Under a common owner the order of creation decides the order of destruction, since
            // the last one created is freed first.
            if (targetFirst) makeTarget(l.owner);
            makeWatcher(l.owner);
            if (!targetFirst) makeTarget(l.owner);
            break;
        case Ownership::targetOwnsWatcher:
            makeTarget(nullptr);
            makeWatcher(l.target);
            break;
        case Ownership::watcherOwnsTarget:
            makeWatcher(nullptr);
            makeTarget(l.watcher);
            break;
    }
    l.watcher->Target = l.target;
    // Target alone is just a pointer; this call is what makes the two tell each other of their
    // destruction.
    l.watcher->FreeNotification(l.target);
    l.log.clear();
}

TEST(FreeNotification, TheWatcherIsToldWhenItsTargetGoes) {
    for (Ownership ownership : {Ownership::none, Ownership::sameOwner}) {
        Linked l;
        Link(l, ownership, true);
        TComponent* target = l.target;
        delete target;
        EXPECT_EQ(l.watcher->Target, nullptr);
        // Looks for the entry instead of comparing the whole log, because under a common owner the
        // news can come through the owner as well as through the link.
        EXPECT_NE(std::find(l.log.begin(), l.log.end(), TNoteEntry{"Watcher", target, opRemove}),
                  l.log.end());
        // The watcher goes before the owner, which drops it from its list and does not free it
        // again. Without a common owner the last delete gets a null pointer and does nothing.
        delete l.watcher;
        delete l.owner;
    }
}

TEST(FreeNotification, TheTargetIsToldWhenTheWatcherGoesAndForgetsIt) {
    Linked l;
    Link(l, Ownership::none, true);
    TClsListener* watcher = l.watcher;
    delete watcher;
    // Exactly one entry: the watcher does not report its own end, and the target is told once.
    ASSERT_EQ(l.log.size(), 1u);
    EXPECT_EQ(l.log[0], (TNoteEntry{"Target", watcher, opRemove}));
    l.log.clear();
    delete l.target;  // must not reach the freed watcher
    EXPECT_TRUE(l.log.empty());
}

TEST(FreeNotification, EveryDestructionOrderIsSafe) {
    // Each layout, built in either order, torn down by each of its roots in turn.
    for (Ownership ownership : {Ownership::none, Ownership::sameOwner, Ownership::targetOwnsWatcher,
                                Ownership::watcherOwnsTarget})
        for (bool targetFirst : {true, false})
            for (bool watcherFirst : {true, false}) {
                // Built afresh for each of the 16 combinations. The watcherFirst flag matters only
                // without an owner; in the other layouts there is a single root, and the run is
                // repeated with the same result.
                Linked l;
                Link(l, ownership, targetFirst);
                std::vector<TComponent*> roots;
                switch (ownership) {
                    case Ownership::none:
                        roots = watcherFirst ? std::vector<TComponent*>{l.watcher, l.target}
                                             : std::vector<TComponent*>{l.target, l.watcher};
                        break;
                    case Ownership::sameOwner:
                        roots = {l.owner};
                        break;
                    case Ownership::targetOwnsWatcher:
                        roots = {l.target};
                        break;
                    case Ownership::watcherOwnsTarget:
                        roots = {l.watcher};
                        break;
                }
                // Deletes nothing but the roots; whatever they own goes with them.
                for (TComponent* root : roots) delete root;
                // Where one end owns the other, the test makes no claim about who was told:
                // completing the teardown is the check.
                if (ownership == Ownership::sameOwner || ownership == Ownership::none) {
                    // A common owner frees last first, so a target created first dies second,
                    // which gives !targetFirst. Without an owner the order of the roots decides.
                    const bool targetDiedFirst =
                        ownership == Ownership::sameOwner ? !targetFirst : !watcherFirst;
                    const bool told =
                        std::find(l.log.begin(), l.log.end(),
                                  TNoteEntry{"Watcher", l.target, opRemove}) != l.log.end();
                    // Holds in both directions: a watcher that died first must not appear in the
                    // log as having been told.
                    EXPECT_EQ(told, targetDiedFirst)
                        << int(ownership) << targetFirst << watcherFirst;
                }
            }
}

TEST(FreeNotification, TheWatcherIsToldBeforeTheTargetsComponentsGo) {
    std::vector<String> journal;
    auto* watcher = new TClsListener(nullptr, "Watcher", nullptr, &journal);
    auto* target = new TClsListener(nullptr, "Target", nullptr, &journal);
    new TClsListener(target, "Part", nullptr, &journal);
    // Needed for the journal entry, which is written only when the removed component equals
    // Target.
    watcher->Target = target;
    watcher->FreeNotification(target);
    delete target;
    // "Target" comes from the derived destructor, the watcher's entry from the base destructor
    // that follows it, and "Part" from the freeing of owned components after that.
    EXPECT_EQ(journal, (std::vector<String>{"Target", "Watcher lost its target", "Part"}));
    delete watcher;
}

TEST(FreeNotification, AnOverrideThatSkipsTheInheritedNotificationKeepsNoLink) {
    for (bool deafGoesFirst : {false, true}) {
        auto* deaf = new TClsDeaf(nullptr);
        auto* target = new TComponent(nullptr);
        deaf->FreeNotification(target);
        if (deafGoesFirst) {
            delete deaf;
            delete target;  // must not tell the freed component
        } else {
            delete target;
            // Neither component has an owner, so the single call counted is the news of the
            // target's destruction.
            EXPECT_EQ(deaf->Told, 1);
            delete deaf;  // must not tell the freed target
        }
    }
}

TEST(FreeNotification, RemoveFreeNotificationDropsTheLinkBothWays) {
    std::vector<TNoteEntry> log;
    auto* watcher = new TClsListener(nullptr, "Watcher", &log);
    auto* target = new TClsListener(nullptr, "Target", &log);
    watcher->FreeNotification(target);
    // The repeated call must not add a second link, since the one removal below has to be enough
    // to end it.
    watcher->FreeNotification(target);  // once is enough
    EXPECT_TRUE(watcher->ComponentState().Contains(csFreeNotification));
    watcher->RemoveFreeNotification(target);
    // With the link gone and no owner on either side, there is no path left by which one could
    // hear of the other.
    delete target;
    EXPECT_TRUE(log.empty());
    delete watcher;
    EXPECT_TRUE(log.empty());
}

TEST(FreeNotification, AComponentFreedInAnswerToANotificationIsNotFreedTwice) {
    std::vector<String> journal;
    {
        TComponent owner(nullptr);
        auto* victim = new TClsListener(&owner, "Victim", nullptr, &journal);
        auto* reactor = new TClsListener(&owner, "Reactor", nullptr, &journal);
        // Created last, so the owner frees it first. The reactor then deletes the victim from the
        // front of the list while the owner is still working through it from the end.
        auto* trigger = new TClsListener(&owner, "Trigger", nullptr, &journal);
        reactor->Trigger = trigger;
        reactor->Victim = victim;
        // Ties reactor and victim together as well, so the victim's destruction is reported to the
        // reactor while it is still handling the removal of the trigger.
        reactor->FreeNotification(victim);
    }
    // The victim goes while the trigger is being removed, before the trigger is freed.
    EXPECT_EQ(journal, (std::vector<String>{"Victim", "Trigger", "Reactor"}));
}

}  // namespace
}  // namespace vcl
