// The layers point one way: a file that includes across them the wrong way is named.
#include "tests/support/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each layer may not include: the layers above it and, for game/ and content/, the
// libraries that only engine/ and platform/ speak to.
struct Rule {
    // A directory directly under the scanned root; layers without a rule are not scanned.
    const char* layer;
    // Prefixes of the include target with its opening quote or bracket: "<SDL" catches both
    // <SDL.h> and <SDL2/SDL.h>, while "\"game/" catches only quoted project paths.
    std::vector<std::string> forbidden;
};

const std::vector<Rule>& rules() {
    static const std::vector<Rule> list{
        {"engine", {"\"game/", "\"content/", "\"platform/", "\"app/"}},
        {"platform", {"\"game/", "\"content/", "\"app/"}},
        {"game",
         {"\"content/", "\"platform/", "\"app/", "<SDL", "<GL/", "<bullet", "<Bullet", "<btBullet",
          "<Recast", "<Detour", "<DetourNav", "<sqlite3", "<curl/", "<imgui", "<stb", "<spdlog/",
          "<nlohmann/"}},
        {"content",
         {"\"platform/", "\"app/", "<SDL", "<GL/", "<bullet", "<btBullet", "<Recast", "<Detour",
          "<sqlite3", "<curl/", "<imgui", "<stb", "<spdlog/"}},
    };
    return list;
}

// Every include under `root` that breaks a rule, as "file: include".
std::vector<std::string> layerViolations(const fs::path& root) {
    // The group keeps the delimiters, because the prefixes start with them. Spaces around the #
    // are allowed, but a line starting with // does not match.
    static const std::regex include(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
    std::vector<std::string> found;
    for (const Rule& rule : rules()) {
        const fs::path layer = root / rule.layer;
        // Iterating a missing directory would throw; the small tree in the second test has only
        // two of the layers.
        if (!fs::exists(layer)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(layer)) {
            const auto extension = entry.path().extension();
            if (extension != ".h" && extension != ".cpp" && extension != ".in") continue;
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                std::smatch match;
                if (!std::regex_search(line, match, include)) continue;
                const std::string target = match[1];
                for (const std::string& prefix : rule.forbidden) {
                    // True only when the target starts with the prefix. There is no break, so a
                    // target matching two prefixes, as <DetourNavMesh.h> does for game, is listed
                    // twice.
                    if (target.rfind(prefix, 0) == 0) {
                        // Relative to the root, so expected entries don't depend on where the tree
                        // lies.
                        found.push_back(fs::relative(entry.path(), root).string() + ": " + target);
                    }
                }
            }
        }
    }
    return found;
}

TEST(LayersTest, TheSourceTreeIncludesOnlyDownward) {
    const auto violations = layerViolations(STARMANE_SOURCE_DIR);
    EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
}

TEST(LayersTest, AGameFileIncludingContentIsNamed) {
    const fs::path root = starmane::testing::testTempPath("layers");
    fs::create_directories(root / "game/level");
    fs::create_directories(root / "engine/core");
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // the scan. Fine.h need not exist, as includes are only read as text.
    std::ofstream(root / "game/level/Bad.cpp") << "#include \"game/level/Fine.h\"\n"
                                                  "#include \"content/story/StoryContent.h\"\n";
    // The SDL line must not be reported, since engine may use that library; the spaced include
    // below it must be.
    std::ofstream(root / "engine/core/Bad.h") << "#pragma once\n#include <SDL2/SDL.h>\n"
                                                 "  #  include \"platform/window/Window.h\"\n";
    const auto violations = layerViolations(root);
    // Entries follow the order of the rules, engine before game. One bad file per layer keeps the
    // result independent of the directory iteration order, which is unspecified.
    EXPECT_EQ(violations,
              (std::vector<std::string>{"engine/core/Bad.h: \"platform/window/Window.h\"",
                                        "game/level/Bad.cpp: \"content/story/StoryContent.h\""}));
    // Reached even when the comparison fails, since EXPECT does not leave the test.
    fs::remove_all(root);
}

}  // namespace
