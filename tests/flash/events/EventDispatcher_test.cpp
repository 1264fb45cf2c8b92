/*
 * Checks the rules by which events reach listeners: order, repeated and weak registration, changes
 * made during a dispatch, phases and errors. Ears write their name and the event's phase into the
 * fixture's journal, so one list of strings shows who ran, when and in which phase. An ear can
 * also carry a hook that changes the dispatcher or throws in the middle of a dispatch. Phase tests
 * use a parent and child sprite, since an event needs a path to travel.
 */
#include "as3/Error.h"
#include "flash/display/Sprite.h"
#include "flash/events/EventDispatcher.h"
#include "flash/events/EventPhase.h"

#include <gtest/gtest.h>

using namespace flash::events;
using as3::Ref;

namespace {

// An object with a listening method, writing what it hears into a shared journal.
class Ear : public as3::Object {
public:
    // Keeps a reference to the journal, which must therefore outlive the ear.
    Ear(std::vector<std::string>& journal, std::string name)
        : m_journal(journal)
        , m_name(std::move(name))
    {
    }

    void hear(Ref<Event> event)
    {
        // The phase is written as its number: 1 for capture, 2 at the target and 3 for bubbling.
        m_journal.push_back(m_name + ":" + std::to_string(event->eventPhase()));
        // Runs after the entry is written, so an ear whose hook throws still shows in the journal.
        if (onHear)
            onHear();
    }
    // Makes a new closure on each call. Adding and removing still match, because listeners are
    // compared by object and method.
    Ref<as3::Function> listener() const { return method(&Ear::hear, "hear"); }

    std::function<void()> onHear;

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

class EventDispatcherTest : public ::testing::Test {
protected:
    Ref<Ear> ear(std::string name) { return as3::make<Ear>(journal, std::move(name)); }
    void send(const Ref<EventDispatcher>& target, bool bubbles = false)
    {
        target->dispatchEvent(as3::make<Event>("ping", bubbles));
    }

    // Declared before the dispatcher and so destroyed after it, which keeps it valid for ears that
    // a registration still holds.
    std::vector<std::string> journal;
    Ref<EventDispatcher> dispatcher = as3::make<EventDispatcher>();
};

}

TEST_F(EventDispatcherTest, a_repeated_registration_is_ignored_whatever_its_priority)
{
    auto a = ear("a");
    auto b = ear("b");
    dispatcher->addEventListener("ping", a->listener(), false, 0);
    dispatcher->addEventListener("ping", b->listener(), false, 5);
    // A fresh closure of the same method on the same object is the same listener.
    dispatcher->addEventListener("ping", a->listener(), false, 10);
    send(dispatcher);
    // The first registration of a stands with priority 0, behind b with 5. Had the repeat taken
    // effect with 10, a would run first.
    EXPECT_EQ(journal, (std::vector<std::string> { "b:2", "a:2" }));
}

TEST_F(EventDispatcherTest, higher_priority_runs_first_and_equal_priority_in_registration_order)
{
    // The ears are temporaries, kept alive by their strong registrations. They are added out of
    // order, and the two at 50 and the two at 0 show that ties keep the order of registration.
    for (auto [name, priority] : std::vector<std::pair<std::string, int>> {
             { "p0a", 0 }, { "p50", 50 }, { "p0b", 0 }, { "m1", -1 }, { "p50b", 50 } })
        dispatcher->addEventListener("ping", ear(name)->listener(), false, priority);
    send(dispatcher);
    EXPECT_EQ(journal, (std::vector<std::string> { "p50:2", "p50b:2", "p0a:2", "p0b:2", "m1:2" }));
}

TEST_F(EventDispatcherTest, a_weak_registration_does_not_keep_the_listeners_object_alive)
{
    auto weakEar = ear("weak");
    auto strongEar = ear("strong");
    std::weak_ptr<Ear> watchWeak = weakEar;
    std::weak_ptr<Ear> watchStrong = strongEar;
    // The last argument asks for a weak registration, the sole difference between the two ears.
    dispatcher->addEventListener("ping", weakEar->listener(), false, 0, true);
    dispatcher->addEventListener("ping", strongEar->listener(), false, 0, false);
    weakEar.reset();
    strongEar.reset();
    EXPECT_TRUE(watchWeak.expired());
    EXPECT_FALSE(watchStrong.expired());
    send(dispatcher);
    // The expired listener is passed over without an error.
    EXPECT_EQ(journal, (std::vector<std::string> { "strong:2" }));
}

TEST_F(EventDispatcherTest, an_object_listening_to_itself_is_freed_with_its_last_reference)
{
    class Self : public EventDispatcher {
    public:
        // Registers with the default, strong setting. A strong hold on its own closure would be a
        // cycle, so the dispatcher must not keep itself alive this way.
        void construct() { addEventListener("ping", method(&Self::hear, "hear")); }
        void hear(Ref<Event>) { ++heard; }
        int heard = 0;
    };
    auto self = as3::make<Self>();
    std::weak_ptr<Self> watch = self;
    self->dispatchEvent(as3::make<Event>("ping"));
    EXPECT_EQ(self->heard, 1);
    self.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(EventDispatcherTest, a_listener_added_during_a_dispatch_waits_for_the_next)
{
    auto late = ear("late");
    auto first = ear("first");
    // Runs again in the second dispatch, where adding late once more is a repeat and is ignored.
    first->onHear = [&] { dispatcher->addEventListener("ping", late->listener()); };
    dispatcher->addEventListener("ping", first->listener());
    send(dispatcher);
    EXPECT_EQ(journal, (std::vector<std::string> { "first:2" }));
    send(dispatcher);
    // The second dispatch adds first and then late, each once, to the one entry left from before.
    EXPECT_EQ(journal, (std::vector<std::string> { "first:2", "first:2", "late:2" }));
}

TEST_F(EventDispatcherTest, a_listener_removed_during_a_dispatch_does_not_run_after_its_removal)
{
    auto first = ear("first");
    auto second = ear("second");
    // The closure passed here is a new one, and it must still find the registration made below.
    first->onHear = [&] { dispatcher->removeEventListener("ping", second->listener()); };
    dispatcher->addEventListener("ping", first->listener());
    dispatcher->addEventListener("ping", second->listener());
    send(dispatcher);
    EXPECT_EQ(journal, (std::vector<std::string> { "first:2" }));
    // The listener first is still registered; just second was removed.
    EXPECT_TRUE(dispatcher->hasEventListener("ping"));
}

TEST_F(EventDispatcherTest, capture_listeners_run_only_in_the_capture_phase)
{
    auto parent = as3::make<flash::display::Sprite>();
    auto child = as3::make<flash::display::Sprite>();
    parent->addChild(child);
    auto capture = ear("capture");
    auto plain = ear("plain");
    parent->addEventListener("ping", capture->listener(), true);
    parent->addEventListener("ping", plain->listener(), false);
    // Capture and plain registrations of one listener are two registrations.
    child->addEventListener("ping", capture->listener(), true);

    send(child);
    // The capture phase visits the parent even though this event does not bubble. The child's own
    // capture listener stays silent, since the child is the target.
    EXPECT_EQ(journal, (std::vector<std::string> { "capture:1" }));
    journal.clear();
    send(parent);
    // With the parent as the target its plain listener runs at phase 2 and its capture listener
    // does not.
    EXPECT_EQ(journal, (std::vector<std::string> { "plain:2" }));
    journal.clear();
    send(child, true);
    // Now the event also travels back up, so the parent hears it twice: captured on the way down
    // and bubbling at phase 3.
    EXPECT_EQ(journal, (std::vector<std::string> { "capture:1", "plain:3" }));
}

TEST_F(EventDispatcherTest, the_event_names_its_target_and_current_target)
{
    auto parent = as3::make<flash::display::Sprite>();
    auto child = as3::make<flash::display::Sprite>();
    parent->addChild(child);
    Ref<EventDispatcher> target, current;
    // The values are copied out during the dispatch, because the current target is the object
    // whose listener is running: here the parent, while the target stays the child.
    parent->addEventListener("ping", as3::Function::from([&](const as3::Value&, std::span<const as3::Value> args) {
        auto event = args[0].as<Event>();
        target = event->target();
        current = event->currentTarget();
        return as3::Value();
    }));
    send(child, true);
    EXPECT_EQ(target, child);
    EXPECT_EQ(current, parent);
}

TEST_F(EventDispatcherTest, an_error_in_a_listener_ends_the_dispatch_and_reaches_the_caller)
{
    auto thrower = ear("thrower");
    thrower->onHear = [] { throw as3::errors::nullReference(); };
    // Priority 1 puts the thrower ahead of the other ear, so that ear's absence from the journal
    // shows that the dispatch ended.
    dispatcher->addEventListener("ping", thrower->listener(), false, 1);
    dispatcher->addEventListener("ping", ear("after")->listener());
    EXPECT_THROW(send(dispatcher), as3::TypeError);
    EXPECT_EQ(journal, (std::vector<std::string> { "thrower:2" }));
}

TEST_F(EventDispatcherTest, a_null_listener_or_event_is_refused)
{
    EXPECT_THROW(dispatcher->addEventListener("ping", nullptr), as3::TypeError);
    EXPECT_THROW(dispatcher->dispatchEvent(nullptr), as3::TypeError);
    // The refused null listener must not leave an entry behind.
    EXPECT_FALSE(dispatcher->hasEventListener("ping"));
}
