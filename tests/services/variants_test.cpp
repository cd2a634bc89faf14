#include <gmock/gmock.h>

#include "game_core/time/slowmotion.h"
#include "game_support/game_test.h"
#include "gameplay/player/input_config.h"
#include "services/variants/ab_test_config_map.h"

namespace Corvane::Testing {
namespace {

using testing::Each;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

class VariantsTest : public GameTest {};

TEST_F(VariantsTest, AnEmptyOverrideIsReportedAndTheVariantsOthersStillApply) {
    Boot({{"+SlowMotion.json", R"({"overrides": [{"base": "SlowmotionConfig", "isEnabled": true}, null,
        {"base": "InputConfig", "useButtonToAttack": true}]})"}});
    EXPECT_FALSE(Resolve<SlowmotionConfig>().isEnabled);

    driver().RunCommand("PickABTestGroup SlowMotion");
    driver().RunCommand("RestartGame");
    EXPECT_EQ(Resolve<GameConfiguration>().name(), "SlowMotion");
    EXPECT_TRUE(Resolve<SlowmotionConfig>().isEnabled);
    EXPECT_TRUE(Resolve<InputConfig>().useButtonToAttack);
    const std::vector<std::string> errors = app().log().TakeErrors();
    EXPECT_THAT(errors, Not(IsEmpty()));
    EXPECT_THAT(errors, Each(EndsWith("Null override found in variant SlowMotion")));
}

}  // namespace
}  // namespace Corvane::Testing
