#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// A named record of numbers and lists of numbers, kept across runs as the JSON file NAME.json in a
// folder given at construction (the game passes its user data folder).
//
// The file is read once, at construction. A missing file is an empty record. A file that cannot be
// read or does not hold a JSON object is renamed aside to NAME.json.damaged-N (the first free N),
// reported once on standard error, and the record starts empty. Values of other kinds found in the
// file (text, nested objects) are not readable through this class but are kept and written back.
//
// Nothing reaches the disk until flush(), which writes the whole record atomically: a temporary file
// in the same folder, flushed and synced, then renamed over the old one. A write that dies before the
// rename leaves the previous record in place.
class LocalStore {
  public:
    // Called by flush() after the temporary file is complete and synced, just before the rename; a
    // test can throw from it to stand for a write interrupted at that point.
    using BeforeRename = std::function<void(const std::filesystem::path& temporary)>;

    // The name becomes a file name: letters, digits, '_', '-' and '.', not starting with '.'; anything
    // else throws std::invalid_argument.
    LocalStore(std::filesystem::path folder, std::string name, BeforeRename beforeRename = {});

    const std::string& name() const { return name_; }
    std::filesystem::path filePath() const;

    bool has(std::string_view key) const;
    // The value under key when it is a number; nothing when absent or of another kind.
    std::optional<double> number(std::string_view key) const;
    // The value under key when it is a list of numbers only; nothing otherwise.
    std::optional<std::vector<double>> numberList(std::string_view key) const;

    // Non-finite numbers are refused with std::invalid_argument and the record stays unchanged.
    void setNumber(std::string_view key, double value);
    void setNumberList(std::string_view key, const std::vector<double>& values);
    void remove(std::string_view key);

    // Writes the record if it changed since it was read or last written. Returns false, after a report
    // on standard error, when the write failed; the values stay in memory and a later flush retries.
    bool flush();

  private:
    void load();
    void setAside(const std::string& reason);
    void writeFile();

    std::filesystem::path folder_;
    std::string name_;
    BeforeRename beforeRename_;
    nlohmann::json record_ = nlohmann::json::object();
    bool dirty_ = false;
};

} // namespace sys
