/*
 * Works through POSIX calls, which can set the access mode and refuse a symbolic link in the same
 * step that opens a file. A folder is prepared with EnsureFolder first; ReadOrCreate then works
 * inside it and goes through Read whenever the file is already there. Failures come back as text
 * made from errno, which therefore has to be taken before another call can change it.
 */
#include "PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace floe {
namespace fs = std::filesystem;

namespace {
std::string Reason() { return std::strerror(errno); }
}  // namespace

Status PrivateFiles::EnsureFolder(const fs::path& folder) {
    if (folder.empty()) return Error{"no folder given"};
    fs::path built;
    for (const fs::path& part : folder) {
        // Tries each prefix in turn: "/a/b" gives "/", "/a" and "/a/b". One that exists already is
        // fine here; the checks below look at the last only.
        built /= part;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST)
            return Error{"cannot create " + built.string() + ": " + Reason()};
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return Error{"cannot open " + folder.string() + ": " + Reason()};
    if (!S_ISDIR(st.st_mode)) return Error{folder.string() + " is not a folder"};
    if (st.st_uid != ::geteuid()) return Error{folder.string() + " belongs to another user"};
    // Tested before the chmod, which would otherwise shut the other users out of a shared folder.
    if ((st.st_mode & S_IWOTH) || (st.st_mode & S_ISVTX))
        return Error{folder.string() + " is a shared folder; choose a folder of your own"};
    if ((st.st_mode & 077) && ::chmod(folder.c_str(), 0700) != 0)
        return Error{"cannot make " + folder.string() + " owner-only: " + Reason()};
    return Status::Success();
}

Result<std::string> PrivateFiles::Read(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return Error{"cannot read " + file.string() + ": " + Reason()};
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
    int readErrno = errno;
    ::close(fd);
    if (n < 0) return Error{"cannot read " + file.string() + ": " + std::strerror(readErrno)};
    return text;
}

Result<std::string> PrivateFiles::ReadOrCreate(const fs::path& file, const std::string& content) {
    struct stat st {};
    // lstat sees a symbolic link itself, so even a dangling one counts as present, and Read then
    // refuses it.
    if (::lstat(file.c_str(), &st) == 0) return Read(file);
    if (errno != ENOENT) return Error{"cannot open " + file.string() + ": " + Reason()};
    fs::path temporary = file;
    temporary += ".new-" + std::to_string(::getpid());
    ::unlink(temporary.c_str());  // left over by a process of ours that was killed
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Error{"cannot create " + temporary.string() + ": " + Reason()};
    std::string failure;
    for (size_t done = 0; failure.empty() && done < content.size();) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n >= 0)
            done += size_t(n);
        else if (errno != EINTR)
            failure = Reason();
    }
    // The content is flushed before link gives it its final name.
    if (failure.empty() && ::fsync(fd) != 0) failure = Reason();
    ::close(fd);
    bool lost = false;  // another process made the file first
    // link fails with EEXIST where a rename would replace the winner's file. Removing the
    // temporary afterwards leaves the content under its final name.
    if (failure.empty() && ::link(temporary.c_str(), file.c_str()) != 0) {
        if (errno == EEXIST)
            lost = true;
        else
            failure = Reason();
    }
    ::unlink(temporary.c_str());
    if (!failure.empty()) return Error{"cannot write " + file.string() + ": " + failure};
    if (lost) return Read(file);
    return content;
}

}  // namespace floe
