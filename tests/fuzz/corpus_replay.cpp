// The seed corpus of one fuzz target as a regression test of the normal build: every file of
// tests/fuzz/corpus/<target>/ goes through the target's entry once. A reader that breaks its
// promise on one of them stops the test with the check that failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

std::vector<std::filesystem::path> CorpusFiles() {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CORPUS_DIR, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// One instance, named after the target, so each target's replay is told apart in the suite.
class FuzzCorpus : public ::testing::TestWithParam<const char*> {};

TEST_P(FuzzCorpus, EveryFileGoesThroughTheReader) {
  const std::vector<std::filesystem::path> files = CorpusFiles();
  ASSERT_FALSE(files.empty()) << "no seed corpus in " << GetParam();
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    // An exact-size copy, as the fuzzer hands it, so a read past the end lands outside it.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(in.good() || in.eof());
    EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(FUZZ_TARGET, FuzzCorpus, ::testing::Values(FUZZ_CORPUS_DIR),
                         [](const auto&) { return std::string("SeedCorpus"); });

}  // namespace
