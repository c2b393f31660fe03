// Graphics: cursor names and cursor texts.
#include <cstdint>

#include "vcl/graphics.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

// The cursor names in the platform's order.
constexpr TIdentMapEntry kCursorNames[] = {
    {crDefault, "crDefault"},     {crNone, "crNone"},           {crArrow, "crArrow"},
    {crCross, "crCross"},         {crIBeam, "crIBeam"},         {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},   {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},       {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},     {crNo, "crNo"},
    {crAppStart, "crAppStart"},   {crHelp, "crHelp"},           {crHandPoint, "crHandPoint"},
    {crSizeAll, "crSizeAll"},
};

// Read but never written: IdentToCursor searches this table too, while CursorToIdent and
// GetCursorValues leave it out.
constexpr TIdentMapEntry kCursorAliases[] = {
    {crSize, "crSize"},
};

}  // namespace

void GetCursorValues(const TGetStrProc& proc) {
    for (const TIdentMapEntry& entry : kCursorNames) proc(entry.Name);
}

bool IdentToCursor(const String& ident, int32_t& cursor) {
    // The main names are tried first; the aliases are searched only when those fail.
    return IdentToInt(ident, cursor, kCursorNames) || IdentToInt(ident, cursor, kCursorAliases);
}

bool CursorToIdent(int32_t cursor, String& ident) {
    return IntToIdent(cursor, ident, kCursorNames);
}

namespace {

const TIntegerConstsRegistration kCursorConsts(TypeInfoOf<TCursor>(), IdentToCursor,
                                               CursorToIdent);

}  // namespace

String CursorToString(TCursor cursor) {
    String name;
    // A cursor without a name is written as its decimal number, which StringToCursor reads back
    // through StrToInt.
    if (CursorToIdent(cursor, name)) return name;
    return IntToStr(cursor);
}

TCursor StringToCursor(const String& text) {
    int32_t cursor = 0;
    // Text that is no known name has to be a number; what StrToInt raises for other text passes to
    // the caller.
    if (!IdentToCursor(text, cursor)) cursor = StrToInt(text);
    // Checked while the value still has 32 bits, before the cast narrows it: 32767 passes, while
    // 40000 is refused instead of turning into another cursor.
    if (cursor < INT16_MIN || cursor > INT16_MAX)
        throw EConvertError("'" + text + "' is not a valid cursor");
    return static_cast<TCursor>(cursor);
}

}  // namespace vcl
