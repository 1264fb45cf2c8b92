/*
 * Runs the whole movie on a headless backend and checks what start-up does and in what order. The
 * journaling movie swaps the document class and the mixins for versions that write a note and then
 * go on to the real ones. Notes travel through g_journal, and the load counts in them come from
 * g_backend, so the fixture has to set both globals before such a movie is loaded. The tests then
 * let the run settle and compare the journal and the backend's calls with exact lists.
 */
#include "Brellavo.h"
#include "Movie.h"
#include "_Brellavo_FlexInit.h"
#include "_Brellavo_Styles.h"
#include "_Brellavo_mx_managers_SystemManager.h"
#include "as3/Class.h"
#include "flash/display/Stage.h"
#include "flash/system/ApplicationDomain.h"
#include "mx/managers/systemClasses/ActiveWindowManager.h"
#include "mx/styles/StyleManagerImpl.h"
#include "runtime/Launcher.h"
#include "support/Run.h"
#include "views/BrellavoHomeView.h"

using as3::Ref;
using as3::Value;

namespace {

// The definition lambdas capture nothing, so the notes find the running fixture through these two
// globals.
std::vector<std::string>* g_journal;
backends::headless::HeadlessBackend* g_backend;

// Counts the recorded calls that begin with loadURL; each comparison that holds adds 1.
int loads()
{
    int n = 0;
    for (const auto& line : g_backend->calls())
        n += line.starts_with("loadURL");
    return n;
}

void note(const std::string& entry) { g_journal->push_back(entry); }

// Builds a listener that notes its name, whether the event's target is on the stage and the loads
// so far, as in "splash done on stage, loads 0". A target that is no display object reads as off
// stage. The optional function runs after the note.
Ref<as3::Function> journaling(const char* name, std::function<void(const Ref<flash::events::Event>&)> also = nullptr)
{
    return as3::Function::from([name, also](const Value&, std::span<const Value> args) {
        auto event = args[0].as<flash::events::Event>();
        auto target = event->target().as<flash::display::DisplayObject>();
        note(std::string(name) + (target && target->stage() ? " on stage" : " off stage") + ", loads "
            + std::to_string(loads()));
        if (also)
            also(event);
        return Value();
    });
}

// The movie's system manager, noting when the framework reads its settings and has the
// application made.
class JournalingSystemManager : public _Brellavo_mx_managers_SystemManager {
public:
    as3::Ref<as3::Object> info() override
    {
        // Noted while the settings are not yet built, so later reads add no line.
        if (!_info)
            note("info");
        return _Brellavo_mx_managers_SystemManager::info();
    }

    as3::Ref<as3::Object> create(std::vector<as3::Value> parameters) override
    {
        // While the application is being made, child 0 is the splash screen.
        auto splash = getChildAt(0);
        // Ahead of the system manager's own listener, which puts the application on the stage.
        splash->addEventListener("preloaderDone", journaling("splash done"), false, 1);
        auto application = _Brellavo_mx_managers_SystemManager::create(std::move(parameters)).as<Brellavo>();
        // Written after the real create() has returned, so it shows whether the factory and the
        // styles were in place by the time the caller gets the application.
        note(std::string("created, factory ") + (application->moduleFactory().get() == this ? "set" : "missing")
            + ", styles " + (application->_Brellavo_StylesInit_done ? "initialised" : "not"));
        // The final true asks for the capture phase, which passes through the application on the
        // way to a view inside it, whether or not the event bubbles.
        application->addEventListener("viewActivate", journaling("view activated"), true);
        application->addEventListener("creationComplete", journaling("application complete"));
        application->addEventListener("addedToStage", journaling("application added"));
        return application;
    }
};

// A mixin's class whose init notes its name before the real one runs.
Value journalingMixin(Value (*definition)(), std::string name)
{
    auto cls = as3::toClass(definition());
    // Read before init is replaced; afterwards the same lookup would give the wrapper, which would
    // call itself without end.
    Value real = cls->get("init");
    cls->set("init", as3::Function::from([real, name](const Value& self, std::span<const Value> args) {
        note("mixin " + name);
        return real.call(self, { args.begin(), args.end() });
    }));
    return cls;
}

void journalingMovie(flash::system::ApplicationDomain& domain)
{
    // The real definitions go in first, so that the four below take their place; the other way
    // round the journal would stay empty.
    brellavo::defineMovie(domain);
    domain.define(
        brellavo::documentClass, [] { return Value(as3::classOf<JournalingSystemManager>(brellavo::documentClass)); });
    domain.define(
        "_Brellavo_FlexInit", [] { return journalingMixin(&_Brellavo_FlexInit::definition, "_Brellavo_FlexInit"); });
    domain.define(
        "_Brellavo_Styles", [] { return journalingMixin(&_Brellavo_Styles::definition, "_Brellavo_Styles"); });
    domain.define("mx.managers.systemClasses.ActiveWindowManager", [] {
        return journalingMixin(&mx::managers::systemClasses::ActiveWindowManager::definition, "ActiveWindowManager");
    });
}

class StartUpTest : public RunTest {
protected:
    StartUpTest()
    {
        g_journal = &journal;
        g_backend = &backend;
    }
    ~StartUpTest() override
    {
        // The journal and the backend go with the fixture, so the globals must not keep pointing
        // at them.
        g_journal = nullptr;
        g_backend = nullptr;
    }

    std::vector<std::string> journal;
};

const std::string load = std::string("loadURL ") + views::BrellavoHomeView::pageAddress;

}

TEST_F(StartUpTest, the_program_starts_as_the_framework_does_and_shows_the_page_once)
{
    auto root = runtime::loadMovie(run, journalingMovie, brellavo::documentClass);
    EXPECT_TRUE(journal.empty()) << "start-up runs as the first frame, after the launch";
    settle();

    // Settings come first, then the mixins in their listed order, then the application with
    // factory and styles ready. Creation completes off stage, and the application joins the stage
    // after the splash screen reports done. The counts stay at 0 because the page loads after the
    // last note.
    EXPECT_EQ(journal,
        (std::vector<std::string> {
            "info",
            "mixin _Brellavo_FlexInit",
            "mixin _Brellavo_Styles",
            "mixin ActiveWindowManager",
            "created, factory set, styles initialised",
            "view activated off stage, loads 0",
            "application complete off stage, loads 0",
            "splash done on stage, loads 0",
            "application added on stage, loads 0",
        }));
    // The view, which joins the stage with the application, has shown the page then.
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "stage attach", "viewPort 0 0 360 640", load }));
    // The macro evaluates reported[0] only when the expectation fails, so an empty list is never
    // indexed.
    EXPECT_TRUE(reported.empty()) << reported[0];

    auto manager = root.as<mx::managers::SystemManager>();
    ASSERT_EQ(manager->numChildren(), 1) << "the splash screen is gone";
    auto application = manager->getChildAt(0).as<Brellavo>();
    ASSERT_TRUE(application);
    EXPECT_EQ(application->applicationDPI(), 160);
    EXPECT_EQ(application->width(), 360);
    EXPECT_EQ(application->height(), 640);
    auto view = application->navigator()->activeView();
    ASSERT_TRUE(view.as<views::BrellavoHomeView>());
    EXPECT_EQ(view->currentState(), "portrait");
    EXPECT_EQ(view->moduleFactory(), manager);
    auto styles = manager->getImplementation("mx.styles::IStyleManager2").as<mx::styles::StyleManagerImpl>();
    ASSERT_TRUE(styles);
    EXPECT_TRUE(styles->stylesRoot()) << "the application set up the roots of the style chains";
}

TEST_F(StartUpTest, a_turn_and_a_return_to_the_foreground_each_show_the_page_again)
{
    auto root = runtime::loadMovie(run, brellavo::defineMovie, brellavo::documentClass);
    settle();
    // Discards the calls made during start-up, so that the next comparison sees just what the turn
    // causes.
    backend.take();
    auto application = root.as<mx::managers::SystemManager>()->application().as<Brellavo>();
    auto view = application->navigator()->activeView();

    // 360 by 640 becomes 640 by 360: view port, application and view take the new size, and the
    // view's state goes from portrait to landscape.
    run.turn(true);
    settle();
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "viewPort 0 0 640 360", load }));
    EXPECT_EQ(application->width(), 640);
    EXPECT_EQ(view->width(), 640);
    EXPECT_EQ(view->currentState(), "landscape");

    run.deactivate();
    settle();
    EXPECT_TRUE(backend.take().empty()) << "nothing is loaded in the background";
    EXPECT_FALSE(view->isActive());
    run.activate();
    settle();
    // The view port is sent again although its size is the same as before the pause, and the page
    // is loaded once more.
    EXPECT_EQ(backend.take(), (std::vector<std::string> { "viewPort 0 0 640 360", load }));
    EXPECT_TRUE(reported.empty()) << reported[0];
}

TEST(Launch, the_program_shows_the_page_once_on_the_headless_backend)
{
    // A plain TEST with a backend of its own. launch() returns after the movie has run, so the
    // calls can be compared without settling first.
    backends::headless::HeadlessBackend backend;
    EXPECT_EQ(runtime::launch(backend, brellavo::defineMovie, brellavo::documentClass), 0);
    EXPECT_EQ(backend.calls(), (std::vector<std::string> { "stage attach", "viewPort 0 0 360 640", load }));
}
