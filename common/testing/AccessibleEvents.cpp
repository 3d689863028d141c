// SPDX-License-Identifier: MIT
#include "AccessibleEvents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <utility>

namespace {

// Diverts Qt's accessibility events to a function of the test's. Qt takes a plain function
// pointer, which carries no state, so Forward finds the live recorder's function through this
// pointer. The constructor installs Forward and then makes accessibility active; the destructor
// undoes both.
std::function<void(QAccessibleEvent*)>* CurrentHandler = nullptr;

void Forward(QAccessibleEvent* Event) {
    if (CurrentHandler)
        (*CurrentHandler)(Event);
}

// The platform's accessibility, which decides QAccessible::isActive(); Qt's own tests switch it
// on the same way.
QPlatformAccessibility* PlatformAccessibility() {
    QPlatformIntegration* Integration = QGuiApplicationPrivate::platformIntegration();
    return Integration ? Integration->accessibility() : nullptr;
}

} // namespace

TAccessibleEventRecorder::TAccessibleEventRecorder(std::function<void(QAccessibleEvent*)> OnEvent)
    : Handler(std::move(OnEvent)), Previous(QAccessible::installUpdateHandler(&Forward)),
      WasActive(QAccessible::isActive()) {
    Q_ASSERT(CurrentHandler == nullptr);
    // Points into the recorder itself, so a copied or moved recorder would leave it dangling.
    CurrentHandler = &Handler;
    if (QPlatformAccessibility* Platform = PlatformAccessibility())
        Platform->setActive(true);
}

TAccessibleEventRecorder::~TAccessibleEventRecorder() {
    // Back to the state found before the constructor's own setActive(true).
    if (QPlatformAccessibility* Platform = PlatformAccessibility())
        Platform->setActive(WasActive);
    QAccessible::installUpdateHandler(Previous);
    CurrentHandler = nullptr;
}
