/*
 * Runs the start-up sound synthesis to its end by calling step() until finished(), with and
 * without a worker pool, and then reads the results back out of the library it was given. The
 * first test compares two complete runs, and the second follows one failing sound through the
 * error log and the library.
 */
#include "SoundSynthesisWork.h"

#include "art/Library.h"
#include "art/SymbolDefinition.h"
#include "platform/audio/Sound.h"
#include "platform/system/WorkerPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

art::Library soundLibrary() {
    art::Library library;
    library.addAll(art::soundSymbols());
    return library;
}

// Every sound of the game, synthesised on worker threads, comes out sample for sample as on one
// thread, and the steps (which the loader's bar follows) go one sound at a time in the same order.
TEST(SoundSynthesisWork, OnWorkersEverySoundIsTheSameAsOnOneThreadStepByStep) {
    // Each run gets a library of its own, so the second cannot simply find the sounds the first
    // one made.
    const art::Library alone = soundLibrary();
    SoundSynthesisWork oneThread(alone);
    while (!oneThread.finished())
        oneThread.step();

    const art::Library shared = soundLibrary();
    sys::WorkerPool workers(4);
    SoundSynthesisWork onWorkers(shared, &workers);
    ASSERT_EQ(onWorkers.total(), oneThread.total());
    for (int i = 0; i < onWorkers.total(); ++i) {
        EXPECT_EQ(onWorkers.done(), i);
        onWorkers.step();
    }
    EXPECT_TRUE(onWorkers.finished());
    for (const auto& name : alone.names(art::SymbolKind::Sound)) {
        const auto a = alone.sound(name), b = shared.sound(name);
        // The sizes must match before the comparison below, since std::equal with three iterators
        // reads as many samples from b as a holds.
        ASSERT_EQ(a->samples().size(), b->samples().size()) << name;
        EXPECT_TRUE(std::equal(a->samples().begin(), a->samples().end(), b->samples().begin())) << name;
    }
}

TEST(SoundSynthesisWork, ASoundThatCannotBeMadeIsReportedAndTheRestGoOn) {
    art::Library library;
    for (const char* name : {"Broken", "Fine"}) {
        art::SymbolDefinition d;
        d.name = name;
        d.kind = art::SymbolKind::Sound;
        // The captured pointer outlives the loop because it points at a string literal.
        d.makeSound = [name] {
            if (std::string(name) == "Broken") throw std::invalid_argument("synth: a bad note");
            // Eight samples of two channels make the 4 frames expected below.
            return audio::Sound(std::vector<int16_t>(8, 1));
        };
        library.add(std::move(d));
    }
    sys::WorkerPool workers(2);
    SoundSynthesisWork work(library, &workers);
    ::testing::internal::CaptureStderr();
    while (!work.finished())
        work.step();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("the sound Broken could not be made: synth: a bad note"), std::string::npos) << err;
    EXPECT_EQ(library.sound("Fine")->frameCount(), 4u);
    EXPECT_THROW(library.sound("Broken"), std::invalid_argument) << "every later caller hears of it too";
}

} // namespace
