#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// A named record of numbers and lists of numbers, kept across runs as the JSON file NAME.json in a
// folder given at construction (the game passes its user data folder).
//
// One running program at a time keeps the record: the store holds an advisory lock on NAME.json.lock
// for its whole life. A store that finds the lock held by another running program reads the record
// as it stands, says once on standard error that this run's progress will not be saved, and never
// writes, renames or removes anything.
//
// The file is read once, at construction. A missing file is an empty record. A file that holds no
// JSON object, is larger than MAX_FILE_BYTES or nests values deeper than JsonReader::MAX_DEPTH is
// damaged: it is renamed aside to NAME.json.damaged-N (the first free N), reported once on standard
// error, and the record starts empty. A file that exists but cannot be read (no permission, a read
// error) is reported and left as it is: the record starts empty and is never written in this run. A
// number too large for a double reads as missing, and the rest of the record stays. Values of other
// kinds found in the file (text, nested objects) are not readable through this class but are kept
// and written back.
//
// Nothing reaches the disk until flush(), which writes the whole record atomically: a temporary file
// of its own in the same folder, created exclusively (never through an existing file or link),
// flushed and synced, then renamed over the old one. A write that dies before the rename leaves the
// previous record in place; temporary files left by a program that died are removed by the next
// store that takes the lock.
class LocalStore {
  public:
    static constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

    // Called by flush() after the temporary file is complete and synced, just before the rename; a
    // test can throw from it to stand for a write interrupted at that point.
    using BeforeRename = std::function<void(const std::filesystem::path& temporary)>;

    // The name becomes a file name: letters, digits, '_', '-' and '.', not starting with '.'; anything
    // else throws std::invalid_argument. The folder is created when missing.
    LocalStore(std::filesystem::path folder, std::string name, BeforeRename beforeRename = {});
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    const std::string& name() const { return name_; }
    std::filesystem::path filePath() const;
    // False when this store may not write the record: another running program holds it, or the file
    // could not be read or set aside. flush() then writes nothing and returns false.
    bool writable() const { return writable_; }

    bool has(std::string_view key) const;
    // The value under key when it is a number; nothing when absent or of another kind.
    std::optional<double> number(std::string_view key) const;
    // The value under key when it is a list of numbers only; nothing otherwise.
    std::optional<std::vector<double>> numberList(std::string_view key) const;
    // The value under key when it is a list: each entry that is a number, and nothing in place of
    // each entry of another kind. Nothing when absent or not a list.
    std::optional<std::vector<std::optional<double>>> listEntries(std::string_view key) const;

    // Non-finite numbers are refused with std::invalid_argument and the record stays unchanged.
    void setNumber(std::string_view key, double value);
    void setNumberList(std::string_view key, const std::vector<double>& values);
    void remove(std::string_view key);

    // Writes the record if it changed since it was read or last written. Returns false when the
    // write failed (reported on standard error; the values stay in memory and a later flush retries)
    // or when the store is not writable.
    bool flush();

  private:
    void lock();
    void removeStaleTemporaries() const;
    void load();
    void setAside(const std::string& reason);
    void refuseWrites(const std::string& reason);
    void writeFile();

    std::filesystem::path folder_;
    std::string name_;
    BeforeRename beforeRename_;
    // The record as read and set (a JSON object; its form stays in the source file).
    struct Record;
    std::unique_ptr<Record> record_;
    bool dirty_ = false;
    bool writable_ = true;
    bool locked_ = false;
    int lockFd_ = -1;
};

} // namespace sys
