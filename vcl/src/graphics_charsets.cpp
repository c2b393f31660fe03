// The names of font character sets, as form files write them.
#include "vcl/graphics.h"

namespace vcl {

namespace {

// Translates font character sets between their numbers and their names. Both directions search the
// one table, so a new entry is at once both readable and writable, and the registration at the end
// ties the two functions to the TFontCharset type.
constexpr TIdentMapEntry kCharsetNames[] = {
    {0, "ANSI_CHARSET"},         {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},         {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},      {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},      {162, "TURKISH_CHARSET"},  {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},     {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"},    {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
};

}  // namespace

bool IdentToCharset(const String& ident, int32_t& charset) {
    return IdentToInt(ident, charset, kCharsetNames);
}

bool CharsetToIdent(int32_t charset, String& ident) {
    return IntToIdent(charset, ident, kCharsetNames);
}

namespace {

// Nothing refers to this object by name: constructing it during static initialisation is what
// passes the functions on.
const TIntegerConstsRegistration kCharsetConsts(TypeInfoOf<TFontCharset>(), IdentToCharset,
                                                CharsetToIdent);

}  // namespace

}  // namespace vcl
