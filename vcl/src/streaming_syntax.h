// The syntax of form texts: tokens, and the tree of object blocks and property
// assignments that the parser makes of a text before any component exists. Each part of
// the tree knows the bytes of the text it came from, so that an edit can replace exactly
// those.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "vcl/system.h"

namespace vcl::streaming {

// What could not be read, and on which line (the first is 1). The public functions turn
// it into EReadError.
struct ReadFailure {
    int Line;
    String What;
};

// Object blocks nest at most this deep; deeper text is refused rather than recursed into.
constexpr int MaxNesting = 64;

enum class TokenKind { Identifier, Integer, Float, String, Symbol, EndOfText };

struct Token {
    TokenKind Kind = TokenKind::EndOfText;
    int Line = 1;
    int Column = 1;          // of the token's first character, a tab counting as one
    String Text;             // an identifier, a string's characters, a float's digits or
                             // the symbol
    uint64_t Magnitude = 0;  // an integer without its sign
    bool Hex = false;        // the integer was written in $ hexadecimal
    size_t Begin = 0;        // the token's bytes in the text: [Begin, End)
    size_t End = 0;
};

class Lexer;

// The tokens of a text, one at a time, the last one EndOfText (and EndOfText again after
// it). Adjacent quoted pieces and #nn codes form one String token. Next raises
// ReadFailure at a character no token starts with or a malformed token; once it has,
// the stream is not read further.
class TokenStream {
public:
    explicit TokenStream(std::string_view text);
    TokenStream(const TokenStream&) = delete;
    TokenStream& operator=(const TokenStream&) = delete;
    ~TokenStream();
    Token Next();

private:
    std::unique_ptr<Lexer> lexer_;
};

// How a token looks in a message: "identifier 'Foo'", "'='", "the end of the text".
String DescribeToken(const Token& token);

// A float's digits as the nearest value of F (float, double or long double), denormal
// values included; false where they give no finite value of F other than by rounding a
// number that is not 0 to 0.
template <class F>
bool ReadFloatDigits(std::string_view digits, F& number);

enum class ValueKind { Integer, Float, String, Identifier, Set, List };

struct Value {
    ValueKind Kind = ValueKind::Integer;
    int Line = 1;
    bool Negative = false;
    uint64_t Magnitude = 0;
    bool Hex = false;
    String Text;                // a string's characters, an identifier or a float's digits
    std::vector<String> Names;  // the element names of a set
    std::vector<Value> Items;   // the values of a list
    size_t Begin = 0;           // from the first token ('-' of a negative number) to the
    size_t End = 0;             // end of the last (a list's ')', the last piece of a join)
};

// "an integer", "a string", ... for messages.
const char* DescribeValueKind(ValueKind kind);

// Its bytes run from Begin, the first name of the path, to Assigned.End.
struct PropertyAssignment {
    int Line = 1;
    std::vector<String> Path;  // "Font.Height" is {"Font", "Height"}
    Value Assigned;
    size_t Begin = 0;
};

enum class BlockKind { Object, Inherited, Inline };

struct ObjectBlock {
    int Line = 1;
    BlockKind Kind = BlockKind::Object;
    String Name;  // empty for an unnamed component
    String ClassName;
    std::vector<PropertyAssignment> Properties;
    std::vector<ObjectBlock> Children;
    size_t Begin = 0;  // from `object` to the end of `end`
    size_t End = 0;
};

// The one top object block of a form text; raises ReadFailure.
ObjectBlock ParseForm(std::string_view text);
// A text that holds one value and nothing else; raises ReadFailure.
Value ParseValue(std::string_view text);
// "Font.Height" as a path; raises ReadFailure unless it is names joined by dots.
std::vector<String> ParsePath(std::string_view text);

}  // namespace vcl::streaming
