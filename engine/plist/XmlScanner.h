// XmlScanner: reads XML text a piece at a time (tags, character data, CDATA sections), checking
// that the markup is well-formed; comments, processing instructions and the DOCTYPE are skipped.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace rg::plist {

// What the scanner checks: tags are closed in order and by the same name, every '<' opens a
// recognised construct (tag, comment, CDATA section, processing instruction, or DOCTYPE at the
// top level) that is complete, there is no NUL byte, and attributes have the form name="value" or
// name='value'. Attribute values, the DOCTYPE's contents and character data are not inspected here: entity
// references and the characters allowed in text are the reader's business.
class XmlScanner {
  public:
    enum class Piece {
        StartTag,   // text is the element's name
        EndTag,     // text is the element's name; also sent straight after an empty-element tag
        Text,       // text is the raw character data up to the next markup
        CData,      // text is the section's raw contents
        End,        // the document is complete and well-formed
        Malformed,  // see error() and errorOffset(); every later call returns Malformed too
    };

    struct Token {
        Piece piece = Piece::End;
        std::string_view text;
        size_t offset = 0;  // where the piece starts in the document ('<' for a tag)
        bool blank = true;  // Text: only XML whitespace (or nothing)
        bool plain = true;  // Text: only printable ASCII other than '&', so it stands as written
    };

    explicit XmlScanner(std::string_view document);

    // Whether text that is nothing but whitespace comes out as a piece: between elements it means
    // nothing, and passing over it inside the scanner halves the pieces a document makes.
    enum class Blanks { Keep, Skip };

    // Moves to the next piece and returns its kind; token() describes it. A leading UTF-8 byte
    // order mark is skipped.
    Piece next(Blanks blanks);
    const Token& token() const { return m_token; }

    // How many elements are open after the piece last returned.
    size_t depth() const { return m_open.size(); }

    // After Malformed: what was wrong, in a few words, and the byte offset of the fault.
    std::string_view error() const { return m_error; }
    size_t errorOffset() const { return m_errorOffset; }

  private:
    Piece set(Piece piece, std::string_view text, const char* at);
    bool text(Blanks blanks);
    bool markup();
    Piece startTag();
    Piece endTag();
    Piece malformed(const char* at, std::string_view error);
    bool skipPast(std::string_view terminator);
    bool skipDoctype();
    size_t offsetOf(const char* at) const { return static_cast<size_t>(at - m_begin); }

    const char* m_begin;
    const char* m_at;
    const char* m_end;
    Token m_token;  // filled in place: handing tokens back by value cost more than scanning them
    std::vector<std::string_view> m_open;  // names of the open elements, innermost last
    bool m_closePending = false;           // an empty-element tag still owes its EndTag
    std::string_view m_error;
    size_t m_errorOffset = 0;
};

}  // namespace rg::plist
