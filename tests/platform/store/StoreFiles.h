#pragma once

#include "engine/store/KeyValueStore.h"
#include "platform/store/FileStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace starmane_test {

// A fresh folder for one test's store files, removed afterwards.
class TempDir {
  public:
    TempDir() {
        auto pattern = (std::filesystem::temp_directory_path() / "starmane-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create " << pattern;
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// The file's bytes; empty when there is no regular file there.
inline std::string readBytes(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) return {};
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Compares a file's contents without printing them: store files are kilobytes of binary.
inline ::testing::AssertionResult holdsBytes(const std::filesystem::path& file,
                                             const std::string& expected) {
    const auto actual = readBytes(file);
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << file << " holds " << actual.size() << " bytes, not the expected " << expected.size();
}

// Opens a store that is expected to open cleanly.
inline std::unique_ptr<engine::KeyValueStore> openStore(const std::filesystem::path& file) {
    auto opened = platform::openFileStore(file);
    EXPECT_EQ(opened.error, "");
    EXPECT_TRUE(opened.setAside.empty()) << "unexpectedly set aside as " << opened.setAside;
    return std::move(opened.store);
}

}  // namespace starmane_test
