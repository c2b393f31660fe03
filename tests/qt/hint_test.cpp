// Hints: a control shows the short part of its hint as its tool tip while it shows
// hints, its own way or its parent's.
#include <QHelpEvent>
#include <QToolTip>

#include "qt_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// Checks the tool tip on the Qt widget of a button that sits in a panel on a form. The fixture
// gives the button a two-part hint and shows the form, so each test only switches ShowHint or the
// hint text and reads the widget again. One test reads the tip as a property; the other sends a
// help event and waits for the tip window.
class QtHint : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        panel = Add<TPanel>(form, 8, 8, 200, 100);
        button = Add<TButton>(panel, 8, 8, 75, 25);
        button->SetHint("Save|Saves the file");
        ShowActive(*form);
    }
    void TearDown() override { delete form; }

    QString ToolTip() const { return Widget(*button)->toolTip(); }

    TForm* form = nullptr;
    TPanel* panel = nullptr;
    TButton* button = nullptr;
};

TEST_F(QtHint, TheToolTipFollowsShowHintOfTheControlAndItsParents) {
    EXPECT_EQ(ToolTip(), "");
    // Neither the panel nor the button has set ShowHint yet, so the form's value comes down
    // through both.
    form->SetShowHint(true);
    EXPECT_EQ(ToolTip(), "Save") << "through the panel";
    button->SetHint("Open");
    EXPECT_EQ(ToolTip(), "Open");
    button->SetShowHint(false);
    EXPECT_EQ(ToolTip(), "");
    // With the form off again, only the button's own setting can bring the tip back.
    form->SetShowHint(false);
    button->SetShowHint(true);
    EXPECT_EQ(ToolTip(), "Open");
}

TEST_F(QtHint, HoveringShowsTheToolTip) {
    button->SetShowHint(true);
    QWidget* widget = Widget(*button);
    const QPoint at(10, 10);
    // Sending the help event directly avoids waiting for Qt's hover delay.
    QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &hover);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), "Save");
    QToolTip::hideText();
}

}  // namespace
}  // namespace vcl::testing
