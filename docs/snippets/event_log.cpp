// An event log of the last 10,000 handlers run, and a watch that samples a value and
// puts each change down to the handler that made it.
#include <array>
#include <functional>
#include <vector>

#include "vcl/classes.h"
#include "vcl/dispatch.h"
#include "vcl/sysutils.h"
#include "vcl/widgetset.h"

using namespace vcl;

class TEventLog : public TEventObserver {
public:
    TEventLog() { AddEventObserver(*this); }
    ~TEventLog() override { RemoveEventObserver(*this); }

    void HandlerStarting(const THandlerRun& run) override {
        TLine& line = lines_[next_++ % lines_.size()];
        line.Time = WidgetSet().TickCount();
        const auto* sender = dynamic_cast<const TComponent*>(run.Sender());
        line.Component = sender ? sender->Name() : String();
        line.Event = run.EventName();      // "OnClick"
        line.Handler = run.HandlerName();  // "Button1Click"; empty for a callable
    }
    void HandlerEnded(const THandlerRun&, bool) override {}

private:
    struct TLine {
        uint64_t Time = 0;
        String Component, Event, Handler;
    };
    std::array<TLine, 10000> lines_;
    size_t next_ = 0;
};

// What changed before a handler started was done by the one it runs inside; what
// changed by its end, by itself; what changed by the end of a message, by no handler.
class TWatch : public TEventObserver, public TMessageObserver {
public:
    explicit TWatch(std::function<String()> read) : read_(std::move(read)), value_(read_()) {
        AddEventObserver(*this);
        AddMessageObserver(*this);
    }
    ~TWatch() override {
        RemoveEventObserver(*this);
        RemoveMessageObserver(*this);
    }

    void HandlerStarting(const THandlerRun& run) override { Sample(run.Outer()); }
    void HandlerEnded(const THandlerRun& run, bool) override { Sample(&run); }
    void MessageDone() override { Sample(nullptr); }

    std::vector<String> History;  // "1000 0 -> 1 Timer1Timer"

private:
    void Sample(const THandlerRun* by) {
        String now = read_();
        if (now == value_) return;
        History.push_back(UIntToStr(WidgetSet().TickCount()) + " " + value_ + " -> " + now + " " +
                          String(by ? by->HandlerName() : ""));
        value_ = std::move(now);
    }

    std::function<String()> read_;
    String value_;
};
