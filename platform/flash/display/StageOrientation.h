/*
 * Names the four orientations as strings; a Stage starts with DEFAULT.
 */
#pragma once

namespace flash::display::StageOrientation {

inline constexpr const char* DEFAULT = "default";
inline constexpr const char* ROTATED_RIGHT = "rotatedRight";
inline constexpr const char* UPSIDE_DOWN = "upsideDown";
inline constexpr const char* ROTATED_LEFT = "rotatedLeft";

}
