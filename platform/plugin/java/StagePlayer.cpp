// ardel.stage.player.StagePlayer: the activity the program runs in.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kStagePlayerFields[] = {
    {"currentActivity", [](const Call& c) -> JavaValue { return JavaRef(c.Make("android.app.Activity")); }},
};

}  // namespace

const JavaClass kStagePlayer{
    .name = "ardel.stage.player.StagePlayer", .findable = true, .staticFields = kStagePlayerFields};

}  // namespace ardel::platform::javaclass
