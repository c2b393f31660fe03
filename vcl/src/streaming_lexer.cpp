// Tokens of form texts.
#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "streaming_syntax.h"
#include "vcl/sysutils.h"

namespace vcl::streaming {

namespace {

// ASCII ranges only, whatever the locale: a byte above 127 is no letter and can stand only inside
// a quoted string.
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
// Expects a character IsHexDigit accepts. Setting bit 0x20 folds upper case to lower: 'F' (0x46)
// becomes 'f' (0x66), which gives 5 + 10 = 15.
int HexDigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// How a character of the text looks in a message.
String ShowChar(char c) {
    // A plain char may be signed, so without the cast byte 0xE9 would be negative instead of
    // showing as #233.
    auto code = static_cast<unsigned char>(c);
    if (code > ' ' && code < 127) return String("'").append(1, c).append("'");
    return String("#").append(IntToStr(code));
}

}  // namespace

// Splits the text in one forward pass. Each Read method starts on the first character of its token
// and leaves pos_ just past the last, which Next records as End.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    Token Next() {
        SkipBlanks();
        Token token;
        token.Line = line_;
        // Columns count bytes from 1, so a tab is one column; the parser compares them to match an
        // 'end' with its 'object'.
        token.Column = static_cast<int>(pos_ - lineStart_) + 1;
        token.Begin = pos_;
        // The position stays at the end, so further calls give the same token again, with the kind
        // a new Token has.
        if (AtEnd()) {
            token.End = pos_;
            return token;
        }
        char c = Peek();
        if (IsLetter(c))
            ReadIdentifier(token);
        else if (IsDigit(c))
            ReadDecimal(token);
        else if (c == '$')
            ReadHex(token);
        else if (c == '\'' || c == '#')
            ReadString(token);
        else if (c == '{')
            Fail("binary data is not supported");
        else if (String("=:.,[]()+-<>").find(c) != String::npos)
            ReadSymbol(token);
        else
            Fail("unexpected character " + ShowChar(c));
        token.End = pos_;
        return token;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(size_t ahead = 0) const {
        // No digit, letter or quote test accepts NUL, so the scanning loops stop at the end of the
        // text without a bounds check of their own.
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    [[noreturn]] void Fail(const String& what) const { throw ReadFailure{line_, what}; }

    void SkipBlanks() {
        while (!AtEnd()) {
            char c = Peek();
            // A line ends at LF, CR LF or a lone CR. The CR of a CR LF pair is passed over as a
            // blank, so the pair counts once, at its LF.
            if (c == '\n' || (c == '\r' && Peek(1) != '\n')) {
                ++line_;
                lineStart_ = pos_ + 1;
            } else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++pos_;
        }
    }

    void ReadIdentifier(Token& token) {
        size_t start = pos_;
        while (IsLetter(Peek()) || IsDigit(Peek())) ++pos_;
        token.Kind = TokenKind::Identifier;
        token.Text = String(text_.substr(start, pos_ - start));
    }

    // A number runs into no letter: "12px" is not a number followed by a name.
    void EndNumber() const {
        if (IsLetter(Peek()) || IsDigit(Peek()) || Peek() == '.')
            Fail("malformed number before " + ShowChar(Peek()));
    }

    void ReadDecimal(Token& token) {
        size_t start = pos_;
        while (IsDigit(Peek())) ++pos_;
        bool isFloat = false;
        // The point belongs to the number only with a digit after it: "1." stops before the point,
        // where EndNumber refuses it, as it does the second point of "1.5.2".
        if (Peek() == '.' && IsDigit(Peek(1))) {
            isFloat = true;
            for (++pos_; IsDigit(Peek());) ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            isFloat = true;
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!IsDigit(Peek())) Fail("malformed number: the exponent has no digits");
            while (IsDigit(Peek())) ++pos_;
        }
        EndNumber();
        std::string_view digits = text_.substr(start, pos_ - start);
        if (isFloat) {
            token.Kind = TokenKind::Float;
            token.Text = String(digits);
            long double number;  // read again in the property's own float type
            // Only the range is tested here; the token carries the digits as text, so that
            // narrowing from long double does not round them twice.
            if (!ReadFloatDigits(digits, number)) Fail("number out of range: " + String(digits));
        } else {
            token.Kind = TokenKind::Integer;
            // The digits carry no sign, as '-' is a symbol of its own that the parser applies;
            // overflow is the only error left for from_chars.
            auto result =
                std::from_chars(digits.data(), digits.data() + digits.size(), token.Magnitude);
            if (result.ec != std::errc()) Fail("integer overflow: " + String(digits));
        }
    }

    void ReadHex(Token& token) {
        ++pos_;
        if (!IsHexDigit(Peek())) Fail("malformed number: '$' without hexadecimal digits");
        size_t start = pos_;
        while (IsHexDigit(Peek())) ++pos_;
        EndNumber();
        std::string_view digits = text_.substr(start, pos_ - start);
        token.Kind = TokenKind::Integer;
        token.Hex = true;
        // Base 16 in from_chars takes no prefix, which is why the digits start after the '$'.
        auto result =
            std::from_chars(digits.data(), digits.data() + digits.size(), token.Magnitude, 16);
        if (result.ec != std::errc()) Fail("integer overflow: $" + String(digits));
    }

    void ReadQuoted(String& out) {
        // A doubled quote stands for one: for 'it''s' the first of the pair is skipped and the
        // second appended, giving it's. A single quote ends the loop, and the last increment steps
        // over it.
        for (++pos_;; ++pos_) {
            if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail("unterminated string");
            if (Peek() == '\'') {
                if (Peek(1) != '\'') break;
                ++pos_;
            }
            out += Peek();
        }
        ++pos_;
    }

    void ReadCharCode(String& out) {
        ++pos_;
        bool hex = Peek() == '$';
        if (hex) ++pos_;
        if (!(hex ? IsHexDigit(Peek()) : IsDigit(Peek())))
            Fail("malformed character code after '#'");
        unsigned code = 0;
        while (hex ? IsHexDigit(Peek()) : IsDigit(Peek())) {
            // Testing after each digit keeps the code below 256 before the next one, so it cannot
            // overflow however many follow. #$41 gives 4 * 16 + 1 = 65, the same character as #65.
            code = code * (hex ? 16 : 10) + static_cast<unsigned>(HexDigitValue(Peek()));
            if (code > 255) Fail("character code out of range (0..255)");
            ++pos_;
        }
        out += static_cast<char>(code);
    }

    void ReadString(Token& token) {
        token.Kind = TokenKind::String;
        // Pieces that touch form one token: 'a'#13#10'b' is a string of four characters. A blank
        // between them ends the token, and the parser then needs a '+' to join the next.
        while (Peek() == '\'' || Peek() == '#') {
            if (Peek() == '\'')
                ReadQuoted(token.Text);
            else
                ReadCharCode(token.Text);
        }
    }

    void ReadSymbol(Token& token) {
        token.Kind = TokenKind::Symbol;
        token.Text = String(1, Peek());
        ++pos_;
    }

    // A view, not a copy: the caller's text must outlive the lexer.
    std::string_view text_;
    size_t pos_ = 0;
    size_t lineStart_ = 0;
    int line_ = 1;
};

TokenStream::TokenStream(std::string_view text) : lexer_(std::make_unique<Lexer>(text)) {}

// Defined here because destroying the unique_ptr needs the complete Lexer, which only this file
// has.
TokenStream::~TokenStream() = default;

Token TokenStream::Next() {
    return lexer_->Next();
}

String DescribeToken(const Token& token) {
    switch (token.Kind) {
        case TokenKind::Identifier:
            return "identifier '" + token.Text + "'";
        case TokenKind::Integer:
            return "an integer";
        case TokenKind::Float:
            return "a float";
        case TokenKind::String:
            return "a string";
        case TokenKind::Symbol:
            return "'" + token.Text + "'";
        case TokenKind::EndOfText:
            break;
    }
    return "the end of the text";
}

namespace {

// The C library's reading in the "C" locale, whatever the program's: the one that gives
// denormal long doubles, which from_chars refuses as out of range.
bool ReadDenormal(std::string_view digits, long double& number) {
    // Made once, on first use, and kept for the life of the program.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    // strtold_l needs a terminating NUL; the view may point into the middle of a text, where it
    // would read on past the number.
    const std::string text(digits);
    const long double parsed = strtold_l(text.c_str(), nullptr, c);
    // Zero means the number is too small even for a denormal, infinity that it is too large. A
    // written 0.0 does not come here, since from_chars reads it.
    if (parsed == 0 || !std::isfinite(parsed)) return false;
    number = parsed;
    return true;
}

}  // namespace

// Leaves `number` untouched on failure. Characters after the number are not noticed, so `digits`
// must hold the number alone; the finite test refuses the "inf" and "nan" that from_chars accepts.
template <class F>
bool ReadFloatDigits(std::string_view digits, F& number) {
    F parsed;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (result.ec == std::errc() && std::isfinite(parsed)) {
        number = parsed;
        return true;
    }
    if constexpr (std::is_same_v<F, long double>)
        return result.ec == std::errc::result_out_of_range && ReadDenormal(digits, number);
    return false;
}

// The template's body is in this file, so other files can link only to the types instantiated
// here.
template bool ReadFloatDigits(std::string_view, float&);
template bool ReadFloatDigits(std::string_view, double&);
template bool ReadFloatDigits(std::string_view, long double&);

}  // namespace vcl::streaming
