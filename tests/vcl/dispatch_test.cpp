// Event observers: what they hear of each handler a closure runs, the handler running
// now, handlers that raise, and observers that come and go while they are told.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include "vcl/dispatch.h"
#include "vcl/forms.h"
#include "vcl/publish.h"
#include "vcl/sysutils.h"

namespace vcl {

// The signature has no parameters, so a run of such an event has no Sender to hand on and
// SenderName writes "nil" for it.
VCL_EVENT_TYPE(TBareEvent, void())

// A component that raises events: OnChange and OnOther with itself as the Sender, OnBare
// with no Sender at all.
class TEventSource : public TComponent {
    VCL_CLASS(TEventSource, TComponent)
public:
    using TComponent::TComponent;
    TNotifyEvent OnChange;
    TNotifyEvent OnOther;
    TBareEvent OnBare;
};

// Handlers published by an ancestor and by the class itself, and one it leaves
// unpublished. Each runs what the test put in `then`.
class TBaseReceiver : public TComponent {
    VCL_CLASS(TBaseReceiver, TComponent)
public:
    using TComponent::TComponent;
    void BaseChange(TObject*) { Then(); }
    std::function<void()> then;

protected:
    // Shared by the handlers of both receiver classes. An empty `then` is skipped, since calling
    // an empty std::function would throw std::bad_function_call and end the handler as raised.
    void Then() const {
        if (then) then();
    }
};

class TReceiver : public TBaseReceiver {
    VCL_CLASS(TReceiver, TBaseReceiver)
public:
    using TBaseReceiver::TBaseReceiver;
    void SourceChange(TObject*) { Then(); }
    void SourceOther(TObject*) { Then(); }
    void SourceBare() { Then(); }
    void Unpublished(TObject*) { Then(); }
};

VCL_PUBLISHED(TEventSource, "DispatchTest") {
    property("OnChange", &TEventSource::OnChange);
    property("OnOther", &TEventSource::OnOther);
    // Being published does not give a run of OnBare an event name: the name is looked up through
    // the Sender, and this event passes none, so the table below expects "-".
    property("OnBare", &TEventSource::OnBare);
}

VCL_PUBLISHED(TBaseReceiver, "DispatchTest") {
    method("BaseChange", &TBaseReceiver::BaseChange);
}

// BaseChange is left to the ancestor's table and Unpublished has no entry, so a run of the first
// is heard by name and a run of the second as "-".
VCL_PUBLISHED(TReceiver, "DispatchTest") {
    method("SourceChange", &TReceiver::SourceChange);
    method("SourceOther", &TReceiver::SourceOther);
    method("SourceBare", &TReceiver::SourceBare);
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An empty name becomes "-", so a heard line keeps the same number of words whether or not a name
// was found.
String Named(std::string_view name) {
    return name.empty() ? String("-") : String(name);
}

// Needs a Sender that is still alive, as it casts the object and reads its name. No Sender gives
// "nil", and one that is not a component gives "?".
String SenderName(const THandlerRun& run) {
    if (run.Sender() == nullptr) return "nil";
    auto* component = dynamic_cast<TComponent*>(run.Sender());
    return component ? component->Name() : String("?");
}

// Writes a line for each start and end it hears of: "start Source1 OnChange
// SourceChange", "end SourceChange raised".
class TRecorder : public TEventObserver {
public:
    // The vector is held by reference and has to outlive the recorder; the prefix tells apart
    // recorders that write to the same vector.
    explicit TRecorder(std::vector<String>& lines, String prefix = {})
        : lines_(lines), prefix_(std::move(prefix)) {}

    // Asks for the Sender, event and handler names before the handler has run. The tests in which
    // a handler frees its objects depend on this early asking.
    void HandlerStarting(const THandlerRun& run) override {
        EXPECT_EQ(RunningHandler(), &run);
        lines_.push_back(prefix_ + "start " + SenderName(run) + " " + Named(run.EventName()) + " " +
                         Named(run.HandlerName()));
        // Called after the line is stored, so a hook that throws or removes the recorder still
        // leaves its start line behind.
        if (onStart) onStart(run);
    }
    // Writes only the handler name and leaves the Sender alone, because the handler may have freed
    // it by now. The ended run is still the running one at this point.
    void HandlerEnded(const THandlerRun& run, bool raised) override {
        EXPECT_EQ(RunningHandler(), &run);
        lines_.push_back(prefix_ + "end " + Named(run.HandlerName()) + (raised ? " raised" : ""));
        if (onEnd) onEnd(run);
    }

    std::function<void(const THandlerRun&)> onStart;
    std::function<void(const THandlerRun&)> onEnd;

private:
    std::vector<String>& lines_;
    String prefix_;
};

class EventObservers : public ::testing::Test {
protected:
    // The recorder is installed for the whole of each test, so a test that needs it silent has to
    // take it out itself.
    EventObservers() {
        source->SetName("Source1");
        receiver->SetName("Receiver1");
        AddEventObserver(recorder);
    }
    // Takes the recorder out before the members are destroyed. Some tests have already removed it
    // by then, so removing an observer that is not installed has to do no harm.
    ~EventObservers() override { RemoveEventObserver(recorder); }

    std::unique_ptr<TEventSource> source = std::make_unique<TEventSource>(nullptr);
    std::unique_ptr<TReceiver> receiver = std::make_unique<TReceiver>(nullptr);
    // Declared before `recorder`, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    std::vector<String> lines;
    TRecorder recorder{lines};
};

// Each way of binding and raising an event, and the names the observers hear. Each case
// binds the source's OnChange, which is raised with the source as its Sender, unless it
// raises an event of its own.
TEST_F(EventObservers, HearTheSenderTheEventAndTheHandlerOfEachWayOfBindingOne) {
    using TStep = std::function<void(TEventSource&, TReceiver&)>;
    struct TCase {
        const char* what;
        TStep bind;
        const char* heard;
        // Used by each case that names no raise of its own, which are the ones that bind OnChange
        // and pass the source as Sender.
        TStep raise = [](TEventSource& s, TReceiver&) { s.OnChange(&s); };
    };
    const TCase cases[] = {
        {"a published handler in a published event",
         [](TEventSource& s, TReceiver& r) {
             s.OnChange = {&r, &TReceiver::SourceChange};
         },
         "start Source1 OnChange SourceChange"},
        {"a handler that an ancestor publishes",
         [](TEventSource& s, TReceiver& r) {
             s.OnChange = {&r, &TBaseReceiver::BaseChange};
         },
         "start Source1 OnChange BaseChange"},
        {"a handler bound by name, as the form reader binds it",
         [](TEventSource& s, TReceiver& r) {
             // The pair here is code first and object second, the reverse of the {object, method}
             // order used when a closure is assigned directly.
             SetMethodProp(&s, GetPropInfo(&s, "OnChange"), {r.MethodAddress("SourceChange"), &r});
         },
         "start Source1 OnChange SourceChange"},
        {"a callable set in code",
         [](TEventSource& s, TReceiver&) { s.OnChange = [](TObject*) {}; },
         "start Source1 OnChange -"},
        {"a method that the class does not publish",
         [](TEventSource& s, TReceiver& r) {
             s.OnChange = {&r, &TReceiver::Unpublished};
         },
         "start Source1 OnChange -"},
        {"a published event raised with another Sender",
         [](TEventSource& s, TReceiver& r) {
             // The Sender heard is the receiver, which does not hold the event being raised, so
             // the event stays "-" while the handler is still named.
             s.OnChange = {&r, &TReceiver::SourceChange};
         },
         "start Receiver1 - SourceChange", [](TEventSource& s, TReceiver& r) { s.OnChange(&r); }},
        {"another event of the same class, bound to the same handler",
         [](TEventSource& s, TReceiver& r) {
             // OnChange still holds this same object and method from the case before, as the
             // source is shared by all cases. Hearing OnOther shows that the name follows the
             // event raised and not merely an equal handler.
             s.OnOther = {&r, &TReceiver::SourceChange};
         },
         "start Source1 OnOther SourceChange", [](TEventSource& s, TReceiver&) { s.OnOther(&s); }},
        {"a closure kept outside the Sender", [](TEventSource&, TReceiver&) {},
         "start Source1 - SourceChange",
         [](TEventSource& s, TReceiver& r) { TNotifyEvent(&r, &TReceiver::SourceChange)(&s); }},
        {"an event without a Sender",
         [](TEventSource& s, TReceiver& r) {
             s.OnBare = {&r, &TReceiver::SourceBare};
         },
         "start nil - SourceBare", [](TEventSource& s, TReceiver&) { s.OnBare(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.bind(*source, *receiver);
        lines.clear();
        c.raise(*source, *receiver);
        // One start and one end. The assertion stops the test here because the next line reads
        // lines[0].
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], c.heard);
        EXPECT_EQ(RunningHandler(), nullptr);
    }
}

TEST_F(EventObservers, ANilClosureRunsNothingAndIsNotHeard) {
    // OnChange was not bound, so the call has to return quietly, with neither a start nor an end.
    source->OnChange(source.get());
    EXPECT_THAT(lines, IsEmpty());
}

// The innermost handler is the one running; each knows the one it runs inside.
TEST_F(EventObservers, NestedHandlersAreHeardInsideEachOtherAndTheInnermostIsRunning) {
    auto inner = std::make_unique<TEventSource>(nullptr);
    inner->SetName("Inner");
    inner->OnOther = TNotifyEvent(receiver.get(), &TReceiver::SourceOther);
    source->OnChange = [&](TObject*) {
        // The run is kept by address, so the later checks ask for the very same run and not just
        // one with equal names.
        const THandlerRun* outer = RunningHandler();
        ASSERT_NE(outer, nullptr);
        receiver->then = [&] {
            const THandlerRun* running = RunningHandler();
            ASSERT_NE(running, nullptr);
            EXPECT_EQ(running->HandlerName(), "SourceOther");
            EXPECT_EQ(running->Outer(), outer);
        };
        inner->OnOther(inner.get());
        // Once the inner handler has returned, the run it was nested in is the running one again,
        // before the outer handler itself ends.
        EXPECT_EQ(RunningHandler(), outer);
    };
    source->OnChange(source.get());
    // Ends come in reverse order of the starts: the inner handler closes before the outer one,
    // whose callable has no name and reads "-".
    EXPECT_THAT(lines, ElementsAre("start Source1 OnChange -", "start Inner OnOther SourceOther",
                                   "end SourceOther", "end -"));
    EXPECT_EQ(RunningHandler(), nullptr);
}

TEST_F(EventObservers, AHandlerThatRaisesLetsItsExceptionThroughUnchangedAndIsHeardToEnd) {
    source->OnChange = TNotifyEvent(receiver.get(), &TReceiver::SourceChange);
    // Thrown inside Then, so it passes through SourceChange and the closure's call before it
    // reaches the catch below.
    receiver->then = [] { throw EConvertError("'x' is not a valid integer value"); };
    try {
        source->OnChange(source.get());
        // Reached only if the call returns normally, which would mean that the exception was
        // swallowed on its way.
        ADD_FAILURE() << "the exception did not come through";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'x' is not a valid integer value");
    }
    EXPECT_THAT(lines,
                ElementsAre("start Source1 OnChange SourceChange", "end SourceChange raised"));
    EXPECT_EQ(RunningHandler(), nullptr);
}

// An outer handler that catches what an inner one raised goes on as the running one.
TEST_F(EventObservers, AfterAnInnerHandlerRaisesTheOuterOneIsRunningAgain) {
    auto inner = std::make_unique<TEventSource>(nullptr);
    inner->SetName("Inner");
    inner->OnChange = [](TObject*) { throw std::runtime_error("inner"); };
    const THandlerRun* afterCatch = nullptr;
    const THandlerRun* outer = nullptr;
    source->OnChange = [&](TObject*) {
        outer = RunningHandler();
        try {
            inner->OnChange(inner.get());
        } catch (const std::runtime_error&) {
        }
        // Read after the catch, when the inner run has been unwound by an exception and not by a
        // normal return.
        afterCatch = RunningHandler();
    };
    source->OnChange(source.get());
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(afterCatch, outer);
    // Only the inner end says "raised". The outer handler caught the exception and returned
    // normally, so its own end is plain.
    EXPECT_THAT(lines, ElementsAre("start Source1 OnChange -", "start Inner OnChange -",
                                   "end - raised", "end -"));
}

TEST(EventObserversAbsent, LeaveNoHandlerRunning) {
    TEventSource source(nullptr);
    // The optional separates two outcomes that a plain pointer would mix up: empty means the
    // handler did not run, while a held nullptr means it ran and found no running handler.
    std::optional<const THandlerRun*> seen;
    source.OnChange = [&](TObject*) { seen = RunningHandler(); };
    source.OnChange(&source);
    EXPECT_EQ(seen, std::optional<const THandlerRun*>(nullptr));
}

// Raises the OnChange of a new source whose handler frees the source and its own object.
void RaiseFromAHandlerThatFreesItsObjects() {
    // Raw pointers, because the handler deletes both objects while the event is still being
    // raised; a smart pointer here would delete them a second time.
    auto* doomed = new TEventSource(nullptr);
    doomed->SetName("Doomed");
    auto* owner = new TReceiver(nullptr);
    doomed->OnChange = TNotifyEvent(owner, &TReceiver::SourceChange);
    // The pointers are captured by copy, and the lambda lives in owner->then. Deleting the owner
    // destroys the lambda and its captures too, so that delete has to come last and nothing may be
    // read after it.
    owner->then = [=] {
        delete doomed;
        delete owner;
    };
    doomed->OnChange(doomed);
}

// Names asked for only once the handler has freed its Sender and its object are not
// looked up in what is gone; names asked for before are kept.
TEST_F(EventObservers, NamesAskedForOnlyAfterTheHandlerFreedItsObjectsAreEmpty) {
    // The recorder asks for names at the start, which would keep them for later, so it is taken
    // out to leave `late` as the only one asking.
    RemoveEventObserver(recorder);
    struct TLateNames : TEventObserver {
        std::vector<String> names;
        void HandlerStarting(const THandlerRun&) override {}
        // The first request for either name comes here, after the handler has deleted the Sender
        // and the receiver.
        void HandlerEnded(const THandlerRun& run, bool) override {
            names.push_back(Named(run.EventName()) + " " + Named(run.HandlerName()));
        }
    } late;
    AddEventObserver(late);
    RaiseFromAHandlerThatFreesItsObjects();
    // `late` is a local and has to be out of the list before it goes out of scope.
    RemoveEventObserver(late);
    AddEventObserver(recorder);
    EXPECT_THAT(late.names, ElementsAre("- -"));
}

TEST_F(EventObservers, NamesAskedForAtTheStartStayWhenTheHandlerFreesItsObjects) {
    std::vector<String> ends;
    // Runs at the end, when both objects are gone, and asks for the event name as well as the
    // handler name. Both were already asked for at the start.
    recorder.onEnd = [&](const THandlerRun& run) {
        ends.push_back(Named(run.EventName()) + " " + Named(run.HandlerName()));
    };
    RaiseFromAHandlerThatFreesItsObjects();
    EXPECT_THAT(lines, ElementsAre("start Doomed OnChange SourceChange", "end SourceChange"));
    EXPECT_THAT(ends, ElementsAre("OnChange SourceChange"));
}

// A callable that clears its own closure, or frees the object holding it, is kept
// until it returns: what it holds is still there.
TEST(EventClosures, ACallableThatReplacesItsOwnClosureRunsToItsEnd) {
    // Both ways are tried because a closure has to keep its callable alive with no observer
    // installed as well as with one.
    for (bool observed : {false, true}) {
        SCOPED_TRACE(observed ? "observed" : "unobserved");
        std::vector<String> lines;
        TRecorder recorder(lines);
        if (observed) AddEventObserver(recorder);
        auto* source = new TEventSource(nullptr);
        String seen;
        source->OnChange = [&, text = String(40, 'x')](TObject*) {
            // Empties the field that holds this lambda. `text` is a capture of the lambda, so the
            // next line works only if the call keeps the callable until it returns.
            source->OnChange = nullptr;
            seen = text;
        };
        source->OnChange(source);
        source->OnOther = [&, text = String(40, 'y')](TObject*) {
            // Frees the whole source, and with it the OnOther field the callable came from, before
            // the captured text is read.
            delete source;
            seen = text;
        };
        source->OnOther(source);
        EXPECT_EQ(seen, String(40, 'y'));
        if (observed) RemoveEventObserver(recorder);
        // Two events raised, each with a start and an end, make 4 lines when observed; without the
        // observer the recorder hears nothing.
        EXPECT_EQ(lines.size(), observed ? 4u : 0u);
    }
}

TEST_F(EventObservers, EventsTheObserversRaiseThemselvesAreNotHeard) {
    auto other = std::make_unique<TEventSource>(nullptr);
    int otherRuns = 0;
    other->OnChange = [&](TObject*) { ++otherRuns; };
    // Raises an event from inside HandlerStarting. Were it heard, the recorder would be told of
    // its start, raise it again, and so on without end.
    recorder.onStart = [&](const THandlerRun&) { other->OnChange(other.get()); };
    source->OnChange = [](TObject*) {};
    source->OnChange(source.get());
    EXPECT_EQ(otherRuns, 1);
    EXPECT_THAT(lines, ElementsAre("start Source1 OnChange -", "end -"));
}

TEST_F(EventObservers, AnObserverThatRaisesHasItsExceptionHandledAndTheHandlerStillRuns) {
    std::vector<String> handled;
    // Application is shared by the whole program and this callable refers to a local vector, so it
    // is set back to nullptr before the test ends.
    Application->OnException = [&](TObject*, const std::exception& error) {
        handled.push_back(error.what());
    };
    recorder.onStart = [](const THandlerRun&) { throw EInvalidOperation("observer failed"); };
    int runs = 0;
    source->OnChange = [&](TObject*) { ++runs; };
    source->OnChange(source.get());
    Application->OnException = nullptr;
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(handled, ElementsAre("observer failed"));
    // The start line was stored before the hook threw, and the end line shows that an observer
    // which raised at the start is still told of the end.
    EXPECT_THAT(lines, ElementsAre("start Source1 OnChange -", "end -"));
    EXPECT_EQ(RunningHandler(), nullptr);
}

// Observers come and go while they are told: one removed is not told again, also of the
// end of a handler it heard start; one added is told from the next handler on.
TEST_F(EventObservers, ObserversRemovedOrAddedWhileTheyAreToldAreToldOnlyWhileInstalled) {
    std::vector<String> second;
    auto later = std::make_unique<TRecorder>(second, "later ");
    auto removed = std::make_unique<TRecorder>(second, "removed ");
    // Added after the fixture's recorder. `second` stays empty below only if the recorder is told
    // first and `removed` is gone before its turn.
    AddEventObserver(*removed);
    recorder.onStart = [&](const THandlerRun&) {
        // Removal comes before the reset, so that the list does not keep a pointer to a freed
        // observer while it is being gone through.
        RemoveEventObserver(*removed);
        removed.reset();
        AddEventObserver(*later);
    };
    source->OnChange = [](TObject*) {};
    source->OnChange(source.get());
    EXPECT_THAT(second, IsEmpty());
    // The hook must not run again: `removed` is null after the first event, and the hook
    // dereferences it.
    recorder.onStart = nullptr;
    source->OnChange(source.get());
    // `later` has to leave the list before its unique_ptr frees it at the end of the test.
    RemoveEventObserver(*later);
    EXPECT_THAT(second, ElementsAre("later start Source1 OnChange -", "later end -"));
}

TEST_F(EventObservers, AnObserverThatRemovesItselfAtTheStartIsNotToldOfTheEnd) {
    recorder.onStart = [&](const THandlerRun&) { RemoveEventObserver(recorder); };
    source->OnChange = [](TObject*) {};
    source->OnChange(source.get());
    // The second event finds no observer installed, so one start line is all that the two events
    // leave.
    source->OnChange(source.get());
    EXPECT_THAT(lines, ElementsAre("start Source1 OnChange -"));
}

TEST_F(EventObservers, AHandlerThatRemovesAndFreesAnObserverIsNotFollowedByItsEnd) {
    std::vector<String> second;
    auto doomed = std::make_unique<TRecorder>(second);
    AddEventObserver(*doomed);
    // Removes and frees the observer between its start and its end. The end must then go to the
    // fixture's recorder alone, without touching the freed one.
    source->OnChange = [&](TObject*) {
        RemoveEventObserver(*doomed);
        doomed.reset();
    };
    source->OnChange(source.get());
    EXPECT_THAT(second, ElementsAre("start Source1 OnChange -"));
    EXPECT_THAT(lines, ElementsAre("start Source1 OnChange -", "end -"));
}

TEST_F(EventObservers, AnObserverAddedTwiceIsToldOnce) {
    // The fixture has already added it. A second entry would give 4 lines for the one event
    // instead of 2.
    AddEventObserver(recorder);
    source->OnChange = [](TObject*) {};
    source->OnChange(source.get());
    EXPECT_EQ(lines.size(), 2u);
}

// The event name comes from the Sender: every event that the platform publishes takes
// it first.
TEST(PlatformEvents, EveryPublishedEventOfThePlatformTakesItsSenderFirst) {
    // Limits the check to these units, since other registered classes may publish events of any
    // signature, as TEventSource does with OnBare.
    const std::set<String> platformUnits = {"Buttons", "Classes",  "ComCtrls", "Controls",
                                            "Dialogs", "ExtCtrls", "Forms",    "Graphics",
                                            "Grids",   "Menus",    "StdCtrls"};
    int events = 0;
    for (TClass cls : RegisteredClasses()) {
        if (!platformUnits.contains(cls->UnitName())) continue;
        for (PPropInfo prop : cls->Properties()) {
            if (prop->PropType->Kind != tkMethod) continue;
            SCOPED_TRACE(cls->ClassName() + "." + prop->Name.str());
            const TTypeData* data = GetTypeData(prop->PropType);
            // The bytes read below describe the first parameter, so there has to be one before
            // they are touched.
            ASSERT_GE(data->ParamCount, 1);
            const uint8_t* param = data->ParamList + 1;  // past the flags
            // Each string is a length byte followed by its characters. For a Sender of type
            // TObject, the flags are at 0, the length 6 at 1, the name at 2 to 7, the length 7 at
            // 8 and the type from 9 on.
            const std::string_view name(reinterpret_cast<const char*>(param + 1), param[0]);
            param += 1 + param[0];
            const std::string_view type(reinterpret_cast<const char*>(param + 1), param[0]);
            EXPECT_EQ(name, "Sender");
            EXPECT_EQ(type, "TObject");
            // Requires the event to be tied to a field of its class and not only to accessor code.
            EXPECT_NE(prop->MethodField, nullptr) << "the event is not read from its field";
            ++events;
        }
    }
    // Keeps the test from passing with nothing checked, as it would if no class were registered or
    // no unit name matched.
    EXPECT_GT(events, 50);
}

}  // namespace
}  // namespace vcl
