// The type description report: the run-time type information of one type as short
// lines of text, for the type details window.
//
// Each routine appends its lines to the list with one Add a line, and touches no line
// that is already there. A routine given a type it does not handle raises before it
// appends anything; one that finds broken type data part way raises there, and the
// lines it appended before stay in the list.
#pragma once

#include "vcl/classes.h"

namespace orvex {

// Appends the report for a type of any kind: "Type Name: " and "Type Kind: " lines,
// then by kind the ordinal, class or method report below. Short and long strings get
// those two lines only; the kinds without a report (unknown, floating point, wide
// string, variant, array, record, interface, 64-bit integer, dynamic array, anything
// higher) and nil get the single line "Undefined type information". Raises only for a
// record whose kind-specific part is broken, as the routines below do.
void DescribeType(vcl::PTypeInfo typeInfo, vcl::TStrings& list);

// The report of an integer, character, enumeration, set or wide character type: its
// storage ("Implement: otUByte"), its limits ("Min Value: ", "Max Value: ", as signed
// 32-bit numbers: an unsigned 32-bit maximum with all bits set shows as -1), for an enumeration its
// base type and numbered values, for a set instead of the limits the whole report of its element
// type. Raises vcl::Exception ("Invalid type information") for any other type, a type
// without type data and a set whose element type is missing or is not an ordinal.
void DescribeOrdinalType(vcl::PTypeInfo typeInfo, vcl::TStrings& list);

// The report of a class: its instance size, its unit, its ancestors from the parent to
// the root ("=== Parent classes ===", left out for the root class) and its published
// properties with their type names in the property grids' order ("=== Properties (n)
// ===", left out for a class without any). Raises vcl::Exception ("Invalid type
// information") for any other type and a class type without its class.
void DescribeClassType(vcl::PTypeInfo typeInfo, vcl::TStrings& list);

// The report of a method type: its method kind, its parameter count, one line per
// parameter ("Param 1 > var Key: Char") and for a plain function (not a class or
// safecall one) its result type ("Returns > Boolean"). Raises vcl::Exception ("Invalid type
// information") for any other type and for parameter records that run past the end of the type
// data.
void DescribeMethodType(vcl::PTypeInfo typeInfo, vcl::TStrings& list);

}  // namespace orvex
