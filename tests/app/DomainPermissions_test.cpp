/*
 * Checks how the system manager hands domain permissions to loaded libraries. A permission call
 * first asks flash Security, then calls the matching member on the content of the libraries
 * already known, then records its arguments and listens for rslAddPreloaded. A library added later
 * gets the recorded calls replayed through that listener. The fixture's libraries write the calls
 * they receive to one journal, so a test compares the journal for relays and replays and reads the
 * manager's recorded lists through Probe.
 */
#include "Movie.h"
#include "_Brellavo_mx_managers_SystemManager.h"
#include "as3/Error.h"
#include "flash/display/Sprite.h"
#include "flash/system/Security.h"
#include "support/Run.h"

using as3::Ref;
using as3::Value;
using flash::display::LoaderInfo;

namespace {

// Opens the recorded lists and the library dictionary. A list without a value means that no call
// of its kind has been recorded.
class Probe : public _Brellavo_mx_managers_SystemManager {
public:
    using _Brellavo_mx_managers_SystemManager::_allowDomainParameters;
    using _Brellavo_mx_managers_SystemManager::_allowInsecureDomainParameters;
    using _Brellavo_mx_managers_SystemManager::_preloadedRSLs;
};

// A library's root content whose class declares the relay entry point.
class DeclaringRoot : public flash::display::Sprite {
public:
    // Handed out as it stands at the time of the lookup, so a test sets it before the first relay.
    Ref<as3::Function> entry;

protected:
    std::optional<Value> getDeclared(std::string_view name) const override
    {
        if (name == "allowDomainInRSL")
            return Value(entry);
        return Sprite::getDeclared(name);
    }
};

class DomainPermissionsTest : public RunTest {
protected:
    DomainPermissionsTest()
    {
        // The application sandbox refuses permission calls with error 3207, so the tests run as
        // remote content unless they change this.
        run.sandboxType(runtime::SandboxType::Remote);
        brellavo::defineMovie(*run.currentDomain());
    }

    // A member that notes "<library> <member>(<arguments>)".
    Ref<as3::Function> entry(const std::string& library, const char* member)
    {
        // The function keeps a plain pointer to the fixture and must not be called after the test
        // has ended.
        return as3::Function::from([this, library, member](const Value&, std::span<const Value> args) {
            std::string line = library + " " + member + "(";
            // The separator comes before the second and later arguments, so a call with none gives
            // empty parentheses, as in "known allowDomainInRSL()".
            for (std::size_t i = 0; i < args.size(); ++i)
                line += (i ? ", " : "") + args[i].toString();
            journal.push_back(line + ")");
            return Value();
        });
    }

    // A loaded library whose content offers the named members.
    Ref<LoaderInfo> library(
        const std::string& name, std::vector<const char*> members = { "allowDomainInRSL", "allowInsecureDomainInRSL" })
    {
        auto content = as3::make<flash::display::Sprite>();
        // The members are set on the content object itself; declared and inherited members have a
        // test of their own.
        for (const char* member : members)
            content->set(member, entry(name, member));
        auto info = as3::make<LoaderInfo>();
        info->content(content);
        libraries.push_back(info); // the dictionary holds its keys weakly
        return info;
    }

    void add(const Ref<LoaderInfo>& info) { manager->addPreloadedRSL(info, as3::null); }
    // A listener added by a test for this event would also make this true.
    bool registered() const { return manager->hasEventListener("rslAddPreloaded"); }
    static std::size_t size(const std::optional<std::vector<Ref<as3::Array>>>& recorded)
    {
        // A missing list counts as 0, just as an empty one would; has_value() tells the two apart.
        return recorded ? recorded->size() : 0;
    }

    Ref<Probe> manager = as3::make<Probe>();
    std::vector<Ref<LoaderInfo>> libraries;
    std::vector<std::string> journal;
};

}

TEST_F(DomainPermissionsTest, a_call_without_domains_still_grants_relays_records_and_replays)
{
    add(library("known"));
    manager->allowDomain({});
    EXPECT_EQ(flash::system::Security::grants().size(), 1u);
    EXPECT_TRUE(flash::system::Security::grants()[0].domains.empty());
    ASSERT_EQ(size(manager->_allowDomainParameters), 1u);
    // The empty argument list is an entry of its own, with length 0. Without it, the library added
    // below would not get its call.
    EXPECT_EQ((*manager->_allowDomainParameters)[0]->length(), 0u);
    EXPECT_TRUE(registered());

    add(library("later"));
    EXPECT_EQ(journal, (std::vector<std::string> { "known allowDomainInRSL()", "later allowDomainInRSL()" }));
}

TEST_F(DomainPermissionsTest, a_library_added_later_gets_every_recorded_call_in_order_allow_before_insecure)
{
    // This call is made first and replayed last: order is kept within each list, and the allow
    // list goes out as a whole before the insecure one.
    manager->allowInsecureDomain({ "insecure.example" });
    manager->allowDomain({ "a.example", "b.example" });
    manager->allowDomain({ "c.example" });
    // Entries are counted by call and not by domain: three domains in two calls give 2 entries,
    // the first of length 2.
    ASSERT_EQ(size(manager->_allowDomainParameters), 2u);
    EXPECT_EQ((*manager->_allowDomainParameters)[0]->length(), 2u);

    add(library("later"));
    EXPECT_EQ(journal,
        (std::vector<std::string> { "later allowDomainInRSL(a.example, b.example)", "later allowDomainInRSL(c.example)",
            "later allowInsecureDomainInRSL(insecure.example)" }));
}

TEST_F(DomainPermissionsTest, only_the_operations_called_and_allowed_are_replayed)
{
    // The two Call flags choose the calls made and the two New flags the settings applied after
    // them; members is what the library offers, and expected the journal once it has been added.
    struct Case {
        const char* what;
        bool allowCall, insecureCall, allowNew, insecureNew;
        std::vector<const char*> members;
        std::vector<std::string> expected;
    };
    // In the last two rows a member is missing from the library, which is passed over without an
    // error.
    const std::vector<Case> cases = {
        { "insecure only", false, true, true, true, { "allowDomainInRSL", "allowInsecureDomainInRSL" },
            { "lib allowInsecureDomainInRSL(i.example)" } },
        { "allowDomainsInNewRSLs false", true, true, false, true, { "allowDomainInRSL", "allowInsecureDomainInRSL" },
            { "lib allowInsecureDomainInRSL(i.example)" } },
        { "allowInsecureDomainsInNewRSLs false", true, true, true, false,
            { "allowDomainInRSL", "allowInsecureDomainInRSL" }, { "lib allowDomainInRSL(a.example)" } },
        { "only the insecure member", true, true, true, true, { "allowInsecureDomainInRSL" },
            { "lib allowInsecureDomainInRSL(i.example)" } },
        { "no member at all", true, true, true, true, {}, {} },
    };
    for (const auto& c : cases) {
        // A new manager for each row, because recorded calls and the listener would carry over to
        // the next.
        auto m = as3::make<Probe>();
        journal.clear();
        if (c.allowCall)
            m->allowDomain({ "a.example" });
        if (c.insecureCall)
            m->allowInsecureDomain({ "i.example" });
        // Set after the calls and before the library arrives: these settings govern the replay and
        // not the recording, so the list has a value even in the row with allowNew false.
        m->allowDomainsInNewRSLs(c.allowNew);
        m->allowInsecureDomainsInNewRSLs(c.insecureNew);
        EXPECT_EQ(m->_allowDomainParameters.has_value(), c.allowCall) << c.what;
        m->addPreloadedRSL(library("lib", c.members), as3::null);
        EXPECT_EQ(journal, c.expected) << c.what;
    }
}

TEST_F(DomainPermissionsTest, a_later_call_reaches_a_library_that_missed_the_replay)
{
    manager->allowDomain({ "first.example" });
    manager->allowDomainsInNewRSLs(false);
    auto quiet = library("quiet");
    add(quiet);
    auto bare = library("bare");
    auto content = bare->content();
    // A library without content has nothing to call, and adding it must still pass without an
    // error.
    bare->content(nullptr);
    add(bare);
    EXPECT_TRUE(journal.empty());

    // The content is looked up when a call is relayed, so putting it back is enough. The setting
    // for new libraries is still false and does not hold back a direct relay; the first call stays
    // missed by both.
    bare->content(content);
    manager->allowDomain({ "second.example" });
    EXPECT_EQ(journal,
        (std::vector<std::string> {
            "quiet allowDomainInRSL(second.example)", "bare allowDomainInRSL(second.example)" }));
}

TEST_F(DomainPermissionsTest, with_no_library_known_the_call_is_still_recorded_and_the_dictionary_not_made)
{
    manager->allowDomain({ "a.example" });
    // Relaying copes with a dictionary that does not exist and does not create one.
    EXPECT_EQ(manager->_preloadedRSLs, nullptr);
    EXPECT_EQ(size(manager->_allowDomainParameters), 1u);
    EXPECT_TRUE(registered());

    // Reading it through the accessor makes an empty dictionary, the other form of having no
    // library; the call after it must be recorded as well.
    manager->preloadedRSLs();
    manager->allowInsecureDomain({ "b.example" });
    EXPECT_EQ(size(manager->_allowInsecureDomainParameters), 1u);
}

TEST_F(DomainPermissionsTest, a_library_known_before_any_call_is_reached_by_the_first)
{
    // No permission call has been made, so nothing listens yet and the library is just remembered;
    // the first call then relays to it directly.
    add(library("early"));
    EXPECT_FALSE(registered()) << "the framework told no one";
    manager->allowInsecureDomain({ "x.example" });
    EXPECT_EQ(journal, (std::vector<std::string> { "early allowInsecureDomainInRSL(x.example)" }));
}

TEST_F(DomainPermissionsTest, many_calls_leave_one_registration_that_runs_once_per_library_ahead_of_the_others)
{
    std::vector<std::string> seenByLaterListener;
    // Added ahead of the manager's own listener and still run after it. It copies the journal as
    // it finds it, so the copy matches the full journal only if the replay has finished by then.
    manager->addEventListener("rslAddPreloaded", as3::Function::from([&](const Value&, std::span<const Value>) {
        seenByLaterListener = journal;
        return Value();
    }));
    for (int i = 0; i < 3; ++i) {
        manager->allowDomain({ "a" + std::to_string(i) });
        manager->allowInsecureDomain({ "i" + std::to_string(i) });
    }
    add(library("one"));
    // Three rounds of two calls record 3 + 3 entries, so one run of the listener writes 6 lines;
    // running twice would write 12.
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_EQ(seenByLaterListener, journal) << "priority 50 runs before the default 0";
    journal.clear();
    add(library("two"));
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(DomainPermissionsTest, the_record_is_the_callers_own_values)
{
    auto object = as3::make<as3::Object>();
    // Five kinds of value in one call: none may be turned into a string or dropped, so 7 has to
    // come back as a number and null as null.
    manager->allowDomain({ "a.example", 7, object, as3::null, true });
    ASSERT_EQ(size(manager->_allowDomainParameters), 1u);
    // This local hides the fixture's entry() for the rest of the test.
    const auto& entry = (*manager->_allowDomainParameters)[0]->elements();
    ASSERT_EQ(entry.size(), 5u);
    EXPECT_EQ(entry[0], Value("a.example"));
    EXPECT_EQ(entry[1], Value(7));
    EXPECT_EQ(entry[2], Value(object));
    EXPECT_TRUE(entry[3].isNull());
    EXPECT_EQ(entry[4], Value(true));
    EXPECT_EQ(flash::system::Security::grants()[0].domains, entry);
}

TEST_F(DomainPermissionsTest, the_member_may_be_declared_set_on_the_content_or_inherited)
{
    // Three ways for a content object to have the member: declared by its class, inherited from
    // its prototype, or set on the object by library(). The relay must find it in each.
    auto declaring = as3::make<DeclaringRoot>();
    declaring->entry = entry("declared", "allowDomainInRSL");
    auto prototype = as3::make<as3::Object>();
    prototype->set("allowDomainInRSL", entry("inherited", "allowDomainInRSL"));
    auto inheriting = as3::make<flash::display::Sprite>();
    inheriting->prototype(prototype);
    // Both references are converted to one type, since a braced list in a range-for needs a single
    // element type.
    for (const auto& content :
        { Ref<flash::display::DisplayObject>(declaring), Ref<flash::display::DisplayObject>(inheriting) }) {
        auto info = as3::make<LoaderInfo>();
        info->content(content);
        libraries.push_back(info);
        add(info);
    }
    add(library("set"));
    manager->allowDomain({ "d.example" });
    EXPECT_EQ(journal,
        (std::vector<std::string> { "declared allowDomainInRSL(d.example)", "inherited allowDomainInRSL(d.example)",
            "set allowDomainInRSL(d.example)" }));
}

TEST_F(DomainPermissionsTest, the_application_sandbox_refuses_and_nothing_is_relayed_recorded_or_registered)
{
    run.sandboxType(runtime::SandboxType::Application);
    add(library("known"));
    // Both methods have the same signature, so one loop can call them through a member pointer.
    for (auto call : { &Probe::allowDomain, &Probe::allowInsecureDomain }) {
        try {
            ((*manager).*call)({ "a.example" });
            FAIL();
        } catch (const as3::SecurityError& e) {
            EXPECT_EQ(e.errorID(), 3207);
        }
    }
    // The refusal comes before any other step, so the known library hears nothing and neither list
    // nor listener comes into being.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(manager->_allowDomainParameters);
    EXPECT_FALSE(manager->_allowInsecureDomainParameters);
    EXPECT_FALSE(registered());
}

TEST_F(DomainPermissionsTest, an_error_relaying_to_one_library_ends_the_call_there)
{
    struct Case {
        const char* what;
        Value member;
        int errorID;
    };
    // Unlike a missing member, one that exists but cannot be called is an error: 1006 for a value
    // that is no function, 1009 for null. An error thrown inside the library passes through with
    // its own number, here 2006.
    const Case cases[] = {
        { "a member that throws", as3::Function::from([](const Value&, std::span<const Value>) -> Value {
             throw as3::errors::outOfBounds("inside the library");
         }),
            2006 },
        { "a member that is no function", Value("allowDomainInRSL"), 1006 },
        { "a member that is null", as3::null, 1009 },
    };
    for (const auto& c : cases) {
        auto m = as3::make<Probe>();
        journal.clear();
        m->addPreloadedRSL(library("before"), as3::null);
        auto broken = library("broken", {});
        broken->content()->set("allowDomainInRSL", c.member);
        m->addPreloadedRSL(broken, as3::null);
        // The relay reaches "before", stops at "broken" and never gets to this one, so the journal
        // holds a single line.
        m->addPreloadedRSL(library("after"), as3::null);
        try {
            m->allowDomain({ "a.example" });
            ADD_FAILURE() << c.what;
        } catch (const as3::Error& e) {
            EXPECT_EQ(e.errorID(), c.errorID) << c.what;
        }
        EXPECT_EQ(journal, (std::vector<std::string> { "before allowDomainInRSL(a.example)" })) << c.what;
        // Recording and registering come after the relay, so a call that fails there leaves
        // neither behind.
        EXPECT_FALSE(m->_allowDomainParameters) << c.what;
        EXPECT_FALSE(m->hasEventListener("rslAddPreloaded")) << c.what;
    }
}

TEST_F(DomainPermissionsTest, an_error_replaying_ends_the_replay_into_that_library)
{
    manager->allowDomain({ "a.example" });
    manager->allowDomain({ "b.example" });
    manager->allowInsecureDomain({ "i.example" });
    // The insecure member works, so an empty journal below proves that the second list was not
    // reached.
    auto failing = library("failing", { "allowInsecureDomainInRSL" });
    int calls = 0;
    failing->content()->set("allowDomainInRSL", as3::Function::from([&](const Value&, std::span<const Value>) -> Value {
        ++calls;
        throw as3::errors::nullReference();
    }));
    // The error leaves through addPreloadedRSL(), so whoever adds the library sees it.
    EXPECT_THROW(add(failing), as3::TypeError);
    EXPECT_EQ(calls, 1) << "the later entry is not replayed";
    EXPECT_TRUE(journal.empty()) << "nor the other list";

    // The record and the listener outlast the failure: two allow entries and one insecure entry
    // give 3 lines.
    add(library("healthy"));
    EXPECT_EQ(journal.size(), 3u);
}
