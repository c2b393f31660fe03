// Message and event observers on the Qt back end: told after each event that reaches the
// model (a native click, a timer, a posted call), with what it did done.
#include "qt_fixture.h"
#include "vcl/dispatch.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// The button's caption after each message.
class TCaptionSampler : public TMessageObserver {
public:
    // Registers itself for as long as it lives, so a sampler in scope needs no further calls. The
    // button must outlive it.
    explicit TCaptionSampler(const TButton& button) : button_(button) { AddMessageObserver(*this); }
    ~TCaptionSampler() override { RemoveMessageObserver(*this); }
    // A copy would not be registered, yet its destructor would unregister it.
    TCaptionSampler(const TCaptionSampler&) = delete;
    TCaptionSampler& operator=(const TCaptionSampler&) = delete;

    void MessageDone() override {
        // Observers are told once the handlers have returned, so none may be running here.
        EXPECT_EQ(RunningHandler(), nullptr);
        samples.push_back(button_.Caption());
    }
    std::vector<String> samples;

private:
    const TButton& button_;
};

class QtMessageObservers : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        button = Add<TButton>(form, 8, 8, 75, 25);
        button->SetName("Button1");
        button->SetCaption("Ready");
        ShowActive(*form);
        // Created after the form is shown, so the messages of showing it leave no samples.
        sampler = std::make_unique<TCaptionSampler>(*button);
    }
    void TearDown() override {
        // Goes first: a message during the form's destruction would otherwise make it read the
        // caption of a button that is being deleted.
        sampler.reset();
        delete form;
    }

    TForm* form = nullptr;
    TButton* button = nullptr;
    std::unique_ptr<TCaptionSampler> sampler;
};

TEST_F(QtMessageObservers, AreToldAfterANativeClickWithTheClickDone) {
    // OnClick runs on the release, so the sample taken after the press still has the old caption.
    button->OnClick = [this](TObject*) { button->SetCaption("Clicked"); };
    QTest::mouseClick(Widget(*button), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_FALSE(sampler->samples.empty());
    EXPECT_EQ(sampler->samples.front(), "Ready");  // after the press
    EXPECT_EQ(sampler->samples.back(), "Clicked");
}

TEST_F(QtMessageObservers, AreToldAfterAPostedCallAndAfterATimer) {
    WidgetSet().Post([this] { button->SetCaption("Posted"); });
    Settle();
    // Fatal because back() on an empty vector is undefined; the wait for the timer below relies on
    // it too.
    ASSERT_FALSE(sampler->samples.empty());
    EXPECT_EQ(sampler->samples.back(), "Posted");
    TTimer timer(nullptr);
    timer.SetInterval(1);
    timer.SetOnTimer([&](TObject*) {
        button->SetCaption("Ticked");
        // Stops the timer after one tick, so it does not keep firing during the wait.
        timer.SetEnabled(false);
    });
    // Runs the event loop until the caption is seen or the wait times out, as the timer only fires
    // from that loop.
    ASSERT_TRUE(QTest::qWaitFor([this] { return sampler->samples.back() == "Ticked"; }));
}

// The event observers hear of the click's handler on Qt as on headless.
TEST_F(QtMessageObservers, EventObserversHearANativeClicksHandler) {
    struct TClicks : TEventObserver {
        std::vector<String> heard;
        void HandlerStarting(const THandlerRun& run) override {
            // A run without a sender, or with one that is no TComponent, gives null and is logged
            // with an empty name.
            const auto* sender = dynamic_cast<const TComponent*>(run.Sender());
            heard.push_back((sender ? sender->Name() : String()) + " " + String(run.EventName()));
        }
        void HandlerEnded(const THandlerRun&, bool) override {}
    } clicks;
    button->OnClick = [](TObject*) {};
    AddEventObserver(clicks);
    QTest::mouseClick(Widget(*button), Qt::LeftButton, {}, QPoint(10, 10));
    // The observer is a local object, so it must be unregistered before the test returns.
    RemoveEventObserver(clicks);
    EXPECT_EQ(clicks.heard, std::vector<String>{"Button1 OnClick"});
}

}  // namespace
}  // namespace vcl::testing
