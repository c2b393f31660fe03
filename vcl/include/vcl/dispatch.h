// Watching the program run: the event handlers as closures run them, and the messages
// of the loop as they end. An event log and watched values are built on these.
//
// Event observers hear of each handler that a closure runs, just before and just after
// it, with the object that raised the event, the event's name and the handler's name.
// While none is installed, an event call costs the test of one flag more. Message
// observers hear when the program has run a message: a posted call, a timer, a native
// event, a modal window's queued answer, an input operation or a script command.
//
// Both are for the GUI thread, where the loop and the handlers run. An observer must
// not raise: what it lets out goes to Application->HandleException, as a handler's
// does, and the event or message goes on. Observers may add and remove observers, also
// themselves, while they are told; one removed is not told again, one added is told
// from the next handler or message on.
//
//   class TEventLog : public TEventObserver {
//       void HandlerStarting(const THandlerRun& run) override {
//           lines.push_back(String(run.EventName()) + " " + String(run.HandlerName()));
//       }
//       void HandlerEnded(const THandlerRun&, bool) override {}
//   } log;
//   AddEventObserver(log);  // until RemoveEventObserver(log)
#pragma once

#include <cstdint>
#include <string_view>

#include "vcl/system.h"

namespace vcl {

template <class Signature>
class TEvent;

// One run of an event handler, for as long as it runs: made by the closure's call on its
// stack while an event observer is installed. The names it gives are those of the type
// information, valid while the classes they come from are loaded.
class THandlerRun {
public:
    THandlerRun(const THandlerRun&) = delete;
    THandlerRun& operator=(const THandlerRun&) = delete;

    // The object that raised the event: the call's first argument when that is an
    // object (every event type of the platform takes its Sender first), else nil. The
    // handler may free it; Sender is only compared, or followed after IsLiveObject.
    TObject* Sender() const { return sender_; }
    // The closure's {Code, Data}: the handler's entry and its object.
    const TMethod& Method() const { return method_; }
    // The published method property of the Sender's class whose field is the closure
    // that runs ("OnClick"); empty when no such property holds it (a closure kept
    // elsewhere, a property read through a getter, an event without a Sender, or a
    // Sender freed before the name was first asked for).
    std::string_view EventName() const;
    // The name under which the class of the handler's object publishes it
    // ("Button1Click"); empty for a handler that has none: a callable set in code, a
    // method that the class does not publish, or an object freed before the name was
    // first asked for.
    std::string_view HandlerName() const;
    // The handler during which this one was called, nil for the outermost.
    const THandlerRun* Outer() const { return outer_; }

private:
    template <class Signature>
    friend class TEvent;
    // Tells the event observers of the start, and of the end from the destructor, also
    // when the handler raises.
    THandlerRun(TObject* sender, const void* closure, const TMethod& method);
    ~THandlerRun();
    // Whether `object`, known by `id` at the start, may be followed now.
    bool Reachable(const TObject* object, TObjectId id) const;

    TObject* sender_;
    TObjectId senderId_ = 0;
    const void* closure_;
    TMethod method_;
    TObjectId dataId_ = 0;
    const THandlerRun* outer_;
    uint64_t observers_;  // the observers added by the start, who hear of the end
    bool running_ = false;
    bool raised_ = false;
    mutable bool eventNamed_ = false;
    mutable bool handlerNamed_ = false;
    mutable std::string_view eventName_;
    mutable std::string_view handlerName_;
};

class TEventObserver {
public:
    virtual ~TEventObserver() = default;
    // A handler is about to run; RunningHandler() is `run` already. Events that the
    // observers raise themselves while they are told are not observed.
    virtual void HandlerStarting(const THandlerRun& run) = 0;
    // The handler has returned, or has raised (`raised`: the exception goes on to the
    // caller unchanged when the observers are done); RunningHandler() is still `run`.
    // Only the observers told of the start are told of the end.
    virtual void HandlerEnded(const THandlerRun& run, bool raised) = 0;
};

// Installs `observer` until it is removed; installing it again changes nothing.
void AddEventObserver(TEventObserver& observer);
void RemoveEventObserver(TEventObserver& observer);

// The innermost handler running now ("Button1Click" inside the button's OnClick, the
// OnChange handler that it makes run inside that), or nil when none is or when no
// observer was installed as it started.
const THandlerRun* RunningHandler();

class TMessageObserver {
public:
    virtual ~TMessageObserver() = default;
    // A message has run, and whatever it did is done: a moment to sample values.
    virtual void MessageDone() = 0;
};

// Installs `observer` until it is removed; installing it again changes nothing.
void AddMessageObserver(TMessageObserver& observer);
void RemoveMessageObserver(TMessageObserver& observer);

// What the message observers hear of, opened by the back ends and the script runner
// around what they run. A message that the loop delivers (a posted call, a timer that
// fell due, a native event that reaches the model, a modal window's queued answer) is
// told as it ends, wherever it runs: a modal loop runs messages inside a click.
class TMessageScope {
public:
    TMessageScope();
    ~TMessageScope();
    TMessageScope(const TMessageScope&) = delete;
    TMessageScope& operator=(const TMessageScope&) = delete;
};

// An input operation of the model or a command of a script: told as it ends, unless it
// runs inside a message or another operation, which it is part of (a native click is
// delivered as a message, the click's input operation inside it).
class TOperationScope {
public:
    TOperationScope();
    ~TOperationScope();
    TOperationScope(const TOperationScope&) = delete;
    TOperationScope& operator=(const TOperationScope&) = delete;

private:
    bool outermost_;
};

namespace detail {
// True while an event observer is installed and none is being told: the one test that
// an event call makes.
extern bool EventsObserved;
// Forgets the names found so far; a class record that goes takes its names with it.
void ForgetHandlerNames();
}  // namespace detail

}  // namespace vcl
