// Node paths of tree views.
#include "script_tree.h"

#include "script_values.h"

namespace vcl::script {

namespace {

// A node's text as it stands in a path: as print writes it, without the quotes, and
// with its slashes escaped.
String PathPiece(const String& text) {
    // QuotedText doubles a backslash in the text, so a text that itself reads \x2F becomes \\x2F
    // and can't be confused with an escaped slash: a/b gives a\x2Fb.
    const String quoted = QuotedText(text);
    String piece;
    for (char c : std::string_view(quoted).substr(1, quoted.size() - 2))
        piece += c == '/' ? String("\\x2F") : String(1, c);
    return piece;
}

std::vector<String> PiecesOf(const String& words) {
    // The size test also stops a lone quote, which would pass as both the first and the last
    // character.
    if (words.size() < 2 || words.front() != '"' || words.back() != '"')
        throw EScriptError("a node is written as print writes it, its path in double quotes: " +
                           String("\"Parent/Child\", not ") + words);
    // Pieces stay escaped, so each slash left is a separator. "A/B" gives A and B, and "" gives
    // one empty piece, so the result is never empty.
    std::vector<String> pieces;
    const String inner = words.substr(1, words.size() - 2);
    size_t start = 0;
    for (size_t slash; (slash = inner.find('/', start)) != String::npos; start = slash + 1)
        pieces.push_back(inner.substr(start, slash - start));
    pieces.push_back(inner.substr(start));
    return pieces;
}

}  // namespace

String NodePath(const TTreeNode& node) {
    String path = PathPiece(node.Text());
    for (const TTreeNode* parent = node.Parent(); parent; parent = parent->Parent())
        path = PathPiece(parent->Text()) + "/" + path;
    return "\"" + path + "\"";
}

TTreeNode& NodeAtPath(TCustomTreeView& tree, const String& words, const String& path,
                      TNodeWay way) {
    const std::vector<String> pieces = PiecesOf(words);
    TTreeNode* node = nullptr;
    String reached;
    for (const String& piece : pieces) {
        if (node && !node->Expanded() && way == TNodeWay::Open) node->Expand(false);
        // Also reached when Expand was called but left the node collapsed.
        if (node && !node->Expanded())
            throw EScriptError("'" + path + "' does not show " + words + ": \"" + reached +
                               "\" is collapsed");
        // Texts are compared in escaped form. Among siblings with equal texts the first one wins,
        // even if only a later one has the rest of the path.
        TTreeNode* child = node ? node->getFirstChild() : tree.Items()->GetFirstNode();
        while (child && PathPiece(child->Text()) != piece) child = child->getNextSibling();
        reached += (reached.empty() ? "" : "/") + piece;
        if (child == nullptr) throw EScriptError("'" + path + "' has no node \"" + reached + "\"");
        node = child;
    }
    // Not null, since there is at least one piece and a failed search raises.
    return *node;
}

TPoint NodeLabelPoint(TTreeNode& node, const String& path) {
    // Scrolling comes first because the label's rectangle depends on the scroll position.
    node.MakeVisible();
    const TCustomTreeView& tree = *node.TreeView();
    const TRect label = node.DisplayRect(true);
    // A label from 80 to 200 in a view 120 wide is cut at 120, giving x = 100.
    const int right = std::min(label.Right, tree.ClientWidth());
    if (label.Left >= right)
        throw EScriptError("the label of " + NodePath(node) + " lies beyond the right edge of '" +
                           path + "'");
    return {(label.Left + right) / 2, (label.Top + label.Bottom) / 2};
}

std::optional<String> NodePathAt(const TCustomTreeView& tree, TPoint at) {
    const TTreeNode* node = tree.GetNodeAt(at.X, at.Y);
    const THitTests hits = tree.GetHitTestInfoAt(at.X, at.Y);
    // The button is ruled out before RowSelect is considered, so a point on it gives no path even
    // when whole rows select.
    if (node == nullptr || hits.Contains(htOnButton)) return std::nullopt;
    if (!hits.Contains(htOnItem) && !tree.RowSelect()) return std::nullopt;
    return NodePath(*node);
}

}  // namespace vcl::script
