/*
 * Turns a stored error code into a short reason for messages. Common codes have fixed wording
 * here, and the rest fall back on the C library's text.
 */
#include "console/text/file_error.h"

#include <cerrno>
#include <cstring>

#include "console/text/ascii.h"
#include "console/text/textfile.h"

namespace con {

std::string FileError::what() const {
  switch (code) {
    case 0:
      return {};
    case not_regular:
      return "not a regular file";
    case too_large:
      // Shifting right by 20 turns bytes into whole MiB: 4194304 gives 4.
      return "larger than any project file can be (over " + std::to_string(project_file_limit >> 20) + " MiB)";
    case ENOENT:
      return "no such file";
    case EACCES:
    case EPERM:
      return "permission denied";
    case EISDIR:
      return "is a directory";
    case ENOTDIR:
      return "not a directory";
    case EROFS:
      return "read-only file system";
    case ENOSPC:
      return "no space left on the disk";
    case EDQUOT:
      return "disk quota exceeded";
    case ENAMETOOLONG:
      return "file name too long";
    case ELOOP:
      return "too many symbolic links";
    case EMFILE:
    case ENFILE:
      return "too many open files";
    case EIO:
      return "input/output error";
    default: {
      // Copied into a string at once, since strerror's buffer may be reused by a later call. The
      // first letter is lowered to match the fixed reasons, and the empty check guards text[0].
      std::string text = std::strerror(code);
      if (!text.empty()) text[0] = ascii::to_lower(text[0]);
      return text;
    }
  }
}

}  // namespace con
