/*
 * Sets up and tears down the single run that the rest of the platform reaches through current(),
 * and turns device changes into stage and application events. State on the stage is updated first,
 * then listeners are called through the loop's deliver, so an exception from a listener is
 * reported instead of reaching the backend.
 */
#include "runtime/Runtime.h"

#include "flash/desktop/NativeApplication.h"
#include "flash/display/Stage.h"
#include "flash/events/StageOrientationEvent.h"
#include "flash/system/ApplicationDomain.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace runtime {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(Backend& backend)
    : m_backend(backend)
{
    if (g_current) {
        std::fputs("runtime: a second run while one is under way\n", stderr);
        std::abort();
    }
    // Set before the objects below are made, so that their constructors can already call
    // current().
    g_current = this;
    auto screen = backend.screen();
    m_domain = as3::make<flash::system::ApplicationDomain>();
    m_nativeApplication = as3::make<flash::desktop::NativeApplication>();
    m_stage = as3::make<flash::display::Stage>(screen.width, screen.height);
}

Runtime::~Runtime()
{
    // The display list and the singletons go while this run is still current, since their
    // destructors may reach it.
    m_stage.reset();
    // Popped from the back one at a time to get the reverse of creation order, which destroying
    // the vector as a whole would not promise.
    while (!m_statics.empty())
        m_statics.pop_back();
    m_nativeApplication.reset();
    m_domain.reset();
    g_current = nullptr;
}

Runtime& Runtime::current()
{
    if (!g_current) {
        std::fputs("runtime: the platform was used outside a run\n", stderr);
        std::abort();
    }
    return *g_current;
}

const char* Runtime::orientationAfterTurn(const std::string& orientation, bool clockwise)
{
    using namespace flash::display;
    static constexpr std::array order { StageOrientation::DEFAULT, StageOrientation::ROTATED_RIGHT,
        StageOrientation::UPSIDE_DOWN, StageOrientation::ROTATED_LEFT };
    std::size_t at = 0;
    // An orientation not in the table leaves the index at 4, which the modulo below brings back to
    // 0, the default.
    while (at < order.size() && orientation != order[at])
        ++at;
    // Going back is written as adding 3, which keeps the unsigned index from dropping below zero:
    // from DEFAULT (0) anticlockwise, (0 + 3) % 4 = 3, ROTATED_LEFT.
    return order[(at % order.size() + (clockwise ? 1 : order.size() - 1)) % order.size()];
}

void Runtime::turn(bool clockwise)
{
    resizeStage(m_stage->m_stageHeight, m_stage->m_stageWidth, orientationAfterTurn(m_stage->m_orientation, clockwise));
}

void Runtime::resizeStage(int width, int height, std::string orientation)
{
    using namespace flash::events;
    // The new orientation is copied, not moved, because the comparison and the event below still
    // need it.
    std::string before = std::exchange(m_stage->m_orientation, orientation);
    m_stage->m_stageWidth = width;
    m_stage->m_stageHeight = height;
    // The two events are delivered separately, so an exception in a resize listener does not
    // suppress the orientation change. Capturing by reference works because deliver runs the work
    // before it returns.
    m_loop.deliver([&] { m_stage->dispatchEvent(as3::make<Event>(Event::RESIZE)); });
    if (orientation != before) {
        m_loop.deliver([&] {
            m_stage->dispatchEvent(
                as3::make<StageOrientationEvent>(StageOrientationEvent::ORIENTATION_CHANGE, before, orientation));
        });
    }
}

void Runtime::deactivate()
{
    m_loop.deliver(
        [&] { m_nativeApplication->dispatchEvent(as3::make<flash::events::Event>(flash::events::Event::DEACTIVATE)); });
}

void Runtime::activate()
{
    m_loop.deliver(
        [&] { m_nativeApplication->dispatchEvent(as3::make<flash::events::Event>(flash::events::Event::ACTIVATE)); });
}

}
