// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/Accessibility.h"

#include "ui/ClockPicker.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace kelvory {

namespace {

// Plugs into Qt's accessibility so that some widgets are reported under a chosen role and the
// clock face as a dial with a value. setAccessibleRole() only stores the role as a property on the
// widget; when Qt later asks for the widget's accessible object, factory() reads the property and
// builds the matching class. Because of that, the role has to be set before the first such
// request.
constexpr char kRoleProperty[] = "kelvoryAccessibleRole";

/// A widget under the role it was given; a label's name is its text, as Qt's own label object gives it.
class RoleAccessible : public QAccessibleWidget
{
  public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // An accessible name set on the widget wins over the label's text.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
        return QAccessibleWidget::text(t);
    }
};

/// The clock face: a dial whose value is the minute of the day it shows, read out as its minute text.
class ClockFaceAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
  public:
    explicit ClockFaceAccessible(ClockPicker* face) : QAccessibleWidget(face, QAccessible::Dial) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The value interface is a second base class at its own address, so the cast must be made
        // before the pointer becomes void*.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return face()->caption();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override
    {
        // The value is in minutes since midnight: 14:35 reads as 875, and setCurrentValue() turns
        // 875 back into 14:35.
        const QTime time = face()->time();
        return time.hour() * 60 + time.minute();
    }
    void setCurrentValue(const QVariant& value) override
    {
        const int minutes = value.toInt();
        // Values outside the day are ignored, not clamped: 1439 sets 23:59, 1440 changes nothing.
        if (minutes >= 0 && minutes < 24 * 60)
            face()->setTimeByUser(QTime(minutes / 60, minutes % 60));
    }
    QVariant maximumValue() const override { return 24 * 60 - 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    ClockPicker* face() const { return static_cast<ClockPicker*>(widget()); }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The clock face is tested first, so it stays a dial even if a role was stored on it.
    if (auto* face = qobject_cast<ClockPicker*>(widget))
        return new ClockFaceAccessible(face);
    const QVariant role = widget->property(kRoleProperty);
    // A null result leaves the widget to Qt's other factories and its standard object.
    if (!role.isValid())
        return nullptr;
    return new RoleAccessible(widget, QAccessible::Role(role.toInt()));
}

void installFactory()
{
    // The static's initialiser runs once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    installFactory();
    widget->setProperty(kRoleProperty, int(role));
}

void announce(QWidget* notification)
{
    if (!notification->isVisible())
        return;
    QAccessibleEvent event(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

} // namespace kelvory
