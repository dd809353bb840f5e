/*
 * Checks the two helpers that turn short text into timed notes: one plays a degree pattern over a
 * chord progression, the other joins written pieces bar by bar. Expected pitches are semitone
 * numbers with 60 as C4. Malformed text must throw invalid_argument, a piece that misfits its bars
 * logic_error.
 */
#include "art/sound/ChordLine.h"
#include "art/sound/LineBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// A note without pitches yields -1, so it still holds its place in the comparison.
std::vector<float> firstPitches(const std::vector<audio::Note>& notes) {
    std::vector<float> out;
    for (const auto& n : notes)
        out.push_back(n.count > 0 ? n.pitches[0] : -1.0f);
    return out;
}

} // namespace

TEST(ChordLine, PlaysThePatternOverEveryChordAndCutsItAtTheChordsEnd) {
    const art::ChordLine chords("C:4 Am:2 | G7");
    // G7 names no length and takes over Am's 2, so 4 + 2 + 2 = 8.
    EXPECT_DOUBLE_EQ(chords.beats(), 8);
    const auto notes = chords.play("1:1 3 5 7", 48);
    // C from C3; A from A3 (the octave from C3 up), cut after two beats; G7 with its own seventh.
    EXPECT_EQ(firstPitches(notes), (std::vector<float>{48, 52, 55, 60, 57, 60, 55, 59}));
    double beats = 0;
    for (const auto& n : notes)
        beats += n.beats;
    EXPECT_DOUBLE_EQ(beats, 8);

    // From 36 up, Bb is 46 and its fifth 53; -5 drops that an octave to 41, and 12 raises it to
    // 65.
    const auto octaves = art::ChordLine("Bb:2").play("-5:0.5 8 10 12@0.5", 36);
    EXPECT_EQ(firstPitches(octaves), (std::vector<float>{41, 58, 62, 65}));
    EXPECT_FLOAT_EQ(octaves[3].velocity, 0.5f);

    const auto chord = art::ChordLine("Dm7:4").play("1+3+5+7:4", 48);
    ASSERT_EQ(chord.size(), 1u);
    EXPECT_EQ(chord[0].count, 4);
    EXPECT_EQ((std::vector<float>(chord[0].pitches.begin(), chord[0].pitches.end())),
              (std::vector<float>{50, 53, 57, 60}));
}

TEST(ChordLine, BadTextIsAClearError) {
    for (const char* progression : {"H:4", "Cx:4", "C:0", "C:abc", "C:4@1"}) {
        SCOPED_TRACE(progression);
        EXPECT_THROW(art::ChordLine{progression}, std::invalid_argument);
    }
    const art::ChordLine c("C:4");
    for (const char* pattern : {"9:1", "1:0", "1+3+5+7+8:1", "x:1", ""}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(c.play(pattern, 48), std::invalid_argument);
    }
}

TEST(LineBuilder, EveryPieceMustFillTheBarsItClaims) {
    art::LineBuilder line;
    // The two-beat pattern fills two bars in four passes, giving 8 notes; the rest counts as one
    // note.
    line.add("C4:1 D4 E4 F4", 1).repeat("G4:1 r:1", 2).rest(1);
    EXPECT_DOUBLE_EQ(line.beats(), 16);
    EXPECT_EQ(line.notes().size(), 4u + 8u + 1u);

    EXPECT_THROW(line.add("C4:1 D4:1", 1), std::logic_error);
    EXPECT_THROW(line.repeat("C4:1.5", 1), std::logic_error);
    EXPECT_DOUBLE_EQ(line.beats(), 16) << "a rejected piece adds nothing";

    // A pattern longer than a bar repeats whole and is cut where the bars end.
    art::LineBuilder cut;
    cut.repeat("C4:4 D4:4", 3);
    EXPECT_EQ(firstPitches(cut.notes()), (std::vector<float>{60, 62, 60}));
}
