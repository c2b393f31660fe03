// A tree view under real input: the X server's clicks on a button and a label, a double
// click, the keys and the wheel reach the model, and the screen shows the rows that the
// model has at the top.
#include <QAbstractScrollArea>

#include "desktop_fixture.h"
#include "vcl/comctrls.h"
#include "vcl/sysutils.h"

namespace vcl::testing {
namespace {

class DesktopTreeView : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        form = NewForm(300, 260);
        form->SetBounds(100, 100, 320, 300);
        tree = Add<TTreeView>(form, 8, 8, 220, 200);
        TTreeNode* big = tree->Items()->Add(nullptr, "Big");
        tree->Items()->BeginUpdate();
        for (int i = 0; i < 10'000; ++i) tree->Items()->AddChild(big, "Node " + IntToStr(i));
        tree->Items()->EndUpdate();
        tree->Items()->Add(nullptr, "Last");
        ShowActive(*form);
        viewport = WidgetAs<QAbstractScrollArea>(*tree)->viewport();
    }
    void TearDown() override { delete form; }

    void ClickOn(const TRect& rect) { ClickAt(OnScreen(*viewport, Centre(rect))); }

    TForm* form = nullptr;
    TTreeView* tree = nullptr;
    QWidget* viewport = nullptr;
};

TEST_F(DesktopTreeView, ClicksKeysAndTheWheelGoThroughTheModel) {
    TTreeNode* big = tree->Items()->GetFirstNode();
    ClickOn(tree->ButtonRect(big));
    ASSERT_TRUE(WaitFor([&] { return big->Expanded(); }));
    ClickOn(big->Item(2)->DisplayRect(true));
    ASSERT_TRUE(WaitFor([&] { return tree->Selected() == big->Item(2); }));
    EXPECT_TRUE(tree->Focused());
    Key("Down Down");
    ASSERT_TRUE(WaitFor([&] { return tree->Selected() == big->Item(4); }));
    ClickAt(OnScreen(*viewport, {20, 20}), 5, 3);  // the wheel, three notches down
    ASSERT_TRUE(WaitFor([&] { return tree->TopRow() > 0; }));
    Key("End");
    ASSERT_TRUE(WaitFor([&] { return tree->Selected() && tree->Selected()->Text() == "Last"; }));
    EXPECT_EQ(tree->TopRow(), tree->MaxTopRow());
    DoubleClickAt(OnScreen(*viewport, Centre(big->Item(9999)->DisplayRect(true))));
    ASSERT_TRUE(WaitFor([&] { return tree->Selected() == big->Item(9999); }));
    Key("Home minus");
    ASSERT_TRUE(WaitFor([&] { return !big->Expanded(); }));
    EXPECT_EQ(tree->RowCount(), 2);
}

}  // namespace
}  // namespace vcl::testing
