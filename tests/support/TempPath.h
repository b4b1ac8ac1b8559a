#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace starmane::testing {

// A path in the temp folder that no other test, and no other run of the tests on this machine
// (another build's suite, at the same time), uses: the stem, the process and the running test.
inline std::filesystem::path testTempPath(std::string_view stem, std::string_view extension = {}) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "starmane-" + std::string(stem) + "-" + std::to_string(::getpid());
    if (test) name += std::string("-") + test->test_suite_name() + "-" + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';  // parameterised tests' names
    }
    return std::filesystem::temp_directory_path() / (name + std::string(extension));
}

}  // namespace starmane::testing
