/*
 * Implements a GTK widget that takes its size from a StageLayout and gives each listed child the
 * rectangle recorded there. place() and remove() edit only that record; parenting the child and
 * queueing an allocation are the caller's part. When GTK allocates the stage, the children are
 * placed first and the layout's callback then hears the stage's new size.
 */
#include "backends/gtk/StageWidget.h"

#include <algorithm>

namespace backends::gtk {

void StageLayout::place(GtkWidget* child, const GdkRectangle& rectangle)
{
    auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.first == child; });
    if (it == children.end())
        children.emplace_back(child, rectangle);
    else
        it->second = rectangle;
}

void StageLayout::remove(GtkWidget* child)
{
    std::erase_if(children, [&](const auto& c) { return c.first == child; });
}

}

namespace {

// The parent instance must stay the first member, because GTK and layoutOf() cast between the two
// pointer types.
struct BrellavoStage {
    GtkWidget parent;
    backends::gtk::StageLayout* layout;
};

struct BrellavoStageClass {
    GtkWidgetClass parent;
};

G_DEFINE_TYPE(BrellavoStage, brellavo_stage, GTK_TYPE_WIDGET)

backends::gtk::StageLayout* layoutOf(GtkWidget* widget) { return reinterpret_cast<BrellavoStage*>(widget)->layout; }

void stageMeasure(GtkWidget* widget, GtkOrientation orientation, int, int* minimum, int* natural, int*, int*)
{
    auto* layout = layoutOf(widget);
    *minimum = *natural = orientation == GTK_ORIENTATION_HORIZONTAL ? layout->width : layout->height;
}

void stageSizeAllocate(GtkWidget* widget, int width, int height, int)
{
    auto* layout = layoutOf(widget);
    for (auto& [child, rectangle] : layout->children) {
        int minimum = 0;
        int natural = 0;
        // GTK asks for a measure before each allocation; the rectangle decides all the same.
        gtk_widget_measure(child, GTK_ORIENTATION_HORIZONTAL, -1, &minimum, &natural, nullptr, nullptr);
        gtk_widget_measure(child, GTK_ORIENTATION_VERTICAL, -1, &minimum, &natural, nullptr, nullptr);
        gtk_widget_size_allocate(child, &rectangle, -1);
    }
    if (layout->allocated)
        layout->allocated(width, height);
}

void stageDispose(GObject* object)
{
    GtkWidget* child;
    // Each unparent takes away the first child, so the loop ends when none is left. A repeated
    // dispose finds no children and does nothing here.
    while ((child = gtk_widget_get_first_child(GTK_WIDGET(object))))
        gtk_widget_unparent(child);
    G_OBJECT_CLASS(brellavo_stage_parent_class)->dispose(object);
}

void brellavo_stage_class_init(BrellavoStageClass* cls)
{
    G_OBJECT_CLASS(cls)->dispose = stageDispose;
    GTK_WIDGET_CLASS(cls)->measure = stageMeasure;
    GTK_WIDGET_CLASS(cls)->size_allocate = stageSizeAllocate;
}

// Clips children to the stage's bounds, as their rectangles may reach beyond it.
void brellavo_stage_init(BrellavoStage* stage) { gtk_widget_set_overflow(GTK_WIDGET(stage), GTK_OVERFLOW_HIDDEN); }

}

GtkWidget* backends::gtk::stageWidgetNew(StageLayout* layout)
{
    auto* stage = static_cast<BrellavoStage*>(g_object_new(brellavo_stage_get_type(), nullptr));
    // The layout is borrowed and must outlive the stage's use of it. Measuring and allocating read
    // it without a null test, so it is set before the widget is handed out.
    stage->layout = layout;
    return GTK_WIDGET(stage);
}
