// The inspector's session with no window: what its commands list and choose, the one
// path of its writes, its steps and undo, and what its views are told, in order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "orvex/fixtures/kinds_gadget.h"
#include "session/inspector_session.h"
#include "support/headless_fixture.h"

namespace orvex::testing {
namespace {

using namespace vcl;

// A view that writes down what it is told, and may do something while it is told.
class TRecordingView : public TSessionView {
public:
    // The log is shared by reference, so several views write into one list and their order among
    // each other can be checked.
    TRecordingView(TInspectorSession& session, std::vector<String>& log, String name)
        : TSessionView(session), log_(log), name_(std::move(name)) {}

    void RootsListed() override { Note("roots"); }
    void ComponentsListed() override { Note("components"); }
    void ComponentChosen() override { Note("chosen"); }
    // Writes its line directly and not through Note, because it has a path to add. WhenTold is
    // therefore not run for a chosen property.
    void PropertyChosen(const String& path) override { log_.push_back(name_ + " chose " + path); }
    void ValuesChanged() override { Note("values"); }
    void JournalChanged() override { Note("journal"); }

    // Run after the line is logged, while the session is still going through its views. It may be
    // left empty.
    std::function<void()> WhenTold;

private:
    void Note(const char* what) {
        log_.push_back(name_ + " " + what);
        if (WhenTold) WhenTold();
    }

    std::vector<String>& log_;
    String name_;
};

class Session : public vcl::testing::HeadlessTest {
protected:
    // The form owns both gadgets and creates them in the order gadget, other, which is the order
    // the component list is expected to have.
    void SetUp() override {
        HeadlessTest::SetUp();
        Application->CreateForm(main);
        main->SetName("Main");
        gadget = new TKindsGadget(main);
        gadget->SetName("Gadget");
        other = new TKindsGadget(main);
        other->SetName("Other");
    }
    void TearDown() override {
        // Frees the gadgets that are left along with the form. A test may delete one itself, since
        // a component that is destroyed leaves its owner's list first. The form has to go before
        // the base class takes down the application.
        delete main;
        HeadlessTest::TearDown();
    }

    // Lists the main form and inspects the gadget, then forgets what the views were told.
    void InspectGadget() {
        session.ListRoots();
        session.ChooseComponent(gadget);
        ASSERT_EQ(session.EditState().InspectedObj(), gadget);
        log.clear();
    }

    TForm* main = nullptr;
    TKindsGadget* gadget = nullptr;
    TKindsGadget* other = nullptr;
    // The order of these members matters: the view below is built from the session and the log,
    // and being declared last it is destroyed before them.
    TInspectorSession session;
    std::vector<String> log;
    TRecordingView view{session, log, "view"};
};

TEST_F(Session, ListsTheRootsAndTheComponentsOfTheMainFormFirst) {
    // Listing the roots also picks the first root, lists its components and inspects the root
    // itself, with no further command. The root stands first in its own component list.
    session.ListRoots();
    EXPECT_EQ(log, (std::vector<String>{"view roots", "view components"}));
    EXPECT_EQ(session.Roots(), std::vector<TComponent*>{main});
    EXPECT_EQ(session.Root(), main);
    EXPECT_EQ(session.LiveRoot(), main);
    EXPECT_EQ(session.Components(), (std::vector<TComponent*>{main, gadget, other}));
    EXPECT_EQ(session.EditState().InspectedObj(), main);
    EXPECT_EQ(session.LiveChosen(), main);
}

TEST_F(Session, ChoosingAListedComponentInspectsItAndAFreedOneListsTheComponentsAgain) {
    InspectGadget();
    session.ChooseComponent(other);
    EXPECT_EQ(log, std::vector<String>{"view chosen"});
    EXPECT_EQ(session.LiveChosen(), other);
    delete other;
    log.clear();
    // Asking for the chosen component only notices that it is gone. The component list is not
    // renewed until a command is given.
    EXPECT_EQ(session.LiveChosen(), nullptr) << "freed since the listing";
    // The pointer is stale here and serves only to be looked up among the listed objects. As it no
    // longer passes, the session lists the components again and returns to the root, and the views
    // hear "components" and not "chosen".
    session.ChooseComponent(other);
    EXPECT_EQ(log, std::vector<String>{"view components"});
    EXPECT_EQ(session.Components(), (std::vector<TComponent*>{main, gadget}));
    EXPECT_EQ(session.EditState().InspectedObj(), main) << "back to the root";
}

TEST_F(Session, ChoosesAPropertyOfTheChosenComponentByItsPath) {
    InspectGadget();
    for (const char* path : {"Count", "OnChange", "Font.Height", "Look.Level"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(session.ChooseProperty(path));
    }
    // Each path fails in its own way: an unknown property, an unknown property of a sub-object, a
    // step into a number, and a step into a reference that is nil. None of them tells the views
    // anything, as the log below shows.
    for (const char* path : {"Missing", "Font.Missing", "Count.Height", "Spare.Level"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(session.ChooseProperty(path));
    }
    EXPECT_EQ(log, (std::vector<String>{"view chose Count", "view chose OnChange",
                                        "view chose Font.Height", "view chose Look.Level"}));
    delete gadget;
    EXPECT_FALSE(session.ChooseProperty("Count")) << "the chosen component is gone";
}

TEST_F(Session, RefreshValuesOfAFreedComponentFallsBackToTheRoot) {
    InspectGadget();
    session.RefreshValues();
    EXPECT_EQ(log, std::vector<String>{"view values"});
    delete gadget;
    log.clear();
    // With the component gone there are no values to refresh, so the views are told of a new
    // component list instead.
    session.RefreshValues();
    EXPECT_EQ(log, std::vector<String>{"view components"});
    EXPECT_EQ(session.EditState().InspectedObj(), main);
}

// The identity is the object's as the caller knew it: an object gone since, or another
// one, is not written.
TEST_F(Session, AWriteReachesOnlyTheLiveObjectOfItsIdentityAndIsJournaled) {
    InspectGadget();
    int runs = 0;
    // Builds the body of a write. The returned function outlives this call, so it copies target
    // and value and refers only to runs, which lives as long as the test.
    const auto count = [&](TKindsGadget* target, int value) {
        return [&runs, target, value] {
            ++runs;
            target->SetCount(value);
        };
    };
    // The object is alive but the identity belongs to the other gadget, so the write is refused
    // before its body runs, and neither the journal nor the views notice it.
    EXPECT_FALSE(
        session.Write(gadget, other->ObjectId(), "Gadget.Count", {"Count"}, count(gadget, 40)));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(session.Journal().Entries().empty());
    EXPECT_EQ(log, std::vector<String>{});

    EXPECT_TRUE(
        session.Write(gadget, gadget->ObjectId(), "Gadget.Count", {"Count"}, count(gadget, 40)));
    EXPECT_EQ(gadget->GetCount(), 40);
    ASSERT_EQ(session.Journal().Entries().size(), 1u);
    EXPECT_EQ(session.Journal().Entries()[0].Label, "Gadget.Count");
    EXPECT_EQ(log, std::vector<String>{"view journal"}) << "the editor shows what it wrote";

    // Identity and address are taken before the delete, since reading them from the object
    // afterwards would touch freed memory. For the same reason the body of the write below only
    // counts.
    const TObjectId freed = other->ObjectId();
    TObject* const address = other;
    delete other;
    EXPECT_FALSE(session.Write(address, freed, "Other.Count", {"Count"}, [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
}

TEST_F(Session, WritePropertyAssignsAFormTextThroughTheSetterAndRefreshesTheViews) {
    InspectGadget();
    // Unlike Write, this also tells the views that values changed. The text is in the form-file
    // notation, where a string stands in quotes, so 'text' is no number for Count further down.
    EXPECT_TRUE(session.WriteProperty(gadget, gadget->ObjectId(), "Font.Height", "-20", main));
    EXPECT_EQ(gadget->GetFont()->Height(), -20);
    EXPECT_EQ(log, (std::vector<String>{"view journal", "view values"}));
    log.clear();
    EXPECT_THROW(session.WriteProperty(gadget, gadget->ObjectId(), "Count", "'text'", main),
                 EReadError);
    EXPECT_EQ(log, std::vector<String>{"view values"}) << "refreshed also when it raised";
    // The write that raised left no entry, so the undo below takes back the font height and
    // returns it to the -11 it had before.
    EXPECT_EQ(session.Journal().Entries().size(), 1u);

    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(gadget->GetFont()->Height(), -11);
    EXPECT_TRUE(session.Redo());
    EXPECT_EQ(gadget->GetFont()->Height(), -20);
}

// Writes of a step are one undo, and the views hear of them once, at its end.
TEST_F(Session, AStepIsOneUndoAndOneRefresh) {
    InspectGadget();
    session.Step([&] {
        session.WriteProperty(gadget, gadget->ObjectId(), "Count", "42", main);
        // A step inside a step joins the outer one. Its end neither tells the views nor closes the
        // undo, which would otherwise take back only the title.
        session.Step(
            [&] { session.WriteProperty(other, other->ObjectId(), "Title", "'stepped'", main); });
        EXPECT_EQ(log, std::vector<String>{}) << "nothing is told before the step ends";
    });
    EXPECT_EQ(log, (std::vector<String>{"view journal", "view values"}));
    // The journal still keeps one entry for each write. Only undo treats the two as a unit,
    // bringing back both 7 and "hello" in a single call.
    ASSERT_EQ(session.Journal().Entries().size(), 2u);

    log.clear();
    EXPECT_TRUE(session.Undo());
    EXPECT_EQ(gadget->GetCount(), 7);
    EXPECT_EQ(other->GetTitle(), "hello");
    EXPECT_EQ(log, (std::vector<String>{"view journal", "view values"}));
    EXPECT_FALSE(session.Undo()) << "nothing left to undo";
    EXPECT_EQ(session.Journal().DoneCount(), 0u);
}

TEST_F(Session, ViewsAreToldInTheOrderTheyCameAndAViewGoneMeanwhileIsNotTold) {
    auto second = std::make_unique<TRecordingView>(session, log, "second");
    auto third = std::make_unique<TRecordingView>(session, log, "third");
    // Destroys the third view while the second is being told of the roots, before its own turn
    // comes. The session must not reach the destroyed view in that round or the next, so "third"
    // is missing from the log. The later call resets an empty pointer, which does nothing.
    second->WhenTold = [&] { third.reset(); };
    session.ListRoots();
    EXPECT_EQ(log, (std::vector<String>{"view roots", "second roots", "view components",
                                        "second components"}));
}

}  // namespace
}  // namespace orvex::testing
