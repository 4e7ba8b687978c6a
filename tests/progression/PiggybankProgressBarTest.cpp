// The piggybank's filling bar: one mark per rank target at its share of the
// last target, labelled with the counter's glyph, completed once passed, and
// the "{0} / {1}" text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/PiggybankProgressBar.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::PiggybankBarSeparator;
using KorvaneCommon::UI::PiggybankProgressBar;

// The marks come from a coroutine, so they are checked after a step of the world. The progress
// update further down is checked without a step, so its text and the completed marks must be set
// within the call itself.
TEST(PiggybankProgressBar, MarksSitAtTheirShareOfTheLastTargetAndCompleteOncePassed) {
    RegisterClientTypes();
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    engine::GameObject* mark = w.CreateTemplate("Mark");
    mark->AddComponent<engine::RectTransform>();
    auto* separator = mark->AddComponent<PiggybankBarSeparator>();
    // Three clones are expected to show three different labels, so the text has to be a child of
    // the template for a clone to get its own.
    separator->_separatorTargetFilling = ui_test::Child(w, mark, "Target")->AddComponent<engine::Text>();
    engine::GameObject* root = w.CreateGameObject("Bar");
    auto* bar = root->AddComponent<PiggybankProgressBar>();
    bar->_barSeparatorPref = separator;
    bar->_progressBarText = ui_test::Child(w, root, "Text")->AddComponent<engine::Text>();

    bar->StartCoroutine(bar->SetBarSeparators({40, 100, 200}, 0, 2));
    w.Step(0.02f);
    ASSERT_EQ(bar->Separators().size(), 3u);
    // The last target is the whole bar: 40 / 200 = 0.2, 100 / 200 = 0.5 and 200 / 200 = 1.
    const float shares[] = {0.2f, 0.5f, 1.0f};
    const char* labels[] = {"¾40", "¾100", "¾200"};
    for (size_t i = 0; i < 3; ++i) {
        PiggybankBarSeparator* s = bar->Separators()[i].get();
        EXPECT_FLOAT_EQ(s->GetComponent<engine::RectTransform>()->anchorMin().x, shares[i]) << i;
        EXPECT_EQ(s->_separatorTargetFilling->text(), labels[i]) << i;
    }

    // 120 is past 40 and 100 but short of 200, so the first two marks are completed and the third
    // is not.
    bar->SmoothProgressUpdate(120, 200, false);
    EXPECT_EQ(bar->_progressBarText->text(), "120 / 200");
    EXPECT_TRUE(bar->Separators()[0]->IsCompleted);
    EXPECT_TRUE(bar->Separators()[1]->IsCompleted);
    EXPECT_FALSE(bar->Separators()[2]->IsCompleted);
    EXPECT_EQ(PiggybankProgressBar::GetIconByEventCounter(9), "") << "a counter of no currency";
}

}  // namespace
