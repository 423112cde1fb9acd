// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Form;

/// The loaded windows of the program, in the order in which they were loaded.
class Forms
{
public:
    Forms() = delete;

    static int count();
    /// The loaded window at a 0-based index; RuntimeError::SubscriptOutOfRange outside the list.
    static Form *item(int index);

private:
    friend class Form;
    friend struct FormsTesting;

    /// What happens when the last loaded window has unloaded: the program quits.
    static std::function<void()> &lastUnloaded();
};
