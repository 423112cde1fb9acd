// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/forms/formaccessible.h"

#include "runtime/forms/form.h"

#include <QAccessibleWidget>

namespace {

// Gives assistive technology a form's caption as its name and its role as window or dialog. Qt
// calls the installed factory for an object, and the factory answers only for top-level forms.
class FormAccessible : public QAccessibleWidget
{
public:
    FormAccessible(Form *form, QAccessible::Role role) : QAccessibleWidget(form, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *createFormAccessible(const QString &, QObject *object)
{
    auto *form = qobject_cast<Form *>(object);
    // Null declines the object, leaving it to Qt's other factories.
    if (!form || !form->isWindow())
        return nullptr;
    return new FormAccessible(form, form->accessibleRole() == Form::Role::Dialog
                                        ? QAccessible::Dialog
                                        : QAccessible::Window);
}

} // namespace

void installFormAccessibility()
{
    // The static is initialised once, so the factory isn't installed again for each form
    // constructed.
    static const bool installed = [] {
        QAccessible::installFactory(createFormAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
