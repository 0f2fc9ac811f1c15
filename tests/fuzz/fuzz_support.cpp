/*
 * Gives the fuzz targets their way to stop and their files. The scratch folder is made by the
 * first call of ScratchDirectory, which also registers its removal at exit, and later calls return
 * the same name. Failures to make the folder or write an input end in Fail, while reads and
 * removals pass over errors silently.
 */
#include "fuzz_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace fuzz {
namespace {

constexpr const char* kScratchParents[] = {"/dev/shm", "/tmp"};

// Falls through to the next parent when one is not writable or mkdtemp fails; mkdtemp fills in the
// name inside pattern itself.
std::string MakeScratch() {
  for (const char* parent : kScratchParents) {
    if (::access(parent, W_OK) != 0) continue;
    std::string pattern = std::string(parent) + "/minigames-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) return pattern + "/";
  }
  Fail(__FILE__, __LINE__, "mkdtemp", "no scratch folder can be made");
}

void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchDirectory(), ignored);
}

}  // namespace

void Fail(const char* file, int line, const char* condition, const char* message) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s (%s)\n", file, line, message, condition);
  // abort skips the exit handlers, so the scratch folder stays behind after a failed check.
  std::abort();
}

const std::string& ScratchDirectory() {
  // Never destroyed: the removal at exit still needs the name.
  static const std::string* dir = [] {
    auto* made = new std::string(MakeScratch());
    std::atexit(RemoveScratch);
    return made;
  }();
  return *dir;
}

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closed before the test, so that an error in the final flush is caught too.
  out.close();
  if (!out) Fail(__FILE__, __LINE__, "out", "the input file cannot be written");
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

bool Exists(const std::string& path) {
  struct stat info;
  // lstat does not follow links, so a dangling one counts as existing.
  return ::lstat(path.c_str(), &info) == 0;
}

void RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void DropLog() { engine::TakeFrameLog(); }

}  // namespace fuzz
