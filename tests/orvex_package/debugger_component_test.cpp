// The debugger component is one per process for as long as its package stays loaded,
// so each test loads the package afresh and unloads it at the end.
#include <gtest/gtest.h>

#include "support/headless_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/packages.h"
#include "vcl/streaming.h"

namespace {

using namespace vcl;

// Reaches the debugger by class name, published properties and base classes, without including its
// header, because its code lives in the package that SetUp loads.
class DebuggerComponent : public vcl::testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        package = LoadPackage(ORVEX5_FILE);
        // The class reference is good only while the package stays loaded, so it is looked up
        // again for each test.
        debuggerClass = FindClass("TVeskOrvex");
    }

    // Everything whose code lives in the package has to go before the package does. The owner
    // frees the debuggers it holds, the loop frees the windows, which outlive their debuggers, and
    // unloading comes last.
    void TearDown() override {
        delete owner;
        // Counts down because deleting a form takes it out of the Screen list and would shift the
        // later ones.
        for (int i = Screen->FormCount() - 1; i >= 0; --i)
            if (Screen->Forms(i)->ClassName() == "TVeskOrvexForm") delete Screen->Forms(i);
        HeadlessTest::TearDown();
        UnloadPackage(package);
    }

    // With a null owner the caller must free the result, so those tests hold it in a unique_ptr or
    // expect the constructor to throw.
    TComponent* NewDebugger(TComponent* debuggerOwner) { return debuggerClass->Create(debuggerOwner); }

    // Returns the first form with the debugger window's class name, or null if there is none.
    TCustomForm* Window() const {
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (Screen->Forms(i)->ClassName() == "TVeskOrvexForm") return Screen->Forms(i);
        return nullptr;
    }

    // Passes only if the constructor throws an Exception with exactly this message. A construction
    // that succeeds is reported as a failure, and an exception of another type leaves the helper.
    static void ExpectRefused(const std::function<void()>& construct) {
        try {
            construct();
            ADD_FAILURE() << "a second debugger was built";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, "Only one debugger, please!");
        }
    }

    HMODULE package = nullptr;
    TClass debuggerClass = nullptr;
    // Created with the fixture object, before SetUp loads the package, and deleted by TearDown.
    TComponent* owner = new TComponent(nullptr);
};

TEST_F(DebuggerComponent, ASecondDebuggerIsRefusedAndNeverListedByItsOwner) {
    TComponent* first = NewDebugger(owner);
    ExpectRefused([&] { NewDebugger(owner); });
    // The refused component must have left the owner's list again when its constructor threw, so
    // the count is 1 and not 2.
    ASSERT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->Components(0), first);
    EXPECT_NE(Window(), nullptr);
}

TEST_F(DebuggerComponent, ADebuggerAfterTheFirstWasFreedIsRefusedToo) {
    // Freeing the first debugger does not give its place back: the next one is refused even though
    // no debugger exists any more.
    delete NewDebugger(owner);
    TCustomForm* window = Window();
    ASSERT_NE(window, nullptr);
    ExpectRefused([&] { NewDebugger(nullptr); });
    EXPECT_EQ(Window(), window) << "freeing the debugger leaves its window";
}

TEST_F(DebuggerComponent, ADesigningDebuggerMakesNoWindowButCountsAsTheOne) {
    // The flag has to be on the owner before the debugger is created, since the constructor
    // decides then whether to make a window.
    owner->SetDesigning(true);
    TComponent* designing = NewDebugger(owner);
    EXPECT_TRUE(designing->Designing());
    EXPECT_EQ(Window(), nullptr);
    ExpectRefused([&] { NewDebugger(nullptr); });
}

TEST_F(DebuggerComponent, ADebuggerWithoutOwnerMakesAHiddenWindowOwnedByTheApplication) {
    std::unique_ptr<TComponent> debugger(NewDebugger(nullptr));
    TCustomForm* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Owner(), Application);
    EXPECT_FALSE(window->Visible());
    // Hidden does not mean idle: the start-up timer is already running and will show the window
    // later.
    EXPECT_EQ(As<TTimer>(window->FindComponent("Timer1"))->Enabled(), true);
}

TEST_F(DebuggerComponent, PublishesNameTagOnTopAndCopyrightInThatOrder) {
    std::unique_ptr<TComponent> debugger(NewDebugger(nullptr));
    TPropList props = GetPropList(debugger.get());
    ASSERT_EQ(props.size(), 4u);
    std::vector<String> names;
    for (PPropInfo prop : props) names.push_back(prop->Name.str());
    EXPECT_EQ(names, (std::vector<String>{"Name", "Tag", "OnTop", "Copyright"}));
}

TEST_F(DebuggerComponent, CopyrightReadsTheNoticeWhateverIsWritten) {
    std::unique_ptr<TComponent> debugger(NewDebugger(nullptr));
    String notice = GetStrProp(debugger.get(), "Copyright");
    EXPECT_NE(notice.find("Veskware"), String::npos);
    // The write is accepted without an exception but has no effect on what is read back.
    SetStrProp(debugger.get(), "Copyright", "Someone else");
    EXPECT_EQ(GetStrProp(debugger.get(), "Copyright"), notice);
}

TEST_F(DebuggerComponent, AStoredOnTopIsAssignedAfterConstructionSoTheWindowStartsNormal) {
    // The reader constructs the component first and assigns its properties afterwards. The window
    // therefore already exists with its normal style when OnTop becomes True, and the later
    // assignment does not reach it.
    TComponent* host = ReadComponentFromText(
        "object Host: TDataModule\n"
        "  object VeskOrvex1: TVeskOrvex\n"
        "    OnTop = True\n"
        "    Copyright = 'stored text'\n"
        "  end\n"
        "end\n",
        owner);
    TComponent* debugger = host->FindComponent("VeskOrvex1");
    ASSERT_NE(debugger, nullptr);
    EXPECT_EQ(GetOrdProp(debugger, "OnTop"), 1);
    TCustomForm* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->FormStyle(), fsNormal);
    EXPECT_FALSE(As<TMenuItem>(window->FindComponent("TopMost1"))->Checked());

    String written = WriteComponentToText(host);
    EXPECT_NE(written.find("OnTop = True"), String::npos) << written;
    // The stored text was dropped on reading, so writing the host out again produces the built-in
    // notice.
    EXPECT_NE(written.find("Copyright = '" + GetStrProp(debugger, "Copyright") + "'"),
              String::npos)
        << written;
}

TEST_F(DebuggerComponent, RegisterPutsTheDebuggerOnTheVeskwarePage) {
    ASSERT_TRUE(RegisterPackage(package));
    std::vector<TClass> classes = GetPaletteClasses("Veskware");
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(classes[0], debuggerClass);
}

TEST_F(DebuggerComponent, ThePackageDescribesItselfAndCarriesItsPaletteBitmap) {
    TPackageInfo info = GetPackageInfo(package);
    EXPECT_EQ(info.Name, "Orvex5");
    EXPECT_EQ(info.Description, "Orvex Package");
    EXPECT_EQ(info.Requires, (std::vector<String>{"vcl50"}));
    EXPECT_FALSE(info.Flags.DesignOnly);
    // With neither flag set the package serves both design time and run time.
    EXPECT_FALSE(info.Flags.RunOnly);
    const TBitmapResource* bitmap = FindPackageResource(package, "TVESKORVEX");
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Width, 20);
    EXPECT_EQ(bitmap->Height, 20);
    EXPECT_EQ(bitmap->ColorCount(), 16);
    EXPECT_NE(FindClass("TVeskOrvexForm"), nullptr);
}

}  // namespace
