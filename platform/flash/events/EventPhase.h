/*
 * Numbers the phases in the order dispatchEvent sets them.
 */
#pragma once

namespace flash::events::EventPhase {

inline constexpr unsigned CAPTURING_PHASE = 1;
inline constexpr unsigned AT_TARGET = 2;
inline constexpr unsigned BUBBLING_PHASE = 3;

}
