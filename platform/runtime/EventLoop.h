#pragma once

#include <deque>
#include <exception>
#include <functional>

namespace runtime {

// The platform's one event loop: tasks run one at a time, in the order they were posted. An
// error that escapes a task is reported and the loop goes on.
class EventLoop {
public:
    using Task = std::function<void()>;
    using Reporter = std::function<void(const std::exception&)>;

    EventLoop();

    void post(Task task);
    // Runs queued tasks, those they post included, until none is left.
    void runUntilIdle();
    // Runs the oldest task, if any; false when there was none.
    bool runOne();
    bool idle() const { return m_tasks.empty(); }

    // Runs `work` now, reporting an error that escapes it: how the runtime hands an event of
    // its own (a turn of the device, say) to the application.
    void deliver(const std::function<void()>& work);

    // Called when a task is posted to an empty queue, so a host loop can schedule a drain.
    void onWake(std::function<void()> wake) { m_wake = std::move(wake); }
    // Where escaped errors go; stderr unless set.
    void onUncaughtError(Reporter reporter) { m_reporter = std::move(reporter); }

private:
    std::deque<Task> m_tasks;
    std::function<void()> m_wake;
    Reporter m_reporter;
};

}
