/*
 * Each instance creates its own directory on construction and deletes the whole tree on
 * destruction, so a path taken from it is good only while it lives. Files go in and out as raw
 * bytes, addressed relative to that root.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

class TempFolder {
public:
    TempFolder() {
        std::random_device device;
        // The random number makes a clash between test processes running side by side unlikely.
        _path = std::filesystem::temp_directory_path() / ("cooking-sdk-" + std::to_string(device()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // With an error code a failed removal leaves the folder behind instead of throwing out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::filesystem::path& relative, const std::string& text) const {
        auto file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string Read(const std::filesystem::path& relative) const {
        std::ifstream in(_path / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> Lines(const std::filesystem::path& relative) const {
        std::ifstream in(_path / relative, std::ios::binary);
        std::vector<std::string> lines;
        // A final newline adds no empty entry: "a\nb\n" gives two lines.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::filesystem::path _path;
};

}  // namespace testsupport
