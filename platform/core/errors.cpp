/*
 * Builds the texts of conversion and input/output errors: one fixed text per cause, errno values
 * mapped to causes, and a message that adds the file's path when an input/output error carries
 * one.
 */
#include "platform/core/errors.h"

#include <cerrno>

ConversionError ConversionError::NotAFloat(const std::string& text) {
    return ConversionError("'" + text + "' is not a valid floating point value");
}

ConversionError ConversionError::NotAnInteger(const std::string& text) {
    return ConversionError("'" + text + "' is not a valid integer value");
}

const char* IoCauseText(IoCause cause) {
    switch (cause) {
    case IoCause::FileNotFound: return "File not found";
    case IoCause::PathNotFound: return "Path not found";
    case IoCause::AccessDenied: return "Access denied";
    case IoCause::DiskFull: return "Disk full";
    case IoCause::ReadBeyondEnd: return "Read beyond end of file";
    case IoCause::DiskReadError: return "Disk read error";
    case IoCause::DiskWriteError: return "Disk write error";
    case IoCause::FileNotOpen: return "File not open";
    case IoCause::InvalidFileName: return "Invalid file name";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "Input/output error";
}

InOutError::InOutError(IoCause cause, std::string path)
    : KorvaneError(IoCauseText(cause)), cause_(cause), path_(std::move(path)) {}

IoCause InOutError::CauseFromErrno(int err, bool writing) {
    switch (err) {
    case ENOENT: return IoCause::FileNotFound;
    case ENOTDIR: return IoCause::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY: return IoCause::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return IoCause::DiskFull;
    case ENAMETOOLONG:
    case EINVAL: return IoCause::InvalidFileName;
    // Any other errno, EIO for instance, becomes a read or a write error according to the
    // direction the caller names.
    default: return writing ? IoCause::DiskWriteError : IoCause::DiskReadError;
    }
}

std::string MessageNamingFile(const std::exception& e) {
    const auto* io = dynamic_cast<const InOutError*>(&e);
    // Any other exception, or an input/output error with an empty path, keeps its text unchanged,
    // with no quotes and no full stop added.
    if (io == nullptr || io->Path().empty()) return e.what();
    return std::string(e.what()) + ": \"" + io->Path() + "\".";
}
