// A session with the demo on the desktop, by real input, recorded; the recording
// replayed by the demo on the headless widget set ends where the session did: the main
// form and the debugger window print the same.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <sstream>

#include "demo_desktop/demo_session.h"
#include "headless/script/script_recorder.h"
#include "headless/script/script_state.h"

namespace vcl::testing {
namespace {

uint64_t RealMilliseconds() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

class RecordedSession : public DemoSession {
protected:
    void FormsComing() override {
        recorder = std::make_unique<script::TScriptRecorder>(recorded, RealMilliseconds);
    }
    void TearDown() override {
        recorder.reset();
        DemoSession::TearDown();
    }

    // The `print` commands of both windows and of each of their named controls, and
    // what they write.
    static String PrintCommands(const TCustomForm& form) {
        String commands = "print " + form.Name() + "\n";
        for (int i = 0; i < form.ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TControl*>(form.Components(i));
                control && !control->Name().empty())
                commands += "print " + form.Name() + "." + control->Name() + "\n";
        return commands;
    }
    static String Printed(const TCustomForm& form) {
        std::ostringstream out;
        script::PrintState(out, form.Name(), form);
        for (int i = 0; i < form.ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TControl*>(form.Components(i));
                control && !control->Name().empty())
                script::PrintState(out, form.Name() + "." + control->Name(), *control);
        return out.str();
    }

    // What a session's input decides. The bounds that the back end's measures give
    // (the height of a tab row or a menu bar, the width of a text) and the addresses of
    // objects are each run's own.
    static String InputsOwn(const String& printed) {
        QString text = QString::fromStdString(printed);
        text.remove(QRegularExpression("^Bounds = .*\n", QRegularExpression::MultilineOption));
        text.replace(QRegularExpression("\\(Object [0-9A-F]+\\)"), "(Object)");
        return text.toStdString();
    }

    // The demo's output for the script.
    static String Replayed(const String& script) {
        QTemporaryDir folder;
        const QString file = folder.filePath("session.script");
        std::ofstream(file.toStdString()) << script;
        QProcess demo;
        demo.start(ORVEX_DEMO_PROGRAM, {"--script", file});
        EXPECT_TRUE(demo.waitForFinished(30000));
        EXPECT_EQ(demo.exitCode(), 0) << demo.readAllStandardOutput().toStdString();
        return demo.readAllStandardOutput().toStdString();
    }

    void ClickControl(const TControl& control, QPoint at) {
        ClickAt(OnScreen(*Widget(control), at));
    }

    std::ostringstream recorded;
    std::unique_ptr<script::TScriptRecorder> recorder;
};

TEST_F(RecordedSession, ReplaysHeadlessToTheSameWindows) {
    ASSERT_NO_FATAL_FAILURE(Choose(*inspector->cbForms, "DemoData (TDemoData)"));
    ASSERT_NO_FATAL_FAILURE(Choose(*inspector->cbComps, "Gadget1: TSampleGadget"));

    // A menu command whose message box is confirmed, and the font dialog of the gadget's
    // font, confirmed as it came up.
    EXPECT_FALSE(AnswerModal([&] { ClickMenuItem(1, "&Info..."); }, "Return").isEmpty());
    TStringGrid& grid = *inspector->sgProp;
    const int fontRow = RowOf(grid, "+Font");
    ASSERT_GT(fontRow, 0) << "+Font";
    ASSERT_NO_FATAL_FAILURE(SelectCell(grid, 1, fontRow));
    // The grid is filled again, the gadget's count with it, once the dialog is closed;
    // the replay answers the dialog at once. Opened just after a tick of the demo's
    // timer, the dialog is gone long before the next.
    const int count = demoData->Gadget1->Count();
    ASSERT_TRUE(WaitFor([&] { return demoData->Gadget1->Count() != count; }));
    EXPECT_FALSE(
        AnswerModal([&] { DoubleClickAt(CellOnScreen(grid, 1, fontRow)); }, "Return").isEmpty());

    const int buttons = mainForm->ComponentCount();
    ClickControl(*mainForm->btnAddButton, {20, 10});
    ASSERT_TRUE(WaitFor([&] { return mainForm->ComponentCount() == buttons + 1; }));

    ClickControl(*mainForm->Edit1, {Widget(*mainForm->Edit1)->width() - 4, 8});
    ASSERT_TRUE(WaitFor([&] { return mainForm->Edit1->Focused(); }));
    Key("End");
    Tool("xdotool", {"type", "--delay", "10", " and more"});
    Key("BackSpace");
    ASSERT_TRUE(WaitFor([&] { return mainForm->Edit1->Text() == "Edit me and mor"; }));

    // A tick or two of the demo's timer, counted in the gadget's grid row.
    QTest::qWait(1200);

    recorder->Finish();
    const String script = recorded.str();
    EXPECT_NE(script.find("answer ok box\nmenu VeskOrvexForm Help/Info..."), String::npos);
    EXPECT_NE(script.find("answer ok font Name='Arial' Height=-13"), String::npos);
    const String session = Printed(*mainForm) + Printed(*inspector);
    EXPECT_EQ(InputsOwn(Replayed(script + PrintCommands(*mainForm) + PrintCommands(*inspector))),
              InputsOwn(session))
        << "the recorded script:\n"
        << script;
}

}  // namespace
}  // namespace vcl::testing
