#include "fuzz/FuzzTree.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxOperations = 64;
constexpr std::size_t MaxDepth = 16;
constexpr std::size_t MaxBytesPerTree = 2 * 1024 * 1024;
constexpr std::size_t MaxHugeFileBytes = 1024 * 1024;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('\0') == std::string_view::npos &&
           name.size() < 200;
}

} // namespace

FuzzTree::FuzzTree(fs::path sandbox, fs::path root) : sandbox(std::move(sandbox)), root(std::move(root)) {}

void FuzzTree::Build(std::string_view script) {
    std::size_t operations = 0;
    for (std::string_view line : Split(script, '\n')) {
        if (line.size() < 3 || line[1] != ' ' || ++operations > MaxOperations) {
            continue;
        }
        const char operation = line[0];
        line.remove_prefix(2);
        const std::size_t tab = line.find('\t');
        const std::string_view path = line.substr(0, tab);
        const std::string_view argument = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        Apply(operation, path, argument);
    }
}

void FuzzTree::Apply(char operation, std::string_view path, std::string_view argument) {
    fs::path name;
    const fs::path folder = ParentFolder(path, name);
    if (folder.empty()) {
        return;
    }
    const fs::path target = folder / name;
    std::error_code error;
    if (fs::symlink_status(target, error).type() != fs::file_type::not_found) {
        return; // the first operation on a name wins
    }
    switch (operation) {
    case 'd':
        fs::create_directory(target, error);
        break;
    case 'f': {
        if (bytesWritten + argument.size() + 1 > MaxBytesPerTree) {
            return;
        }
        std::ofstream(target, std::ios::binary) << argument << '\n';
        bytesWritten += argument.size() + 1;
        break;
    }
    case 'h': {
        std::size_t count = 0;
        std::from_chars(argument.data(), argument.data() + argument.size(), count);
        count = std::min(count, MaxHugeFileBytes);
        if (bytesWritten + count > MaxBytesPerTree) {
            return;
        }
        // Digits without end, as a runaway attribute would read.
        std::ofstream(target, std::ios::binary) << std::string(count, '1');
        bytesWritten += count;
        break;
    }
    case 'l':
        if (IsSafeTarget(folder, argument)) {
            fs::create_symlink(fs::path(std::string(argument)), target, error);
        }
        break;
    case 'p':
        ::mkfifo(target.c_str(), 0600);
        break;
    default:
        break;
    }
}

fs::path FuzzTree::ParentFolder(std::string_view path, fs::path& name) {
    std::vector<std::string_view> parts;
    for (std::string_view part : Split(path, '/')) {
        if (part.empty() || part == ".") {
            continue;
        }
        if (!IsPlainName(part)) {
            return {};
        }
        parts.push_back(part);
    }
    if (parts.empty() || parts.size() > MaxDepth) {
        return {};
    }
    fs::path folder = root;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        folder /= fs::path(std::string(parts[i]));
        std::error_code error;
        const fs::file_status status = fs::symlink_status(folder, error);
        if (status.type() == fs::file_type::not_found) {
            if (!fs::create_directory(folder, error)) {
                return {};
            }
        } else if (status.type() != fs::file_type::directory) {
            return {}; // never through a link, a file or a pipe
        }
    }
    name = fs::path(std::string(parts.back()));
    return folder;
}

bool FuzzTree::IsSafeTarget(const fs::path& folder, std::string_view target) const {
    if (target.empty() || target.front() == '/' || target.find('\0') != std::string_view::npos) {
        return false;
    }
    // folder is a real folder under root, so climbing from it is climbing the
    // real tree; count how far the leading ".." go.
    const std::size_t depth = static_cast<std::size_t>(
        std::distance(sandbox.begin(), sandbox.end()));
    std::size_t level = static_cast<std::size_t>(std::distance(folder.begin(), folder.end()));
    bool climbing = true;
    for (std::string_view part : Split(target, '/')) {
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            if (!climbing || level <= depth) {
                return false; // a climb after a name could pass through a link
            }
            --level;
        } else {
            climbing = false;
        }
    }
    return true;
}
