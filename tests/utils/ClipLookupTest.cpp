/*
 * Looks up named children in a small hand-made clip and checks both outcomes: the very child
 * object when its type fits, or an ArtError with an exact message. The art's name in a message is
 * the label the caller passes in, not something read from the clip.
 */
#include "utils/ClipLookup.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "utils/ArtError.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A screen's art with a clip, a button and a shape, each named.
std::shared_ptr<display::MovieClip> art() {
    // The three children have different types, so each can also serve as the wrong type for
    // another lookup.
    auto root = std::make_shared<display::MovieClip>();
    auto clip = std::make_shared<display::MovieClip>();
    clip->setName("bar");
    auto button = std::make_shared<display::SimpleButton>();
    button->setName("continue_button");
    auto shape = std::make_shared<display::Shape>();
    shape->setName("brand");
    root->addChild(clip);
    root->addChild(button);
    root->addChild(shape);
    return root;
}

TEST(ClipLookupTest, AMissingOrMistypedChildIsAnArtErrorNamingTheArtAndTheChild) {
    auto root = art();
    EXPECT_EQ(ClipLookup::clipNamed(*root, "bar", "Loader"), root->getChildByName("bar"));
    EXPECT_EQ(ClipLookup::buttonNamed(*root, "continue_button", "Loader"),
              root->getChildByName("continue_button"));
    EXPECT_EQ(ClipLookup::childNamed(*root, "brand", "Loader"), root->getChildByName("brand"));
    // The lookup is stored as a function so that it throws inside the try block below, not while
    // the table is being built.
    struct Case {
        const char* what;
        std::function<void()> lookup;
        const char* message;
    };
    const Case cases[] = {
        {"absent", [&] { ClipLookup::buttonNamed(*root, "skip", "Loader"); },
         "Loader has no child named 'skip'"},
        {"a button asked as a clip", [&] { ClipLookup::clipNamed(*root, "continue_button", "Loader"); },
         "Loader: the child 'continue_button' is not a timeline clip"},
        {"a clip asked as a button", [&] { ClipLookup::buttonNamed(*root, "bar", "Loader"); },
         "Loader: the child 'bar' is not a button"},
        {"a shape holds no children",
         [&] { ClipLookup::clipAt(*root->getChildByName("brand"), 0, "Loader.brand"); },
         "Loader.brand is not a container"},
    };
    // A lookup that returns normally reaches ADD_FAILURE, and the loop still goes on to the
    // remaining cases.
    for (const Case& c : cases) {
        try {
            c.lookup();
            ADD_FAILURE() << c.what << ": expected ArtError";
        } catch (const ArtError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
}

} // namespace
