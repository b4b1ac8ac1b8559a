// The names that link code to content, checked against the shipped content and against fixtures
// that break one name each; and the act table as the one source of an act's kind and texts.
#include "content/Content.h"
#include "content/ContentCheck.h"
#include "content/ContentPaths.h"
#include "content/activities/ActTable.h"
#include "engine/i18n/Localization.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/state/GameData.h"
#include "tests/support/StoreTest.h"
#include "tests/support/TempPath.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

namespace starmane::testing {
namespace {

namespace fs = std::filesystem;
using content::ActTable;

// Registers the content with the engine before each test, since the checks look names up there. An
// error at this point ends the test before its body runs.
class ContentCheckTest : public StoreTest {
  protected:
    void SetUp() override {
        const auto error = content::registerContent(engine());
        ASSERT_FALSE(error) << *error;
    }
};

TEST_F(ContentCheckTest, TheShippedContentHasEveryNameTheGameUses) {
    const std::vector<std::string> errors = content::checkShippedContent(engine());
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    const ActivityKinds& kinds = *ActivityKinds::of(engine());
    // A registry without kinds would also give an empty error list, so a few kinds are looked up
    // by name to show that there was something to check.
    for (const char* kind : {"walk", "kick_tree", "charge_magic", "trampoline"}) {
        EXPECT_NE(kinds.find(kind), nullptr) << kind;
    }
}

TEST_F(ContentCheckTest, AMissingNameIsAnErrorNamingItsUserKindAndName) {
    // Pairs a name that doesn't exist with the text expected for it, one case for each sort of
    // name in the table.
    struct Case {
        engine::ContentName name;
        const char* says;
    };
    const Case cases[] = {
        {{engine::ContentKind::AnimatorState, "Cartwheel"},
         "no animator state named \"Cartwheel\""},
        {{engine::ContentKind::AnimatorParameter, "wobble"},
         "no animator parameter named \"wobble\""},
        {{engine::ContentKind::Template, "NoSuchPrefab"}, "no template named \"NoSuchPrefab\""},
        {{engine::ContentKind::Sound, "trumpet"}, "no sound named \"trumpet\""},
        {{engine::ContentKind::Term, "NoSuchTerm"}, "no term named \"NoSuchTerm\""},
        {{engine::ContentKind::Scene, "Moon"}, "no scene named \"Moon\""},
    };
    for (const Case& c : cases) {
        engine::ContentNames names{"fixture kind", {}};
        // "Idle" exists, so exactly one error shows that a good name is passed over and the broken
        // one is reported.
        names.add(engine::StateName("Idle")).add(c.name);
        const auto errors = content::checkNames(engine(), names);
        ASSERT_EQ(errors.size(), 1u) << c.says;
        // The whole message is compared: the user of the names, a colon, then the sort and the
        // name.
        EXPECT_EQ(errors.front(), std::string("fixture kind: ") + c.says);
    }
}

TEST_F(ContentCheckTest, AKindsOwnAnimatorIsWhereItsCreaturesStatesAndTriggersAreLookedFor) {
    // This animator knows one state and one trigger, so the owl's other names, Hoot and Blink,
    // have to be reported.
    auto moves = std::make_shared<engine::AnimatorController>();
    moves->addState("Sway");
    moves->addParameter("Flap", engine::ParameterType::Trigger);
    ActivityKind kind;
    kind.names.user = "fixture kind";
    kind.names.addOf("owl", engine::StateName("Sway"), engine::StateName("Hoot"));
    kind.names.addOf("owl", engine::ParameterName("Flap"), engine::ParameterName("Blink"));
    // The bat asks for a state the owl has. It must still be an error, because a creature's names
    // are looked up in its own animator and the bat has none.
    kind.names.addOf("bat", engine::StateName("Sway"));
    kind.animators["owl"] = moves;
    // The list is compared in order, so errors have to come out in the order in which the names
    // were added.
    EXPECT_EQ(
        content::checkKind(engine(), kind),
        (std::vector<std::string>{"fixture kind: no animator state of the owl named \"Hoot\"",
                                  "fixture kind: no animator parameter of the owl named \"Blink\"",
                                  "fixture kind: no animator state of the bat named \"Sway\""}));
}

TEST_F(ContentCheckTest, AnActObjectiveIsItsTermsTextNotASecondCopy) {
    const auto* data = engine().service<GameData>();
    const auto* terms = engine::i18n::Localization::of(engine());
    ASSERT_NE(data, nullptr);
    ASSERT_NE(terms, nullptr);
    // Goes through the table's rows and finds each level by the row's episode and act, so a row
    // without a level fails here as well.
    for (const content::ActRow& row : ActTable::shipped().rows()) {
        const LevelData* level = data->level(row.episode, row.act);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->LevelObjective, terms->translate(row.objective));
        // The row holds the term's name and the level its translated text; at(0) throws if a row
        // has no story line.
        EXPECT_EQ(level->LevelStory_Line1, terms->translate(row.story.at(0)));
    }
    const auto story =
        nlohmann::json::parse(std::ifstream(content::contentFile("story/episodes.json")));
    // Searching the dumped text finds the key at any depth. A copy kept in the episodes file could
    // drift away from the term.
    EXPECT_EQ(story.dump().find("LevelObjective"), std::string::npos);
}

// A copy of the shipped act table with one thing broken, as the loader or the check sees it.
class ActTableFixture : public ContentCheckTest {
  protected:
    // Breaks a fresh copy of the table and returns what is wrong with it. Errors of form come from
    // load; names and parameter values are checked afterwards against the registered content. An
    // empty result means the table passed both.
    std::string problemsWith(const std::function<void(nlohmann::json&)>& breakIt) {
        nlohmann::json table =
            nlohmann::json::parse(std::ifstream(content::contentFile("story/acts.json")));
        breakIt(table);
        std::ofstream(file_) << table.dump();
        auto loaded = ActTable::load(file_);
        // A table that doesn't load gives no rows to check, so the loader's one error is the whole
        // answer.
        if (auto* error = std::get_if<std::string>(&loaded)) return *error;
        std::string all;
        // The check may find several problems; they are joined one to a line so that a case can
        // search them all.
        for (const auto& error : content::checkActTable(engine(), std::get<ActTable>(loaded)))
            all += error + "\n";
        return all;
    }
    void TearDown() override {
        fs::remove(file_);
        // This override replaces the base version, so that one has to be called here for its own
        // clean-up.
        ContentCheckTest::TearDown();
    }
    fs::path file_ = testTempPath("acts", ".json");
};

TEST_F(ActTableFixture, BrokenActsAreClearErrors) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> breakIt;
        const char* says;
    };
    // Rows are addressed by place, ten acts to an episode: row 7 is act (0, 7) and row 39 is act
    // (3, 9), since 3 times 10 plus 9 is 39.
    const Case cases[] = {
        {"missing act", [](auto& t) { t["acts"].erase(7); }, "act (0, 7) is missing"},
        {"twice", [](auto& t) { t["acts"][3]["act"] = 4; }, "act (0, 4) is listed twice"},
        {"episode out of range", [](auto& t) { t["acts"][0]["episode"] = 4; },
         "\"episode\" must be a whole number from 0 to 3"},
        {"trail backwards",
         [](auto& t) {
             // Both ends lie within 0 to 1, so the step back from 0.5 to 0.4 is the one thing
             // wrong.
             t["acts"][2]["trail"] = {0.5, 0.4};
         },
         "\"trail\" must go forward within 0 to 1"},
        {"no objective", [](auto& t) { t["acts"][1].erase("objective"); }, "missing \"objective\""},
        {"unknown kind", [](auto& t) { t["acts"][5]["kind"] = "juggling"; },
         "act (0, 5): no activity kind named \"juggling\""},
        {"parameter the kind does not take",
         [](auto& t) { t["acts"][2]["parameters"]["fillspeeed"] = 1; },
         "act (0, 2): kind \"charge_magic\" takes no parameter \"fillspeeed\""},
        {"key not a place", [](auto& t) { t["acts"][3]["key"] = "by the tree"; },
         "\"key\" must be two numbers: metres along the walk and across it"},
        {"a bear that cannot be beaten",
         [](auto& t) { t["acts"][9]["parameters"]["TotalHits"] = 0; },
         "act (0, 9): TotalHits must be at least 1"},
        {"gift of no item kind",
         [](auto& t) {
             // Place and number are present here, which leaves the item as the reason for the
             // refusal.
             t["acts"][3]["gift"] = {{"at", {10, 2}}, {"number", 1}, {"item", "Skins"}};
         },
         "gift \"item\" \"Skins\" is no kind of item a unicorn wears"},
        {"gift without a place",
         [](auto& t) {
             // The opposite case: the item is accepted, and the missing place has to be named.
             t["acts"][3]["gift"] = {{"number", 1}, {"item", "Wings"}};
         },
         "missing \"at\" in \"gift\""},
        {"a spider with hits that are no number",
         [](auto& t) { t["acts"][39]["parameters"]["TotalHits"] = "eight"; },
         "act (3, 9): TotalHits must be at least 1"},
        {"a spider no child could beat",
         [](auto& t) { t["acts"][39]["parameters"]["TotalHits"] = 1e9; },
         "act (3, 9): TotalHits must be at most 999"},
        {"missing term", [](auto& t) { t["acts"][9]["story"][1] = "StoryLineNowhere"; },
         "act (0, 9): no term named \"StoryLineNowhere\""},
    };
    for (const Case& c : cases) {
        const std::string problems = problemsWith(c.breakIt);
        // A search and not a comparison, because one change can break two rules: giving row 3 the
        // act 4 lists act 4 twice and also leaves act 3 without a row.
        EXPECT_NE(problems.find(c.says), std::string::npos) << c.name << ": " << problems;
    }
    // The same route with nothing changed must give no problems, which shows that the errors above
    // come from the changes and not from writing the table out and loading it again.
    EXPECT_EQ(problemsWith([](auto&) {}), "") << "the shipped table itself is sound";
}

}  // namespace
}  // namespace starmane::testing
