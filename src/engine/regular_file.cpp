/*
 * Opens the file first and judges it through the open descriptor, so the thing checked is the very
 * thing read, even if the path is replaced meanwhile. Each failure closes what was opened and goes
 * through one helper, which fills in the problem if the caller wants it and returns nullopt.
 */
#include "engine/regular_file.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

std::optional<std::string> read_regular_file(const std::filesystem::path& file, size_t max_bytes,
                                             FileProblem* problem, const std::string& shown) {
  const std::string name = shown.empty() ? file.string() : shown;
  auto fail = [&](FileProblem::Kind kind, const std::string& why) -> std::optional<std::string> {
    if (problem) *problem = {kind, name + " " + why};
    return std::nullopt;
  };
  // Opening a pipe for reading waits for a writer unless it is asked not to.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // Saved at once, since building the message may change errno.
    const int e = errno;
    // ENOTDIR means that a folder in the path is really something else, so the file cannot exist
    // either.
    if (e == ENOENT || e == ENOTDIR) return fail(FileProblem::Kind::Missing, "does not exist");
    return fail(FileProblem::Kind::Unreadable, std::string("cannot be opened: ") + std::strerror(e));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(FileProblem::Kind::NotRegular, "is not a regular file");
  }
  // The limit is inclusive: a file of exactly max_bytes is accepted.
  if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
    ::close(fd);
    return fail(FileProblem::Kind::TooLarge, "is too large");
  }
  std::string out;
  out.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    // A signal interrupted the read before any bytes came; try again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      return fail(FileProblem::Kind::Unreadable, std::string("cannot be read: ") + std::strerror(e));
    }
    if (n == 0) break;
    if (out.size() + static_cast<size_t>(n) > max_bytes) {  // it grew while read
      ::close(fd);
      return fail(FileProblem::Kind::TooLarge, "is too large");
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

}  // namespace eng
