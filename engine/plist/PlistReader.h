// PlistReader: turns the text of an XML property list into a tree of Values.
#pragma once

#include <string>
#include <string_view>

#include "engine/plist/PlistValue.h"

namespace rg::plist {

// What the reader accepts:
//   <plist> holding exactly one <dict> (the root), with <dict>, <array>, <key>, <string>,
//   <integer> (signed 32-bit, decimal, optional sign), <true/> and <false/> below it.
//   Text inside <string> and <key> is kept exactly, including surrounding whitespace; CDATA
//   sections and the five predefined entities and numeric character references are understood.
//   Line ends are normalised to "\n" as XML requires. One limit, for speed: a run of pure
//   whitespace between a CDATA section or comment and the rest of a string is dropped (our writer
//   never writes either, so saves are unaffected).
// What it rejects, with an error naming the line and the fault:
//   malformed XML, text that is not a property list, a root that is not a dict, unknown
//   elements, <real>, <date> and <data> (our files never hold them, so we do not carry them),
//   integers that are not decimal or do not fit in 32 bits, a <key> with no value after it, a
//   value with no key before it, duplicate keys in one dict, stray text between elements,
//   characters XML 1.0 cannot hold, text that is not UTF-8, and nesting deeper than kMaxDepth.
inline constexpr int kMaxDepth = 64;  // dicts and arrays, the root dict counting as one

// Parses a whole document: the root dict's entries, or null when the document was rejected, with
// "line N: what was wrong" in `error`. Never throws for bad input and never crashes, however deep
// or damaged.
TablePtr parseDocument(std::string_view documentText, std::string& error);

}  // namespace rg::plist
