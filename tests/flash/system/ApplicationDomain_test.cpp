/*
 * Checks a domain's table of named definitions: defining stores a function, the first lookup calls
 * it, and a later lookup answers with the result it gave. An unknown name can be asked about, but
 * looking it up throws.
 */
#include "as3/Class.h"
#include "as3/Error.h"
#include "flash/system/ApplicationDomain.h"

#include <gtest/gtest.h>

using flash::system::ApplicationDomain;

TEST(ApplicationDomain, a_definition_is_made_at_its_first_lookup_once)
{
    auto domain = as3::make<ApplicationDomain>();
    int initialised = 0;
    domain->define("pkg.Thing", [&] {
        ++initialised;
        return as3::Value(as3::classOf<as3::Object>("pkg.Thing"));
    });
    EXPECT_TRUE(domain->hasDefinition("pkg.Thing"));
    // Asking whether the name exists must not run its initialiser.
    EXPECT_EQ(initialised, 0);
    auto first = domain->getDefinition("pkg.Thing");
    auto second = domain->getDefinition("pkg.Thing");
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(as3::toClass(first)->qualifiedName(), "pkg.Thing");
}

TEST(ApplicationDomain, a_name_that_is_not_defined_raises_the_reference_error)
{
    auto domain = as3::make<ApplicationDomain>();
    EXPECT_FALSE(domain->hasDefinition("Nowhere"));
    try {
        domain->getDefinition("Nowhere");
        FAIL();
    } catch (const as3::ReferenceError& e) {
        EXPECT_EQ(e.errorID(), 1065);
    }
}
