#include "game/data/DataLoadError.h"

#include "engine/core/PrintableText.h"

namespace rg {

namespace {

std::string composeMessage(const std::string& file, const std::string& record, const std::string& key,
                           const std::string& problem) {
    std::string message = file;
    if (!record.empty()) message += ", " + record;
    if (!key.empty()) message += ", key \"" + key + "\"";
    // Names and values come from the file itself, which must not be able to forge a log line.
    return printable(message + ": " + problem);
}

}  // namespace

DataLoadError::DataLoadError(std::string file, std::string record, std::string key, std::string problem)
    : std::runtime_error(composeMessage(file, record, key, problem)),
      m_file(std::move(file)),
      m_record(std::move(record)),
      m_key(std::move(key)),
      m_problem(std::move(problem)) {}

}  // namespace rg
