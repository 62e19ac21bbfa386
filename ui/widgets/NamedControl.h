#pragma once

#include <QLatin1String>

#include <utility>

// Makes a control of a window under its parent and gives it its name: the colour schemes and the cursor sets
// reach controls by name, and so do the tests. The arguments are those of the control's constructor, less the
// parent, which comes last.
template <typename Control, typename Parent, typename... Args>
Control* control(Parent* parent, const char* name, Args&&... args)
{
    auto* created = new Control(std::forward<Args>(args)..., parent);
    created->setObjectName(QLatin1String(name));
    return created;
}
