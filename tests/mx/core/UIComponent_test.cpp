/*
 * Takes components through creation, states, sizing, parenting and skinning on a headless run.
 * Most tests set properties, call initialize and then settle, because validation is queued on the
 * event loop and its events and errors appear once that loop has run. Errors of a queued pass end
 * up in reported, whereas a missing skin part throws straight out of initialize. The helper
 * classes stand in for a module factory, a skin and a skinnable component.
 */
#include "as3/Class.h"
#include "mx/core/UIComponent.h"
#include "spark/components/Group.h"
#include "spark/components/supportClasses/Skin.h"
#include "spark/components/supportClasses/SkinnableComponent.h"
#include "support/Run.h"

using as3::Ref;
using mx::core::UIComponent;

namespace {

// The state takes its values from a property object. With an empty overrides array, the states
// made here differ by name alone.
Ref<mx::states::State> state(const char* name)
{
    auto properties = as3::make<as3::Object>();
    properties->set("name", name);
    properties->set("overrides", as3::make<as3::Array>());
    return as3::make<mx::states::State>(properties);
}

// Counts the events a component dispatches, by type.
std::map<std::string, int>& countEvents(const Ref<UIComponent>& component, std::map<std::string, int>& counts)
{
    for (const char* type : { "creationComplete", "resize", "currentStateChange" }) {
        component->addEventListener(
            type, as3::Function::from([&counts, type](const as3::Value&, std::span<const as3::Value>) {
                // The subscript creates a missing entry as 0, so a type that was not dispatched
                // compares equal to 0 in the tests. The map is held by reference and has to
                // outlive the listeners, while type points to a string literal and stays valid
                // after the loop.
                ++counts[type];
                return as3::Value();
            }));
    }
    return counts;
}

// The RunTest base is built before these members and destroyed after them, so the component is
// made while the run exists and the fixture lets go of it before the run ends.
class UIComponentTest : public RunTest {
protected:
    Ref<UIComponent> component = as3::make<UIComponent>();
    std::map<std::string, int> counts;
};

}

TEST_F(UIComponentTest, a_state_named_before_the_states_exist_is_read_back_and_committed_in_the_first_pass)
{
    countEvents(component, counts);
    component->currentState("portrait");
    // No state is declared yet, so the getter has to answer with the name that is still waiting to
    // be committed.
    EXPECT_EQ(component->currentState(), "portrait");
    component->states({ state("portrait"), state("landscape") });
    component->initialize();
    settle();
    EXPECT_EQ(component->currentState(), "portrait");
    EXPECT_EQ(counts["currentStateChange"], 1);
    EXPECT_TRUE(reported.empty());
}

TEST_F(UIComponentTest, assigning_the_state_it_has_changes_nothing_and_later_changes_commit_at_once)
{
    component->states({ state("portrait"), state("landscape") });
    component->currentState("portrait");
    component->initialize();
    settle();
    // Listening starts after the first commit, whose currentStateChange would otherwise be counted
    // and spoil the 0 expected below.
    countEvents(component, counts);

    component->currentState("portrait");
    EXPECT_EQ(counts["currentStateChange"], 0);
    // No settle follows: once the component is initialised, the event has to go out before the
    // setter returns.
    component->currentState("landscape");
    EXPECT_EQ(counts["currentStateChange"], 1);
    EXPECT_EQ(component->currentState(), "landscape");
}

TEST_F(UIComponentTest, an_undeclared_state_is_an_error_of_the_pass_that_commits_it)
{
    component->currentState("upsideDown");
    // The assignment itself does not throw. The name is checked in the queued pass, and the loop
    // hands the error to the handler that fills reported.
    settle();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], "ArgumentError: Undefined state 'upsideDown'.");
}

TEST_F(UIComponentTest, validation_completes_creation_once_and_announces_each_change_of_size)
{
    countEvents(component, counts);
    component->initialize();
    // The repeated call must not complete creation again: creationComplete is still 1 after
    // settling.
    component->initialize();
    settle();
    EXPECT_EQ(counts["creationComplete"], 1);
    EXPECT_EQ(counts["resize"], 0) << "still 0 by 0";
    EXPECT_TRUE(component->initialized());

    // Going from 0x0 to 360x640 brings resize to 1, the same size again adds nothing, and 640x360
    // brings it to 2. Settling after each assignment gives each size its own validation, so two
    // changes cannot merge into one.
    component->setActualSize(360, 640);
    settle();
    component->setActualSize(360, 640);
    settle();
    EXPECT_EQ(counts["resize"], 1);
    component->setActualSize(640, 360);
    settle();
    EXPECT_EQ(counts["resize"], 2);
    EXPECT_EQ(counts["creationComplete"], 1);
}

TEST_F(UIComponentTest, children_complete_their_creation_before_their_parent)
{
    std::vector<std::string> order;
    auto child = as3::make<UIComponent>();
    component->addChild(child);
    // The parent is subscribed first, so the expected order of child before parent can't come from
    // the order of subscription.
    for (auto [who, name] : { std::pair { component, "parent" }, std::pair { child, "child" } }) {
        who->addEventListener(
            "creationComplete", as3::Function::from([&order, name](const as3::Value&, std::span<const as3::Value>) {
                order.emplace_back(name);
                return as3::Value();
            }));
    }
    // Only the parent is initialised by hand; the child has to be completed along with it.
    component->initialize();
    settle();
    EXPECT_EQ(order, (std::vector<std::string> { "child", "parent" }));
}

TEST_F(UIComponentTest, a_child_added_gets_the_module_factory_of_its_parent)
{
    // The test compares the identity of the factory and uses none of its answers, so the overrides
    // return empty or fixed values.
    struct Module : as3::Object, mx::core::IFlexModuleFactory {
        as3::Ref<as3::Object> info() override { return nullptr; }
        as3::Ref<as3::Object> create(std::vector<as3::Value>) override { return nullptr; }
        as3::Value callInContext(
            const as3::Ref<as3::Function>&, const as3::Value&, const as3::Ref<as3::Array>&, bool) override
        {
            return {};
        }
        void allowDomain(std::vector<as3::Value>) override { }
        void allowInsecureDomain(std::vector<as3::Value>) override { }
        bool allowDomainsInNewRSLs() const override { return true; }
        void allowDomainsInNewRSLs(bool) override { }
        bool allowInsecureDomainsInNewRSLs() const override { return true; }
        void allowInsecureDomainsInNewRSLs(bool) override { }
        as3::Ref<flash::utils::Dictionary> preloadedRSLs() override { return nullptr; }
        void addPreloadedRSL(const as3::Ref<flash::display::LoaderInfo>&, const as3::Value&) override { }
        void registerImplementation(const std::string&, const as3::Value&) override { }
        as3::Value getImplementation(const std::string&) const override { return as3::null; }
    };
    auto factory = as3::make<Module>();
    auto before = as3::make<UIComponent>();
    // One child is added before the factory is set and one after, which covers both routes: the
    // setter handing it down to existing children, and addChild handing it to a new one.
    component->addChild(before);
    component->moduleFactory(factory);
    auto after = as3::make<UIComponent>();
    component->addChild(after);
    EXPECT_EQ(before->moduleFactory(), factory);
    EXPECT_EQ(after->moduleFactory(), factory);
}

namespace {

using spark::components::supportClasses::Skin;
using spark::components::supportClasses::SkinnableComponent;

// A skin with a single part, which is null until createChildren has run. It exposes the part under
// the name "present", the name by which the skinned component looks it up.
class SkinWithPart : public Skin {
public:
    void createChildren() override
    {
        part = as3::make<spark::components::Group>();
        addChild(part);
    }
    std::optional<as3::Value> getDeclared(std::string_view name) const override
    {
        if (name == "present")
            return as3::Value(part);
        // Other names go to the base class, so a part called "missing" gets whatever answer Skin
        // has for an undeclared name.
        return Skin::getDeclared(name);
    }
    Ref<spark::components::Group> part;
};

// A component whose skin parts are chosen by the test: parts maps a name to whether it is
// required, and added records the names passed to partAdded in call order.
class Skinned : public SkinnableComponent {
public:
    // Call this before initialize, which is when the parts are looked up.
    void require(const char* name, bool required) { parts->set(name, required); }
    std::vector<std::string> added;

protected:
    as3::Ref<as3::Object> skinParts() const override { return parts; }
    void partAdded(const std::string& name, const as3::Value&) override { added.push_back(name); }

private:
    Ref<as3::Object> parts = as3::make<as3::Object>();
};

}

TEST_F(UIComponentTest, skin_parts_are_found_and_only_a_missing_required_one_is_an_error)
{
    struct Case {
        const char* part;
        bool required;
        bool fails;
    };
    // The flag matters just for a part the skin lacks: "missing" with false is passed over,
    // "missing" with true throws.
    const Case cases[] = {
        { "present", true, false },
        { "present", false, false },
        { "missing", false, false },
        { "missing", true, true },
    };
    for (const auto& c : cases) {
        auto skinned = as3::make<Skinned>();
        skinned->setStyle("skinClass", as3::classOf<SkinWithPart>("SkinWithPart"));
        skinned->require(c.part, c.required);
        if (c.fails) {
            EXPECT_THROW(skinned->initialize(), as3::Error) << c.part;
            continue;
        }
        skinned->initialize();
        ASSERT_TRUE(skinned->skin()) << c.part;
        // An optional part that was not found leads to no partAdded call, so added stays empty for
        // it.
        EXPECT_EQ(skinned->added,
            std::string(c.part) == "present" ? std::vector<std::string> { "present" } : std::vector<std::string> {});
    }
}

TEST_F(UIComponentTest, a_skin_is_sized_to_its_component)
{
    auto skinned = as3::make<Skinned>();
    skinned->setStyle("skinClass", as3::classOf<SkinWithPart>("SkinWithPart"));
    skinned->initialize();
    skinned->setActualSize(360, 640);
    settle();
    // The size is read from the Group inside the skin, so the 360 by 640 set on the component is
    // looked for two levels down, after settle has run the validation.
    auto part = std::dynamic_pointer_cast<SkinWithPart>(skinned->skin())->part;
    EXPECT_EQ(part->width(), 360);
    EXPECT_EQ(part->height(), 640);
}
