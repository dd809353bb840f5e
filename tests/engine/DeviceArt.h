/*
 * Swaps the shared device pictures in GameDataStore for small solid ones while an object of this
 * type lives, and puts the earlier ones back when it ends. Create it before the scene that draws
 * from the store, and let nested objects end in reverse order, or the wrong pictures are restored.
 */
#pragma once
#include "game/display/RenderFixtures.h"
#include "game/loader/GameDataStore.h"

// The device pictures of the art cache as small solid frame sets, for the tests' lifetime: one frame
// for stills, a few for the animations (`frames`), so that tests can follow what a device's picture plays.
struct DeviceArt {
    // The initializer list saves the store's pictures before the body overwrites them; assigning
    // first would lose the originals.
    explicit DeviceArt(int frames = 6)
        : propeller(GameDataStore::propeller), elastic(GameDataStore::elastic), spikes(GameDataStore::spikes),
          portalField(GameDataStore::portalField), winds(GameDataStore::winds), jump(GameDataStore::jump),
          magnets(GameDataStore::magnets), buttons(GameDataStore::buttons), portals(GameDataStore::portals) {
        using rendertest::solidSet;
        // The propeller keeps two frames and the spikes one, whatever `frames` says.
        GameDataStore::propeller = solidSet(2, 8, 8, {-4, -4});
        GameDataStore::elastic = solidSet(frames, 8, 8, {-4, -4});
        GameDataStore::spikes = solidSet(1, 8, 8, {-4, -4});
        GameDataStore::portalField = solidSet(frames, 8, 8, {-4, -4});
        GameDataStore::winds = {solidSet(frames, 8, 8, {-4, 0}), solidSet(frames, 8, 8, {-4, -8})};
        GameDataStore::jump = {solidSet(frames, 8, 8, {-4, -4}), solidSet(frames, 8, 8, {-4, -4})};
        GameDataStore::magnets.assign(4, solidSet(frames, 8, 8, {-4, -4}));
        GameDataStore::buttons.assign(2, solidSet(frames, 8, 8, {-4, -4}));
        GameDataStore::portals = {{solidSet(frames, 8, 8, {-4, -4})}, {solidSet(frames, 8, 8, {-4, -4})}};
    }
    ~DeviceArt() {
        GameDataStore::propeller = propeller;
        GameDataStore::elastic = elastic;
        GameDataStore::spikes = spikes;
        GameDataStore::portalField = portalField;
        GameDataStore::winds = winds;
        GameDataStore::jump = jump;
        GameDataStore::magnets = magnets;
        GameDataStore::buttons = buttons;
        GameDataStore::portals = portals;
    }
    // A copy would write the saved pictures back a second time when it ended, perhaps over those
    // of another test.
    DeviceArt(const DeviceArt&) = delete;
    DeviceArt& operator=(const DeviceArt&) = delete;

    GameDataStore::FrameSet propeller, elastic, spikes, portalField;
    GameDataStore::FrameSets winds, jump, magnets, buttons;
    std::vector<GameDataStore::FrameSets> portals;
};
