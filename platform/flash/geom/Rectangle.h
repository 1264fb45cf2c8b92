/*
 * A rectangle of doubles; a NaN field makes it unequal to itself.
 */
#pragma once

namespace flash::geom {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rectangle&) const = default;
};

}
