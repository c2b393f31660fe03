// A hundred thousand nodes, flat, nested and filled lazily: the peer hears of a filling
// and of an opening once, and rows, indices and the nodes at them agree at the far end
// of the tree. The work of the counts behind them is counted in prefix_sums_test.cpp.
#include <gtest/gtest.h>

#include "comctrls_treeview_fixture.h"
#include "vcl/sysutils.h"

namespace vcl::stdctrls_test {
namespace {

constexpr int Many = 100'000;

class TreeScale : public TreeViewTest {
protected:
    // The changes of the view's Items that its peer hears while `change` runs.
    int ToldWhile(const std::function<void()>& change) {
        const int before = Told(*tree, TChange::Items);
        change();
        return Told(*tree, TChange::Items) - before;
    }
    // Many children of `parent`, in one update bracket.
    void FillFlat(TTreeNode* parent) {
        tree->Items()->BeginUpdate();
        for (int i = 0; i < Many; ++i) tree->Items()->AddChild(parent, IntToStr(i));
        tree->Items()->EndUpdate();
    }
};

TEST_F(TreeScale, ANodeOfAHundredThousandChildrenOpensInOneChange) {
    TTreeNode* root = tree->Items()->Add(nullptr, "root");
    EXPECT_EQ(ToldWhile([&] { FillFlat(root); }), 1);
    EXPECT_EQ(ToldWhile([&] { root->Expand(false); }), 1);
    ASSERT_EQ(tree->RowCount(), Many + 1);
    TTreeNode* last = root->GetLastChild();
    EXPECT_EQ(tree->RowOf(last), Many);
    EXPECT_EQ(tree->NodeAtRow(Many), last);
    EXPECT_EQ(last->AbsoluteIndex(), Many);
    EXPECT_EQ(tree->Items()->Item(Many / 2)->Text(), IntToStr(Many / 2 - 1));
    tree->SetSelected(last);
    EXPECT_EQ(tree->TopRow(), tree->MaxTopRow());
    tree->SetFocus();
    input.PressKey(VK_HOME);
    EXPECT_EQ(tree->Selected(), root);
    EXPECT_EQ(tree->TopRow(), 0);
    EXPECT_EQ(ToldWhile([&] { root->Collapse(false); }), 1);
    EXPECT_EQ(tree->RowCount(), 1);
}

TEST_F(TreeScale, AHundredThousandChildrenFilledLazilyReachThePeerWithTheOpening) {
    TTreeNode* root = tree->Items()->Add(nullptr, "root");
    root->SetHasChildren(true);
    tree->OnExpanding = [this](TObject*, TTreeNode* node, Boolean&) {
        for (int i = 0; i < Many; ++i) tree->Items()->AddChild(node, IntToStr(i));
    };
    EXPECT_EQ(ToldWhile([&] { root->Expand(false); }), 1);
    EXPECT_EQ(tree->RowCount(), Many + 1);
}

TEST_F(TreeScale, NestedNodesKeepTheirRowsAndIndices) {
    // A hundred parents of a thousand children each, every other parent open.
    tree->Items()->BeginUpdate();
    for (int p = 0; p < 100; ++p) {
        TTreeNode* parent = tree->Items()->Add(nullptr, "p" + IntToStr(p));
        for (int c = 0; c < 1000; ++c) tree->Items()->AddChild(parent, IntToStr(c));
        if (p % 2 == 0) parent->Expand(false);
    }
    tree->Items()->EndUpdate();
    EXPECT_EQ(tree->Items()->Count(), 100 + Many);
    EXPECT_EQ(tree->RowCount(), 100 + 50 * 1000);
    TTreeNode* last = tree->Items()->Item(tree->Items()->Count() - 1);
    EXPECT_EQ(last->Parent()->Text(), "p99");
    EXPECT_EQ(tree->RowOf(last), -1) << "p99 is closed";
    TTreeNode* deep = tree->Items()->Item(98 * 1001 + 1 + 999);
    EXPECT_EQ(deep->Text(), "999");
    EXPECT_EQ(tree->RowOf(deep), 49 * 1001 + 1 + 999 + 49);
    EXPECT_EQ(tree->NodeAtRow(tree->RowOf(deep)), deep);
    EXPECT_EQ(ToldWhile([&] { tree->Items()->Clear(); }), 1);
    EXPECT_EQ(tree->RowCount(), 0);
}

}  // namespace
}  // namespace vcl::stdctrls_test
