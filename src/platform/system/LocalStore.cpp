#include "platform/system/LocalStore.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace sys {
namespace {

bool validName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (unsigned char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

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

LocalStore::LocalStore(std::filesystem::path folder, std::string name, BeforeRename beforeRename)
    : folder_(std::move(folder)), name_(std::move(name)), beforeRename_(std::move(beforeRename)) {
    if (!validName(name_)) throw std::invalid_argument("LocalStore: unusable record name \"" + name_ + "\"");
    load();
}

std::filesystem::path LocalStore::filePath() const {
    return folder_ / (name_ + ".json");
}

void LocalStore::load() {
    const auto path = filePath();
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (ec) {
        setAside("cannot inspect it: " + ec.message());
        return;
    }
    if (!std::filesystem::is_regular_file(status)) {
        setAside("it is not a regular file");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        setAside("cannot open it: " + errnoText());
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        setAside("cannot read it");
        return;
    }
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        setAside("it is not valid JSON");
        return;
    }
    if (!parsed.is_object()) {
        setAside("it does not hold a JSON object");
        return;
    }
    record_ = std::move(parsed);
}

void LocalStore::setAside(const std::string& reason) {
    const auto path = filePath();
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        auto aside = path;
        aside += ".damaged-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec) || ec) continue;
        std::filesystem::rename(path, aside, ec);
        if (!ec) {
            std::cerr << "LocalStore: the record " << path << " is damaged (" << reason << "); kept as "
                      << aside << ", starting empty\n";
            return;
        }
        break;
    }
    std::cerr << "LocalStore: the record " << path << " is damaged (" << reason
              << ") and could not be set aside" << (ec ? " (" + ec.message() + ")" : std::string())
              << "; starting empty\n";
}

bool LocalStore::has(std::string_view key) const {
    return record_.contains(key);
}

std::optional<double> LocalStore::number(std::string_view key) const {
    auto it = record_.find(key);
    if (it == record_.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

std::optional<std::vector<double>> LocalStore::numberList(std::string_view key) const {
    auto it = record_.find(key);
    if (it == record_.end() || !it->is_array()) return std::nullopt;
    std::vector<double> values;
    values.reserve(it->size());
    for (const auto& item : *it) {
        if (!item.is_number()) return std::nullopt;
        values.push_back(item.get<double>());
    }
    return values;
}

void LocalStore::setNumber(std::string_view key, double value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("LocalStore::setNumber: \"" + std::string(key) + "\" is not finite");
    record_[std::string(key)] = numberJson(value);
    dirty_ = true;
}

void LocalStore::setNumberList(std::string_view key, const std::vector<double>& values) {
    nlohmann::json list = nlohmann::json::array();
    for (double v : values) {
        if (!std::isfinite(v))
            throw std::invalid_argument("LocalStore::setNumberList: \"" + std::string(key) +
                                        "\" holds a number that is not finite");
        list.push_back(numberJson(v));
    }
    record_[std::string(key)] = std::move(list);
    dirty_ = true;
}

void LocalStore::remove(std::string_view key) {
    auto it = record_.find(key);
    if (it == record_.end()) return;
    record_.erase(it);
    dirty_ = true;
}

bool LocalStore::flush() {
    if (!dirty_) return true;
    std::string failure;
    try {
        writeFile();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "interrupted";
    }
    if (!failure.empty()) {
        std::cerr << "LocalStore: could not write " << filePath() << ": " << failure << "\n";
        auto temporary = filePath();
        temporary += ".tmp";
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        return false;
    }
    dirty_ = false;
    return true;
}

void LocalStore::writeFile() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) throw std::runtime_error("cannot create the folder: " + ec.message());

    const auto path = filePath();
    auto temporary = path;
    temporary += ".tmp";
    const std::string text = record_.dump(2) + "\n";

    {
        Descriptor file;
        file.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file.fd < 0) throw std::runtime_error("cannot create " + temporary.string() + ": " + errnoText());
        std::size_t written = 0;
        while (written < text.size()) {
            ssize_t n = ::write(file.fd, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw std::runtime_error("cannot write " + temporary.string() + ": " + errnoText());
            written += std::size_t(n);
        }
        if (::fsync(file.fd) != 0)
            throw std::runtime_error("cannot sync " + temporary.string() + ": " + errnoText());
        int fd = file.fd;
        file.fd = -1;
        if (::close(fd) != 0)
            throw std::runtime_error("cannot close " + temporary.string() + ": " + errnoText());
    }

    if (beforeRename_) beforeRename_(temporary);

    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot rename " + temporary.string() + ": " + errnoText());

    // Sync the folder too, so the rename itself survives a power loss.
    Descriptor dir;
    dir.fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.fd >= 0) ::fsync(dir.fd);
}

} // namespace sys
