// The observers of event handlers and of messages, and the names of a running handler.
#include "vcl/dispatch.h"

#include <exception>
#include <unordered_map>

#include "observer_list.h"
#include "vcl/forms.h"
#include "vcl/typinfo.h"

namespace vcl {

namespace detail {
bool EventsObserved = false;
}  // namespace detail

namespace {

using detail::TObserverList;

// A name found once for a class: the event name of a field's offset in its objects, or
// the handler name of a method entry.
struct TNameKey {
    TClass Class;
    uintptr_t At;
    friend bool operator==(const TNameKey&, const TNameKey&) = default;
};

struct TNameKeyHash {
    size_t operator()(const TNameKey& key) const {
        return std::hash<const void*>()(key.Class) * 31 + std::hash<uintptr_t>()(key.At);
    }
};

using TNames = std::unordered_map<TNameKey, std::string_view, TNameKeyHash>;

// Handlers run and are observed until the very end of the program, after the statics of
// this library may be gone: the state is made once and kept.
struct TDispatchState {
    TObserverList<TEventObserver> EventObservers;
    TObserverList<TMessageObserver> MessageObservers;
    const THandlerRun* Running = nullptr;
    int MessageDepth = 0;
    TNames EventNames;
    TNames HandlerNames;
};

TDispatchState& State() {
    static TDispatchState* const state = new TDispatchState;
    return *state;
}

void UpdateEventsObserved() {
    const TDispatchState& state = State();
    detail::EventsObserved = !state.EventObservers.Empty() && !state.EventObservers.Telling();
}

// What an observer lets out goes where a handler's goes.
template <class F>
void TellOne(const F& tell) {
    try {
        tell();
    } catch (...) {
        if (Application) Application->HandleException(Application);
    }
}

// Events raised by the observers while they are told are not observed: an event log
// that writes into a list box would otherwise log itself for ever.
template <class F>
void TellEventObservers(uint64_t serial, const F& tell) {
    detail::EventsObserved = false;
    State().EventObservers.Tell(serial, [&](TEventObserver& observer) {
        TellOne([&] { tell(observer); });
    });
    UpdateEventsObserved();
}

void TellMessageObservers() {
    TObserverList<TMessageObserver>& observers = State().MessageObservers;
    if (observers.Empty()) return;
    observers.Tell(observers.Serial(), [](TMessageObserver& observer) {
        TellOne([&] { observer.MessageDone(); });
    });
}

// The published method property whose field in `sender` is `closure`. A closure outside
// the object has no such property and is not remembered, so that the names stay as few
// as the classes' fields.
std::string_view EventNameOf(const TObject& sender, const void* closure) {
    const TClass cls = sender.ClassType();
    const auto start = reinterpret_cast<uintptr_t>(&sender);
    const auto at = reinterpret_cast<uintptr_t>(closure);
    if (at < start || at - start >= cls->InstanceSize()) return {};
    auto [found, added] = State().EventNames.try_emplace({cls, at - start});
    if (added)
        for (PPropInfo prop : cls->Properties())
            if (prop->MethodField && prop->MethodField(prop, &sender) == closure) {
                found->second = prop->Name.view();
                break;
            }
    return found->second;
}

// The name under which the class of `object` or an ancestor publishes the entry `code`.
std::string_view HandlerNameOf(const TObject& object, const void* code) {
    const TClass cls = object.ClassType();
    auto [found, added] = State().HandlerNames.try_emplace({cls, reinterpret_cast<uintptr_t>(code)});
    if (added)
        for (TClass c = cls; c && found->second.empty(); c = c->ClassParent())
            for (const auto& entry : c->OwnMethods())
                if (entry.get() == code) {
                    found->second = entry->Name;
                    break;
                }
    return found->second;
}

}  // namespace

THandlerRun::THandlerRun(TObject* sender, const void* closure, const TMethod& method)
    : sender_(sender),
      closure_(closure),
      method_(method),
      outer_(State().Running),
      observers_(State().EventObservers.Serial()),
      exceptions_(std::uncaught_exceptions()) {
    if (sender_) senderId_ = sender_->ObjectId();
    if (method_.Data) dataId_ = static_cast<const TObject*>(method_.Data)->ObjectId();
    State().Running = this;
    TellEventObservers(observers_, [this](TEventObserver& observer) {
        observer.HandlerStarting(*this);
    });
    running_ = true;
}

THandlerRun::~THandlerRun() {
    const bool raised = std::uncaught_exceptions() > exceptions_;
    TellEventObservers(observers_, [this, raised](TEventObserver& observer) {
        observer.HandlerEnded(*this, raised);
    });
    State().Running = outer_;
}

// Before the handler runs, the objects it was called with are there; once it runs, it
// may have freed them.
bool THandlerRun::Reachable(const TObject* object, TObjectId id) const {
    return object != nullptr && (!running_ || FindLiveObject(object, id) != nullptr);
}

std::string_view THandlerRun::EventName() const {
    if (!std::exchange(eventNamed_, true) && Reachable(sender_, senderId_))
        eventName_ = EventNameOf(*sender_, closure_);
    return eventName_;
}

std::string_view THandlerRun::HandlerName() const {
    const auto* object = static_cast<const TObject*>(method_.Data);
    if (!std::exchange(handlerNamed_, true) && Reachable(object, dataId_))
        handlerName_ = HandlerNameOf(*object, method_.Code);
    return handlerName_;
}

void AddEventObserver(TEventObserver& observer) {
    State().EventObservers.Add(observer);
    UpdateEventsObserved();
}

void RemoveEventObserver(TEventObserver& observer) {
    State().EventObservers.Remove(observer);
    UpdateEventsObserved();
}

const THandlerRun* RunningHandler() {
    return State().Running;
}

void AddMessageObserver(TMessageObserver& observer) {
    State().MessageObservers.Add(observer);
}

void RemoveMessageObserver(TMessageObserver& observer) {
    State().MessageObservers.Remove(observer);
}

TMessageScope::TMessageScope() {
    ++State().MessageDepth;
}

TMessageScope::~TMessageScope() {
    --State().MessageDepth;
    TellMessageObservers();
}

TOperationScope::TOperationScope() : outermost_(State().MessageDepth++ == 0) {}

TOperationScope::~TOperationScope() {
    --State().MessageDepth;
    if (outermost_) TellMessageObservers();
}

void detail::ForgetHandlerNames() {
    TDispatchState& state = State();
    state.EventNames.clear();
    state.HandlerNames.clear();
}

}  // namespace vcl
