/*
 * Checks the movie's system manager as keeper of the start-up settings and as the factory of the
 * application. create() takes a class name, and when it makes the application it sets itself as
 * the module factory, which runs the style initialisation. The fixture registers a counting style
 * manager, so styles->roots shows whether that happened. It also defines a function and a plain
 * class for the calls to create() that name something other than the application.
 */
#include "Brellavo.h"
#include "Movie.h"
#include "_Brellavo_mx_managers_SystemManager.h"
#include "as3/Class.h"
#include "flash/system/ApplicationDomain.h"
#include "support/CountingStyleManager.h"
#include "support/Run.h"

#include <cmath>

using as3::Ref;
using as3::Value;

namespace {

// Opens the field itself, because reading it through preloadedRSLs() would make the dictionary.
class Probe : public _Brellavo_mx_managers_SystemManager {
public:
    using _Brellavo_mx_managers_SystemManager::_preloadedRSLs;
};

// Has no module factory to set, which create() must cope with.
class PlainThing : public as3::Object { };

class SystemManagerTest : public RunTest {
protected:
    SystemManagerTest()
    {
        brellavo::defineMovie(*run.currentDomain());
        run.currentDomain()->define("aFunction",
            [] { return Value(as3::Function::from([](const Value&, std::span<const Value>) { return Value(); })); });
        run.currentDomain()->define("PlainThing", [] { return Value(as3::classOf<PlainThing>("PlainThing")); });
        manager->registerImplementation("mx.styles::IStyleManager2", styles);
    }

    Ref<Probe> manager = as3::make<Probe>();
    Ref<CountingStyleManager> styles = as3::make<CountingStyleManager>();
};

}

TEST_F(SystemManagerTest, info_is_built_once_and_every_caller_gets_the_same_object)
{
    auto settings = manager->info();
    EXPECT_EQ(manager->info(), settings);
    // A change made through one reference shows through the next call, so whoever edits the
    // settings edits them for all callers.
    settings->set("firstView", "changed");
    EXPECT_EQ(manager->info()->get("firstView"), Value("changed"));
    EXPECT_EQ(settings->get("currentDomain"), Value(run.currentDomain()));
}

TEST_F(SystemManagerTest, info_holds_the_eight_start_up_settings)
{
    auto settings = manager->info();
    // The full list is compared, so an additional setting fails here just as a missing one does.
    EXPECT_EQ(settings->propertyNames(),
        (std::vector<std::string> { "applicationDPI", "compiledLocales", "compiledResourceBundleNames", "currentDomain",
            "firstView", "mainClassName", "mixins", "preloader" }));
    auto strings = [&](const char* key) {
        std::vector<std::string> out;
        for (const auto& v : settings->get(key).as<as3::Array>()->elements())
            out.push_back(v.asString());
        return out;
    };
    // Stored as the string "160", while the application reports the number 160.
    EXPECT_EQ(settings->get("applicationDPI"), Value("160"));
    EXPECT_EQ(strings("compiledLocales"), (std::vector<std::string> { "en_US" }));
    EXPECT_EQ(strings("compiledResourceBundleNames"),
        (std::vector<std::string> {
            "collections", "components", "core", "effects", "layout", "skins", "sparkEffects", "styles" }));
    EXPECT_EQ(settings->get("firstView"), Value("views.BrellavoHomeView"));
    EXPECT_EQ(settings->get("mainClassName"), Value("Brellavo"));
    // The order matters: start-up runs the mixins as they are listed here.
    EXPECT_EQ(strings("mixins"),
        (std::vector<std::string> {
            "_Brellavo_FlexInit", "_Brellavo_Styles", "mx.managers.systemClasses.ActiveWindowManager" }));
    // The preloader is the class itself, whereas firstView and mainClassName are names still to be
    // looked up.
    EXPECT_EQ(settings->get("preloader"), run.currentDomain()->getDefinition("spark.preloaders.SplashScreen"));
}

TEST_F(SystemManagerTest, create_by_name_gives_the_application_its_factory_before_it_returns)
{
    struct Case {
        const char* what;
        std::vector<Value> arguments;
    };
    // An empty list makes the main application class, just as giving its name does.
    const Case cases[] = {
        { "no arguments", {} },
        { "the name with more arguments", { "Brellavo", 1, "ignored" } },
    };
    for (const auto& c : cases) {
        // The count carries over between the rows, so each compares with its own start: 0 to 1,
        // then 1 to 2.
        int before = styles->roots;
        auto created = manager->create(c.arguments).as<Brellavo>();
        ASSERT_TRUE(created) << c.what;
        EXPECT_EQ(created->moduleFactory(), manager) << c.what;
        EXPECT_EQ(styles->roots, before + 1) << c.what << ": the style initialisation ran inside create";
    }
}

TEST_F(SystemManagerTest, create_gives_null_for_an_unknown_name_and_fails_for_a_definition_that_is_no_class)
{
    EXPECT_EQ(manager->create({ "Nowhere" }), nullptr);
    try {
        // The name is found but stands for a function, so turning it into a class fails with 1034,
        // the type coercion error.
        manager->create({ "aFunction" });
        FAIL();
    } catch (const as3::TypeError& e) {
        EXPECT_EQ(e.errorID(), 1034);
    }
}

TEST_F(SystemManagerTest, create_with_a_first_argument_that_is_no_string_leaves_it_to_the_base_class)
{
    // Only a string names what to make: even the class PlainThing in first place still yields the
    // application.
    const Value firsts[] = { as3::null, as3::undefined, 7, run.currentDomain()->getDefinition("PlainThing") };
    for (const auto& first : firsts) {
        auto created = manager->create({ first }).as<Brellavo>();
        ASSERT_TRUE(created) << first.toString();
        EXPECT_EQ(created->moduleFactory(), nullptr) << first.toString();
    }
    // No factory was set in any of the four rounds, so the style initialisation never ran.
    EXPECT_EQ(styles->roots, 0);
}

TEST_F(SystemManagerTest, create_of_a_class_that_is_no_module_sets_no_factory)
{
    auto created = manager->create({ "PlainThing" });
    EXPECT_TRUE(created.as<PlainThing>());
}

TEST_F(SystemManagerTest, call_in_context_runs_the_function_and_returns_its_result_only_when_asked)
{
    std::vector<Value> seen;
    Value receiver;
    // Keeps the receiver and the arguments of the latest call, so a test can see what was passed
    // on.
    auto fn = as3::Function::from([&](const Value& thisArg, std::span<const Value> args) {
        receiver = thisArg;
        seen.assign(args.begin(), args.end());
        return Value(42);
    });
    auto args = as3::make<as3::Array>(std::vector<Value> { "a", 2 });
    auto self = as3::make<as3::Object>();

    EXPECT_EQ(manager->callInContext(fn, self, args), Value(42));
    EXPECT_EQ(receiver, Value(self));
    EXPECT_EQ(seen.size(), 2u);
    // Emptied so that the size checked next can only come from the second call.
    seen.clear();
    // The fourth argument says whether the result is wanted; the call above leaves it out and gets
    // 42.
    EXPECT_TRUE(manager->callInContext(fn, self, args, false).isUndefined());
    EXPECT_EQ(seen.size(), 2u) << "it runs all the same";
    EXPECT_EQ(manager->callInContext(fn, as3::null, nullptr), Value(42));
    EXPECT_TRUE(seen.empty()) << "a null list passes no arguments";
    try {
        // A null function is an error, 1009, unlike the null receiver and null list accepted
        // above.
        manager->callInContext(nullptr, self, args);
        FAIL();
    } catch (const as3::TypeError& e) {
        EXPECT_EQ(e.errorID(), 1009);
    }
}

TEST_F(SystemManagerTest, the_dictionary_of_preloaded_libraries_is_made_on_first_read_with_weak_keys)
{
    EXPECT_EQ(manager->_preloadedRSLs, nullptr);
    auto dictionary = manager->preloadedRSLs();
    ASSERT_TRUE(dictionary);
    // An entry does not keep its library alive, so a caller has to hold the key itself for as long
    // as it should be reached.
    EXPECT_TRUE(dictionary->weakKeys());
    EXPECT_EQ(manager->preloadedRSLs(), dictionary);
}
