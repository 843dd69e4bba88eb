// InputScriptPlayer: plays an input script (see engine/input/InputScript.h) into a running engine.
// Actions run in the ScriptedInput phase of the first frame at or after their time (seconds of real,
// unscaled time since the engine started). A tap or press on an object path that is missing,
// inactive or not a UI object is reported with its line number and skipped; so are a move or
// release of a named finger that is not down, a press of one that already is, and a script line
// that did not parse. Reports go to the log and to errors(); the app exits non-zero when there are
// any.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/ReferencePixels.h"

namespace rg {

class Engine;

class InputScriptPlayer : public std::enable_shared_from_this<InputScriptPlayer> {
  public:
    // Room for a recorded mission of an hour or more with a finger or the mouse moving every frame.
    inline static constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;

    // Reads and parses the file. Unreadable files and bad lines become errors at once (logged as
    // "FILE:LINE: message"); the good lines still play.
    static std::shared_ptr<InputScriptPlayer> load(const std::filesystem::path& file);
    // The same for a script already in memory; `sourceName` prefixes the reports.
    static std::shared_ptr<InputScriptPlayer> fromText(std::string_view text, std::string sourceName);

    // Plays on `engine` from its next frame; the engine's hook keeps the player alive.
    void attach(Engine& engine);

    // Performs every action due at `now` (real seconds); attach() calls this each frame.
    void runDue(double now);

    bool finished() const { return next_ >= script_.actions.size(); }
    bool failed() const { return !errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }

  private:
    InputScriptPlayer(InputScript script, std::string sourceName);
    void report(int line, const std::string& message);
    void perform(const InputAction& action);

    void pressFinger(const InputAction& action);
    // The injector's id of the finger named so, while it is down; 0 otherwise.
    int fingerDown(const std::string& name) const;

    InputScript script_;
    std::string source_;
    std::size_t next_ = 0;
    std::vector<std::string> errors_;
    std::vector<std::pair<std::string, int>> fingers_;  // names given to pressed fingers
};

}  // namespace rg
