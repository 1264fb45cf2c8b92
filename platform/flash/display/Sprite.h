/*
 * A container that differs from its base only in class name.
 */
#pragma once

#include "flash/display/DisplayObjectContainer.h"

namespace flash::display {

class Sprite : public DisplayObjectContainer {
public:
    std::string className() const override { return "flash.display.Sprite"; }
};

}
