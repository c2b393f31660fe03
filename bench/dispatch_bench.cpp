// What watching the event handlers costs an event. `EventCall`: a component's
// published OnChange calling its form's handler, which only counts, so that the call
// itself is all there is: through the call as it was before event observers existed
// (`Plain`), as it is with no observer (`Unobserved`), and with an event log installed
// (`EventLog`). `EventClick`: a user's click on a button whose OnClick handler writes a
// label's caption, the mouse events and the click through the model, unobserved and
// logged.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "headless/headless_input.h"
#include "vcl/dispatch.h"
#include "vcl/publish.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

namespace bench {

using namespace vcl;

class TDispatchSource : public TComponent {
    VCL_CLASS(TDispatchSource, TComponent)
public:
    using TComponent::TComponent;
    TNotifyEvent OnChange;
};

class TDispatchForm : public TForm {
    VCL_CLASS(TDispatchForm, TForm)
public:
    using TForm::TForm;
    void SourceChange(TObject* Sender);
    void ButtonClick(TObject* Sender);

    TLabel* Label = nullptr;
    int Changes = 0;
};

VCL_PUBLISHED(TDispatchSource, "DispatchBench") {
    property("OnChange", &TDispatchSource::OnChange);
}

VCL_PUBLISHED(TDispatchForm, "DispatchBench") {
    method("SourceChange", &TDispatchForm::SourceChange);
    method("ButtonClick", &TDispatchForm::ButtonClick);
}

void TDispatchForm::SourceChange(TObject*) {
    ++Changes;
}

void TDispatchForm::ButtonClick(TObject*) {
    Label->SetCaption("Clicks: " + IntToStr(++Changes));
}

namespace {

// The call of a closure as it was before event observers: a copy kept for comparison.
void PlainCall(const TNotifyEvent& event, TObject* sender) {
    const TMethod& method = event.Method();
    if (!method.Code) return;
    auto& entry = *static_cast<const TMethodEntry*>(method.Code);
    auto invoke = reinterpret_cast<void (*)(const TMethodEntry&, void*, TObject*)>(entry.Invoker);
    invoke(entry, method.Data, sender);
}

// What an event log keeps of each handler: the time, the component's name, the event and
// the handler, in a ring of the last 10,000.
class TBenchEventLog : public TEventObserver {
public:
    TBenchEventLog() { AddEventObserver(*this); }
    ~TBenchEventLog() override { RemoveEventObserver(*this); }
    TBenchEventLog(const TBenchEventLog&) = delete;
    TBenchEventLog& operator=(const TBenchEventLog&) = delete;

    void HandlerStarting(const THandlerRun& run) override {
        TLine& line = lines_[next_++ % lines_.size()];
        line.Time = WidgetSet().TickCount();
        const TObject* sender = run.Sender();
        line.Component.assign(
            Is<TComponent>(sender) ? static_cast<const TComponent*>(sender)->Name() : String());
        line.Event = run.EventName();
        line.Handler = run.HandlerName();
    }
    void HandlerEnded(const THandlerRun&, bool) override {}

private:
    struct TLine {
        uint64_t Time = 0;
        String Component;
        std::string_view Event;
        std::string_view Handler;
    };
    std::array<TLine, 10000> lines_;
    size_t next_ = 0;
};

struct TChangeBench {
    TChangeBench() {
        source.SetName("Source1");
        source.OnChange = TNotifyEvent(form.get(), &TDispatchForm::SourceChange);
    }
    std::unique_ptr<TDispatchForm> form{new TDispatchForm(nullptr, TCustomForm::CreateNewTag{})};
    TDispatchSource source{nullptr};
};

void CallPlain(benchmark::State& state) {
    UseHeadlessWidgetSet();
    TChangeBench bench;
    for (auto _ : state) PlainCall(bench.source.OnChange, &bench.source);
    benchmark::DoNotOptimize(bench.form->Changes);
}

void CallUnobserved(benchmark::State& state) {
    UseHeadlessWidgetSet();
    TChangeBench bench;
    for (auto _ : state) bench.source.OnChange(&bench.source);
    benchmark::DoNotOptimize(bench.form->Changes);
}

void CallLogged(benchmark::State& state) {
    UseHeadlessWidgetSet();
    TChangeBench bench;
    auto log = std::make_unique<TBenchEventLog>();
    for (auto _ : state) bench.source.OnChange(&bench.source);
    benchmark::DoNotOptimize(bench.form->Changes);
}

// A shown form with a button and a label, clicked through the headless input.
struct TClickBench {
    TClickBench() {
        form->SetName("ClickForm");
        form->Label = new TLabel(form.get());
        form->Label->SetParent(form.get());
        button->SetName("Button1");
        button->SetParent(form.get());
        button->SetBounds(8, 8, 75, 25);
        button->OnClick = TNotifyEvent(form.get(), &TDispatchForm::ButtonClick);
        form->Show();
    }
    THeadlessInput input{UseHeadlessWidgetSet()};
    std::unique_ptr<TDispatchForm> form{new TDispatchForm(nullptr, TCustomForm::CreateNewTag{})};
    TButton* button = new TButton(form.get());
};

void ClickUnobserved(benchmark::State& state) {
    TClickBench bench;
    for (auto _ : state) bench.input.Click(*bench.button);
    benchmark::DoNotOptimize(bench.form->Changes);
}

void ClickLogged(benchmark::State& state) {
    TClickBench bench;
    auto log = std::make_unique<TBenchEventLog>();
    for (auto _ : state) bench.input.Click(*bench.button);
    benchmark::DoNotOptimize(bench.form->Changes);
}

BENCHMARK(CallPlain)->Name("EventCall/Plain");
BENCHMARK(CallUnobserved)->Name("EventCall/Unobserved");
BENCHMARK(CallLogged)->Name("EventCall/EventLog");
BENCHMARK(ClickUnobserved)->Name("EventClick/Unobserved");
BENCHMARK(ClickLogged)->Name("EventClick/EventLog");

}  // namespace
}  // namespace bench
