/*
 * Makes the navigator as a child of the skin and answers a lookup of its name, leaving other names
 * to Skin.
 */
#include "spark/skins/mobile/ViewNavigatorApplicationSkin.h"

namespace spark::skins::mobile {

void ViewNavigatorApplicationSkin::createChildren()
{
    navigator = as3::make<components::ViewNavigator>();
    addChild(navigator);
}

std::optional<as3::Value> ViewNavigatorApplicationSkin::getDeclared(std::string_view name) const
{
    if (name == "navigator")
        return as3::Value(navigator);
    return Skin::getDeclared(name);
}

}
