#pragma once
// For its lifetime a test acts as a user who is not root, whom a file's
// permission bits hold: a test run as root takes nobody's user as its
// effective one (and its own back afterwards); another runs as it is. The
// folders on the way to the files it opens must be open to that user.
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

class AsAUserWhoIsNotRoot {
public:
    static constexpr uid_t kNobody = 65534;

    AsAUserWhoIsNotRoot() : switched_(::geteuid() == 0 && ::seteuid(kNobody) == 0) {}
    ~AsAUserWhoIsNotRoot() {
        if (switched_ && ::seteuid(0) != 0) ADD_FAILURE() << "the test could not take its own user back";
    }
    AsAUserWhoIsNotRoot(const AsAUserWhoIsNotRoot&) = delete;
    AsAUserWhoIsNotRoot& operator=(const AsAUserWhoIsNotRoot&) = delete;
    bool Holds() const { return ::geteuid() != 0; }

    // The user the test will act as: root's tests give `path` to nobody.
    static bool GiveToTheUser(const std::string& path) {
        return ::geteuid() != 0 || ::chown(path.c_str(), kNobody, static_cast<gid_t>(-1)) == 0;
    }
    // A folder on the way, open to the other user to look into (not to write).
    static void OpenToOthers(const std::string& folder) {
        namespace fs = std::filesystem;
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    }

private:
    bool switched_;
};
