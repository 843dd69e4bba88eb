/*
 * Turns the process arguments into AppOptions by way of the CLI11 parser. CommandLine::parse
 * builds the parser and lets addOptions, with addWindowOptions as its last step, bind flags to
 * fields of one options object. The values are written only later, when the parser runs over the
 * arguments, so that object must outlive the parser. Small validators and text readers refuse bad
 * values on the way, and rules between options are checked once all of them have been read. Help,
 * version and errors end in an exit code, while a plain success leaves it unset.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/core/PrintableText.h"

namespace rg {

namespace {

// The longest side a window may have: what the GLES 3 GPUs we run on all hold as a framebuffer.
// Beyond it a frame costs gigabytes and seconds (16384 x 16384 is 2 GB with its depth buffer).
constexpr int kMaxWindowSide = 8192;

// Game times: NaN would never compare as reached, and infinity never comes.
CLI::Validator seconds(bool zeroAllowed) {
    // An empty string from the lambda accepts the value; anything else is the refusal message. The
    // second argument is the type text shown in the help.
    return CLI::Validator(
        [zeroAllowed](std::string& text) -> std::string {
            char* end = nullptr;
            // strtod stops at the first character it cannot use, so end has to reach the end of
            // the text: "2.5" and "1e3" pass, "5s" stops at the s and is refused. It also reads
            // "nan" and "inf" as numbers, and turns "1e999" into infinity, which is why isfinite
            // is asked as well.
            const double value = std::strtod(text.c_str(), &end);
            const bool number = !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
            if (number && (zeroAllowed ? value >= 0.0 : value > 0.0)) return {};
            return std::string("expected a number of seconds, ") + (zeroAllowed ? "0 or more" : "above 0") +
                   ", got '" + text + "'";
        },
        zeroAllowed ? "SECONDS>=0" : "SECONDS>0");
}

// An empty name would mean the working folder, where nothing of the game belongs.
const CLI::Validator kNonEmptyPath(
    [](std::string& text) -> std::string { return text.empty() ? "expected a path, got an empty one" : ""; },
    "PATH");

// A seed is any whole number that fits 64 bits, written in decimal digits alone.
std::optional<std::uint64_t> parseSeed(std::string_view digits) {
    std::uint64_t value = 0;
    // from_chars skips no spaces and takes no plus sign, and for an unsigned type no minus either.
    // "12x" leaves end at the x, and 18446744073709551616, one above the largest value, sets ec to
    // out of range; both give nullopt.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// One side of the window, from 1 to kMaxWindowSide, or nullopt. Empty text needs no test of its
// own, because from_chars reports it as an invalid argument; "-5" is read as a number and then
// fails the lower bound.
std::optional<int> windowSide(std::string_view digits) {
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || value < 1 || value > kMaxWindowSide) {
        return std::nullopt;
    }
    return value;
}

// "L,T,R,B": four whole numbers of window pixels, each 0 to the largest window side.
std::optional<ScreenInsets> parseInsets(std::string_view text) {
    int sides[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // The first three pieces end at the next comma and the fourth takes all that is left.
        // "1,2,3" therefore fails for want of a third comma, and "1,2,3,4,5" fails because the
        // fourth piece is "4,5", where the number ends before the text does.
        const std::size_t comma = i < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const std::string_view digits = text.substr(0, comma);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), sides[i]);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || sides[i] < 0 ||
            sides[i] > kMaxWindowSide) {
            return std::nullopt;
        }
        // The last piece has no comma after it, so comma + 1 would be one past the size, and
        // removing more than the view holds is undefined behaviour. The min keeps it at the size.
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return ScreenInsets{sides[0], sides[1], sides[2], sides[3]};
}

// The densest displays made have about 800 dots per inch; 2000 leaves room and refuses typos.
constexpr double kMaxDpi = 2000.0;

// The window, rendering and picture flags. --screenshot and --at pair up in the order given.
void addWindowOptions(CLI::App& app, AppOptions& o) {
    app.add_option_function<std::string>(
           "--window",
           [&o](const std::string& size) {
               // The text is split at the first x of either case: "1280x720" gives 1280 and 720.
               // In "1280x720x2" the height is read from "720x2" and refused, and without an x
               // both sides stay empty.
               const std::size_t x = size.find_first_of("xX");
               const auto w =
                   x == std::string::npos ? std::nullopt : windowSide(std::string_view(size).substr(0, x));
               const auto h =
                   x == std::string::npos ? std::nullopt : windowSide(std::string_view(size).substr(x + 1));
               if (!w || !h) {
                   throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT in pixels, each 1 to " +
                                                              std::to_string(kMaxWindowSide) +
                                                              ", e.g. 1280x720, got '" + size + "'");
               }
               // Both fields are set only after both sides have passed, so a bad height never
               // leaves a new width beside the old height.
               o.windowWidth = *w;
               o.windowHeight = *h;
           },
           "Window size in pixels, WIDTHxHEIGHT, each side up to " + std::to_string(kMaxWindowSide) +
               " (default 1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    app.add_option_function<std::string>(
           "--safe-insets",
           [&o](const std::string& text) {
               const auto insets = parseInsets(text);
               if (!insets) {
                   throw CLI::ValidationError("--safe-insets", "expected LEFT,TOP,RIGHT,BOTTOM in window pixels, "
                                                               "each 0 to " + std::to_string(kMaxWindowSide) +
                                                               ", e.g. 90,0,0,0, got '" + printable(text) + "'");
               }
               o.safeInsets = *insets;
           },
           "Window pixels of each side the UI keeps clear, LEFT,TOP,RIGHT,BOTTOM (a simulated notch)")
        ->type_name("L,T,R,B");
    app.add_option_function<std::string>(
           "--dpi",
           [&o](const std::string& text) {
               char* end = nullptr;
               // Fractions such as 96.5 are accepted, but text after the number is not.
               const double dpi = std::strtod(text.c_str(), &end);
               // NaN fails both comparisons, so it is refused with the rest.
               if (text.empty() || end != text.c_str() + text.size() || !(dpi >= 1.0 && dpi <= kMaxDpi)) {
                   throw CLI::ValidationError("--dpi", "expected dots per inch, 1 to 2000, got '" + text + "'");
               }
               o.dpi = static_cast<float>(dpi);
           },
           "The display's dots per inch, instead of what it reports (sizes the touch targets)")
        ->type_name("DPI");
    app.add_flag("--no-render", o.noRender, "Draw nothing (no window, no GL context)");
    // The parser keeps references to these vectors and fills them after this function has
    // returned. The shared pointers captured by the callback below keep them alive for as long as
    // the parser exists.
    auto files = std::make_shared<std::vector<std::string>>();
    auto times = std::make_shared<std::vector<double>>();
    // expected(1) takes one value for each time the flag is given, and TakeAll gathers the repeats
    // in order instead of refusing them. The pairing below depends on that order.
    app.add_option("--screenshot", *files, "Write the frame as a PNG; pair each with --at (repeatable)")
        ->check(kNonEmptyPath)
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--at", *times, "Game time in seconds of the matching --screenshot")
        ->check(seconds(true))
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option_function<std::string>(
           "--frames-dir", [&o](const std::string& d) { o.framesDir = d; },
           "Write a numbered PNG sequence here")
        ->check(kNonEmptyPath);
    // The option is kept so the callback can ask whether it was given; the value cannot tell,
    // since --every 1 equals the default.
    auto every = app.add_option("--every", o.frameEvery, "Game seconds between sequence frames (default 1)")
                     ->check(seconds(false));
    app.add_option("--lose-gl-context-at", o.loseContextAt,
                   "Take the OpenGL ES context away at this game time and give a new one, as Android may "
                   "(repeatable): every GPU resource is made again")
        ->check(seconds(true))
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    // Runs after the options are read, so the flags may come in any order. Files a.png and b.png
    // with times 2 and 5 become the pairs (a.png, 2) and (b.png, 5), whether or not each --at
    // directly follows its file. A throw from here reaches parse like any other bad argument.
    app.callback([&o, files, times, every] {
        if (files->size() != times->size()) {
            throw CLI::ValidationError("--screenshot", "each --screenshot FILE needs one --at SECONDS (got " +
                                                           std::to_string(files->size()) + " files and " +
                                                           std::to_string(times->size()) + " times)");
        }
        if (every->count() > 0 && !o.framesDir) throw CLI::ValidationError("--every", "needs --frames-dir");
        for (std::size_t i = 0; i < files->size(); ++i) o.screenshots.push_back({(*files)[i], (*times)[i]});
    });
}

// Every flag of the executable, each writing straight into the options. Modules add theirs here.
void addOptions(CLI::App& app, AppOptions& o) {
    app.add_flag("--headless", o.headless, "Run without a window: fixed 1/60 s frames, as fast as possible");
    // Optional fields are set through a function, so a flag that is not given leaves them empty
    // and Application can tell that from a given 0.
    app.add_option_function<double>(
           "--seconds", [&o](double s) { o.seconds = s; }, "Quit after this many seconds of game time")
        ->check(seconds(true));
    app.add_option_function<std::string>(
           "--data", [&o](const std::string& d) { o.dataDir = d; }, "Shipped-data folder (default: content/)")
        ->check(kNonEmptyPath);
    app.add_option_function<std::string>(
           "--save-dir", [&o](const std::string& d) { o.saveDir = d; },
           "Persistent-data folder (default: $XDG_DATA_HOME/railguard)")
        ->check(kNonEmptyPath);
    // Only an empty path is refused here. Whether the target can be written as a file is looked at
    // by Application before anything runs.
    app.add_option_function<std::string>(
           "--log-file", [&o](const std::string& f) { o.logFile = f; }, "Also write the log to this file")
        ->check(kNonEmptyPath);
    // The name is not checked while parsing; Application::run returns 1 when the engine does not
    // accept it.
    app.add_option_function<std::string>(
        "--scene", [&o](const std::string& s) { o.scene = s; },
        "Start in this scene instead of build position 0");
    // The times may come in any order, as Application::run sorts them.
    app.add_option("--dump-scene-at", o.dumpSceneAt, "Print the scene tree at this game time (repeatable)")
        ->check(seconds(true))
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_flag(
        "--check-data", o.checkData,
        "Load the shipped data and the saved-state template, print a summary and quit (1 on a fault)");
    app.add_option_function<std::string>(
           "--input-script", [&o](const std::string& f) { o.inputScript = f; },
           "Play the taps, drags and keys of this script (points in 1920x1080 reference pixels); "
           "bad lines and missing tap targets make the run exit 1")
        ->check(kNonEmptyPath);
    app.add_option_function<std::string>(
           "--record", [&o](const std::string& f) { o.record = f; },
           "Write every input of the run (taps, drags, fingers, keys, mouse) to this file as an input "
           "script, at the end of the run and every few seconds while it runs")
        ->check(kNonEmptyPath);
    // Taken as text so that parseSeed alone decides what counts as a number.
    app.add_option_function<std::string>(
           "--seed",
           [&o](const std::string& text) {
               const auto seed = parseSeed(text);
               if (!seed) {
                   throw CLI::ValidationError(
                       "--seed",
                       "expected a whole number from 0 to 18446744073709551615, got '" + text + "'");
               }
               o.seed = *seed;
           },
           "Seed every random choice with this number, so a recorded run replays the same (default: "
           "from the clock; the log names the seed in use)")
        ->type_name("N");
    CLI::Option* autoplay =
        app.add_flag("--autoplay", o.autoplay,
                     "Let the game play itself, through the same taps and drags a player gives: consent, "
                     "missions, aiming and firing, the end menus, round and round");
    // Refused unless --autoplay is given too, and the two names must match exactly, case included.
    // Left out, the field keeps its default, "bot".
    app.add_option("--autoplay-skill", o.autoplaySkill,
                   "Who plays with --autoplay: 'bot' (the default: sees every target and reacts at once) "
                   "or 'human' (sees only the screen, reacts in about 300 ms, turns at a hand's speed)")
        ->check(CLI::IsMember({"bot", "human"}))
        ->needs(autoplay)
        ->type_name("SKILL");
    app.add_flag("--stats", o.stats,
                 "At exit, print the frame count, the median, 99th-percentile and worst frame times, the "
                 "worst frame with and without a scene load, the worst frame's phases and the peak memory "
                 "as 'stats:' lines");
    addWindowOptions(app, o);
}
}  // namespace

const char* CommandLine::version() {
    return "railguard 0.1.0";
}

ParsedCommandLine CommandLine::parse(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    // Declared before the parser, which holds references into its options, and so destroyed after
    // it.
    ParsedCommandLine parsed;
    CLI::App app("Railguard: guard the train from the dinosaurs.", "railguard");
    app.set_version_flag("--version", version());
    addOptions(app, parsed.options);
    try {
        // Help and version requests arrive as exceptions derived from ParseError, so their
        // handlers must stand before the general one, or they would be reported as errors with
        // code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        parsed.exitCode = 0;
    } catch (const CLI::CallForVersion&) {
        out << version() << '\n';
        parsed.exitCode = 0;
    } catch (const CLI::ParseError& e) {
        // The message quotes the arguments, which must not reach the terminal as control codes.
        err << "railguard: " << printable(e.what()) << "\nRun 'railguard --help' for the options.\n";
        parsed.exitCode = 2;
    }
    // After an error the options may be partly filled, so the caller has to look at exitCode
    // before using them.
    return parsed;
}

}  // namespace rg
