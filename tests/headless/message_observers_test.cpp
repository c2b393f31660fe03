// Message observers on the headless back end: told after each timer the virtual clock
// fires, each posted call, each input operation and each script command, and the same
// sequence of observations from the same script every time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "script_fixture.h"
#include "vcl/dispatch.h"

namespace vcl::script_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Calls `sample` after each message, while it is installed.
class TSampler : public TMessageObserver {
public:
    explicit TSampler(std::function<void()> sample) : sample_(std::move(sample)) {
        AddMessageObserver(*this);
    }
    ~TSampler() override { RemoveMessageObserver(*this); }
    TSampler(const TSampler&) = delete;
    TSampler& operator=(const TSampler&) = delete;

    void MessageDone() override { sample_(); }

private:
    std::function<void()> sample_;
};

// Samples the label's caption, with the virtual time since the test began, after each
// message; no handler runs then.
class MessageObservers : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        start = headless.TickCount();
        sampler = std::make_unique<TSampler>([this] {
            EXPECT_EQ(RunningHandler(), nullptr);
            samples.push_back(IntToStr(headless.TickCount() - start) + " " +
                              form->Label1->Caption());
        });
    }
    void TearDown() override {
        sampler.reset();
        ScriptTest::TearDown();
    }

    uint64_t start = 0;
    std::vector<String> samples;
    std::unique_ptr<TSampler> sampler;
};

TEST_F(MessageObservers, AreToldAfterEachTimerThatFiresAndEachCallItPosts) {
    int ticks = 0;
    form->Timer1->SetOnTimer([&](TObject*) {
        form->Label1->SetCaption("tick " + IntToStr(++ticks));
        headless.Post([&] { form->Label1->SetCaption("posted " + IntToStr(ticks)); });
    });
    headless.AdvanceTime(1200);
    EXPECT_THAT(samples, ElementsAre("500 tick 1", "500 posted 1", "1000 tick 2", "1000 posted 2"));
}

TEST_F(MessageObservers, AreToldAfterEachInputOperationOutsideAScript) {
    input.Click(*form->CountButton);
    EXPECT_THAT(samples, ElementsAre("0 Ready", "0 Clicks: 1"));  // the press, the release
}

TEST_F(MessageObservers, AreToldOnceAfterEachScriptCommandWithWhatItMadeRunInside) {
    Output("click ScriptForm.CountButton\nwait 1000\necho done\n");
    EXPECT_THAT(samples, ElementsAre("0 Clicks: 1", "500 tick 1", "1000 tick 2", "1000 tick 2",
                                     "1000 tick 2"));
}

// The modal window's answer is a message inside the click that opened the window: told
// while the window is up, before the click's command ends.
TEST_F(MessageObservers, AreToldOfAModalWindowsMessagesBeforeTheCommandThatOpenedIt) {
    std::vector<String> memo;
    const TSampler memoSampler([&] { memo.push_back(form->Memo1->Lines()->Strings(0)); });
    Output("answer ok lines 'changed'\nclick ScriptForm.LinesButton\n");
    EXPECT_THAT(samples, ElementsAre("0 Ready", "0 pressed OK", "0 pressed OK"));
    EXPECT_THAT(memo, ElementsAre("first", "first", "changed"));
}

TEST_F(MessageObservers, ObserversRemovedOrAddedWhileTheyAreToldAreToldOnlyWhileInstalled) {
    std::vector<String> told;
    std::unique_ptr<TSampler> removed;
    std::unique_ptr<TSampler> added;
    std::unique_ptr<TSampler> first = std::make_unique<TSampler>([&] {
        told.push_back("first");
        if (!removed) return;
        removed.reset();
        added = std::make_unique<TSampler>([&] { told.push_back("added"); });
    });
    removed = std::make_unique<TSampler>([&] { told.push_back("removed"); });
    headless.Post([] {});
    headless.ProcessMessages();
    EXPECT_THAT(told, ElementsAre("first"));
    headless.Post([] {});
    headless.ProcessMessages();
    EXPECT_THAT(told, ElementsAre("first", "first", "added"));
}

TEST_F(MessageObservers, AnObserverThatRemovesItselfIsNotToldAgain) {
    struct TOnce : TMessageObserver {
        int told = 0;
        void MessageDone() override {
            ++told;
            RemoveMessageObserver(*this);
        }
    } once;
    AddMessageObserver(once);
    headless.AdvanceTime(1000);
    EXPECT_EQ(once.told, 1);
}

// Writes a line for every handler and every message: the virtual time, and for a
// handler its depth, Sender, event and handler names.
class TSessionLog : public TEventObserver, public TMessageObserver {
public:
    TSessionLog(THeadlessWidgetSet& headless, std::vector<String>& lines)
        : headless_(headless), lines_(lines), start_(headless.TickCount()) {
        AddEventObserver(*this);
        AddMessageObserver(*this);
    }
    ~TSessionLog() override {
        RemoveEventObserver(*this);
        RemoveMessageObserver(*this);
    }
    TSessionLog(const TSessionLog&) = delete;
    TSessionLog& operator=(const TSessionLog&) = delete;

    void HandlerStarting(const THandlerRun& run) override {
        int depth = 0;
        for (const THandlerRun* outer = run.Outer(); outer; outer = outer->Outer()) ++depth;
        const auto* sender = dynamic_cast<const TComponent*>(run.Sender());
        Line(IntToStr(depth) + " " + (sender ? sender->Name() : String("nil")) + " " +
             String(run.EventName()) + " " + String(run.HandlerName()));
    }
    void HandlerEnded(const THandlerRun& run, bool raised) override {
        Line("end " + String(run.HandlerName()) + (raised ? " raised" : ""));
    }
    void MessageDone() override { Line("message"); }

private:
    void Line(const String& text) {
        lines_.push_back(IntToStr(headless_.TickCount() - start_) + " " + text);
    }
    THeadlessWidgetSet& headless_;
    std::vector<String>& lines_;
    uint64_t start_;
};

TEST_F(ScriptTest, TheSameScriptGivesTheSameObservationsEveryTime) {
    const String script =
        "click ScriptForm.CountButton\n"
        "choose ScriptForm.Combo1 green\n"
        "wait 1000\n"
        "answer ok lines 'x'\n"
        "click ScriptForm.LinesButton\n"
        "menu ScriptForm File/Clear list\n"
        "click ScriptForm.FailButton\n"
        "messages\n";
    std::vector<String> runs[2];
    for (std::vector<String>& lines : runs) {
        form.reset(new TScriptTestForm(Application));
        form->Show();
        const TSessionLog log(headless, lines);
        Output(script);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_THAT(runs[0], Contains("0 0 CountButton OnClick CountButtonClick"));
    EXPECT_THAT(runs[0], Contains("0 0 Combo1 OnChange Combo1Change"));
    EXPECT_THAT(runs[0], Contains("1000 0 Timer1 OnTimer Timer1Timer"));
    EXPECT_THAT(runs[0], Contains("1000 1  OnClick "));  // the dialog's OK button
    EXPECT_THAT(runs[0], Contains("1000 0 ClearList1 OnClick ClearList1Click"));
    EXPECT_THAT(runs[0], Contains("1000 end FailButtonClick raised"));
    EXPECT_THAT(runs[0], Contains("1000 message"));
}

}  // namespace
}  // namespace vcl::script_test
