#pragma once

#include "spark/components/SkinnableContainer.h"

#include <optional>

namespace spark::components {

class Application : public SkinnableContainer {
public:
    void construct();

    // The DPI in effect: the start-up settings' "applicationDPI", read the first time.
    double applicationDPI() const;
    // Stores nothing: the settings decide.
    void applicationDPI(double) { }

    // "landscape" when the application is wider than high, else "portrait".
    std::string aspectRatio() const { return width() > height() ? "landscape" : "portrait"; }

    std::string className() const override { return "spark.components.Application"; }

private:
    mutable std::optional<double> m_applicationDPI;
};

}
