// A shown form with a tree view on the headless widget set, for the tree view's tests:
// trees built from an outline of texts, nodes found by their paths, the rows as shown,
// and a log of the view's events.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "stdctrls_fixture.h"
#include "vcl/comctrls.h"

namespace vcl::stdctrls_test {

class TreeViewTest : public ControlsTest {
protected:
    TreeViewTest() {
        tree->SetBounds(0, 0, 200, 2 * GetSystemMetrics(SM_CXEDGE) + 10 * tree->ItemHeight());
        tree->OnChanging = [this](TObject*, TTreeNode* node, Boolean&) { Log("changing", node); };
        tree->OnChange = [this](TObject*, TTreeNode* node) { Log("change", node); };
        tree->OnExpanding = [this](TObject*, TTreeNode* node, Boolean&) { Log("expanding", node); };
        tree->OnExpanded = [this](TObject*, TTreeNode* node) { Log("expanded", node); };
        tree->OnCollapsing = [this](TObject*, TTreeNode* node, Boolean&) {
            Log("collapsing", node);
        };
        tree->OnCollapsed = [this](TObject*, TTreeNode* node) { Log("collapsed", node); };
        tree->OnDeletion = [this](TObject*, TTreeNode* node) { Log("deletion", node); };
        tree->OnClick = [this](TObject*) { events.push_back("click"); };
        tree->OnDblClick = [this](TObject*) { events.push_back("dblclick"); };
    }

    // Nodes from lines of texts, each indented by one blank a level below the node
    // before it: {"A", " A1", " A2", "  A21", "B"}.
    void Fill(const std::vector<String>& outline) {
        std::vector<TTreeNode*> parents;
        for (const String& line : outline) {
            const size_t level = line.find_first_not_of(' ');
            parents.resize(level);
            parents.push_back(
                tree->Items()->AddChild(level ? parents[level - 1] : nullptr, line.substr(level)));
        }
    }

    // The node at the end of a path of texts ("A/A2/A21"); fails the test for none.
    TTreeNode* Node(const String& path) const {
        TTreeNode* node = nullptr;
        size_t start = 0;
        for (;;) {
            const size_t slash = path.find('/', start);
            const String text = path.substr(start, slash - start);
            TTreeNode* child = node ? node->getFirstChild() : tree->Items()->GetFirstNode();
            while (child && child->Text() != text) child = child->getNextSibling();
            if (child == nullptr) {
                ADD_FAILURE() << "no node " << path;
                return nullptr;
            }
            node = child;
            if (slash == String::npos) return node;
            start = slash + 1;
        }
    }

    // The texts of the rows, from the first.
    std::vector<String> Rows() const {
        std::vector<String> rows;
        for (TTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNextVisible())
            rows.push_back(node->Text());
        return rows;
    }

    // The centre of a node's label, and of its button.
    TPoint LabelOf(const TTreeNode* node) const { return Centre(node->DisplayRect(true)); }
    TPoint ButtonOf(const TTreeNode* node) const { return Centre(tree->ButtonRect(node)); }
    static TPoint Centre(const TRect& r) {
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    void Log(const char* what, const TTreeNode* node) {
        events.push_back(String(what) + " " + (node ? node->Text() : String("nil")));
    }

    TTreeView* tree = Make<TTreeView>();
    std::vector<String> events;
};

}  // namespace vcl::stdctrls_test
