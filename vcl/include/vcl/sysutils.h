// SysUtils: exceptions and text conversions.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <variant>

#include "vcl/system.h"

namespace vcl {

// The platform's exception root. `Message` is what HandleException shows.
class Exception : public std::exception {
public:
    explicit Exception(String message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }
    String Message;
};

class EConvertError : public Exception { using Exception::Exception; };
class EInvalidCast : public Exception { using Exception::Exception; };
class ERangeError : public Exception { using Exception::Exception; };
class EReadError : public Exception { using Exception::Exception; };
class EWriteError : public Exception { using Exception::Exception; };
class EComponentError : public Exception { using Exception::Exception; };
class EOutOfResources : public Exception { using Exception::Exception; };
class EInvalidOperation : public Exception { using Exception::Exception; };
class EListError : public Exception { using Exception::Exception; };
class EStringListError : public EListError { using EListError::EListError; };
class EPropertyError : public Exception { using Exception::Exception; };
class EPropertyConvertError : public Exception { using Exception::Exception; };
class EVariantError : public Exception { using Exception::Exception; };
class EPackageError : public Exception { using Exception::Exception; };
class EClassNotFound : public Exception { using Exception::Exception; };
class EInvalidGraphic : public Exception { using Exception::Exception; };

// A protected block: runs `body`, then `cleanup` however `body` ends. An error that
// `body` lets out passes on after the cleanup; an error of the cleanup passes on in its
// place. Cleanup that may raise goes here rather than into a destructor, where an error
// would end the process instead of reaching the event dispatch.
template <class Body, class Cleanup>
void TryFinally(Body&& body, Cleanup&& cleanup) {
    try {
        body();
    } catch (...) {
        cleanup();
        throw;
    }
    cleanup();
}

// One argument of Format: an integer, an unsigned integer, a floating-point number,
// a text or a pointer, as the caller passed it.
class TVarRec {
public:
    TVarRec(int v) : value_(static_cast<int64_t>(v)) {}
    TVarRec(long v) : value_(static_cast<int64_t>(v)) {}
    TVarRec(long long v) : value_(static_cast<int64_t>(v)) {}
    TVarRec(unsigned v) : value_(static_cast<uint64_t>(v)) {}
    TVarRec(unsigned long v) : value_(static_cast<uint64_t>(v)) {}
    TVarRec(unsigned long long v) : value_(static_cast<uint64_t>(v)) {}
    TVarRec(double v) : value_(static_cast<long double>(v)) {}
    TVarRec(long double v) : value_(v) {}
    TVarRec(const char* v) : value_(String(v ? v : "")) {}
    TVarRec(String v) : value_(std::move(v)) {}
    TVarRec(const TShortString& v) : value_(v.str()) {}
    TVarRec(const void* v) : value_(v) {}
    TVarRec(char v) : value_(String(1, v)) {}

    using Value = std::variant<int64_t, uint64_t, long double, String, const void*>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

// The platform's formatter: %d %u %x %e %f %g %n %m %s %p with an optional index "n:",
// left justification "-", width and ".precision", "*" taking either from the arguments,
// and "%%". A directive that does not fit its argument raises EConvertError.
String Format(const String& format, std::initializer_list<TVarRec> args);

String IntToStr(int64_t value);
String IntToHex(int64_t value, int digits);
String UIntToStr(uint64_t value);

// Decimal with an optional sign, or "$" / "0x" hexadecimal; surrounding blanks are
// allowed. Anything else, or a value outside 32 bits, raises EConvertError naming the text.
int32_t StrToInt(const String& text);
int64_t StrToInt64(const String& text);
int32_t StrToIntDef(const String& text, int32_t fallback);
bool TryStrToInt(const String& text, int32_t& value);

// General format with 15 significant digits: fixed notation while the exponent is
// from -5 up to 14, else the platform's exponent form ("1E15", "1.5E-7").
String FloatToStr(long double value);
long double StrToFloat(const String& text);
bool TryStrToFloat(const String& text, long double& value);

String Trim(const String& text);
String UpperCase(const String& text);
String LowerCase(const String& text);
// Compares ignoring ASCII letter case, as if both were upper case: negative, zero or
// positive.
int CompareText(const String& a, const String& b);
bool SameText(const String& a, const String& b);

// Converts 8-bit text to and from wide text, one character for one code (Latin-1).
WideString ToWide(std::string_view text);
String FromWide(std::u16string_view text);

}  // namespace vcl
