#pragma once

#include <functional>
#include <gtk/gtk.h>
#include <vector>

namespace backends::gtk {

// What the stage widget lays out: its own size, which is the device's screen and never its
// children's, and each child at exactly its rectangle (clipped by the stage).
struct StageLayout {
    int width = 0;
    int height = 0;
    std::vector<std::pair<GtkWidget*, GdkRectangle>> children;
    // Called with the size the stage widget is given.
    std::function<void(int width, int height)> allocated;

    void place(GtkWidget* child, const GdkRectangle& rectangle);
    void remove(GtkWidget* child);
};

// A widget with no layout manager of its own, laid out by `layout`, which outlives it.
GtkWidget* stageWidgetNew(StageLayout* layout);

}
