#include "engine/GameObject.h"
#include "game/sound/SoundFixture.h"

#include <gtest/gtest.h>

namespace {

// An object whose state calls for a looping effect while `burning`.
class Burning : public GameObject {
  public:
    bool burning = true;
    int renewals = 0;

  protected:
    void renewSound() override {
        ++renewals;
        if (burning) loopSound("FireSound");
    }
};

struct GameObjectSound : SoundFixture {
    void SetUp() override {
        SoundFixture::SetUp();
        start();
    }
    std::size_t liveEffects() const {
        std::size_t n = 0;
        for (const auto& fx : manager->fxChannels())
            n += fx->isLive();
        return n;
    }
};

TEST_F(GameObjectSound, TheEffectsSwitchNeverMakesASecondHandle) {
    Burning o;
    o.onSoundChange(true);
    ASSERT_TRUE(o.soundData);
    EXPECT_TRUE(o.soundData->isLooping());
    auto held = o.soundData;
    o.onSoundChange(true);
    EXPECT_EQ(o.soundData, held) << "a handle held: nothing changes";
    EXPECT_EQ(liveEffects(), 1u);

    manager->switchEffects(false);
    o.onSoundChange(false);
    EXPECT_EQ(o.soundData, nullptr);
    EXPECT_TRUE(held->isDestroyed());
    o.onSoundChange(false);
    EXPECT_EQ(o.soundData, nullptr);

    // Renewing while effects are off leaves the object without a handle.
    o.onSoundChange(true);
    EXPECT_EQ(o.soundData, nullptr);
    manager->switchEffects(true);
    o.onSoundChange(true);
    ASSERT_TRUE(o.soundData);
    EXPECT_EQ(liveEffects(), 1u);
    advance(1000);
    EXPECT_TRUE(o.soundData->isLive()) << "it loops";

    // A state that no longer calls for the effect renews nothing; destroy drops the handle.
    o.burning = false;
    o.onSoundChange(false);
    o.onSoundChange(true);
    EXPECT_EQ(o.soundData, nullptr);
    o.burning = true;
    o.onSoundChange(true);
    held = o.soundData;
    o.destroy();
    EXPECT_EQ(o.soundData, nullptr);
    EXPECT_TRUE(held->isDestroyed());
    EXPECT_EQ(liveEffects(), 0u);
}

} // namespace
