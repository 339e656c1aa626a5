// Receive buffer: line view and byte-exact file round trip.
#include "app/receivebuffer.h"

#include "app/apperror.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isBreak(char c)
{
    return c == '\r' || c == '\n';
}

[[noreturn]] void cannotCreate(const std::string &fileName)
{
    throw AppError("Unable to create file \"" + fileName + "\"");
}

// A write may transfer fewer bytes than asked, so the loop resumes from the offset reached: 10
// bytes with a first write of 4 continue with 6 from offset 4. EINTR retries; any other error or a
// zero-byte write gives false.
bool writeAll(int fd, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

} // namespace

// Trace of "a\r\nb\n\nc": the CR at 1 counts and swallows the LF; the LF at 4 counts but keeps the
// next LF, which counts too; the unterminated "c" adds one, giving 4 lines.
int ReceiveBuffer::lineCount() const
{
    int breaks = 0;
    for (size_t i = 0; i < m_text.size(); ++i) {
        const char c = m_text[i];
        if (!isBreak(c))
            continue;
        ++breaks;
        // CR LF and LF CR are one break; CR CR and LF LF are two.
        if (i + 1 < m_text.size() && isBreak(m_text[i + 1]) && m_text[i + 1] != c)
            ++i;
    }
    if (!m_text.empty() && !isBreak(m_text.back()))
        ++breaks;
    return breaks;
}

// With no CR or LF, find_first_of gives npos and substr takes the whole text.
std::string ReceiveBuffer::line0() const
{
    if (m_text.empty())
        throw AppError("List index exceeds bounds (0)");
    return m_text.substr(0, m_text.find_first_of("\r\n"));
}

void ReceiveBuffer::saveToFile(const std::string &fileName) const
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(fileName);
    // Write through a link to the file it names, as an editor would.
    if (fs::is_symlink(fs::symlink_status(target, ec)))
        target = fs::weakly_canonical(target, ec);
    const auto st = fs::status(target, ec);
    const bool exists = fs::exists(st);
    if (exists && !fs::is_regular_file(st))
        cannotCreate(fileName);
    if (exists && ::access(target.c_str(), W_OK) != 0)
        cannotCreate(fileName); // read-only file: refuse, as an in-place write would

    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    // The temporary file sits in the target's own directory so the final rename stays on one
    // filesystem, where POSIX rename replaces the target in one step.
    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        cannotCreate(fileName);

    // An existing file keeps its permission bits; a new one gets 0666 less the umask, as open
    // would give it (umask 022 gives 0644). The umask can only be read by setting it, so it is set
    // to 0 and restored at once.
    mode_t mode;
    if (exists) {
        mode = mode_t(st.permissions()) & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // mkstemp creates the file with mode 0600, hence the fchmod; fsync puts the bytes on disk
    // before the name is switched to them. Short-circuiting stops at the first failing step.
    const bool ok = writeAll(fd, m_text) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // On any failure the temporary file is removed and the target is left untouched.
    if (!ok || !closed || ::rename(tmpl.c_str(), target.c_str()) != 0) {
        ::unlink(tmpl.c_str());
        cannotCreate(fileName);
    }
}

// The text is replaced only after the whole file has been read, so a failed load keeps the
// previous text; a directory is refused explicitly instead of being read.
void ReceiveBuffer::loadFromFile(const std::string &fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in || std::filesystem::is_directory(fileName))
        throw AppError("Unable to open file \"" + fileName + "\"");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw AppError("Unable to open file \"" + fileName + "\"");
    m_text = std::move(bytes);
}
