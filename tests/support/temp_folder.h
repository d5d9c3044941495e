#pragma once
// Fresh temporary folders, each a test's or an object's own, so that tests
// that ctest runs at once never share a name: TempFolder is made current for
// the test's lifetime; ScratchFolder leaves the current folder as it is (for
// a helper's notes and captured output). Both are removed afterwards.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/file_system.h"

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = "/tmp/korvane-test-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        } else {
            ADD_FAILURE() << "cannot make a temporary folder " << pattern << ": " << std::strerror(errno);
        }
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

class TempFolder {
public:
    TempFolder() : previous_(CurrentFolder()) {
        if (!folder_.Path().empty()) SetCurrentFolder(folder_.Path());
    }
    ~TempFolder() { SetCurrentFolder(previous_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return folder_.Path(); }
    std::string File(const std::string& name) const { return folder_.File(name); }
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
    ScratchFolder folder_;
};
