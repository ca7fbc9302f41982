// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QAccessible>

class QWidget;

namespace kelvory {

/// Gives the widget the role screen readers are told (a window's frame or dialog, a notification); call it
/// before anything asks for the widget's accessible object. A label keeps its text as its name.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

/// Tells screen readers of a notification that is on screen again with a new text: its showing is announced
/// as when it appeared.
void announce(QWidget* notification);

} // namespace kelvory
