/*
 * Tells listeners which library was preloaded; SystemManager fills in the loader info after
 * construction and before dispatch.
 */
#pragma once

#include "flash/display/LoaderInfo.h"
#include "flash/events/Event.h"

namespace mx::events {

class RSLEvent : public flash::events::Event {
public:
    static constexpr const char* RSL_ADD_PRELOADED = "rslAddPreloaded";

    using Event::Event;

    as3::Ref<flash::display::LoaderInfo> loaderInfo;

    std::string className() const override { return "mx.events.RSLEvent"; }
};

}
