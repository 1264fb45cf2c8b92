/*
 * Checks how a display list changes as objects join, leave and move, and what the objects are told
 * on the way. Sprites from the fixture's helper write their stage events into a shared journal,
 * together with whether they were on the stage at that moment. Tests build a tree, attach it to or
 * remove it from the stage, and compare the journal, whose order is part of the expectation.
 */
#include "as3/Error.h"
#include "flash/display/Sprite.h"
#include "flash/display/Stage.h"

#include <gtest/gtest.h>

using namespace flash::display;
using as3::Ref;

namespace {

class DisplayListTest : public ::testing::Test {
protected:
    // Each sprite notes the stage events it gets and whether it was on the stage then.
    Ref<Sprite> sprite(std::string name)
    {
        auto s = as3::make<Sprite>();
        for (const char* type : { "addedToStage", "removedFromStage" }) {
            // Weak because the sprite keeps its own listener: a strong reference captured there
            // would form a cycle and the sprite would not be freed.
            std::weak_ptr<Sprite> weak = s;
            s->addEventListener(
                type, as3::Function::from([this, name, weak](const as3::Value&, std::span<const as3::Value> args) {
                    // Read inside the listener, since the point is whether the stage is set while
                    // the event is being delivered. The lock succeeds because the sprite is alive
                    // during its own dispatch.
                    bool onStage = weak.lock()->stage() != nullptr;
                    journal.push_back(
                        name + " " + args[0].as<flash::events::Event>()->type() + (onStage ? " on" : " off"));
                    return as3::Value();
                }));
        }
        return s;
    }

    Ref<Stage> stage = as3::make<Stage>(360, 640);
    std::vector<std::string> journal;
};

}

TEST_F(DisplayListTest, a_subtree_joining_the_stage_is_told_object_by_object)
{
    auto root = sprite("root");
    auto child = sprite("child");
    auto grandchild = sprite("grandchild");
    child->addChild(grandchild);
    root->addChild(child);
    EXPECT_TRUE(journal.empty()) << "nothing joined the stage yet";

    stage->addChild(root);
    // Parents are told before their children, and stage() is already set when they hear it.
    EXPECT_EQ(journal,
        (std::vector<std::string> { "root addedToStage on", "child addedToStage on", "grandchild addedToStage on" }));
    EXPECT_EQ(grandchild->stage(), stage);
    EXPECT_EQ(grandchild->parent(), child);
}

TEST_F(DisplayListTest, a_subtree_leaving_the_stage_is_told_while_still_on_it)
{
    auto root = sprite("root");
    auto child = sprite("child");
    root->addChild(child);
    stage->addChild(root);
    journal.clear();

    stage->removeChild(root);
    // The event comes before the link is cut, so a listener can still use the stage to clean up.
    // After removeChild returns, the stage is null for the child as well.
    EXPECT_EQ(journal, (std::vector<std::string> { "root removedFromStage on", "child removedFromStage on" }));
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(DisplayListTest, moving_a_child_takes_it_from_its_old_parent)
{
    auto a = as3::make<Sprite>();
    auto b = as3::make<Sprite>();
    auto child = as3::make<Sprite>();
    a->addChild(child);
    // There is no removeChild first: adding to b must itself take the child out of a, or it would
    // be in two lists.
    b->addChild(child);
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(child->parent(), b);
}

TEST_F(DisplayListTest, bad_changes_are_refused_and_change_nothing)
{
    auto parent = as3::make<Sprite>();
    auto child = as3::make<Sprite>();
    parent->addChild(child);
    struct Case {
        const char* what;
        std::function<void()> change;
        int id;
    };
    // Adding an object to itself or to its own descendant would close a loop in the tree, hence
    // the shared number 2024. In the third case the parent holds the child and not the reverse, so
    // there is nothing to remove.
    const Case cases[] = {
        { "itself", [&] { parent->addChild(parent); }, 2024 },
        { "an ancestor", [&] { child->addChild(parent); }, 2024 },
        { "not a child", [&] { child->removeChild(parent); }, 2025 },
        { "null", [&] { parent->addChild(nullptr); }, 2007 },
    };
    for (const auto& c : cases) {
        try {
            c.change();
            // Does not return from the test, so the remaining cases still run.
            ADD_FAILURE() << c.what;
        } catch (const as3::Error& e) {
            EXPECT_EQ(e.errorID(), c.id) << c.what;
        }
    }
    // Checked once after all four attempts: the tree must be as it was built, with one child and
    // no parent above.
    EXPECT_EQ(parent->numChildren(), 1);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(DisplayListTest, reading_the_stage_of_an_object_off_the_stage_raises_the_null_reference_error)
{
    auto offStage = as3::make<Sprite>();
    try {
        // stage() itself succeeds and gives null; the error comes from reading stageWidth through
        // it.
        offStage->stage()->stageWidth();
        FAIL();
    } catch (const as3::TypeError& e) {
        EXPECT_EQ(e.errorID(), 1009);
    }
}
