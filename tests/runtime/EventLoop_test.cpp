/*
 * Checks the order, error handling and wake-ups of the event loop, and what stage listeners see
 * when the device turns. The loop tests drive a bare EventLoop with runUntilIdle, while the turn
 * tests call turn on a headless run and read what the listeners recorded. In both, an escaping
 * error goes to the onUncaughtError handler and the work after it still happens.
 */
#include "as3/Error.h"
#include "flash/display/Stage.h"
#include "flash/events/StageOrientationEvent.h"
#include "runtime/EventLoop.h"
#include "support/Run.h"

using runtime::EventLoop;

TEST(EventLoop, an_error_escaping_a_task_is_reported_and_the_loop_goes_on)
{
    EventLoop loop;
    std::vector<std::string> reported;
    std::vector<int> ran;
    loop.onUncaughtError([&](const std::exception& e) { reported.emplace_back(e.what()); });
    loop.post([&] {
        ran.push_back(1);
        // Posted from inside a running task, this queues behind the task already waiting, hence 1,
        // 2, 3. It also has to survive the throw that follows.
        loop.post([&] { ran.push_back(3); });
        throw as3::errors::nullReference();
    });
    loop.post([&] { ran.push_back(2); });
    loop.runUntilIdle();
    EXPECT_EQ(ran, (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(reported,
        (std::vector<std::string> {
            "TypeError: Error #1009: Cannot access a property or method of a null object reference." }));
    EXPECT_TRUE(loop.idle());
}

TEST(EventLoop, a_host_loop_is_woken_when_work_arrives)
{
    EventLoop loop;
    int wakes = 0;
    loop.onWake([&] { ++wakes; });
    loop.post([] {});
    loop.post([] {});
    // The second post finds work already waiting and wakes nobody. Once the queue has been
    // drained, the next post wakes the host again.
    EXPECT_EQ(wakes, 1);
    loop.runUntilIdle();
    loop.post([] {});
    EXPECT_EQ(wakes, 2);
}

namespace {

class TurnTest : public RunTest {
protected:
    // What the stage's listeners see: the event's type and the stage's size then.
    void listen(const char* type, bool fail = false)
    {
        run.stage()->addEventListener(
            type, as3::Function::from([this, type, fail](const as3::Value&, std::span<const as3::Value>) {
                auto stage = run.stage();
                // Size and orientation are read during the dispatch, so an event sent before the
                // swap would record the old 360x640.
                seen.push_back(std::string(type) + " " + std::to_string(stage->stageWidth()) + "x"
                    + std::to_string(stage->stageHeight()) + " " + stage->orientation());
                // The entry is recorded before the throw, so a failing listener still shows up in
                // seen.
                if (fail)
                    throw as3::errors::nullReference();
                return as3::Value();
            }));
    }
    std::vector<std::string> seen;
};

}

TEST_F(TurnTest, a_turn_swaps_the_stage_before_it_announces_the_resize_and_then_the_orientation)
{
    listen("resize");
    listen("orientationChange");
    // From 360x640, true gives rotatedRight, a second true upsideDown, and false steps back to
    // rotatedRight.
    run.turn(true);
    run.turn(true);
    run.turn(false);
    EXPECT_EQ(seen,
        (std::vector<std::string> { "resize 640x360 rotatedRight", "orientationChange 640x360 rotatedRight",
            "resize 360x640 upsideDown", "orientationChange 360x640 upsideDown", "resize 640x360 rotatedRight",
            "orientationChange 640x360 rotatedRight" }));
}

TEST_F(TurnTest, an_error_in_a_resize_listener_is_reported_and_the_orientation_change_still_goes_out)
{
    listen("resize", true);
    listen("orientationChange");
    run.turn(false);
    EXPECT_EQ(
        seen, (std::vector<std::string> { "resize 640x360 rotatedLeft", "orientationChange 640x360 rotatedLeft" }));
    EXPECT_EQ(reported.size(), 1u);
}
