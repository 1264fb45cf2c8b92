/*
 * Checks what a home view makes its web view do as it is activated, resized, turned or taken off
 * the stage, by reading the calls that a recording backend collects. The fixture fills the run's
 * domain with the movie's classes, makes an application of the screen's size and then a probe
 * view, which stays off the stage until a test adds it. A test then acts and compares the record
 * from take(), which also empties it, so an expectation covers the calls since the previous take.
 * Resizes need settle() before the state is read.
 */
#include "Movie.h"
#include "as3/Class.h"
#include "as3/Error.h"
#include "flash/display/Stage.h"
#include "flash/system/ApplicationDomain.h"
#include "mx/managers/SystemManager.h"
#include "spark/components/Application.h"
#include "spark/components/supportClasses/Skin.h"
#include "support/Run.h"
#include "views/BrellavoHomeView.h"

#include <cmath>

using as3::Ref;
using views::BrellavoHomeView;

namespace {

// Must match the backend's entry for a load exactly, since record lines are compared as whole
// strings. It is built from the view's own address constant, so it follows a change of page.
const std::string load = std::string("loadURL ") + BrellavoHomeView::pageAddress;

// The view, open where a subclass may look: its skin parts and what reaches its handlers.
class Probe : public BrellavoHomeView {
public:
    using BrellavoHomeView::skinParts;
    // Weak: an event names the view as its target.
    std::vector<std::weak_ptr<flash::events::Event>> handled;

protected:
    void view1_creationCompleteHandler(Ref<mx::events::FlexEvent> e) override
    {
        // Noted before the base handler runs, so the event is on the list even if that handler
        // throws.
        handled.push_back(e);
        BrellavoHomeView::view1_creationCompleteHandler(e);
    }
    void view1_resizeHandler(Ref<mx::events::ResizeEvent> e) override
    {
        handled.push_back(e);
        BrellavoHomeView::view1_resizeHandler(e);
    }
    void view1_viewActivateHandler(Ref<spark::events::ViewNavigatorEvent> e) override
    {
        handled.push_back(e);
        BrellavoHomeView::view1_viewActivateHandler(e);
    }
};

class HomeViewTest : public RunTest {
protected:
    // The default screen is upright, 360 wide and 640 high, which is where the expected viewports
    // come from. A derived fixture passes another size to reach the limits.
    explicit HomeViewTest(runtime::ScreenSize screen = { 360, 640 })
        : RunTest(screen)
    {
        // Goes before the lookup by name below, which reads the same domain.
        brellavo::defineMovie(*run.currentDomain());
        // Defines the class, as the navigator's lookup would.
        run.currentDomain()->getDefinition("views.BrellavoHomeView");
        application = as3::make<spark::components::Application>();
        // The application gets the stage's size but not the view: putOnStage adds the view
        // straight to the stage.
        application->setActualSize(screen.width, screen.height);
        view = as3::make<Probe>();
    }

    void putOnStage() { run.stage()->addChild(view); }
    void activate() { view->setActive(true); }
    void deactivate() { view->setActive(false); }
    // Empties the record on entry and again while counting, so a caller must take the calls it
    // wants to check first. One registration gives 1; a doubled one would load twice and give 2.
    int orientationListeners()
    {
        // Counted by what one orientation change makes the view do.
        backend.take();
        // Sent by hand with equal orientations and no turn, so the listener's reaction is tested
        // apart from a change of stage size.
        run.stage()->dispatchEvent(
            as3::make<flash::events::StageOrientationEvent>("orientationChange", "default", "default"));
        int loads = 0;
        // A viewPort entry differs from the load line and adds 0; a load adds 1.
        for (const auto& line : backend.take())
            loads += line == load;
        return loads;
    }

    Ref<spark::components::Application> application;
    Ref<Probe> view;
};

}

TEST_F(HomeViewTest, construction_names_the_state_declares_both_states_and_hides_the_action_bar)
{
    EXPECT_EQ(view->currentState(), "portrait");
    ASSERT_EQ(view->states().size(), 2u);
    EXPECT_EQ(view->states()[0]->name(), "portrait");
    EXPECT_EQ(view->states()[1]->name(), "landscape");
    for (const auto& s : view->states())
        EXPECT_EQ(s->overrides()->length(), 0u);
    // Compares identity, not contents: two states sharing one array would both show an override
    // added to either.
    EXPECT_NE(view->states()[0]->overrides(), view->states()[1]->overrides());
    EXPECT_FALSE(view->actionBarVisible());
    EXPECT_EQ(view->title(), "HomeView");
    EXPECT_EQ(view->_document(), view);
    EXPECT_EQ(backend.webViewsMade(), 1);
    EXPECT_TRUE(backend.calls().empty()) << "the web view is on no stage";
    // Nothing but construction has happened to the view, so these listeners must have been added
    // by then.
    for (const char* type : { "creationComplete", "resize", "viewActivate" })
        EXPECT_TRUE(view->hasEventListener(type)) << type;
}

TEST_F(HomeViewTest, the_skin_part_table_is_one_object_for_every_read_and_instance)
{
    auto other = as3::make<Probe>();
    auto parts = view->skinParts();
    EXPECT_EQ(parts, view->skinParts());
    EXPECT_EQ(parts, other->skinParts());
    EXPECT_EQ(parts->propertyNames(), (std::vector<std::string> { "contentGroup" }));
    // The value false marks the part as optional, which the skin below puts to use.
    EXPECT_EQ(parts->get("contentGroup"), as3::Value(false));

    // This skin has no contentGroup. Were the part marked as required, initializing the view with
    // it should report an error.
    class Bare : public spark::components::supportClasses::Skin { };
    view->setStyle("skinClass", as3::classOf<Bare>("Bare"));
    view->initialize();
    settle();
    // The message is evaluated on failure alone, so reported[0] is not read from an empty list.
    EXPECT_TRUE(reported.empty()) << reported[0];
    EXPECT_TRUE(view->initialized());
}

TEST_F(HomeViewTest, each_module_factory_reaches_the_base_class)
{
    auto first = as3::make<mx::managers::SystemManager>();
    auto second = as3::make<mx::managers::SystemManager>();
    view->moduleFactory(first);
    EXPECT_EQ(view->moduleFactory(), first);
    // A second factory must replace the first rather than be ignored as a repeat.
    view->moduleFactory(second);
    EXPECT_EQ(view->moduleFactory(), second);
    EXPECT_TRUE(backend.calls().empty());
}

TEST_F(HomeViewTest, each_listener_hands_its_handler_the_very_event)
{
    putOnStage();
    for (const char* type : { "creationComplete", "resize", "viewActivate" }) {
        // Keeps the event alive until the check: the probe holds weak references, and lock() would
        // give null once the event was freed.
        as3::Ref<flash::events::Event> event;
        // The event's class must fit the parameter of the handler for its type, so a plain Event
        // would not do.
        if (std::string(type) == "resize")
            event = as3::make<mx::events::ResizeEvent>(type, 0, 0);
        else if (std::string(type) == "viewActivate")
            event = as3::make<spark::events::ViewNavigatorEvent>(type);
        else
            event = as3::make<mx::events::FlexEvent>(type);
        // Drops what joining the stage or the previous type left behind, so that the count of 1
        // belongs to this dispatch.
        view->handled.clear();
        view->dispatchEvent(event);
        ASSERT_EQ(view->handled.size(), 1u) << type;
        EXPECT_EQ(view->handled[0].lock(), event) << type;
    }
}

TEST_F(HomeViewTest, the_aspect_rule_names_the_state_on_every_resize)
{
    struct Case {
        double width, height;
        const char* expected;
    };
    // Landscape needs a width strictly greater than the height: 500 by 500 stays portrait, while
    // 360.5 by 360 is landscape. A comparison with NaN is false, so a NaN side gives portrait. The
    // cases share one view, so the second also shows the way back from landscape.
    const Case cases[] = {
        { 640, 360, "landscape" },
        { 360, 640, "portrait" },
        { 500, 500, "portrait" },
        { 360.5, 360, "landscape" },
        { NAN, 360, "portrait" },
        { 640, NAN, "portrait" },
        { 640, 639, "landscape" },
    };
    for (const auto& c : cases) {
        view->setActualSize(c.width, c.height);
        settle();
        EXPECT_EQ(view->currentState(), c.expected) << c.width << "x" << c.height;
    }
}

TEST_F(HomeViewTest, a_resize_that_keeps_the_aspect_changes_nothing)
{
    view->setActualSize(640, 360);
    settle();
    int changes = 0;
    // Added after the first resize has settled, so the change from portrait to landscape is not
    // counted.
    view->addEventListener(
        "currentStateChange", as3::Function::from([&](const as3::Value&, std::span<const as3::Value>) {
            ++changes;
            return as3::Value();
        }));
    // 800 by 400 is still wider than high, so the rule names the state the view is already in.
    view->setActualSize(800, 400);
    settle();
    EXPECT_EQ(view->currentState(), "landscape");
    EXPECT_EQ(changes, 0);
}

TEST_F(HomeViewTest, creation_complete_changes_nothing)
{
    putOnStage();
    view->dispatchEvent(as3::make<mx::events::FlexEvent>("creationComplete"));
    // Being on the stage and complete is not enough to show the page; that waits for an
    // activation.
    EXPECT_TRUE(backend.calls().empty());
    EXPECT_EQ(view->currentState(), "portrait");
}

TEST_F(HomeViewTest, the_first_activation_on_the_stage_registers_then_attaches_sizes_and_loads)
{
    putOnStage();
    activate();
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "stage attach", "viewPort 0 0 360 640", load }));
    EXPECT_EQ(orientationListeners(), 1);
}

TEST_F(HomeViewTest, a_second_activation_keeps_one_registration_and_loads_once_more)
{
    putOnStage();
    activate();
    deactivate();
    backend.take();
    activate();
    // No second "stage attach": the web view stayed on the stage through the deactivation, so it
    // is just sized and loaded again.
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "viewPort 0 0 360 640", load }));
    EXPECT_EQ(orientationListeners(), 1);
}

TEST_F(HomeViewTest, each_turn_fits_the_web_view_to_the_new_stage_and_loads_again)
{
    putOnStage();
    activate();
    backend.take();
    run.turn(true);
    // A turn swaps the stage's sides, so 360 by 640 becomes 640 by 360, and the next turn swaps
    // them back.
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "viewPort 0 0 640 360", load }));
    run.turn(true);
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "viewPort 0 0 360 640", load }));
}

TEST_F(HomeViewTest, landscape_does_what_portrait_does)
{
    view->setActualSize(640, 360);
    settle();
    ASSERT_EQ(view->currentState(), "landscape");
    putOnStage();
    // Sends the event directly instead of going through setActive, and the same three calls must
    // follow.
    view->dispatchEvent(as3::make<spark::events::ViewNavigatorEvent>("viewActivate"));
    // The view is 640 by 360 but the stage is still 360 by 640: the viewport follows the stage,
    // not the view.
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "stage attach", "viewPort 0 0 360 640", load }));
    run.turn(false);
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "viewPort 0 0 640 360", load }));
}

TEST_F(HomeViewTest, an_activation_off_the_stage_waits_for_the_stage_and_then_shows_the_page_once)
{
    activate();
    settle();
    EXPECT_TRUE(backend.calls().empty());
    // With no stage there is nothing to register on, and reading through the null stage would
    // raise an error, so the activation has to be put off.
    EXPECT_FALSE(run.stage()->hasEventListener("orientationChange"));
    EXPECT_TRUE(reported.empty());

    putOnStage();
    // Read without settle(): joining the stage must complete the waiting activation at once.
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "stage attach", "viewPort 0 0 360 640", load }));
    EXPECT_EQ(orientationListeners(), 1);

    // Joining the stage again is no activation.
    run.stage()->removeChild(view);
    putOnStage();
    EXPECT_TRUE(backend.take().empty());
}

TEST_F(HomeViewTest, a_turn_while_off_the_stage_takes_the_web_view_off_and_nothing_else)
{
    putOnStage();
    activate();
    run.stage()->removeChild(view);
    // Emptied after the removal, so the detach below is the work of the turn and not of leaving
    // the stage.
    backend.take();
    run.turn(true);
    // The listener on the stage outlives the view's stay there, so the turn still reaches the
    // view. Having no stage, it takes the web view off and neither sizes nor loads.
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "stage detach" }));
    EXPECT_TRUE(reported.empty());

    putOnStage();
    deactivate();
    activate();
    // The stage kept the turned size, 640 by 360, and the detached web view has to be attached
    // anew.
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "stage attach", "viewPort 0 0 640 360", load }));
}

namespace {

class NarrowStageTest : public HomeViewTest {
protected:
    NarrowStageTest()
        : HomeViewTest({ 0, 640 })
    {
    }
};

// A width of 8192 is one more than the widest viewport accepted, 8191.
class HugeStageTest : public HomeViewTest {
protected:
    HugeStageTest()
        : HomeViewTest({ 8192, 640 })
    {
    }
};

}

TEST_F(NarrowStageTest, a_stage_of_width_zero_gives_a_viewport_of_width_zero_and_the_page_loads)
{
    putOnStage();
    activate();
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "stage attach", "viewPort 0 0 0 640", load }));
}

TEST_F(HugeStageTest, a_stage_too_wide_for_a_viewport_leaves_the_web_view_attached_and_nothing_else)
{
    putOnStage();
    try {
        activate();
        // Reached if no error came out of the activation; the refusal must pass through setActive
        // to its caller.
        FAIL();
    } catch (const as3::RangeError&) {
    }
    // The steps run in the order register, attach, size, load. The refused size leaves the first
    // two done and the load is not reached.
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "stage attach" }));
    EXPECT_TRUE(run.stage()->hasEventListener("orientationChange")) << "registered before the layout steps";
}
