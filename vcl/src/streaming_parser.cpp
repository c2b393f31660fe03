// The parser of form texts: object blocks, property assignments and values.
#include "streaming_syntax.h"
#include "vcl/sysutils.h"

namespace vcl::streaming {

const char* DescribeValueKind(ValueKind kind) {
    switch (kind) {
        case ValueKind::Integer:
            return "an integer";
        case ValueKind::Float:
            return "a float";
        case ValueKind::String:
            return "a string";
        case ValueKind::Identifier:
            return "an identifier";
        case ValueKind::Set:
            return "a set";
        case ValueKind::List:
            break;
    }
    return "a list";
}

namespace {

// Reads the text's tokens as it goes, with one token of look-ahead. The tokens come
// from the text in order, so a malformed token raises as soon as it is met; a text
// with a syntax error before a malformed token still reports the malformed token, as
// ThrowMalformedTokenAhead finds it.
class Parser {
public:
    explicit Parser(std::string_view text)
        : tokens_(text),
          current_(Lex()),
          ahead_(current_.Kind == TokenKind::EndOfText ? current_ : Lex()) {}

    ObjectBlock Form() {
        ObjectBlock top;
        if (!BlockStartsHere()) Fail("expected 'object', 'inherited' or 'inline'");
        Block(top, 1);
        if (Current().Kind != TokenKind::EndOfText) Fail("text after the end of the top object");
        return top;
    }

    Value SingleValue() {
        Value value = ReadValue();
        if (Current().Kind != TokenKind::EndOfText) Fail("text after the value");
        return value;
    }

    std::vector<String> Path() {
        std::vector<String> path = ReadPath();
        if (Current().Kind != TokenKind::EndOfText) Fail("expected a property name");
        return path;
    }

    // Raises the failure of the first malformed token after those read so far, if any.
    void ThrowMalformedTokenAhead() {
        while (!lexFailed_ && ahead_.Kind != TokenKind::EndOfText) ahead_ = Lex();
    }

private:
    Token Lex() {
        try {
            return tokens_.Next();
        } catch (const ReadFailure&) {
            lexFailed_ = true;
            throw;
        }
    }
    const Token& Current() const { return current_; }
    const Token& Ahead() const { return ahead_; }
    // The current token, moving to the next one; the end of the text stays.
    Token Take() {
        if (current_.Kind == TokenKind::EndOfText) return current_;
        takenEnd_ = current_.End;
        Token taken = std::move(current_);
        current_ = std::move(ahead_);
        ahead_ = current_.Kind == TokenKind::EndOfText ? current_ : Lex();
        return taken;
    }
    [[noreturn]] void Fail(const String& what) const {
        throw ReadFailure{Current().Line, what + ", found " + DescribeToken(Current())};
    }

    bool IsSymbol(char symbol) const {
        return Current().Kind == TokenKind::Symbol && Current().Text[0] == symbol;
    }
    bool IsKeyword(std::string_view keyword) const {
        return Current().Kind == TokenKind::Identifier && detail::SameName(Current().Text, keyword);
    }
    void Expect(char symbol) {
        if (!IsSymbol(symbol)) Fail("expected '" + String(1, symbol) + "'");
        Take();
    }
    String ExpectIdentifier(const char* what) {
        if (Current().Kind != TokenKind::Identifier) Fail(String("expected ") + what);
        return Take().Text;
    }

    // "object" and its kin open a block unless a property of that name is assigned.
    bool BlockStartsHere() const {
        if (!IsKeyword("object") && !IsKeyword("inherited") && !IsKeyword("inline")) return false;
        return Ahead().Kind == TokenKind::Identifier;
    }

    bool BlockEndsHere() const {
        bool assigned =
            Ahead().Kind == TokenKind::Symbol && (Ahead().Text[0] == '=' || Ahead().Text[0] == '.');
        return IsKeyword("end") && !assigned;
    }

    void Block(ObjectBlock& block, int depth) {
        if (depth > MaxNesting)
            Fail("objects nested deeper than " + IntToStr(MaxNesting) + " levels");
        block.Line = Current().Line;
        const int column = Current().Column;
        block.Begin = Current().Begin;
        block.Kind = IsKeyword("object")      ? BlockKind::Object
                     : IsKeyword("inherited") ? BlockKind::Inherited
                                              : BlockKind::Inline;
        Take();
        String first = ExpectIdentifier("a component name or class");
        if (IsSymbol(':')) {
            Take();
            block.Name = std::move(first);
            block.ClassName = ExpectIdentifier("a class name");
        } else {
            block.ClassName = std::move(first);
        }
        for (;;) {
            if (BlockEndsHere()) {
                if (Current().Column < column && unclosedLine_ == 0) unclosedLine_ = block.Line;
                Take();
                block.End = takenEnd_;
                return;
            }
            if (Current().Kind == TokenKind::EndOfText)
                Fail("missing 'end' of the object opened on line " +
                     IntToStr(unclosedLine_ ? unclosedLine_ : block.Line));
            if (BlockStartsHere())
                Block(block.Children.emplace_back(), depth + 1);
            else
                Assignment(NewProperty(block));
        }
    }

    // Most blocks assign a few properties: one allocation holds them, where growing one
    // at a time would move them twice.
    static PropertyAssignment& NewProperty(ObjectBlock& block) {
        if (block.Properties.empty()) block.Properties.reserve(4);
        return block.Properties.emplace_back();
    }

    std::vector<String> ReadPath() {
        std::vector<String> path{ExpectIdentifier("a property name")};
        while (IsSymbol('.')) {
            Take();
            path.push_back(ExpectIdentifier("a property name after '.'"));
        }
        return path;
    }

    void Assignment(PropertyAssignment& assignment) {
        assignment.Line = Current().Line;
        assignment.Begin = Current().Begin;
        assignment.Path = ReadPath();
        Expect('=');
        assignment.Assigned = ReadValue();
    }

    Value ReadValue() {
        Value value;
        value.Line = Current().Line;
        value.Begin = Current().Begin;
        const Token& token = Current();
        if (IsSymbol('-')) {
            Take();
            value.Negative = true;
            if (Current().Kind == TokenKind::Identifier && SameText(Current().Text, "INF")) {
                // -INF: the one number that is written as a name after its sign.
                value.Kind = ValueKind::Float;
                value.Text = Take().Text;
                return value;
            }
            if (Current().Kind != TokenKind::Integer && Current().Kind != TokenKind::Float)
                Fail("expected a number after '-'");
            Number(value);
        } else if (token.Kind == TokenKind::Integer || token.Kind == TokenKind::Float) {
            Number(value);
        } else if (token.Kind == TokenKind::String) {
            Strings(value);
        } else if (token.Kind == TokenKind::Identifier) {
            value.Kind = ValueKind::Identifier;
            value.Text = Take().Text;
        } else if (IsSymbol('[')) {
            Set(value);
        } else if (IsSymbol('(')) {
            List(value);
        } else if (IsSymbol('<')) {
            Fail("collections are not supported");
        } else {
            Fail("expected a value");
        }
        value.End = takenEnd_;
        return value;
    }

    void Number(Value& value) {
        const Token token = Take();
        value.Kind = token.Kind == TokenKind::Float ? ValueKind::Float : ValueKind::Integer;
        value.Magnitude = token.Magnitude;
        value.Hex = token.Hex;
        value.Text = token.Text;
    }

    void Strings(Value& value) {
        value.Kind = ValueKind::String;
        value.Text = Take().Text;
        while (IsSymbol('+')) {
            Take();
            if (Current().Kind != TokenKind::String) Fail("expected a string after '+'");
            value.Text += Take().Text;
        }
    }

    void Set(Value& value) {
        value.Kind = ValueKind::Set;
        Take();
        if (IsSymbol(']')) {
            Take();
            return;
        }
        for (;;) {
            value.Names.push_back(ExpectIdentifier("a set element"));
            if (IsSymbol(']')) break;
            Expect(',');
        }
        Take();
    }

    // Lists hold plain values only: no list nests in another.
    void List(Value& value) {
        value.Kind = ValueKind::List;
        Take();
        while (!IsSymbol(')')) {
            if (IsSymbol('(')) Fail("expected a list item");
            value.Items.push_back(ReadValue());
        }
        Take();
    }

    TokenStream tokens_;
    bool lexFailed_ = false;
    size_t takenEnd_ = 0;  // where the token taken last ends
    // The line of the first object whose `end` stands left of its `object`: that `end`
    // is its owner's and its own is missing, so it is the object that a text without
    // enough of them leaves open, rather than the outermost.
    int unclosedLine_ = 0;  // set before current_ and ahead_ are made
    Token current_;
    Token ahead_;
};

// Runs `parse` over the text; of a syntax error and a malformed token later in the text,
// the malformed token is reported.
template <class Parse>
auto Parsed(std::string_view text, Parse parse) {
    Parser parser(text);
    try {
        return parse(parser);
    } catch (const ReadFailure&) {
        parser.ThrowMalformedTokenAhead();
        throw;
    }
}

}  // namespace

ObjectBlock ParseForm(std::string_view text) {
    return Parsed(text, [](Parser& parser) { return parser.Form(); });
}

Value ParseValue(std::string_view text) {
    return Parsed(text, [](Parser& parser) { return parser.SingleValue(); });
}

std::vector<String> ParsePath(std::string_view text) {
    return Parsed(text, [](Parser& parser) { return parser.Path(); });
}

}  // namespace vcl::streaming
