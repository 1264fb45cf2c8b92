#pragma once

#include "as3/Ref.h"
#include "runtime/Backend.h"
#include "runtime/EventLoop.h"

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace flash::display {
class Stage;
}
namespace flash::desktop {
class NativeApplication;
}
namespace flash::system {
class ApplicationDomain;
}

namespace runtime {

enum class SandboxType {
    Application, // what the program runs in
    Remote,
};

// One run of the platform: the stage on a backend, the event loop, the current application
// domain, the native application and the statics of the framework's singletons. Everything
// of a run is owned here and ends with it.
class Runtime {
public:
    explicit Runtime(Backend& backend);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The run under way; there is one at a time.
    static Runtime& current();

    // The orientation a quarter turn leads to.
    static const char* orientationAfterTurn(const std::string& orientation, bool clockwise);

    Backend& backend() { return m_backend; }
    EventLoop& loop() { return m_loop; }
    as3::Ref<flash::display::Stage> stage() const { return m_stage; }
    as3::Ref<flash::system::ApplicationDomain> currentDomain() const { return m_domain; }
    as3::Ref<flash::desktop::NativeApplication> nativeApplication() const { return m_nativeApplication; }

    SandboxType sandboxType() const { return m_sandboxType; }
    void sandboxType(SandboxType type) { m_sandboxType = type; }

    // A singleton of the run, made on first use, destroyed with the run (last made, first gone).
    template <class T> T& statics()
    {
        for (auto& [type, object] : m_statics) {
            if (type == typeid(T))
                return *static_cast<T*>(object.get());
        }
        auto object = std::make_shared<T>();
        m_statics.emplace_back(typeid(T), object);
        return *object;
    }

    // What the device does, as the backend reports it.
    // The device turns a quarter: the stage's sides swap; "resize", then the orientation change.
    void turn(bool clockwise);
    // The stage has a new size, and the device may have turned: "resize", then the
    // orientation change if the orientation is a new one. The new size is in place first.
    void resizeStage(int width, int height, std::string orientation);
    // The application goes to the background and returns to the foreground.
    void deactivate();
    void activate();

private:
    Backend& m_backend;
    EventLoop m_loop;
    as3::Ref<flash::system::ApplicationDomain> m_domain;
    as3::Ref<flash::desktop::NativeApplication> m_nativeApplication;
    as3::Ref<flash::display::Stage> m_stage;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_statics;
    SandboxType m_sandboxType = SandboxType::Application;
};

}
