#pragma once

#include "backends/headless/HeadlessBackend.h"
#include "runtime/Runtime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A run of the platform on the headless backend, with the errors its event loop reports.
class RunTest : public ::testing::Test {
protected:
    explicit RunTest(runtime::ScreenSize screen = { 360, 640 })
        : backend(screen)
        , run(backend)
    {
        run.loop().onUncaughtError([this](const std::exception& e) { reported.emplace_back(e.what()); });
    }

    // Runs what is queued: validation passes and start-up work.
    void settle() { run.loop().runUntilIdle(); }

    backends::headless::HeadlessBackend backend;
    runtime::Runtime run;
    std::vector<std::string> reported;
};
