/*
 * Exercises the bundle tool both as a separate process, judged by its exit status, its output and
 * the files it leaves, and through the bundletool functions linked into the test. The process test
 * builds the fixture plan first, because verifying, reading the size table and damaging a bundle
 * all work on that output. The in-process tests parse faulty plans and list a built bundle into a
 * string stream.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "engine/Resources.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleFixture.h"
#include "tools/bundle/BundlePlan.h"

namespace korv::engine::test {
namespace {

std::string Tool(const std::string& arguments) { return std::string(KORVANE_BUNDLE_TOOL) + " " + arguments; }

TEST(BundleToolTest, AnswersHelpWithItsUsage) {
    EXPECT_EQ(std::system(Tool("--help > /dev/null").c_str()), 0);
    EXPECT_NE(std::system(Tool("--frob > /dev/null 2>&1").c_str()), 0);
}

TEST(BundleToolTest, BuildsVerifiesAndFindsAChangedByte) {
    korv::test::TempDir dir;
    std::string out = dir.File("out");
    ASSERT_EQ(std::system(Tool("build " + FixturePlan() + " " + out + " --platform " + kPlatform +
                               " --size-table shared/AssetBundlesFileSize").c_str()),
              0);
    ASSERT_EQ(std::system(Tool("verify " + out + " --platform " + kPlatform + " > /dev/null").c_str()), 0);

    auto shared = AssetBundle::LoadFromFile(out + "/shared");
    auto* sizes = shared->LoadAsset<TextAsset>("AssetBundlesFileSize");
    ASSERT_NE(sizes, nullptr);
    // One name=size line per bundle, in this order and each ending in a newline; "shared", which
    // carries the table, has no line of its own.
    std::string expected;
    for (const char* name : {"units.hd", "units.sd"})
        expected += std::string(name) + "=" + std::to_string(ReadBytes(out + "/" + name).size()) + "\n";
    EXPECT_EQ(sizes->text(), expected);

    Bytes bytes = ReadBytes(out + "/units.sd");
    // Flipping one bit changes the content but keeps the file's size, so a check of lengths alone
    // would miss it.
    bytes[bytes.size() / 2] ^= 0x10;
    // The temporary stream closes at the end of the statement, so the changed byte is on disk
    // before the tool reads the file.
    std::ofstream(out + "/units.sd", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EXPECT_NE(std::system(Tool("verify " + out + " --platform " + kPlatform + " > " + dir.File("log")).c_str()), 0);
    EXPECT_NE(korv::test::ReadTextFile(dir.File("log")).find("units.sd: content hash mismatch"), std::string::npos);
    EXPECT_NE(std::system(Tool("build " + FixturePlan() + " " + out + " 2> /dev/null").c_str()), 0) << "no platform";
}

TEST(BundleToolTest, PlanFaultsAreNamed) {
    struct Row {
        const char* plan;
        const char* error;
    } rows[] = {
        {"{", "not valid JSON"},
        {R"({"bundles": [{"name": "a", "assets": [{"name": "x", "type": "TextAsset", "file": "../x"}]}]})", "leaves"},
        {R"({"bundles": [{"name": "a"}, {"name": "a"}]})", "twice"},
        {R"({"bundles": [{"name": "a", "dependencies": ["b"]}]})", "which the plan lacks"},
        {R"({"bundles": [{"name": "a", "dependencies": ["b"]}, {"name": "b", "dependencies": ["a"]}]})", "itself"},
        {R"({"bundles": [{"name": "a/../b"}]})", "not a plain bundle name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.plan);
        try {
            bundletool::BundlePlan::Parse(row.plan, "plan.json");
            ADD_FAILURE() << "accepted";
        } catch (const InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find(row.error), std::string::npos) << e.what();
        }
    }
}

TEST(BundleToolTest, ListShowsIndexAndManifest) {
    BuiltBundles built;
    std::ostringstream out;
    // The bundle named after the platform carries the manifest. The hash expected below is
    // computed from the built file itself, so the entry must match the bytes written.
    bundletool::ListBundle(built.File(kPlatform), out);
    EXPECT_NE(out.str().find("manifest units.hd " + Hash128::OfContent(built.Read("units.hd")).ToString() + " shared"),
              std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace korv::engine::test
