#pragma once

#include <functional>

class Form;

/// The loaded windows of the program, in the order in which they were loaded.
namespace Forms {

int count();
/// The loaded window at a 0-based index; RuntimeError::SubscriptOutOfRange outside the list.
Form *item(int index);

/// What happens when the last loaded window has unloaded. The program quits by default.
void setLastUnloadedHandler(std::function<void()> handler);

} // namespace Forms
