// The observers of event handlers and of messages, and the names of a running handler.
#include "vcl/dispatch.h"

#include <array>
#include <unordered_map>
#include <utility>

#include "observer_list.h"
#include "vcl/forms.h"
#include "vcl/typinfo.h"

namespace vcl {

namespace detail {
bool EventsObserved = false;
}  // namespace detail

namespace {

using detail::TObserverList;

// Names found once for a class: the event names of fields by their offset in its
// objects, or the handler names of method entries. The names of the last few classes and
// places asked for are kept at hand, and all of them in a map behind.
class TNameCache {
public:
    template <class Resolve>
    std::string_view Find(TClass cls, uintptr_t at, const Resolve& resolve) {
        const size_t hash = std::hash<const void*>()(cls) * 31 + std::hash<uintptr_t>()(at);
        TSlot& slot = recent_[hash % recent_.size()];
        if (slot.Class == cls && slot.At == at) return slot.Name;
        auto [found, added] = all_.try_emplace({cls, at}, std::string_view());
        if (added) found->second = resolve();
        slot = {cls, at, found->second};
        return slot.Name;
    }

    void Clear() {
        recent_.fill({});
        all_.clear();
    }

private:
    struct TKey {
        TClass Class;
        uintptr_t At;
        friend bool operator==(const TKey&, const TKey&) = default;
    };
    struct TKeyHash {
        size_t operator()(const TKey& key) const {
            return std::hash<const void*>()(key.Class) * 31 + std::hash<uintptr_t>()(key.At);
        }
    };
    struct TSlot {
        TClass Class = nullptr;
        uintptr_t At = 0;
        std::string_view Name;
    };
    std::array<TSlot, 64> recent_{};
    std::unordered_map<TKey, std::string_view, TKeyHash> all_;
};

// Handlers run and are observed until the very end of the program, after the statics of
// this library may be gone: the state is made once and kept.
struct TDispatchState {
    TObserverList<TEventObserver> EventObservers;
    TObserverList<TMessageObserver> MessageObservers;
    const THandlerRun* Running = nullptr;
    int MessageDepth = 0;
    TNameCache EventNames;
    TNameCache HandlerNames;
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
    State().EventObservers.Tell(
        serial, [&](TEventObserver& observer) { TellOne([&] { tell(observer); }); });
    UpdateEventsObserved();
}

void TellMessageObservers() {
    TObserverList<TMessageObserver>& observers = State().MessageObservers;
    if (observers.Empty()) return;
    observers.Tell(observers.Serial(),
                   [](TMessageObserver& observer) { TellOne([&] { observer.MessageDone(); }); });
}

// The published method property whose field in `sender` is `closure`. A closure outside
// the object has no such property and is not remembered, so that the names stay as few
// as the classes' fields.
std::string_view EventNameOf(const TObject& sender, const void* closure) {
    const TClass cls = sender.ClassType();
    const auto start = reinterpret_cast<uintptr_t>(&sender);
    const auto at = reinterpret_cast<uintptr_t>(closure);
    if (at < start || at - start >= cls->InstanceSize()) return {};
    return State().EventNames.Find(cls, at - start, [&]() -> std::string_view {
        for (PPropInfo prop : cls->Properties())
            if (prop->MethodField && prop->MethodField(prop, &sender) == closure)
                return prop->Name.view();
        return {};
    });
}

// The name under which the class of `object` or an ancestor publishes the entry `code`.
std::string_view HandlerNameOf(const TObject& object, const void* code) {
    const TClass cls = object.ClassType();
    return State().HandlerNames.Find(cls, reinterpret_cast<uintptr_t>(code),
                                     [&]() -> std::string_view {
                                         for (TClass c = cls; c; c = c->ClassParent())
                                             for (const auto& entry : c->OwnMethods())
                                                 if (entry.get() == code) return entry->Name;
                                         return {};
                                     });
}

}  // namespace

THandlerRun::THandlerRun(TObject* sender, const void* closure, const TMethod& method)
    : sender_(sender),
      closure_(closure),
      method_(method),
      outer_(State().Running),
      observers_(State().EventObservers.Serial()) {
    if (sender_) senderId_ = sender_->ObjectId();
    if (method_.Data) dataId_ = static_cast<const TObject*>(method_.Data)->ObjectId();
    State().Running = this;
    TellEventObservers(observers_,
                       [this](TEventObserver& observer) { observer.HandlerStarting(*this); });
    running_ = true;
}

THandlerRun::~THandlerRun() {
    TellEventObservers(observers_,
                       [this](TEventObserver& observer) { observer.HandlerEnded(*this, raised_); });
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
    state.EventNames.Clear();
    state.HandlerNames.Clear();
}

}  // namespace vcl
