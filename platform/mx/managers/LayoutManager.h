#pragma once

#include <memory>
#include <vector>

namespace mx::core {
class UIComponent;
}

namespace mx::managers {

// Runs the validation passes: commitProperties top-down, then updateDisplayList top-down,
// until nothing is invalid; then completes the creation of what was initialised, deepest
// first. A pass runs as a task of the event loop, after the events queued before it.
class LayoutManager {
public:
    static LayoutManager& getInstance();

    void invalidateProperties(mx::core::UIComponent&);
    void invalidateDisplayList(mx::core::UIComponent&);
    void awaitCreationComplete(mx::core::UIComponent&);

    void validateNow();

private:
    void schedule();

    std::vector<std::weak_ptr<mx::core::UIComponent>> m_invalidProperties;
    std::vector<std::weak_ptr<mx::core::UIComponent>> m_invalidDisplayList;
    std::vector<std::weak_ptr<mx::core::UIComponent>> m_awaitingCompletion;
    bool m_scheduled = false;
    bool m_validating = false;
};

}
