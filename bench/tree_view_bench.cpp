// A tree view on a shown form of the headless back end: filling it with 1k, 10k and 100k
// nodes flat (the children of one node) and nested (ten children a node, level by
// level), opening a node of that many children, filled before or filled as it
// opens, and choosing its last row from the keyboard. Each size runs beside a string
// list of as many texts, the floor of a list of named things; linear work shows as
// ratios of about ten between the sizes.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "headless/headless.h"
#include "vcl/comctrls.h"
#include "vcl/forms.h"

namespace bench {
namespace {

using namespace vcl;

String NodeText(int n) {
    return "Component" + IntToStr(n);
}

// A tree view on a shown form.
struct TTreeBench {
    TTreeBench() {
        UseHeadlessWidgetSet();
        tree->SetParent(form.get());
        tree->SetBounds(0, 0, 300, 400);
        form->Show();
    }
    ~TTreeBench() { form->Hide(); }

    std::unique_ptr<TForm> form{new TForm(nullptr, TForm::CreateNewTag{})};
    TTreeView* tree = new TTreeView(form.get());
};

void FillFlat(TTreeNodes& items, TTreeNode* parent, int count) {
    items.BeginUpdate();
    for (int n = 0; n < count; ++n) items.AddChild(parent, NodeText(n));
    items.EndUpdate();
}

// Ten children a node, level by level, until `count` nodes are made: a tree as deep as
// the count needs, five levels for 100k.
void FillNested(TTreeNodes& items, int count) {
    items.BeginUpdate();
    std::deque<TTreeNode*> parents{items.Add(nullptr, NodeText(0))};
    for (int made = 1; made < count;) {
        TTreeNode* parent = parents.front();
        parents.pop_front();
        for (int i = 0; i < 10 && made < count; ++i)
            parents.push_back(items.AddChild(parent, NodeText(made++)));
    }
    items.EndUpdate();
}

void StringListFloor(benchmark::State& state, int count) {
    for (auto _ : state) {
        TStringList list;
        for (int n = 0; n < count; ++n) list.Add(NodeText(n));
        benchmark::DoNotOptimize(list.Count());
    }
}

void TreeFillFlat(benchmark::State& state, int count) {
    TTreeBench bench;
    for (auto _ : state) {
        FillFlat(*bench.tree->Items(), bench.tree->Items()->Add(nullptr, "root"), count);
        state.PauseTiming();
        bench.tree->Items()->Clear();
        state.ResumeTiming();
    }
}

void TreeFillNested(benchmark::State& state, int count) {
    TTreeBench bench;
    for (auto _ : state) {
        FillNested(*bench.tree->Items(), count);
        state.PauseTiming();
        bench.tree->Items()->Clear();
        state.ResumeTiming();
    }
}

// Opening a node whose children are there already, and closing it again.
void TreeExpand(benchmark::State& state, int count) {
    TTreeBench bench;
    TTreeNode* root = bench.tree->Items()->Add(nullptr, "root");
    FillFlat(*bench.tree->Items(), root, count);
    for (auto _ : state) {
        root->Expand(false);
        root->Collapse(false);
    }
}

// Opening a node that OnExpanding fills: the lazy tree's first showing.
void TreeExpandLazily(benchmark::State& state, int count) {
    TTreeBench bench;
    TTreeNode* root = bench.tree->Items()->Add(nullptr, "root");
    bench.tree->OnExpanding = [&](TObject*, TTreeNode* node, Boolean&) {
        for (int n = 0; n < count; ++n) bench.tree->Items()->AddChild(node, NodeText(n));
    };
    for (auto _ : state) {
        root->SetHasChildren(true);
        root->Expand(false);
        state.PauseTiming();
        root->DeleteChildren();
        state.ResumeTiming();
    }
}

// The user goes to the last row and back to the first, the view scrolling with them.
void TreeEndAndHome(benchmark::State& state, int count) {
    TTreeBench bench;
    TTreeNode* root = bench.tree->Items()->Add(nullptr, "root");
    FillFlat(*bench.tree->Items(), root, count);
    root->Expand(false);
    bench.tree->SetFocus();
    for (auto _ : state) {
        bench.tree->InputKeyDown(VK_END);
        bench.tree->InputKeyDown(VK_HOME);
    }
    benchmark::DoNotOptimize(bench.tree->TopRow());
}

constexpr int kThousand = 1000;

#define TREE_SIZES(function, group)                                                               \
    BENCHMARK_CAPTURE(function, 1k, kThousand)->Name(group "/1k")->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(function, 10k, 10 * kThousand)                                              \
        ->Name(group "/10k")                                                                      \
        ->Unit(benchmark::kMillisecond);                                                          \
    BENCHMARK_CAPTURE(function, 100k, 100 * kThousand)                                            \
        ->Name(group "/100k")                                                                     \
        ->Unit(benchmark::kMillisecond)

TREE_SIZES(TreeFillFlat, "TreeFillFlat");
TREE_SIZES(TreeFillNested, "TreeFillNested");
TREE_SIZES(TreeExpand, "TreeExpand");
TREE_SIZES(TreeExpandLazily, "TreeExpandLazily");
TREE_SIZES(TreeEndAndHome, "TreeEndAndHome");
BENCHMARK_CAPTURE(StringListFloor, 100k, 100 * kThousand)
    ->Name("TreeFillFlat/StringList100k")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
