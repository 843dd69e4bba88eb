/*
 * Turns script text into a time-sorted list of actions plus an error for each bad line, and turns
 * a single action back into a line of the same grammar. Parsing cuts the text into lines, reads a
 * time from each through a LineReader, and lets the verb choose how the remaining words are read.
 * Parsers consume the reader from left to right, so the order of their calls is the grammar, and
 * an empty message from them means success. Formatting mirrors parsing: a word or optional
 * duration changed on one side must change on the other, or written scripts no longer read back.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace rg {

namespace {

// Reads one line's words, quoted paths included, with a clear message for the first thing wrong.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}

    bool atEnd() {
        skipSpace();
        // A '#' counts as the end of the line, so "0.5 tap 10,20 # jump" leaves nothing after the
        // point. Inside quotes it is ordinary text, because quoted() does not look for it.
        return pos_ >= text_.size() || text_[pos_] == '#';
    }

    // Returns an empty view when nothing is left, leaving the caller to reject it: a missing
    // number or point then fails in its parser like a misspelt one. The view points into the line,
    // so whatever outlives the line has to be copied.
    std::string_view word() {
        skipSpace();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isSpace(text_[pos_]) && text_[pos_] != '#') ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // Looks without consuming the quote. Ask this before calling quoted(), which steps over one
    // character without checking what it is.
    bool nextIsQuote() {
        skipSpace();
        return pos_ < text_.size() && text_[pos_] == '"';
    }

    // A quoted string; empty optional when the closing quote is missing.
    std::optional<std::string> quoted() {
        skipSpace();
        // Built as a new string rather than a view, since dropping the escaping backslashes makes
        // the result differ from the text in the line.
        std::string out;
        ++pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (c == '\\' && pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\\')) {
                out += text_[pos_++];
            } else {
                out += c;
            }
        }
        return std::nullopt;
    }

  private:
    // Counting '\r' as space lets files with CRLF line ends parse, since lines are cut at '\n'
    // alone.
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
    void skipSpace() {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Accepts a word only if the whole of it is a finite number. from_chars ignores the locale, so the
// decimal sign is a point everywhere.
std::optional<double> parseNumber(std::string_view s) {
    double value = 0.0;
    const char* end = s.data() + s.size();
    if (!s.empty() && s.front() == '+') return std::nullopt;
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // from_chars stops at the first character it can't use and still reports success, so "1.5s" is
    // caught by ptr falling short of the end. It also reads "inf" and "nan", which the finite
    // check turns away; the range checks and the sort by time rely on that.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Serves both times and durations, so both lie from 0 to kMaxScriptSeconds inclusive.
std::optional<double> parseSeconds(std::string_view s) {
    const auto value = parseNumber(s);
    if (!value || *value < 0.0 || *value > kMaxScriptSeconds) return std::nullopt;
    return value;
}

std::optional<glm::dvec2> parsePoint(std::string_view s) {
    const std::size_t comma = s.find(',');
    // The split is at the first comma and each half must be a complete number. "1,2,3" fails
    // because its second half is "2,3", and "10, 20" fails because the space ends the word after
    // the comma.
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = parseNumber(s.substr(0, comma));
    const auto y = parseNumber(s.substr(comma + 1));
    constexpr double kLimit = 1.0e6;  // far outside any screen
    if (!x || !y || std::abs(*x) > kLimit || std::abs(*y) > kLimit) return std::nullopt;
    return glm::dvec2(*x, *y);
}

std::optional<MouseButton> mouseButtonFromName(std::string_view name) {
    if (name == "left") return MouseButton::Left;
    if (name == "right") return MouseButton::Right;
    if (name == "middle") return MouseButton::Middle;
    return std::nullopt;
}

std::string_view mouseButtonName(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return "left";
        case MouseButton::Right:
            return "right";
        case MouseButton::Middle:
            return "middle";
    }
    return "left";
}

bool validFingerName(std::string_view name) {
    if (name.empty() || name.size() > kMaxFingerNameLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// Cuts the quoted text at 64 characters so that one long bad word can't swamp the error message.
std::string quote(std::string_view s) {
    std::string out(1, '\'');
    out.append(s.substr(0, 64));
    out.push_back('\'');
    return out;
}

// A named finger's press (at a point or an object), move or release.
std::string parseFinger(std::string_view verb, LineReader& reader, InputAction& action) {
    const std::string_view name = reader.word();
    if (!validFingerName(name)) {
        return "bad finger name " + quote(name) + " (expected up to " + std::to_string(kMaxFingerNameLength) +
               " letters, digits, '_' or '-')";
    }
    // Copied, because the name is a view into the script text and the action may outlive that.
    action.finger = std::string(name);
    // A release takes no point or duration. Words after the name are left unread for parseAction
    // to report as unexpected text.
    if (verb == "release") {
        action.kind = InputActionKind::FingerUp;
        return {};
    }
    // Only a press may name an object. A quoted path after "move" goes on to the point parser and
    // is reported as a bad point.
    if (verb == "press" && reader.nextIsQuote()) {
        auto path = reader.quoted();
        if (!path) return "missing closing quote in object path";
        if (path->empty()) return "empty object path";
        action.path = std::move(*path);
    } else {
        const std::string_view where = reader.word();
        const auto point = parsePoint(where);
        if (!point)
            return "bad point " + quote(where) + " (expected x,y" +
                   (verb == "press" ? " or a quoted path)" : ")");
        (verb == "press" ? action.from : action.to) = *point;
    }
    action.kind = verb == "press" ? InputActionKind::FingerDown : InputActionKind::FingerMove;
    if (!reader.atEnd()) {
        const std::string_view d = reader.word();
        const auto duration = parseSeconds(d);
        if (!duration) return "bad " + std::string(verb) + " duration " + quote(d) + " (expected seconds)";
        action.duration = *duration;
        // Records that a duration was written, which its value can't show: "press a 10,20 0" lifts
        // by itself, while "press a 10,20" stays down until released. For a move the duration is
        // travel time, so it lifts nothing.
        action.lifts = action.kind == InputActionKind::FingerDown;
    }
    return {};
}

// The mouse pointer moved to a point, or one of its buttons held there.
std::string parseMouse(LineReader& reader, InputAction& action) {
    const std::string_view what = reader.word();
    // Button names and "by" are tried before a point, so a word that is none of them gets the
    // message listing every form.
    if (const auto button = mouseButtonFromName(what)) {
        action.kind = InputActionKind::MouseButtonHold;
        action.button = *button;
        if (!reader.atEnd()) {
            const std::string_view d = reader.word();
            const auto duration = parseSeconds(d);
            if (!duration) return "bad mouse button duration " + quote(d) + " (expected seconds)";
            action.duration = *duration;
        }
        return {};
    }
    if (what == "by") {
        const std::string_view by = reader.word();
        const auto distance = parsePoint(by);
        if (!distance) return "bad mouse motion " + quote(by) + " (expected dx,dy)";
        action.kind = InputActionKind::MouseMotion;
        action.to = *distance;
        return {};
    }
    const auto point = parsePoint(what);
    if (!point)
        return "bad mouse point or button " + quote(what) +
               " (expected x,y, by dx,dy, left, right or middle)";
    action.kind = InputActionKind::MouseMove;
    action.to = *point;
    return {};
}

// Fills `action` from the words after the time; returns an error message or an empty string.
std::string parseAction(LineReader& reader, InputAction& action) {
    const std::string_view verb = reader.word();
    if (verb == "tap") {
        if (reader.nextIsQuote()) {
            auto path = reader.quoted();
            if (!path) return "missing closing quote in object path";
            if (path->empty()) return "empty object path";
            action.kind = InputActionKind::TapObject;
            action.path = std::move(*path);
        } else {
            const std::string_view where = reader.word();
            if (where.empty()) return "tap needs a quoted object path or a point x,y";
            const auto point = parsePoint(where);
            if (!point) return "bad point " + quote(where) + " (expected x,y)";
            action.kind = InputActionKind::TapPoint;
            action.from = *point;
        }
    } else if (verb == "drag") {
        // Declarators are evaluated in order, so a, b and d are the first, second and third words.
        // Missing ones come back empty and fail below, where the checks report the leftmost
        // mistake first.
        const std::string_view a = reader.word(), b = reader.word(), d = reader.word();
        const auto from = parsePoint(a), to = parsePoint(b);
        if (!from) return "bad start point " + quote(a) + " (expected x,y)";
        if (!to) return "bad end point " + quote(b) + " (expected x,y)";
        const auto duration = parseSeconds(d);
        if (!duration) return "bad drag duration " + quote(d) + " (expected seconds)";
        action.kind = InputActionKind::Drag;
        action.from = *from;
        action.to = *to;
        action.duration = *duration;
    } else if (verb == "key") {
        const std::string_view name = reader.word();
        const auto key = keyFromName(name);
        if (!key) return "unknown key " + quote(name);
        action.kind = InputActionKind::KeyPress;
        action.key = *key;
        if (!reader.atEnd()) {
            const std::string_view d = reader.word();
            const auto duration = parseSeconds(d);
            if (!duration) return "bad key hold duration " + quote(d) + " (expected seconds)";
            // The duration alone separates a hold from a press, so "key <name> 0" is still a
            // KeyHold.
            action.kind = InputActionKind::KeyHold;
            action.duration = *duration;
        }
    } else if (verb == "press" || verb == "move" || verb == "release") {
        if (std::string error = parseFinger(verb, reader, action); !error.empty()) return error;
    } else if (verb == "mouse") {
        if (std::string error = parseMouse(reader, action); !error.empty()) return error;
    } else if (verb == "hold") {
        const std::string_view count = reader.word(), unit = reader.word(), d = reader.word();
        const auto fingers = parseNumber(count);
        // The count is read as a double, so "2.0" passes and "2.5" fails the floor test. The range
        // is checked before the cast to int below, which would be undefined for a value too large
        // for an int.
        if (!fingers || *fingers != std::floor(*fingers) || *fingers < 1 || *fingers > kMaxScriptFingers) {
            return "bad finger count " + quote(count) + " (expected 1 to " +
                   std::to_string(kMaxScriptFingers) + ")";
        }
        if (unit != "fingers" && unit != "finger") return "expected 'fingers' after the count";
        const auto duration = parseSeconds(d);
        if (!duration) return "bad hold duration " + quote(d) + " (expected seconds)";
        action.kind = InputActionKind::Hold;
        action.fingers = static_cast<int>(*fingers);
        action.duration = *duration;
    } else if (verb.empty()) {
        return "missing action after the time";
    } else {
        return "unknown action " + quote(verb) +
               " (expected tap, drag, key, hold, press, move, release or mouse)";
    }
    // The one check for leftover words, shared by all verbs. The branches above can stop reading
    // once they have what they need.
    if (!reader.atEnd()) return "unexpected text " + quote(reader.word()) + " after the action";
    return {};
}

// The shortest text that reads back as exactly this number.
template <class T>
void appendNumber(std::string& out, T value) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough. It may use an
    // exponent, such as 1e+06 for a million, which parseNumber reads back.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc() ? end : buffer);
}

void appendPoint(std::string& out, glm::dvec2 p) {
    out += ' ';
    appendNumber(out, p.x);
    out += ',';
    appendNumber(out, p.y);
}

void appendSeconds(std::string& out, double seconds) {
    out += ' ';
    appendNumber(out, seconds);
}

void appendPath(std::string& out, std::string_view path) {
    out += " \"";
    for (const char c : path) {
        // The inverse of quoted(): escaping both characters brings a path holding quotes or
        // backslashes back unchanged. The path a"b is written as "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string formatInputAction(const InputAction& a) {
    std::string out;
    // The time starts the line without a leading space; each later part brings its own.
    appendNumber(out, a.time);
    switch (a.kind) {
        case InputActionKind::TapObject:
            out += " tap";
            appendPath(out, a.path);
            break;
        case InputActionKind::TapPoint:
            out += " tap";
            appendPoint(out, a.from);
            break;
        case InputActionKind::Drag:
            out += " drag";
            appendPoint(out, a.from);
            appendPoint(out, a.to);
            appendSeconds(out, a.duration);
            break;
        case InputActionKind::KeyPress:
        case InputActionKind::KeyHold:
            out += " key ";
            out += keyName(a.key);
            // Written even when it is 0, because without a duration the line would read back as a
            // KeyPress.
            if (a.kind == InputActionKind::KeyHold) appendSeconds(out, a.duration);
            break;
        case InputActionKind::Hold:
            out += " hold " + std::to_string(a.fingers) + (a.fingers == 1 ? " finger" : " fingers");
            appendSeconds(out, a.duration);
            break;
        case InputActionKind::FingerDown:
            out += " press " + a.finger;
            if (a.path.empty()) {
                appendPoint(out, a.from);
            } else {
                appendPath(out, a.path);
            }
            // Decided by lifts and not by the duration being nonzero: leaving out a 0 here would
            // turn a finger that lifts at once into one that stays down.
            if (a.lifts) appendSeconds(out, a.duration);
            break;
        case InputActionKind::FingerMove:
            out += " move " + a.finger;
            appendPoint(out, a.to);
            if (a.duration != 0.0) appendSeconds(out, a.duration);
            break;
        case InputActionKind::FingerUp:
            out += " release " + a.finger;
            break;
        case InputActionKind::MouseMove:
            out += " mouse";
            appendPoint(out, a.to);
            break;
        case InputActionKind::MouseMotion:
            out += " mouse by";
            appendPoint(out, a.to);
            break;
        case InputActionKind::MouseButtonHold:
            out += " mouse ";
            out += mouseButtonName(a.button);
            if (a.duration != 0.0) appendSeconds(out, a.duration);
            break;
    }
    return out;
}

InputScript parseInputScript(std::string_view text) {
    InputScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // The last line may lack a newline; find then gives npos, which min brings back to the
        // text's size. For "a\nb" the ends are 1 and 3, start becomes 2 and then 4, and 4 is past
        // the size, ending the loop. Text ending in a newline gives one more empty line, skipped
        // as blank.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before anything can skip the line, so blank, comment and rejected lines still
        // keep the numbers in step with the text.
        ++lineNumber;
        if (line.size() > kMaxScriptLineLength) {
            script.errors.push_back(
                {lineNumber, "line longer than " + std::to_string(kMaxScriptLineLength) + " characters"});
            continue;
        }
        LineReader reader(line);
        if (reader.atEnd()) continue;
        InputAction action;
        action.line = lineNumber;
        const std::string_view timeWord = reader.word();
        const auto time = parseSeconds(timeWord);
        if (!time) {
            script.errors.push_back({lineNumber, "bad time " + quote(timeWord) + " (expected seconds)"});
            // A bad line is dropped whole and parsing goes on, so one pass reports the first
            // mistake of every bad line while the good ones still give actions.
            continue;
        }
        action.time = *time;
        std::string error = parseAction(reader, action);
        if (!error.empty()) {
            script.errors.push_back({lineNumber, std::move(error)});
            continue;
        }
        script.actions.push_back(std::move(action));
    }
    // Lines may be written in any order. The sort must be stable because actions at the same time
    // depend on their written order: InputRecorder gives all actions of a frame one time, and a
    // mouse move has to stay ahead of the button pressed at its end.
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const InputAction& a, const InputAction& b) { return a.time < b.time; });
    return script;
}

}  // namespace rg
