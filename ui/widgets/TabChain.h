#pragma once

#include <initializer_list>

class QWidget;

// Tab moves through the controls in the order given, Shift+Tab back; every window sets its order this way.
void setTabChain(std::initializer_list<QWidget*> order);
