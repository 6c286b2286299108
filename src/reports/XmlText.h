#pragma once

// Text that goes into the XML documents this program writes. The spreadsheet
// model stores texts in their XML form (a line break inside a cell is the
// reference "&#10;"), so callers escape plain texts with XmlEscape when they put
// them into the model, and the writer passes every stored text through
// XmlSafeText, which keeps escaped texts as they are and repairs only what would
// make the document unreadable.

#include <string>
#include <string_view>

namespace vantorel {

enum class XmlTextPlace { content, attribute };

// Plain UTF-8 text as XML text: "&", "<", ">" and the double quote become entity
// references; tab, line feed and carriage return become character references (so a
// line break stays one inside a cell and inside an attribute); characters XML
// cannot carry and malformed UTF-8 become U+FFFD.
std::string XmlEscape(std::string_view text);

// Stored XML text made safe to write at `place`. A text that is already valid
// there comes back unchanged; otherwise an "&" that does not start a well-formed
// reference, "<", a double quote inside an attribute and the ">" of "]]>" are
// escaped, and other characters are treated as in XmlEscape.
std::string XmlSafeText(std::string_view xmlText, XmlTextPlace place);

// Lines of a cell text stored in XML form: 1 + the number of line breaks, each
// given as "&#10;" or as a raw line feed.
int XmlTextLineCount(std::string_view xmlText);

}  // namespace vantorel
