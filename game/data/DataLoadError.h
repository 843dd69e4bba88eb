// DataLoadError: a fault of a data file, naming the file, the record, the key and what was expected.
#pragma once

#include <stdexcept>
#include <string>

namespace rg {

// Thrown by the readers of the data layer and caught where a load or an accessor starts, so it
// never reaches a frame-loop hook. The message has its control characters escaped (see
// PrintableText.h) and reads, for example:
//   StaticData.plist, Weapons/allWeapons[3] "M107", key "reloadTime": expected a decimal number
//   as text, found an integer
class DataLoadError : public std::runtime_error {
  public:
    // file: the file's name; record: where in the file (may be empty for the file as a whole);
    // key: the key at fault (may be empty); problem: what was wrong or expected.
    DataLoadError(std::string file, std::string record, std::string key, std::string problem);

    const std::string& file() const { return m_file; }
    const std::string& record() const { return m_record; }
    const std::string& key() const { return m_key; }
    const std::string& problem() const { return m_problem; }

  private:
    std::string m_file;
    std::string m_record;
    std::string m_key;
    std::string m_problem;
};

}  // namespace rg
