/*
 * Reads the key file and, when there is none or its content is no key, makes a new key and stores
 * it. LoadOrCreate drives this: ReadKey sorts the outcome into four cases, and CreateKey reports
 * whether another process got there first. A file that exists but can't be read ends the attempt,
 * so a key that may still be good is not replaced.
 */
#include "engine/crypto/KeyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/crypto/Encoding.h"
#include "engine/device/DataFolder.h"
#include "engine/log/Debug.h"
#include <openssl/crypto.h>

namespace engine::crypto {
namespace {

// Limits how much is read, whatever the file's size: ReadKey's buffer is one byte larger than
// this.
constexpr std::size_t MAX_FILE_SIZE = 256;

std::string ErrorText() { return std::strerror(errno); }

// Owns one descriptor and closes it on every return path; copying is barred because two owners
// would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Missing and Malformed lead to a new key, Failed does not.
enum class ReadResult { Key, Missing, Malformed, Failed };

ReadResult ReadKey(const std::filesystem::path& path, std::optional<SecretKey>& key) {
    // With O_NOFOLLOW a symbolic link at this path fails to open, and with an error other than
    // ENOENT, so it counts as Failed and not as Missing.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        Debug::LogError("Cannot read the key file " + path.string() + ": " + ErrorText());
        return ReadResult::Failed;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer holds for the very file that is
    // read below. A directory can be opened read-only and is turned away here.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        Debug::LogError("The key file " + path.string() + " is not a regular file");
        return ReadResult::Failed;
    }
    // Any group or other permission counts, so 0640 is tightened just as 0644 is.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        Debug::LogWarning("The key file " + path.string() + " was readable by others; made owner-only");
        ::fchmod(fd.get(), S_IRUSR | S_IWUSR);
    }
    // Only a warning: the key is still read and used.
    if (info.st_uid != ::geteuid())
        Debug::LogWarning("The key file " + path.string() + " belongs to another user");

    std::string text(MAX_FILE_SIZE + 1, '\0');
    std::size_t total = 0;
    while (total < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + total, text.size() - total);
        // A signal can interrupt the read before any data arrives; that is a retry, not a failure.
        // Short reads go round the loop again until the end of the file or a full buffer.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Debug::LogError("Cannot read the key file " + path.string() + ": " + ErrorText());
            return ReadResult::Failed;
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    text.resize(total);
    // An editor or a copy by hand may leave spaces or line ends around the digits.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    std::size_t first = 0;
    while (first < text.size() && isSpace(text[first])) ++first;
    text.erase(0, first);
    auto bytes = FromHex(text);
    OPENSSL_cleanse(text.data(), text.size());
    // Valid hex of the wrong length is malformed too: 62 digits give 31 bytes, not 32.
    if (!bytes || bytes->size() != SecretKey::SIZE) return ReadResult::Malformed;
    key.emplace(std::span<const unsigned char, SecretKey::SIZE>(bytes->data(), SecretKey::SIZE));
    OPENSSL_cleanse(bytes->data(), bytes->size());
    return ReadResult::Key;
}

// Loops because write may take only part of the text. The sync at the end puts the content on disk
// before CreateKey links the file to its final name.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// A new name is an entry in its folder, so the folder is synced too for the name to survive a
// power cut. This is best effort, with failures ignored. A bare file name has an empty parent
// path, which means the current folder.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

enum class CreateResult { Created, AlreadyThere, Failed };

// Written to a private temporary file first and linked into place, so the key file appears
// whole or not at all, and a key another process created meanwhile is never replaced.
CreateResult CreateKey(const std::filesystem::path& path, const SecretKey& key) {
    std::filesystem::path temporary = path;
    // The process id keeps two processes from sharing a temporary file. One left by an earlier
    // process with the same id is removed first, since O_EXCL would otherwise refuse to create it.
    temporary += ".new-" + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (fd.get() < 0) {
        Debug::LogError("Cannot create the key file " + path.string() + ": " + ErrorText());
        return CreateResult::Failed;
    }
    std::string text = ToHex(key.Bytes()) + "\n";
    const bool written = WriteAll(fd.get(), text);
    OPENSSL_cleanse(text.data(), text.size());
    if (!written) {
        Debug::LogError("Cannot write the key file " + path.string() + ": " + ErrorText());
        ::unlink(temporary.c_str());
        return CreateResult::Failed;
    }
    // link fails with EEXIST when the name is taken, where a rename would replace the other
    // process's key.
    const int linked = ::link(temporary.c_str(), path.c_str());
    // Saved now because the unlink below may overwrite errno.
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked != 0) {
        if (linkError == EEXIST) return CreateResult::AlreadyThere;
        Debug::LogError("Cannot create the key file " + path.string() + ": " + std::strerror(linkError));
        return CreateResult::Failed;
    }
    SyncFolder(path.parent_path());
    return CreateResult::Created;
}

} // namespace

std::optional<SecretKey> KeyFile::LoadOrCreate(const std::filesystem::path& path) {
    // Two rounds at most: a second one only when another process created the file meanwhile.
    for (int round = 0; round < 2; ++round) {
        std::optional<SecretKey> key;
        switch (ReadKey(path, key)) {
        case ReadResult::Key:
            return key;
        case ReadResult::Failed:
            return std::nullopt;
        case ReadResult::Malformed: {
            // The bad file has to be out of the way first, or linking the new one would find the
            // name taken.
            auto aside = DataFolder::MoveAside(path, "bad");
            if (!aside) return std::nullopt;
            Debug::LogError("The key file " + path.string() + " held no valid key; moved aside to " +
                            aside->string() + " and a new key made");
            break;
        }
        case ReadResult::Missing:
            break;
        }
        std::optional<SecretKey> fresh = SecretKey::Random();
        if (!fresh) {
            Debug::LogError("No random source for a new key");
            return std::nullopt;
        }
        switch (CreateKey(path, *fresh)) {
        case CreateResult::Created:
            return fresh;
        case CreateResult::Failed:
            return std::nullopt;
        case CreateResult::AlreadyThere:
            // Continues the for loop, not the switch: the next round reads the other process's
            // key, so both end up with the same one, and the fresh key is dropped.
            continue;
        }
    }
    // Reached only when the second round also found the name taken at link time.
    return std::nullopt;
}

} // namespace engine::crypto
