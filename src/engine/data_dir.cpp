/*
 * Reads, writes and deletes files in one folder by plain name. Each operation passes the name
 * through valid_name() before it builds a path, so a name cannot lead out of the folder. Failures
 * come back as a false or empty result, with a reason if the caller gave a string for it. Writing
 * goes through a temporary file that replaces the target only once it is complete.
 */
#include "engine/data_dir.hpp"

#include "engine/regular_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace eng {

// Refusing a leading dot rules out "." and "..", and also the names of write_atomic()'s temporary
// files. "snap.1" passes; "a/b" fails on the slash.
bool DataDir::valid_name(std::string_view name) {
  if (name.empty() || name.size() > 64 || name[0] == '.') return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool DataDir::exists(std::string_view name) const {
  if (!valid_name(name)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(path_of(name), ec);
}

bool DataDir::remove(std::string_view name, std::string* error) const {
  if (!valid_name(name)) {
    if (error) *error = "bad file name";
    return false;
  }
  std::error_code ec;
  std::filesystem::remove(path_of(name), ec);
  // Removing a file that is not there sets no error code, so that case counts as success.
  if (ec || exists(name)) {
    if (error) *error = "cannot delete " + std::string(name) + ": " + (ec ? ec.message() : "still there");
    return false;
  }
  return true;
}

std::optional<std::string> DataDir::read(std::string_view name, size_t max_bytes, std::string* error,
                                         bool* missing) const {
  // Cleared first, so a bad name or a file that exists but cannot be read is not taken for a
  // missing one.
  if (missing) *missing = false;
  if (!valid_name(name)) {
    if (error) *error = "bad file name";
    return std::nullopt;
  }
  FileProblem problem;
  auto bytes = read_regular_file(path_of(name), max_bytes, &problem, std::string(name));
  if (!bytes) {
    if (error) *error = problem.reason;
    if (missing) *missing = problem.kind == FileProblem::Kind::Missing;
  }
  return bytes;
}

bool DataDir::write_atomic(std::string_view name, std::string_view bytes, std::string* error) const {
  auto fail = [&](const std::string& what) {
    if (error) *error = "cannot write " + std::string(name) + ": " + what;
    return false;
  };
  if (!valid_name(name)) return fail("bad file name");
  std::error_code ec;
  // A failure here is not reported at once; the open() below then fails and gives the reason.
  std::filesystem::create_directories(root_, ec);
  const auto target = path_of(name);
  // In the same folder because a rename cannot cross file systems.
  const auto tmp = root_ / ("." + std::string(name) + ".tmp");
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::strerror(errno));
  size_t done = 0;
  // write() may take only part of the data: if 60 of 100 bytes go out, the next round starts at 60
  // with 40 left. An interrupted call is repeated.
  while (done < bytes.size()) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      // The reason is copied before close() and unlink(), which may change errno.
      const std::string reason = std::strerror(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail(reason);
    }
    done += static_cast<size_t>(w);
  }
  const bool synced = ::fsync(fd) == 0;
  std::string why = synced ? "" : std::strerror(errno);
  // Close errors can still report lost data, but an earlier fsync() reason is kept. An empty why
  // means both succeeded.
  if (::close(fd) != 0 && synced) why = std::strerror(errno);
  if (!why.empty()) {
    ::unlink(tmp.c_str());
    return fail(why);
  }
  if (std::rename(tmp.c_str(), target.c_str()) != 0) {
    why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  // The rename itself is made durable with the folder.
  if (const int dir = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  // A failed flush of the folder is not an error here, since the new file already stands under its
  // name.
  return true;
}

}  // namespace eng
