#pragma once
// Puts the data set's current file name back on every way out of a command
// that names another file for a while (Save group, Save graph).
#include <string>

#include "dataset/datamod.h"

class FileNameRestorer {
public:
    FileNameRestorer() : saved_(DataMod.FileName) {}
    ~FileNameRestorer() { DataMod.FileName = saved_; }
    FileNameRestorer(const FileNameRestorer&) = delete;
    FileNameRestorer& operator=(const FileNameRestorer&) = delete;

private:
    std::string saved_;
};
