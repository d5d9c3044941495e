#pragma once
// A fresh temporary folder, made current for the test's lifetime and removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/file_system.h"

class TempFolder {
public:
    TempFolder() : previous_(CurrentFolder()) {
        char pattern[] = "/tmp/korvane-test-XXXXXX";
        path_ = ::mkdtemp(pattern);
        SetCurrentFolder(path_);
    }
    ~TempFolder() {
        SetCurrentFolder(previous_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Writes bytes exactly as given (no line-end translation).
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string previous_;
    std::string path_;
};
