// Shared pieces of the fuzz targets: a check that stops the run with a message, and a scratch
// folder for the readers that only take their bytes from a file.
//
// Each target defines LLVMFuzzerTestOneInput. Built with -DMINIGAMES_FUZZ=ON it is a libFuzzer
// executable; in the normal build corpus_replay.cpp feeds it every file of its seed corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Stops the run (a crash to libFuzzer, a failed test to the replay) when a reader breaks a
// promise it makes about what it hands back.
#define FUZZ_CHECK(condition, message)                                \
  do {                                                                \
    if (!(condition)) fuzz::Fail(__FILE__, __LINE__, #condition, message); \
  } while (false)

namespace fuzz {

[[noreturn]] void Fail(const char* file, int line, const char* condition, const char* message);

// A folder of its own for this process, ending with '/', made on first use and removed at exit.
// On a memory file system when there is one, so the saves' flushes cost nothing.
const std::string& ScratchDirectory();

// Replaces the file with exactly these bytes; a failure stops the run (the fuzzer's own fault).
void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size);
// The whole file; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
bool Exists(const std::string& path);
void RemoveFile(const std::string& path);

// Drops the lines the game logged, which the engine keeps until a host takes them each frame.
void DropLog();

}  // namespace fuzz
