#pragma once

#include <filesystem>
#include <string_view>

// Builds a small file tree from a script, one operation a line:
//   d PATH              a folder (and the folders above it)
//   f PATH<TAB>TEXT     a file holding TEXT and a line feed
//   h PATH<TAB>COUNT    a file of COUNT bytes (at most 1 MiB)
//   l PATH<TAB>TARGET   a symbolic link to TARGET, which may dangle or loop
//   p PATH              a named pipe
// Lines that say nothing of these are skipped. The fuzzer writes the script,
// and the tests run as root, so the tree never reaches past the folder it is
// given: nothing is created through a link, "." and ".." never name what is
// created, and a link target is some "../" (never climbing out of the
// sandbox folder above the root) followed by plain names.
class FuzzTree {
public:
    // root must be a folder inside sandbox; both exist.
    FuzzTree(std::filesystem::path sandbox, std::filesystem::path root);
    void Build(std::string_view script);

private:
    void Apply(char operation, std::string_view path, std::string_view argument);
    // The real folder that holds the last name of path, made as needed; empty
    // when the path is not safe to create.
    std::filesystem::path ParentFolder(std::string_view path, std::filesystem::path& name);
    bool IsSafeTarget(const std::filesystem::path& folder, std::string_view target) const;

    std::filesystem::path sandbox;
    std::filesystem::path root;
    std::size_t bytesWritten = 0;
};
