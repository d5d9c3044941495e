#pragma once
// For tests that change a file behind a writer's back and expect the change
// to be seen by its change time: a file system with coarse timestamps gives
// two changes within one clock tick the same time, so the test first lets the
// clock pass the file's own change time.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

// True once a change made in the folder of `path` gets a later change time
// than `path` has; false when that has not happened within two seconds.
inline bool ChangeTimePassed(const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) return false;
    const std::string probe = path + ".clock";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    bool passed = false;
    while (!passed && std::chrono::steady_clock::now() < giveUp) {
        std::ofstream(probe, std::ios::binary | std::ios::app) << 'x';
        struct stat now {};
        if (::stat(probe.c_str(), &now) != 0) break;
        passed = now.st_ctim.tv_sec > file.st_ctim.tv_sec ||
                 (now.st_ctim.tv_sec == file.st_ctim.tv_sec && now.st_ctim.tv_nsec > file.st_ctim.tv_nsec);
    }
    std::remove(probe.c_str());
    return passed;
}
