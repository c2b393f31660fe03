// The tree view's view on Qt: the model's client area, painted from the model row by
// row, its clicks and keys going through the model's input, its scroll bar the model's
// TopRow, a hundred thousand rows without a widget or item of Qt's for any of them.
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QScrollBar>

#include "qt/qt_convert.h"
#include "qt_fixture.h"
#include "vcl/comctrls.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

namespace vcl::testing {
namespace {

// A tree view of 200 by 8 rows and an edit box that holds the focus at the start; its
// node "Lazy" gets its children when it first opens.
class QtTree : public QtTest {
protected:
    // Nodes are added in tree order, so their indexes are Alpha 0, One to Three 1 to 3, Beta 4 and
    // Lazy 5. Both top nodes with children start closed, which leaves three rows showing.
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        // Two border edges plus 128 pixels, so the area inside the border holds eight rows of 16
        // pixels.
        tree = Add<TTreeView>(form, 8, 8, 200, 2 * GetSystemMetrics(SM_CXEDGE) + 8 * 16);
        edit = Add<TEdit>(form, 8, 200, 120, 21);
        TTreeNode* a = tree->Items()->Add(nullptr, "Alpha");
        for (const char* text : {"One", "Two", "Three"}) tree->Items()->AddChild(a, text);
        tree->Items()->Add(nullptr, "Beta");
        // Marked as having children while it has none, so it can be opened and OnExpanding gets
        // its chance to fill it.
        tree->Items()->Add(nullptr, "Lazy")->SetHasChildren(true);
        tree->OnExpanding = [this](TObject*, TTreeNode* node, Boolean&) {
            // The count check keeps a second opening from adding the twenty children again.
            if (node->Text() == "Lazy" && node->Count() == 0)
                for (int i = 0; i < 20; ++i) tree->Items()->AddChild(node, "L" + IntToStr(i));
        };
        // Logs each change of selection in order, so a test can tell a repeated or stray change
        // from a single one.
        tree->OnChange = [this](TObject*, TTreeNode* node) { changes += node->Text() + ";"; };
        ShowActive(*form);
        edit->SetFocus();
        view = WidgetAs<QAbstractScrollArea>(*tree);
        // A failure here skips the test's body, but TearDown still runs and frees the form.
        ASSERT_NE(view, nullptr);
    }
    // Comes before the fixture's destructor, which fails the test for a form still on the screen's
    // list.
    void TearDown() override { delete form; }

    // The index counts the children of closed nodes too: Beta is 4 even while it is shown in the
    // second row.
    TTreeNode* Node(int index) const { return tree->Items()->Item(index); }
    void ClickAt(QPoint at) { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at); }
    // A key as the keyboard gives it to the widget with Qt's focus; a letter types too.
    void Key(Qt::Key key) {
        // The focus is looked up for every key, so after F2 the keys go to the line edit and after
        // Return to the tree again.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::NoModifier);
        Settle();
    }
    QImage Shown() const {
        // Pending changes are handled first, so that the picture shows the model as it is now.
        Settle();
        return view->viewport()->grab().toImage();
    }

    TForm* form = nullptr;
    TTreeView* tree = nullptr;
    TEdit* edit = nullptr;
    QAbstractScrollArea* view = nullptr;
    String changes;
};

TEST_F(QtTree, TheViewIsTheModelsClientArea) {
    // Called once with three rows and no scroll bar, then with all 26 rows open against a page of
    // eight, since the bar takes its width from the client area.
    const auto expectClientArea = [this] {
        Settle();
        EXPECT_EQ(view->viewport()->size(), QSize(tree->ClientWidth(), tree->ClientHeight()));
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), tree->HasScrollBar());
    };
    expectClientArea();
    tree->FullExpand();
    expectClientArea();
    ASSERT_TRUE(tree->HasScrollBar());
    const int edge = GetSystemMetrics(SM_CXEDGE);
    EXPECT_EQ(view->viewport()->mapTo(view, QPoint()), QPoint(edge, edge));
}

TEST_F(QtTree, AClickOnALabelChoosesItsNodeThroughTheModel) {
    ClickAt(Centre(Node(4)->DisplayRect(true)));
    Settle();
    EXPECT_EQ(tree->Selected(), Node(4));
    EXPECT_TRUE(tree->Focused());
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(changes, "Beta;");
    const QImage image = Shown();
    const TRect label = Node(4)->DisplayRect(true);
    // One pixel in from the label's corner is its highlighted background; three pixels past its
    // right edge the tree's own colour must be back.
    EXPECT_EQ(image.pixelColor(label.Left + 1, label.Top + 1), ToQColor(clHighlight));
    EXPECT_EQ(image.pixelColor(label.Right + 3, label.Top + 1), ToQColor(tree->Color()));
}

TEST_F(QtTree, AClickOnAButtonOpensItsNodeAndTheRowsBelowMoveDown) {
    // Taken before the click: opening Alpha puts three rows between it and Beta, which moves from
    // the second row to the fifth.
    const TRect beta = Node(4)->DisplayRect(true);
    ClickAt(Centre(tree->ButtonRect(Node(0))));
    Settle();
    EXPECT_TRUE(Node(0)->Expanded());
    // The button only opens the node; it must not choose it as a click on the label does.
    EXPECT_EQ(tree->Selected(), nullptr);
    EXPECT_EQ(Node(4)->DisplayRect(true).Top, beta.Top + 3 * tree->ItemHeight());
    // Something of each child's text is painted in its row now.
    const QImage image = Shown();
    for (int child = 1; child <= 3; ++child) {
        const TRect label = Node(child)->DisplayRect(true);
        // Counts the pixels along the label's middle line that differ from the background. One is
        // enough, so the check does not depend on the font's glyphs.
        int inked = 0;
        for (int x = label.Left; x < label.Right; ++x)
            inked += image.pixelColor(x, (label.Top + label.Bottom) / 2) != ToQColor(tree->Color());
        EXPECT_GT(inked, 0) << Node(child)->Text();
    }
}

TEST_F(QtTree, ADoubleClickOnALabelOpensItsNode) {
    // As a window system gives it: a click, then a second press that is a double click.
    const QPoint at = Centre(Node(0)->DisplayRect(true));
    ClickAt(at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    Settle();
    EXPECT_EQ(tree->Selected(), Node(0));
    // Still open at the end: the pair of clicks must open the node once, not open and close it.
    EXPECT_TRUE(Node(0)->Expanded());
}

TEST_F(QtTree, KeysGoThroughTheModel) {
    // SetUp left the focus in the edit box, and Key types wherever the focus is.
    tree->SetFocus();
    Settle();
    Key(Qt::Key_Down);
    EXPECT_EQ(tree->Selected(), Node(0));
    Key(Qt::Key_Right);
    EXPECT_TRUE(Node(0)->Expanded());
    Key(Qt::Key_End);
    // End went to Lazy, the last row, and Right opens it, which runs OnExpanding.
    Key(Qt::Key_Right);
    EXPECT_EQ(tree->Selected()->Text(), "Lazy");
    EXPECT_EQ(tree->Selected()->Count(), 20) << "filled as it opened";
    // A letter looks for a node whose text starts with it, going from Lazy round to Beta above it.
    Key(Qt::Key_B);
    EXPECT_EQ(tree->Selected(), Node(4));
    // Three entries for six keys: opening a node with Right leaves the selection alone.
    EXPECT_EQ(changes, "Alpha;Lazy;Beta;");
}

TEST_F(QtTree, TheScrollBarIsTheModelsTopRow) {
    tree->FullExpand();
    Settle();
    QScrollBar& bar = *view->verticalScrollBar();
    EXPECT_EQ(bar.maximum(), tree->MaxTopRow());
    EXPECT_EQ(bar.pageStep(), tree->PageRows());
    // First the bar moves the model, then the model moves the bar; 5 and 2 both lie within the 26
    // - 8 = 18 rows there are to scroll.
    bar.setValue(5);
    Settle();
    EXPECT_EQ(tree->TopRow(), 5);
    EXPECT_EQ(tree->TopItem(), tree->NodeAtRow(5));
    tree->SetTopRow(2);
    Settle();
    EXPECT_EQ(bar.value(), 2);
}

TEST_F(QtTree, AHundredThousandRowsAreNoWidgetsOfQts) {
    // Counted with the view already up, as the number that must not grow with the rows.
    const int widgets = static_cast<int>(view->findChildren<QObject*>().size());
    TTreeNode* big = tree->Items()->Add(nullptr, "Big");
    // Holds back the tree's updates until EndUpdate, so the additions are handled as one change.
    tree->Items()->BeginUpdate();
    for (int i = 0; i < 100'000; ++i) tree->Items()->AddChild(big, IntToStr(i));
    tree->Items()->EndUpdate();
    big->Expand(false);
    // Choosing the last child scrolls it into view, which takes the bar to its maximum.
    tree->SetSelected(big->GetLastChild());
    Settle();
    EXPECT_EQ(view->verticalScrollBar()->maximum(), tree->RowCount() - tree->PageRows());
    EXPECT_EQ(view->verticalScrollBar()->value(), tree->MaxTopRow());
    EXPECT_EQ(static_cast<int>(view->findChildren<QObject*>().size()), widgets);
    const TRect last = big->GetLastChild()->DisplayRect(true);
    // The last row ends exactly at the foot of the page, eight rows down.
    EXPECT_EQ(last.Bottom, tree->PageRows() * tree->ItemHeight());
}

TEST_F(QtTree, F2EditsTheTextInALineEditOverTheLabel) {
    tree->SetSelected(Node(4));
    tree->SetFocus();
    Settle();
    Key(Qt::Key_F2);
    ASSERT_TRUE(tree->IsEditing());
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "Beta");
    const TRect label = Node(4)->DisplayRect(true);
    EXPECT_EQ(field->geometry().top(), label.Top);
    // Being a child of the viewport, the field has the same coordinates as DisplayRect, so the two
    // tops can be compared directly.
    EXPECT_EQ(field->parentWidget(), view->viewport());
    // The result is "Gamma" and not "BetaGamma": the old text is selected when editing starts, so
    // typing replaces it.
    QTest::keyClicks(field, "Gamma");
    Key(Qt::Key_Return);
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(Node(4)->Text(), "Gamma");
    EXPECT_EQ(QApplication::focusWidget(), view);
}

}  // namespace
}  // namespace vcl::testing
