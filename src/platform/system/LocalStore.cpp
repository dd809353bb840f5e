/*
 * Keeps one JSON object in memory and saves it as a file that is replaced whole. The constructor
 * takes a lock, sweeps up old temporary files and loads the record; the getters and setters then
 * work on memory alone, with setters marking the store dirty, and flush() writes it out. Two flags
 * steer this: locked_ permits the sweep, while writable_ is cleared when the file on disk must not
 * be replaced, after which reading and changing values still work but flush() refuses. Damaged
 * content is moved aside, whereas a file that merely cannot be read stays where it is.
 */
#include "platform/system/LocalStore.h"

#include "platform/system/JsonReader.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {
namespace {

// Slashes are not among the accepted characters and a leading dot is refused, so the name cannot
// lead out of the folder or make a hidden file.
bool validName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (unsigned char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Below 9.0e15 a double holds each whole number exactly (the limit lies under 2 to the power 53),
// so the cast loses nothing. 3.0 becomes 3, while 0.5 and 1e20 stay doubles.
nlohmann::json numberJson(double v) {
    // Whole numbers are kept as integers, so the file reads naturally ("3", not "3.0").
    if (v == std::floor(v) && std::fabs(v) < 9.0e15) return nlohmann::json(static_cast<std::int64_t>(v));
    return nlohmann::json(v);
}

std::string errnoText() {
    return std::strerror(errno);
}

// Closes a POSIX descriptor on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

struct LocalStore::Record {
    // Starts as an empty object, not null, so lookups work when load() finds nothing to read.
    nlohmann::json json = nlohmann::json::object();
};

LocalStore::LocalStore(std::filesystem::path folder, std::string name, BeforeRename beforeRename)
    : folder_(std::move(folder)), name_(std::move(name)), beforeRename_(std::move(beforeRename)),
      record_(std::make_unique<Record>()) {
    // The name is checked before any path is built from it or any file is opened.
    if (!validName(name_)) throw std::invalid_argument("LocalStore: unusable record name \"" + name_ + "\"");
    lock();
    // Without the lock, a temporary file might belong to another program that is writing it right
    // now. Loading goes ahead in either case, so the values can still be read.
    if (locked_) removeStaleTemporaries();
    load();
}

LocalStore::~LocalStore() {
    if (lockFd_ >= 0) ::close(lockFd_); // releases the lock; the lock file stays for the next run
}

std::filesystem::path LocalStore::filePath() const {
    return folder_ / (name_ + ".json");
}

void LocalStore::lock() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const auto path = folder_ / (name_ + ".json.lock");
    lockFd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Without a lock file (a folder that cannot be written, a link planted in its place) the store
    // goes on unlocked: each write still replaces the record whole, so it is never torn.
    if (lockFd_ < 0) return;
    // LOCK_NB makes this return at once instead of waiting for the other holder. The lock lasts as
    // long as lockFd_ stays open, so the descriptor is kept until the destructor.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
        locked_ = true;
        return;
    }
    if (errno == EWOULDBLOCK) refuseWrites("is kept by another running program");
    // Other errors: a file system without locks; as above, go on unlocked.
}

void LocalStore::removeStaleTemporaries() const {
    // Only the holder of the lock writes, so any temporary file found now was left by a program
    // that died while writing.
    const std::string prefix = name_ + ".json.tmp";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->path().filename().string().starts_with(prefix)) continue;
        std::error_code ignored;
        std::filesystem::remove(it->path(), ignored); // a link is removed, never followed
    }
}

void LocalStore::load() {
    const auto path = filePath();
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    // Tested before ec, because a missing file may set ec as well. No record yet is the normal
    // first run: the store stays empty and writable.
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (ec) {
        refuseWrites("cannot be inspected (" + ec.message() + "); it is left as it is");
        return;
    }
    if (!std::filesystem::is_regular_file(status)) {
        setAside("it is not a regular file");
        return;
    }
    Descriptor file;
    // The path may have changed since the check above. O_NONBLOCK keeps the open from hanging if a
    // pipe now stands there, and the fstat below judges the file actually opened.
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0) {
        // A file that vanished in between counts as no record. Other failures say nothing about
        // the content, which may be good, so writing is barred instead of replacing it.
        if (errno != ENOENT) refuseWrites("cannot be read (" + errnoText() + "); it is left as it is");
        return;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        refuseWrites("cannot be read (" + errnoText() + "); it is left as it is");
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        setAside("it is not a regular file");
        return;
    }
    const std::string tooLarge = "it is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
    if (std::size_t(info.st_size) > MAX_FILE_BYTES) {
        setAside(tooLarge);
        return;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            refuseWrites("cannot be read (" + errnoText() + "); it is left as it is");
            return;
        }
        if (n == 0) break;
        // The file can grow after its size was taken, so the bound is checked again on what is
        // really read.
        if (text.size() + std::size_t(n) > MAX_FILE_BYTES) {
            setAside(tooLarge);
            return;
        }
        text.append(buffer, std::size_t(n));
    }
    nlohmann::json parsed;
    try {
        parsed = JsonReader::parse(text);
    } catch (const JsonReader::Error& e) {
        setAside(std::string("it is not valid JSON: ") + e.what());
        return;
    }
    if (!parsed.is_object()) {
        setAside("it does not hold a JSON object");
        return;
    }
    // Reached only when every check has passed; each earlier return leaves the empty object in
    // place.
    record_->json = std::move(parsed);
}

// Renames the damaged record to the first free name, ".damaged-1", then ".damaged-2" and so on.
// The record's own name is then free, so the store stays writable and the next flush() creates a
// new file. If the rename fails, writing is barred, since a flush would replace the damaged
// original.
void LocalStore::setAside(const std::string& reason) {
    const auto path = filePath();
    // Another program may hold the record, so its file is not moved from here.
    if (!writable_) {
        std::cerr << "LocalStore: the record " << path << " is damaged (" << reason
                  << "); it is left as it is, and this run starts empty\n";
        return;
    }
    // No bound short of the file system's own: a damaged copy is never overwritten.
    constexpr int MAX_COPIES = 1'000'000;
    std::error_code ec;
    for (int n = 1; n <= MAX_COPIES; ++n) {
        auto aside = path;
        aside += ".damaged-" + std::to_string(n);
        // symlink_status: a link at the name counts as taken, wherever it points.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        std::filesystem::rename(path, aside, ec);
        if (ec) break;
        std::cerr << "LocalStore: the record " << path << " is damaged (" << reason << "); kept as " << aside
                  << ", starting empty\n";
        return;
    }
    refuseWrites("is damaged (" + reason + ") and could not be set aside" +
                 (ec ? " (" + ec.message() + ")" : std::string()) + "; it is left as it is");
}

void LocalStore::refuseWrites(const std::string& reason) {
    writable_ = false;
    std::cerr << "LocalStore: the record " << filePath() << " " << reason
              << "; this run's progress will not be saved\n";
}

// True for any stored value, including null or text, for which number() returns nothing.
bool LocalStore::has(std::string_view key) const {
    return record_->json.contains(key);
}

std::optional<double> LocalStore::number(std::string_view key) const {
    auto it = record_->json.find(key);
    if (it == record_->json.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

// All or nothing: for [1, null, 3] this returns no list, while listEntries() returns three entries
// with the middle one empty.
std::optional<std::vector<double>> LocalStore::numberList(std::string_view key) const {
    auto entries = listEntries(key);
    if (!entries) return std::nullopt;
    std::vector<double> values;
    values.reserve(entries->size());
    for (const auto& e : *entries) {
        if (!e) return std::nullopt;
        values.push_back(*e);
    }
    return values;
}

std::optional<std::vector<std::optional<double>>> LocalStore::listEntries(std::string_view key) const {
    auto it = record_->json.find(key);
    if (it == record_->json.end() || !it->is_array()) return std::nullopt;
    std::vector<std::optional<double>> entries;
    entries.reserve(it->size());
    for (const auto& item : *it)
        entries.push_back(item.is_number() ? std::optional<double>(item.get<double>()) : std::nullopt);
    return entries;
}

void LocalStore::setNumber(std::string_view key, double value) {
    // JSON has no form for infinities or NaN; the library would write null, and the number would
    // be missing on the next load.
    if (!std::isfinite(value))
        throw std::invalid_argument("LocalStore::setNumber: \"" + std::string(key) + "\" is not finite");
    record_->json[std::string(key)] = numberJson(value);
    dirty_ = true;
}

void LocalStore::setNumberList(std::string_view key, const std::vector<double>& values) {
    // Built on the side, so a bad number halfway through throws with the old list still in place.
    nlohmann::json list = nlohmann::json::array();
    for (double v : values) {
        if (!std::isfinite(v))
            throw std::invalid_argument("LocalStore::setNumberList: \"" + std::string(key) +
                                        "\" holds a number that is not finite");
        list.push_back(numberJson(v));
    }
    record_->json[std::string(key)] = std::move(list);
    dirty_ = true;
}

void LocalStore::remove(std::string_view key) {
    auto it = record_->json.find(key);
    // Removing an absent key changes nothing, so it does not cause a write.
    if (it == record_->json.end()) return;
    record_->json.erase(it);
    dirty_ = true;
}

bool LocalStore::flush() {
    // With nothing to save this succeeds even when writing is barred; the order of these two tests
    // matters to callers.
    if (!dirty_) return true;
    if (!writable_) return false;
    try {
        writeFile();
    } catch (const std::exception& e) {
        std::cerr << "LocalStore: could not write " << filePath() << ": " << e.what() << "\n";
        // dirty_ stays set after a failure, so the next flush() tries again with the values still
        // in memory.
        return false;
    } catch (...) {
        std::cerr << "LocalStore: could not write " << filePath() << ": interrupted\n";
        return false;
    }
    dirty_ = false;
    return true;
}

// Writes a temporary file in the same folder, syncs it and renames it over the record. A failure
// at any step before the rename throws and leaves the old record untouched.
void LocalStore::writeFile() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) throw std::runtime_error("cannot create the folder: " + ec.message());

    const auto path = filePath();
    // Turned into text before the temporary file exists, so a failure here leaves nothing to
    // remove.
    const std::string text = record_->json.dump(2) + "\n";

    // A name of this write's own, created exclusively: O_EXCL never opens an existing file and never
    // follows a link, so nothing planted at the name is written through.
    static std::atomic<unsigned> writes{0};
    std::filesystem::path temporary;
    Descriptor file;
    // Only a name already taken leads to another attempt; the counter gives each one a new name.
    // It is shared by all stores in the process, so two of them do not pick the same number.
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temporary = path;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(writes++);
        file.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file.fd < 0 && errno != EEXIST)
            throw std::runtime_error("cannot create " + temporary.string() + ": " + errnoText());
    }
    if (file.fd < 0) throw std::runtime_error("cannot find a free temporary name beside " + path.string());

    // From here on the temporary file is ours: remove it on every way out but the rename.
    struct RemoveUnlessRenamed {
        const std::filesystem::path& path;
        bool renamed = false;
        ~RemoveUnlessRenamed() {
            if (!renamed) ::unlink(path.c_str());
        }
    } cleanup{temporary};

    std::size_t written = 0;
    // One write may accept just part of the text: if 60 of 100 bytes go out, the next round starts
    // at byte 60 with 40 left.
    while (written < text.size()) {
        ssize_t n = ::write(file.fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("cannot write " + temporary.string() + ": " + errnoText());
        written += std::size_t(n);
    }
    // The content must reach the disk before the rename; otherwise a power loss could leave the
    // record's name on an empty or partial file.
    if (::fsync(file.fd) != 0)
        throw std::runtime_error("cannot sync " + temporary.string() + ": " + errnoText());
    const int fd = file.fd;
    // Cleared before closing, so the destructor does not close the same number twice. The close is
    // done by hand because its error has to stop the rename.
    file.fd = -1;
    if (::close(fd) != 0) throw std::runtime_error("cannot close " + temporary.string() + ": " + errnoText());

    // The hook sees a complete, closed file while the old record is still in place; if it throws,
    // the temporary file is removed and the old record stays.
    if (beforeRename_) beforeRename_(temporary);

    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot rename " + temporary.string() + ": " + errnoText());
    // The temporary name no longer exists, so there is nothing left to unlink.
    cleanup.renamed = true;

    // Sync the folder too, so the rename itself survives a power loss.
    Descriptor dir;
    dir.fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported: the new record is already in place under its name.
    if (dir.fd >= 0) ::fsync(dir.fd);
}

} // namespace sys
