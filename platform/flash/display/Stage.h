#pragma once

#include "flash/display/DisplayObjectContainer.h"
#include "flash/display/StageOrientation.h"

#include <string>

namespace runtime {
class Runtime;
}

namespace flash::display {

// The root of the display list, the size of the device's screen. Only the runtime changes
// its size and orientation, when the device turns.
class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height)
        : m_stageWidth(width)
        , m_stageHeight(height)
    {
    }

    as3::Ref<Stage> stage() const override { return self<Stage>(); }
    int stageWidth() const { return m_stageWidth; }
    int stageHeight() const { return m_stageHeight; }
    const std::string& orientation() const { return m_orientation; }

    std::string className() const override { return "flash.display.Stage"; }

private:
    friend class runtime::Runtime;

    int m_stageWidth;
    int m_stageHeight;
    std::string m_orientation = StageOrientation::DEFAULT;
};

}
