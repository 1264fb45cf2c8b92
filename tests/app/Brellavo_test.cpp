/*
 * Checks the application class by itself, without launching the movie: what construction sets, how
 * the first module factory triggers the style initialisation, which skin parts are listed and
 * where the DPI comes from. The fixture registers one counting style manager with both system
 * managers, so styles->roots counts initialisations whichever factory was set.
 */
#include "Brellavo.h"
#include "Movie.h"
#include "_Brellavo_mx_managers_SystemManager.h"
#include "as3/Class.h"
#include "flash/system/ApplicationDomain.h"
#include "mx/managers/SystemManager.h"
#include "mx/styles/StyleManager.h"
#include "spark/components/supportClasses/Skin.h"
#include "support/CountingStyleManager.h"
#include "support/Run.h"

using as3::Ref;

namespace {

// Makes skinParts public, so that a test can read the table directly.
class Probe : public Brellavo {
public:
    using Brellavo::skinParts;
};

class BrellavoTest : public RunTest {
protected:
    BrellavoTest()
    {
        // The definitions have to be in the current domain before the next line looks one of them
        // up.
        brellavo::defineMovie(*run.currentDomain());
        run.currentDomain()->getDefinition("Brellavo");
        // A factory without this registration makes the style initialisation fail with error 1009,
        // as the test with the bare manager shows.
        factory->registerImplementation("mx.styles::IStyleManager2", styles);
        otherFactory->registerImplementation("mx.styles::IStyleManager2", styles);
        application = as3::make<Probe>();
    }

    // Null until the constructor body makes it, after the definitions and registrations; the other
    // members are made before the body runs.
    Ref<Probe> application;
    Ref<CountingStyleManager> styles = as3::make<CountingStyleManager>();
    Ref<mx::managers::SystemManager> factory = as3::make<mx::managers::SystemManager>();
    Ref<mx::managers::SystemManager> otherFactory = as3::make<mx::managers::SystemManager>();
};

}

TEST_F(BrellavoTest, construction_names_the_home_view_class_and_does_no_style_work)
{
    EXPECT_EQ(as3::Value(application->firstView()), run.currentDomain()->getDefinition("views.BrellavoHomeView"));
    EXPECT_EQ(application->_document(), application);
    EXPECT_FALSE(application->_Brellavo_StylesInit_done);
    EXPECT_EQ(application->moduleFactory(), nullptr);
    EXPECT_EQ(styles->roots, 0);
}

TEST_F(BrellavoTest, the_first_module_factory_runs_the_style_initialisation_and_later_ones_only_reach_the_base)
{
    application->moduleFactory(factory);
    EXPECT_EQ(application->moduleFactory(), factory);
    EXPECT_TRUE(application->_Brellavo_StylesInit_done);
    EXPECT_EQ(styles->roots, 1);

    application->moduleFactory(otherFactory);
    EXPECT_EQ(application->moduleFactory(), otherFactory);
    // A direct call changes nothing either once the done flag is set, so the count stays at 1.
    application->_Brellavo_StylesInit();
    EXPECT_EQ(styles->roots, 1);
}

TEST_F(BrellavoTest, a_null_first_factory_still_runs_the_style_initialisation_once)
{
    // With no factory to ask, the initialisation uses the top-level style manager, so the counting
    // one has to be there.
    mx::styles::StyleManager::topLevelStyleManager(styles);
    application->moduleFactory(nullptr);
    EXPECT_EQ(application->moduleFactory(), nullptr);
    EXPECT_EQ(styles->roots, 1);
    application->moduleFactory(factory);
    EXPECT_EQ(styles->roots, 1);
}

TEST_F(BrellavoTest, each_instance_initialises_its_styles_once_on_its_own_first_factory)
{
    auto second = as3::make<Probe>();
    application->moduleFactory(factory);
    EXPECT_FALSE(second->_Brellavo_StylesInit_done);
    second->moduleFactory(factory);
    second->moduleFactory(factory);
    // One from application and one from second, whose repeated factory adds nothing.
    EXPECT_EQ(styles->roots, 2);
}

TEST_F(BrellavoTest, without_a_style_manager_the_null_reference_error_reaches_the_caller_and_is_not_retried)
{
    auto bare = as3::make<mx::managers::SystemManager>();
    try {
        application->moduleFactory(bare);
        FAIL();
    } catch (const as3::TypeError& e) {
        EXPECT_EQ(e.errorID(), 1009);
    }
    // The flag is set and the factory stored although the initialisation threw; the working
    // factory below therefore leaves roots at 0.
    EXPECT_TRUE(application->_Brellavo_StylesInit_done);
    EXPECT_EQ(application->moduleFactory(), bare);
    application->moduleFactory(factory);
    EXPECT_EQ(styles->roots, 0);
}

TEST_F(BrellavoTest, the_skin_part_table_is_one_object_with_four_optional_parts)
{
    auto parts = application->skinParts();
    EXPECT_EQ(parts, as3::make<Probe>()->skinParts());
    EXPECT_EQ(parts->propertyNames(),
        (std::vector<std::string> { "contentGroup", "controlBarGroup", "navigator", "viewMenu" }));
    for (const auto& name : parts->propertyNames())
        EXPECT_EQ(parts->get(name), as3::Value(false)) << name;

    // A skin with none of the four parts: initialising with it and getting no error shows that
    // false in the table means optional.
    class Bare : public spark::components::supportClasses::Skin { };
    application->setStyle("skinClass", as3::classOf<Bare>("Bare"));
    application->initialize();
    settle();
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(application->initialized());
}

TEST_F(BrellavoTest, the_application_dpi_in_effect_is_the_settings_one)
{
    auto manager = as3::make<_Brellavo_mx_managers_SystemManager>();
    manager->registerImplementation("mx.styles::IStyleManager2", styles);
    application->moduleFactory(manager);
    EXPECT_EQ(application->applicationDPI(), 160);

    // The settings decide, not the number the constructor assigns.
    manager->info()->set("applicationDPI", "240");
    auto other = as3::make<Probe>();
    other->moduleFactory(manager);
    EXPECT_EQ(other->applicationDPI(), 240);
    // application read 160 before the setting changed and keeps it; the instance given its factory
    // afterwards gets 240.
    EXPECT_EQ(application->applicationDPI(), 160) << "read once";
}
