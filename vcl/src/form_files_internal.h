// What the saving and the reloading of form files share: the blocks of a parsed text by
// the name of their component, the stored spelling of a live value, the record of stored
// values made to follow a file.
#pragma once

#include <map>
#include <vector>

#include "streaming_syntax.h"
#include "vcl/form_files.h"

namespace vcl::form_files {

struct NameLess {
    bool operator()(const String& a, const String& b) const { return CompareText(a, b) < 0; }
};

// The named object blocks of a text and the block each one nests in; the top block is
// under the empty name, as the stored values keep the root.
class BlockIndex {
public:
    struct Entry {
        const streaming::ObjectBlock* Block;
        const streaming::ObjectBlock* Parent;  // nil for the top block
    };

    explicit BlockIndex(const streaming::ObjectBlock& top);
    const Entry* Find(const String& name) const;
    // The named blocks but the top one, in the order of the text (a block before the
    // blocks in it).
    const std::vector<const streaming::ObjectBlock*>& Nested() const { return nested_; }

private:
    void Add(const streaming::ObjectBlock& block, const streaming::ObjectBlock* parent);

    std::map<String, Entry, NameLess> byName_;
    std::vector<const streaming::ObjectBlock*> nested_;
};

// "Font.Height" of {"Font", "Height"}.
String JoinedPath(const std::vector<String>& path);

// The assignment of `block` to `path` (letter case ignored), nil when it has none.
const streaming::PropertyAssignment* FindAssignment(const streaming::ObjectBlock& block,
                                                    const String& path);

// The component that the stored values keep under `key`: the root for the empty name.
TComponent* ComponentByKey(TComponent* root, const String& key);

// The value at `path` of `component` as the stored values keep it; empty when the path
// names no value there.
String StoredTextAt(TComponent* component, const String& path, const TComponent* root);

// Makes the stored values of `root` what a file changed by `edits` stores: a changed or
// added value as its Text spells it (none when empty; one the file did not store before
// comes after the others), a removed value and a removed component gone. With `recordAddedBlocks`,
// an added component's entry holds what the writer wrote of it; else the reader that created it has
// recorded it.
void FollowEdits(TComponent* root, const std::vector<TFormEdit>& edits, bool recordAddedBlocks);

}  // namespace vcl::form_files
