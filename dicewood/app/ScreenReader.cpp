// SPDX-License-Identifier: MIT
#include "ScreenReader.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <QWidget>

// The text goes out as an AT-SPI description change of the focused object that carries the
// text itself, sent on the connection of Qt's own bridge (named "a11y") so that it comes from
// the program's accessible objects. Screen readers speak such a change of the focused object
// at once. Qt's own description and name change events carry the object instead of the text
// in the Qt versions this program is built with, and are not spoken.
bool SpeakToScreenReader(const QString& Text) {
    if (Text.isEmpty() || !QAccessible::isActive())
        return true;
    QWidget* Focus = QApplication::focusWidget();
    if (!Focus)
        return false;
    QAccessibleInterface* Object = QAccessible::queryAccessibleInterface(Focus);
    const QDBusConnection Bus(QStringLiteral("a11y"));
    if (!Object || !Bus.isConnected())
        return true;
    QDBusMessage Signal = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/") +
            QString::number(QAccessible::uniqueId(Object)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    Signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(Text)) << QVariantMap();
    Bus.send(Signal);
    return true;
}
