/*
 * Tasks posted to the queue are taken from the front and run inside a single try block, which
 * hands an escaped std::exception to the reporter.
 */
#include "runtime/EventLoop.h"

#include "as3/Error.h"

#include <iostream>

namespace runtime {

EventLoop::EventLoop()
    : m_reporter([](const std::exception& e) { std::cerr << e.what() << std::endl; })
{
}

void EventLoop::post(Task task)
{
    // Read before the push, since afterwards the queue is not empty.
    bool wasIdle = m_tasks.empty();
    m_tasks.push_back(std::move(task));
    if (wasIdle && m_wake)
        m_wake();
}

bool EventLoop::runOne()
{
    if (m_tasks.empty())
        return false;
    // Taken off before it runs, so a task that posts to an otherwise empty queue triggers the wake
    // callback again.
    Task task = std::move(m_tasks.front());
    m_tasks.pop_front();
    deliver(task);
    return true;
}

void EventLoop::runUntilIdle()
{
    while (runOne()) { }
}

void EventLoop::deliver(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        m_reporter(e);
    }
}

}
